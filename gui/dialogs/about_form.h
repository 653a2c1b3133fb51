// The About box: product name, version and links to the product's home and support pages.
// Each one is shown without blocking and deletes itself when closed, so several may be open.
#pragma once

#include <QDialog>

class QLabel;

namespace talvex {

class AboutForm final : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);
    ~AboutForm() override = default;

    // A new About box, shown at once; the caller keeps no pointer to it.
    static AboutForm* showNew(QWidget* parent);

private:
    QLabel* makeLink(
        const QString& name, const QString& text, const QUrl& target, int x, int width);
};

} // namespace talvex
