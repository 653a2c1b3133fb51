// One line that says how the last run ended, or why it did not start, in words: "SHA-256
// matches the value", "Aborted", "/tmp/x is a folder". A line too long for the window is cut
// with an ellipsis; its tooltip and its accessible name hold it whole, and a screen reader is
// told each new one.
#pragma once

#include <QLabel>
#include <QString>

namespace talvex {

class SummaryLine final : public QLabel {
public:
    explicit SummaryLine(QWidget* parent = nullptr);

    void setSummary(const QString& text);
    [[nodiscard]] const QString& summary() const { return m_summary; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitting();

    QString m_summary;
};

} // namespace talvex
