// The window's one open-file dialog, shared by the three open buttons so that it keeps the
// folder of the last choice. It is made when first needed, as it is slow to build.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace talvex {

class OpenFileDialog final {
public:
    explicit OpenFileDialog(QWidget* parent) : m_parent(parent) { }

    // The chosen file, or an empty text when the user cancelled.
    [[nodiscard]] QString choose();

private:
    QWidget* m_parent;
    QFileDialog* m_dialog = nullptr; // "openFileDialog", a child of the parent
};

} // namespace talvex
