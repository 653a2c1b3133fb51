/*
 * Creates the list window's widgets, menus and shortcuts, and works out the widths of its fixed
 * columns. setupUi fills the form's pointers once. The objects belong to their Qt parents under
 * the window, so the form deletes nothing and its pointers are good only while the window lives.
 * The column widths depend on the table's model and are set by a separate call, once the model is
 * there.
 */
#include "gui/list/list_form.h"

#include "gui/list/list_model.h"
#include "gui/list/row_state.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/talvex_resources.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace talvex {

namespace {

// The menu owns the new action. Without keys the action gets an empty shortcut, which is none. The
// name is an identifier for lookup and is not translated, unlike the text.
QAction* item(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

QMenu* named(QMenu* menu, const char* name)
{
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// Keeps the catalogue's order and leaves out the types that computedFor turns down for a file. The
// Types menu is built from this same list, so the two can't disagree.
std::vector<HashKind> listableTypes()
{
    std::vector<HashKind> kinds;
    for (const HashInfo& info : HashCatalogue::all()) {
        if (HashCatalogue::computedFor(info.kind, InputMode::File, false)) {
            kinds.push_back(info.kind);
        }
    }
    return kinds;
}

// To be called once for a window. The order in which rows are added to the column is their order
// on the screen, from the signature bar down to the progress row.
void ListWindowForm::setupUi(QMainWindow* window)
{
    window->setObjectName(QStringLiteral("ListWindow"));
    window->setWindowIcon(applicationIcon());
    window->resize(820, 520);

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("ListClient"));
    window->setCentralWidget(client);
    auto* column = new QVBoxLayout(client);

    // Icon and label sit in a widget of their own, so hiding that one widget takes the whole row
    // out of the layout and leaves no gap.
    signatureBar = new QWidget(client);
    signatureBar->setObjectName(QStringLiteral("SignatureBar"));
    auto* signatureRow = new QHBoxLayout(signatureBar);
    signatureRow->setContentsMargins(0, 0, 0, 0);
    signatureIcon = new QLabel(signatureBar);
    signatureIcon->setObjectName(QStringLiteral("SignatureIcon"));
    signatureLabel = new QLabel(signatureBar);
    signatureLabel->setObjectName(QStringLiteral("SignatureLabel"));
    signatureLabel->setWordWrap(true);
    signatureLabel->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    signatureRow->addWidget(signatureIcon);
    signatureRow->addWidget(signatureLabel, 1);
    signatureBar->hide();
    column->addWidget(signatureBar);

    auto* filterRow = new QHBoxLayout;
    auto* filterCaption = new QLabel(QCoreApplication::translate("ListForm", "S&how:"), client);
    filterList = new QComboBox(client);
    filterList->setObjectName(QStringLiteral("FilterList"));
    // The order matches the values of ListShown (All 0, Failed 1, Missing 2) and that of the three
    // Show actions in the View menu. Change one and the others must follow.
    filterList->addItems({QCoreApplication::translate("ListForm", "All"),
        QCoreApplication::translate("ListForm", "Failed"),
        QCoreApplication::translate("ListForm", "Missing")});
    filterList->setToolTip(QCoreApplication::translate("ListForm", "Which files the list shows."));
    // The buddy makes the caption's mnemonic, Alt+H in English, move the focus to the box.
    filterCaption->setBuddy(filterList);
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(filterList);
    filterRow->addStretch(1);
    // The row layout was made without a parent; adding it here gives it one, and with it an owner.
    column->addLayout(filterRow);

    table = new QTableView(client);
    table->setObjectName(QStringLiteral("ListTable"));
    table->setAccessibleName(QCoreApplication::translate("ListForm", "Files"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSortingEnabled(true);
    table->setWordWrap(false);
    // Tab leaves the table for the next control instead of walking through its cells, so the
    // keyboard user is not caught in a long list.
    table->setTabKeyNavigation(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The context menu is made of the actions added to the table itself, which happens at the end
    // of this method.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    table->verticalHeader()->hide();
    // Rows of one height, so the view never measures 100,000 of them.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height follows the table's font with 6 pixels of room: a font 17 pixels high gives rows
    // of 23.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSortIndicatorShown(true);
    column->addWidget(table, 1);

    summaryLabel = new QLabel(client);
    summaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(summaryLabel);

    auto* runRow = new QHBoxLayout;
    progress = new QProgressBar(client);
    progress->setObjectName(QStringLiteral("ListProgress"));
    progress->setAccessibleName(QCoreApplication::translate("ListForm", "Bytes read"));
    // The range must equal BatchProgress::BarMaximum, since the bar counts in thousandths. The
    // text is still a percentage: a value of 850 shows as 85%.
    progress->setRange(0, 1000);
    progress->setValue(0);
    progress->setTextVisible(true);
    progress->setFormat(QStringLiteral("%p%"));
    rateLabel = new QLabel(client);
    rateLabel->setObjectName(QStringLiteral("RateLabel"));
    // A floor for the width, so the bar beside it does not change its length with each short
    // change of the text.
    rateLabel->setMinimumWidth(220);
    stopButton = new QPushButton(QCoreApplication::translate("ListForm", "Stop"), client);
    stopButton->setObjectName(QStringLiteral("StopButton"));
    stopButton->setToolTip(
        QCoreApplication::translate("ListForm", "Stop reading the files (Esc)."));
    // Disabled from the start, as no run is going on yet.
    stopButton->setEnabled(false);
    runRow->addWidget(progress, 1);
    runRow->addWidget(rateLabel);
    runRow->addWidget(stopButton);
    column->addLayout(runRow);

    QMenuBar* bar = window->menuBar();
    QMenu* file =
        named(bar->addMenu(QCoreApplication::translate("ListForm", "&File")), "ListFileMenu");
    addFilesItem =
        item(file, "AddFilesItem", QCoreApplication::translate("ListForm", "&Add Files..."),
            QKeySequence(Qt::CTRL | Qt::Key_O));
    addFolderItem =
        item(file, "AddFolderItem", QCoreApplication::translate("ListForm", "Add &Folder..."),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // No shortcut here or for the folder comparison, so both are reached through the menu only.
    verifyItem = item(
        file, "VerifyItem", QCoreApplication::translate("ListForm", "&Verify Checksum File..."));
    compareItem =
        item(file, "CompareItem", QCoreApplication::translate("ListForm", "Co&mpare Folders..."));
    file->addSeparator();
    saveListItem = item(file, "SaveListItem",
        QCoreApplication::translate("ListForm", "&Save Checksum File..."),
        QKeySequence(Qt::CTRL | Qt::Key_S));
    saveReportItem =
        item(file, "SaveReportItem", QCoreApplication::translate("ListForm", "Save &Report..."),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    saveConfigItem =
        item(file, "ListSaveConfigItem", QCoreApplication::translate("ListForm", "Save &Config"),
            QKeySequence(Qt::CTRL | Qt::Key_L));
    file->addSeparator();
    closeItem = item(file, "CloseItem", QCoreApplication::translate("ListForm", "C&lose"),
        QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu* edit =
        named(bar->addMenu(QCoreApplication::translate("ListForm", "&Edit")), "ListEditMenu");
    copyValueItem = item(edit, "CopyValueItem",
        QCoreApplication::translate("ListForm", "&Copy Value"), QKeySequence(Qt::CTRL | Qt::Key_C));
    copyLineItem = item(edit, "CopyLineItem",
        QCoreApplication::translate("ListForm", "Copy as Checksum &Line"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyAllItem = item(edit, "CopyAllItem", QCoreApplication::translate("ListForm", "Copy &All"),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    edit->addSeparator();
    openFolderItem = item(edit, "OpenFolderItem",
        QCoreApplication::translate("ListForm", "&Open Containing Folder"),
        QKeySequence(Qt::CTRL | Qt::Key_E));
    edit->addSeparator();
    removeItem = item(edit, "RemoveItem",
        QCoreApplication::translate("ListForm", "&Remove from List"), QKeySequence(Qt::Key_Delete));
    checkAgainItem = item(edit, "CheckAgainItem",
        QCoreApplication::translate("ListForm", "Check A&gain"), QKeySequence(Qt::Key_F5));
    stopItem = item(edit, "StopItem", QCoreApplication::translate("ListForm", "&Stop"),
        QKeySequence(Qt::Key_Escape));

    QMenu* view =
        named(bar->addMenu(QCoreApplication::translate("ListForm", "&View")), "ListViewMenu");
    showAllItem = item(view, "ShowAllItem", QCoreApplication::translate("ListForm", "Show &All"),
        QKeySequence(Qt::CTRL | Qt::Key_1));
    showFailedItem =
        item(view, "ShowFailedItem", QCoreApplication::translate("ListForm", "Show &Failed"),
            QKeySequence(Qt::CTRL | Qt::Key_2));
    showMissingItem =
        item(view, "ShowMissingItem", QCoreApplication::translate("ListForm", "Show &Missing"),
            QKeySequence(Qt::CTRL | Qt::Key_3));
    // An action group is exclusive by default, so checking one of the three unchecks the other
    // two. The group belongs to the window and outlives this method.
    auto* shown = new QActionGroup(window);
    for (QAction* choice : {showAllItem, showFailedItem, showMissingItem}) {
        choice->setCheckable(true);
        shown->addAction(choice);
    }
    // Agrees with the filter box, which starts on its first entry, All.
    showAllItem->setChecked(true);
    view->addSeparator();
    notUnderstoodItem = item(view, "NotUnderstoodItem",
        QCoreApplication::translate("ListForm", "Lines &Not Understood..."));

    typesMenu = named(bar->addMenu(QCoreApplication::translate("ListForm", "&Types")), "TypesMenu");
    for (const HashKind kind : listableTypes()) {
        // The display name serves as the menu text and, after "Type_", as the object name, so
        // renaming a type in the catalogue also changes the name its action is found by.
        const std::string_view name = HashCatalogue::info(kind).displayName;
        QAction* action = typesMenu->addAction(toQString(name));
        action->setObjectName(QStringLiteral("Type_") + toQString(name));
        action->setCheckable(true);
        // Indexed by the HashKind value and not by the place in the menu. Kinds that listableTypes
        // leaves out keep their null pointer, so code that walks the array has to test for it.
        typeItems[static_cast<std::size_t>(kind)] = action;
    }

    // The row actions on the table's own menu too (the menu key, Shift+F10, a right click).
    for (QAction* action :
        {copyValueItem, copyLineItem, copyAllItem, openFolderItem, removeItem, checkAgainItem}) {
        // These are the same action objects as in the Edit menu, not copies: disabling one there
        // disables it here too. The menu stays their owner.
        table->addAction(action);
    }
}

// Takes the larger of two needs, the widest cell and the heading. All sizes come from the table's
// current font and style, so the result is out of date once either changes.
int stateColumnWidth(const QTableView& table)
{
    const QFontMetrics metrics = table.fontMetrics();
    // Reading is measured at 100, where its number has the most digits; the loop below measures
    // the bare words.
    int widest = metrics.horizontalAdvance(stateText(RowState::Reading, 100, {}));
    for (std::size_t i = 0; i < RowStateCount; ++i) {
        // The cast needs the RowState values to run from 0 to RowStateCount - 1 without gaps.
        widest = std::max(widest, metrics.horizontalAdvance(stateWord(static_cast<RowState>(i))));
    }
    // The item view pads the icon and the text each by the focus frame's margin and a pixel on
    // both sides.
    const QStyle* style = table.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &table);
    // Four margins are two sides each for icon and text; the grid adds 2 pixels when it is shown,
    // as the bool counts as 1. With a widest word of 120, an icon of 16 and a margin of 3, this
    // gives 120 + 16 + 12 + 2 = 150.
    const int cell = widest + icon + 4 * margin + 2 * table.showGrid();
    // Before a model is set the heading counts as empty, and the cell's width normally decides.
    const QString heading = table.model() == nullptr
        ? QString()
        : table.model()->headerData(ListModel::StateColumn, Qt::Horizontal).toString();
    // The header can have a font of its own, so its text is not measured with the table's metrics.
    const QFontMetrics headingMetrics(table.horizontalHeader()->font());
    const int headingWidth = headingMetrics.horizontalAdvance(heading) +
        style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &table) +
        4 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &table);
    return std::max(cell, headingWidth);
}

// The model has to be set first, because without columns the header has no sections to resize. The
// other columns keep the width they have, and a width the user dragged for these two is
// overwritten.
void sizeColumns(QTableView& table)
{
    table.horizontalHeader()->resizeSection(ListModel::NameColumn, 260);
    table.horizontalHeader()->resizeSection(ListModel::StateColumn, stateColumnWidth(table));
}

} // namespace talvex
