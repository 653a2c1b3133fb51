// "Hash Type Configuration": which of the 28 types appear as rows in the main window. The
// dialog edits a copy of RowVisibility and writes it back only on "Apply".
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QShowEvent;

namespace talvex {

class TypeConfig final : public QDialog {
    Q_OBJECT
public:
    explicit TypeConfig(QWidget* parent);

protected:
    // Every opening starts from the stored flags, so changes that were not applied are lost.
    void showEvent(QShowEvent* event) override;

private:
    void loadChecks();
    void setAllChecks(bool checked);
    void apply();

    QListWidget* m_list = nullptr; // "checkedListBox1"
    QPushButton* m_apply = nullptr; // "button1"
    QPushButton* m_selectAll = nullptr; // "button2"
    QPushButton* m_selectNone = nullptr; // "button3"
};

} // namespace talvex
