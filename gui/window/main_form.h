// The main window's form: every control and menu item with its name, text, tooltip and place,
// built into a QMainWindow as a Designer form's setupUi would. The members are named after the
// controls' object names, as uic names them, so the window's code reads like its form. The form
// holds no behaviour; TalvexGUI wires it.
#pragma once

#include "engine/catalogue.h"

#include <QCoreApplication>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QProgressBar;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QWidget;

namespace talvex {

class AnchorLayout;
class HashRowPanel;
class RowNavigation;
class SummaryLine;

struct MainForm {
    Q_DECLARE_TR_FUNCTIONS(MainForm)

public:
    // The client area the controls are placed in (the menu bar lies above it).
    static constexpr int ClientWidth = 662;
    static constexpr int ClientHeight = 331;

    // Builds the controls, the menus and a row per type (not yet laid out) into `window`, and
    // sizes the window for the client area.
    void setupUi(QMainWindow* window);

    // The focus chain: the boxes and buttons at the top, the shown rows in the order they
    // stand (one Tab stop, the arrow keys going on inside), "Hash It!", then the File/Text
    // pair.
    void chainFocus() const;

    // Running: "WORKING", the open buttons disabled, the input and comparison boxes
    // read-only. Idle: "Hash It!" and "IDLE", the boxes editable, the input's open button
    // enabled and the comparison's when `compareFileOpenable`.
    void showRunState(bool running, bool compareFileOpenable) const;
    // How far the read has come, on the bar and in the status tooltips; empty texts when no
    // read is going on, and the bar counts finished types again.
    void showReadProgress(const QString& barText, const QString& detail) const;
    // The bar filled by the bytes read, in thousandths of the run's reading (-1: unknown).
    void showReadFill(int permille) const;
    // What the status tooltips say about the run that ended (empty: nothing): why it computed
    // nothing, that it was aborted, or why it failed.
    void showStatusNote(const QString& note) const;

    QWidget* client = nullptr; // "ClientArea", the central widget
    QLineEdit* textBox1 = nullptr;
    QToolButton* openButton = nullptr;
    QLineEdit* CompareBox = nullptr;
    QToolButton* openButton2 = nullptr;
    QCheckBox* HMACCheck = nullptr;
    QLineEdit* HMACBox = nullptr;
    QToolButton* openButton3 = nullptr;
    QScrollArea* MainPanel = nullptr;
    QWidget* rowArea = nullptr; // "RowArea", MainPanel's content
    QLabel* sizeLabel = nullptr;
    QLabel* sizeLabel2 = nullptr;
    QRadioButton* radioButton1 = nullptr; // "File"
    QRadioButton* radioButton2 = nullptr; // "Text"
    QComboBox* PriorityList = nullptr;
    QLabel* statLabel = nullptr;
    QProgressBar* progressBar1 = nullptr; // a TypeCountBar
    QPushButton* button1 = nullptr; // "Hash It!"
    // Below the client area, in the window's status bar: how the last run ended, in words.
    SummaryLine* summaryLine = nullptr;
    std::array<HashRowPanel*, HashKindCount> rows{}; // by HashKind
    QWidget* EDLButtPan = nullptr;
    QPushButton* edButton = nullptr;
    QPushButton* edButton2 = nullptr;
    // The row area as one Tab stop, with the arrow keys inside.
    RowNavigation* rowNavigation = nullptr;

    QAction* typeConfigItem = nullptr;
    QAction* saveConfigItem = nullptr;
    QAction* saveDataItem = nullptr;
    QAction* exitItem = nullptr;
    QAction* hmacTextItem = nullptr;
    QAction* hmacFileItem = nullptr;
    QAction* compareHashItem = nullptr;
    QAction* compareFileItem = nullptr;
    QAction* rememberItem = nullptr;
    QAction* helpTopicsItem = nullptr;
    QAction* aboutItem = nullptr;

private:
    void buildControls();
    void buildPanels();
    void buildMenus(QMainWindow* window);
    void buildRows();

    AnchorLayout* m_anchors = nullptr;
};

} // namespace talvex
