// "Hash Type Configuration": which of the hash types appear as rows in the main window. The
// dialog edits the window's RowVisibility, which it writes only on "Apply".
#pragma once

#include "gui/rows/row_visibility.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QShowEvent;

namespace talvex {

class TypeConfig final : public QDialog {
    Q_OBJECT
public:
    // `visibility` is the window's, and outlives the dialog.
    TypeConfig(RowVisibility& visibility, QWidget* parent);

protected:
    // Every opening starts from the stored flags, so changes that were not applied are lost.
    void showEvent(QShowEvent* event) override;

private:
    void loadChecks();
    void setAllChecks(bool checked);
    void apply();

    RowVisibility& m_visibility;
    QListWidget* m_list = nullptr; // "checkedListBox1"
    QPushButton* m_apply = nullptr; // "button1"
    QPushButton* m_selectAll = nullptr; // "button2"
    QPushButton* m_selectNone = nullptr; // "button3"
};

} // namespace talvex
