// The list window's form: the signature line above the table, the filter, the table, the
// summary line, the progress bar with the speed and the time left, the Stop button, and the
// menus with every action of the window. Each control and action is named (objectName), so
// tests find it. The form holds no behaviour; ListWindow wires it.
#pragma once

#include "engine/catalogue.h"

#include <array>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

namespace talvex {

struct ListWindowForm {
    void setupUi(QMainWindow* window);

    QLabel* signatureIcon = nullptr; // "SignatureIcon"
    QLabel* signatureLabel = nullptr; // "SignatureLabel": the checksum file's signature
    QWidget* signatureBar = nullptr; // "SignatureBar": both, hidden without a checksum file
    QComboBox* filterList = nullptr; // "FilterList": All, Failed, Missing
    QTableView* table = nullptr; // "ListTable"
    QLabel* summaryLabel = nullptr; // "SummaryLabel"
    QProgressBar* progress = nullptr; // "ListProgress": bytes read of the run
    QLabel* rateLabel = nullptr; // "RateLabel": MB/s and time left
    QPushButton* stopButton = nullptr; // "StopButton"

    QAction* addFilesItem = nullptr;
    QAction* addFolderItem = nullptr;
    QAction* verifyItem = nullptr;
    QAction* compareItem = nullptr;
    QAction* saveListItem = nullptr;
    QAction* saveReportItem = nullptr;
    QAction* saveConfigItem = nullptr;
    QAction* closeItem = nullptr;

    QAction* copyValueItem = nullptr;
    QAction* copyLineItem = nullptr;
    QAction* copyAllItem = nullptr;
    QAction* openFolderItem = nullptr;
    QAction* removeItem = nullptr;
    QAction* checkAgainItem = nullptr;
    QAction* stopItem = nullptr;

    QAction* showAllItem = nullptr;
    QAction* showFailedItem = nullptr;
    QAction* showMissingItem = nullptr;
    QAction* notUnderstoodItem = nullptr; // the lines of the checksum file not understood

    QMenu* typesMenu = nullptr; // "TypesMenu"
    std::array<QAction*, HashKindCount>
        typeItems{}; // by HashKind; null for a type a file has no value of
};

// The types a list can compute for a file, in the catalogue's order.
[[nodiscard]] std::vector<HashKind> listableTypes();

// How wide the State column must be for the longest of its words in the window's language
// ("not a regular file", "reading 100%", a translation's longer words) beside its icon, and for
// its heading with the sort mark; a reason after the word may still run past it.
[[nodiscard]] int stateColumnWidth(const QTableView& table);
// The name and State columns at their widths, again after each change of the model's columns.
void sizeColumns(QTableView& table);

} // namespace talvex
