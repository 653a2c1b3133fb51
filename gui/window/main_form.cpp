#include "gui/window/main_form.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_layout.h"
#include "gui/rows/row_navigation.h"
#include "gui/widgets/accessible_texts.h"
#include "gui/widgets/anchor_layout.h"
#include "gui/widgets/announce.h"
#include "gui/widgets/colours.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/scroll_bar_extent.h"
#include "gui/widgets/summary_line.h"
#include "gui/widgets/talvex_resources.h"
#include "gui/widgets/top_left_image_button.h"
#include "gui/widgets/type_count_bar.h"
#include "gui/widgets/visual_order_accessible.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace talvex {

namespace {

QString sizeToolTip()
{
    return MainForm::tr("Size of the selected file or text string.");
}
QString typeToolTip()
{
    return MainForm::tr("Type of item to hash.");
}
QString priorityToolTip()
{
    return MainForm::tr("Processor priority of the worker thread.");
}
QString statusToolTip()
{
    return MainForm::tr("Status of current operation.");
}
QString hashItToolTip()
{
    return QCoreApplication::translate(
        "MainForm", "Calculate selected hashes for the currently entered data.");
}
QString abortToolTip()
{
    return QCoreApplication::translate(
        "MainForm", "Stop the run in progress; its values so far stay.");
}

// Room between the copy buttons' right edge (W - 29 in the row area) and the inner edge of
// the row area's border (the panel is W - 16 wide with a 1-pixel border).
constexpr int RowScrollBarRoom = 11;

// Smallest client area: narrower, the bottom panels, which keep to the middle, would leave the
// window on the left (8 + dw / 2 < 0); lower, the row area would not show two whole rows.
constexpr int MinimumClientWidth = 646;
constexpr int MinimumClientHeight = 243;

// A caption label in its box, widened only when the font needs more room than the box has, so
// that no caption is cut off. `room` is the distance to the control on its right: a caption
// that would run under that control is condensed instead, as far as it takes.
QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& box, int room)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(condensedToFit(captionFont(), text, room));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
    label->setGeometry(box.x(), box.y(), std::max(box.width(), needed), box.height());
    return label;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& toolTip)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(toolTip);
    return box;
}

QToolButton* openButton(QWidget* parent, const char* name, const QString& toolTip)
{
    auto* button = new TopLeftImageButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    button->setIcon(openFileIcon());
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

void MainForm::setupUi(QMainWindow* window)
{
    window->setWindowTitle(QStringLiteral("Talvex"));
    window->setWindowIcon(applicationIcon());
    window->setFont(sansSerif(8.25));
    // The window and the row area share the light control colour with the rows' value boxes.
    QPalette windowPalette = window->palette();
    setBackgroundWithText(
        windowPalette, QPalette::Window, QPalette::WindowText, lightControlColour(windowPalette));
    window->setPalette(windowPalette);

    client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    window->setCentralWidget(client);
    m_anchors = new AnchorLayout(client, QSize(ClientWidth, ClientHeight));

    buildControls();
    buildPanels();
    buildMenus(window);
    buildRows();

    // The summary stands in the status bar, outside the client area, which keeps its size.
    QStatusBar* status = window->statusBar();
    status->setObjectName(QStringLiteral("StatusBar"));
    summaryLine = new SummaryLine(status);
    status->addWidget(summaryLine, 1);

    const int menuHeight =
        window->menuBar()->isNativeMenuBar() ? 0 : window->menuBar()->sizeHint().height();
    window->resize(ClientWidth, ClientHeight + menuHeight + status->sizeHint().height());
    client->setMinimumSize(MinimumClientWidth, MinimumClientHeight);
}

void MainForm::buildControls()
{
    QLabel* analyzing = caption(client, "AnalyzingLabel", tr("Analyzing:"), {8, 11, 64, 16}, 80);
    textBox1 = lineEdit(client, "textBox1", tr("Enter a file path or text string here."));
    textBox1->setAccessibleName(tr("Input file or text"));
    analyzing->setBuddy(textBox1);
    m_anchors->place(textBox1, {88, 8, 532, 20}, Anchor::TopLeftRight);
    openButton = talvex::openButton(client, "openButton", tr("Open a file to hash."));
    openButton->setAccessibleName(tr("Open the input file"));
    m_anchors->place(openButton, {628, 5, 26, 26}, Anchor::TopRight);

    QLabel* compareTo = caption(client, "CompareLabel", tr("Compare To:"), {8, 40, 72, 16}, 80);
    CompareBox = lineEdit(client, "CompareBox",
        QCoreApplication::translate(
            "MainForm", "OPTIONAL: Enter a file to be compared with the original file."));
    CompareBox->setAccessibleName(tr("Comparison file or value"));
    compareTo->setBuddy(CompareBox);
    m_anchors->place(CompareBox, {88, 38, 532, 20}, Anchor::TopLeftRight);
    openButton2 =
        talvex::openButton(client, "openButton2", tr("Open a file to compare with the original."));
    openButton2->setAccessibleName(tr("Open the comparison file"));
    m_anchors->place(openButton2, {628, 34, 26, 26}, Anchor::TopRight);
    openButton2->setEnabled(false);

    HMACCheck = new QCheckBox(tr("HMAC:"), client);
    HMACCheck->setObjectName(QStringLiteral("HMACCheck"));
    HMACCheck->setFont(captionFont());
    m_anchors->place(HMACCheck, {10, 65, 64, 24}, Anchor::TopLeft);
    HMACBox = lineEdit(client, "HMACBox",
        QCoreApplication::translate(
            "MainForm", "OPTIONAL: Enter a file or text to use as an HMAC key."));
    HMACBox->setAccessibleName(tr("HMAC key"));
    m_anchors->place(HMACBox, {88, 67, 532, 20}, Anchor::TopLeftRight);
    HMACBox->setEnabled(false);
    openButton3 = talvex::openButton(client, "openButton3", tr("Open a file use as an HMAC key."));
    openButton3->setAccessibleName(tr("Open the HMAC key file"));
    // The tooltip's words are the form's; the description reads as a sentence.
    openButton3->setAccessibleDescription(tr("Open a file to use as an HMAC key."));
    m_anchors->place(openButton3, {628, 63, 26, 26}, Anchor::TopRight);
    openButton3->setEnabled(false);

    MainPanel = new QScrollArea(client);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    MainPanel->setLineWidth(1);
    MainPanel->setWidgetResizable(false);
    MainPanel->setFocusPolicy(Qt::NoFocus);
    MainPanel->setBackgroundRole(QPalette::Window);
    MainPanel->viewport()->setBackgroundRole(QPalette::Window);
    MainPanel->viewport()->setAutoFillBackground(true);
    rowArea = new QWidget;
    rowArea->setObjectName(QStringLiteral("RowArea"));
    rowArea->setBackgroundRole(QPalette::Window);
    rowArea->resize(0, 0);
    // The rows are stacked with lower(), which reverses their order among the area's children.
    // Asked for before anything makes the area's accessible interface.
    exposeChildrenInVisualOrder(rowArea, ReadingOrder::TopToBottom);
    rowArea->setAccessibleName(tr("Hash types"));
    rowArea->setAccessibleDescription(QCoreApplication::translate("MainForm",
        "One stop of the Tab key: the arrow keys move between the rows and their controls."));
    MainPanel->setWidget(rowArea);
    m_anchors->place(MainPanel, {8, 96, 646, 160}, Anchor::AllEdges);
    // The rows are as wide as the window, wider than the panel, but all that lies right of the
    // copy buttons is their empty margin: there is nothing to scroll to sideways. The copy
    // buttons end 11 pixels short of the panel's inner edge, which is all the room the
    // vertical scroll bar has if it is not to cut them.
    MainPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel still scrolls sideways to bring a focused value box wholly into view, which
    // would hide the check boxes with no bar to scroll them back: it stays at the left edge.
    QScrollBar* sideways = MainPanel->horizontalScrollBar();
    QObject::connect(sideways, &QScrollBar::valueChanged, MainPanel, [sideways](int value) {
        if (value != 0) {
            sideways->setValue(0);
        }
    });
    limitScrollBarExtent(MainPanel->verticalScrollBar(), RowScrollBarRoom);
    MainPanel->verticalScrollBar()->setAccessibleName(tr("Scroll the hash types"));
    sideways->setAccessibleName(tr("Scroll the hash types sideways"));
}

void MainForm::buildPanels()
{
    // A panel is a plain container with a single-line border; its children are placed in the
    // area inside the border and clipped to it, so a wide child never draws over the border.
    const auto panel = [this](const char* name, const QString& toolTip, const QRect& box) {
        auto* frame = new QFrame(client);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        frame->setToolTip(toolTip);
        m_anchors->place(frame, box, Anchor::Bottom);
        auto* inside = new QWidget(frame);
        inside->setGeometry(1, 1, box.width() - 2, box.height() - 2);
        return inside;
    };

    // The two size panels: a caption `captionWidth` wide and the size right after it.
    const auto sizePanel = [&panel](const char* panelName, int x, const char* captionName,
                               const QString& captionText, int captionWidth, const char* sizeName) {
        QWidget* inside = panel(panelName, sizeToolTip(), {x, 265, 224, 24});
        const int sizeX = captionWidth + 8;
        caption(inside, captionName, captionText, {0, 4, captionWidth, 24}, sizeX)
            ->setToolTip(sizeToolTip());
        auto* size = new QLabel(inside);
        size->setObjectName(QString::fromLatin1(sizeName));
        size->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        size->setGeometry(sizeX, 4, 144, 16);
        size->setToolTip(sizeToolTip());
        return size;
    };
    sizeLabel = sizePanel("panel4", 8, "sizeLabel1a", tr("File Size:"), 56, "sizeLabel");
    sizeLabel2 = sizePanel("panel5", 240, "sizeLabel2a", tr("Comparison Size:"), 104, "sizeLabel2");
    // Named by their captions, with the size as their value. The form gives the comparison's
    // panel the input's tooltip; its description says what it shows.
    exposeAsNamedValue(sizeLabel, tr("File Size"));
    exposeAsNamedValue(sizeLabel2, tr("Comparison Size"));
    const QString comparisonSize = tr("Size of the comparison file.");
    for (QWidget* part :
        std::initializer_list<QWidget*>{sizeLabel2, sizeLabel2->parentWidget()->parentWidget(),
            client->findChild<QWidget*>(QStringLiteral("sizeLabel2a"))}) {
        part->setAccessibleDescription(comparisonSize);
    }

    QWidget* type = panel("TypePanel", typeToolTip(), {472, 265, 180, 24});
    caption(type, "TypeLabel", tr("Hash Object:"), {0, 4, 80, 23}, 78)->setToolTip(typeToolTip());
    // Made after the caption, so they lie above it where the two overlap.
    radioButton1 = new QRadioButton(tr("File"), type);
    radioButton1->setObjectName(QStringLiteral("radioButton1"));
    radioButton1->setGeometry(78, 0, 48, 24);
    radioButton1->setToolTip(typeToolTip());
    radioButton1->setChecked(true);
    radioButton2 = new QRadioButton(tr("Text"), type);
    radioButton2->setObjectName(QStringLiteral("radioButton2"));
    radioButton2->setGeometry(126, 0, 48, 24);
    radioButton2->setToolTip(typeToolTip());
    fitSideBySide(radioButton1, radioButton2);

    QWidget* priority = panel("PriorityPanel", priorityToolTip(), {8, 295, 182, 24});
    QLabel* priorityCaption =
        caption(priority, "PriorityLabel", tr("Priority:"), {0, 4, 80, 24}, 56);
    priorityCaption->setToolTip(priorityToolTip());
    PriorityList = new QComboBox(priority);
    // Named by its caption, not by the priority it shows; asked for before the items are added.
    exposeNamedByCaption(PriorityList);
    PriorityList->setObjectName(QStringLiteral("PriorityList"));
    PriorityList->addItems(
        {tr("Lowest"), tr("Below Normal"), tr("Normal"), tr("Above Normal"), tr("Highest")});
    PriorityList->setCurrentIndex(2);
    PriorityList->setEditable(false);
    PriorityList->setGeometry(56, 0, 100, 21);
    PriorityList->setToolTip(priorityToolTip());
    PriorityList->setAccessibleName(tr("Priority"));
    PriorityList->view()->setAccessibleName(tr("Worker priorities"));
    priorityCaption->setBuddy(PriorityList);

    QWidget* status = panel("StatusPanel", statusToolTip(), {208, 295, 286, 24});
    caption(status, "StatusLabel", tr("Status:"), {0, 4, 48, 23}, 46)->setToolTip(statusToolTip());
    statLabel = new QLabel(tr("IDLE"), status);
    statLabel->setObjectName(QStringLiteral("statLabel"));
    statLabel->setFont(sansSerif(8));
    statLabel->setAlignment(Qt::AlignCenter);
    statLabel->setGeometry(46, 4, 66, 16);
    statLabel->setToolTip(statusToolTip());
    statLabel->setAccessibleDescription(tr("Status"));
    progressBar1 = new TypeCountBar(status);
    progressBar1->setObjectName(QStringLiteral("progressBar1"));
    progressBar1->setRange(0, 0);
    progressBar1->setValue(0);
    progressBar1->setTextVisible(false);
    progressBar1->setGeometry(112, -1, 184, 23);
    progressBar1->setToolTip(statusToolTip());
    progressBar1->setAccessibleName(tr("Progress"));

    button1 = new QPushButton(tr("Hash It!"), client);
    button1->setObjectName(QStringLiteral("button1"));
    button1->setFont(sansSerif(10, true));
    button1->setToolTip(hashItToolTip());
    QPalette buttonPalette = button1->palette();
    setBackgroundWithText(
        buttonPalette, QPalette::Button, QPalette::ButtonText, hashButtonColour(buttonPalette));
    button1->setPalette(buttonPalette);
    m_anchors->place(button1, {512, 295, 140, 24}, Anchor::Bottom);
}

void MainForm::buildMenus(QMainWindow* window)
{
    const auto item = [](QMenu* menu, const char* name, const QString& text,
                          const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    const auto named = [](QMenu* menu, const char* name) {
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    QMenuBar* bar = window->menuBar();

    QMenu* file = named(bar->addMenu(tr("&File")), "FileMenu");
    typeConfigItem =
        item(file, "TypeConfigItem", tr("&Type Config"), QKeySequence(Qt::CTRL | Qt::Key_T));
    file->addSeparator();
    saveConfigItem =
        item(file, "SaveConfigItem", tr("Save &Config"), QKeySequence(Qt::CTRL | Qt::Key_L));
    file->addSeparator();
    saveDataItem = item(file, "SaveDataItem", tr("Save &Data"), QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    exitItem = item(file, "ExitItem", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Ctrl+Q and F1 as well, which every other desktop program answers to; the menu's own key
    // comes first and is the one the menu shows.
    exitItem->setShortcuts({exitItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QMenu* options = named(bar->addMenu(tr("&Options")), "OptionsMenu");
    QMenu* hmacType = named(options->addMenu(tr("&HMAC Type")), "HmacTypeMenu");
    hmacTextItem = item(hmacType, "HmacTextItem", tr("&Text"));
    hmacFileItem = item(hmacType, "HmacFileItem", tr("&File"));
    options->addSeparator();
    QMenu* compareTo = named(options->addMenu(tr("&Compare To")), "CompareToMenu");
    compareHashItem = item(compareTo, "CompareHashItem", tr("&Hash Value"));
    compareFileItem = item(compareTo, "CompareFileItem", tr("&File"));
    options->addSeparator();
    rememberItem = item(options, "RememberItem", tr("&Remember Window Position"),
        QKeySequence(Qt::CTRL | Qt::Key_R));
    rememberItem->setCheckable(true);
    // Each pair behaves as one choice with check marks (an exclusive action group would draw
    // radio dots instead); the window sets both marks of a pair.
    for (QAction* choice : {hmacTextItem, hmacFileItem, compareHashItem, compareFileItem}) {
        choice->setCheckable(true);
    }
    hmacTextItem->setChecked(true);
    compareHashItem->setChecked(true);

    QMenu* help = named(bar->addMenu(tr("&Help")), "HelpMenu");
    helpTopicsItem =
        item(help, "HelpTopicsItem", tr("&Help Topics"), QKeySequence(Qt::CTRL | Qt::Key_H));
    helpTopicsItem->setShortcuts({helpTopicsItem->shortcut(), QKeySequence(Qt::Key_F1)});
    aboutItem = item(help, "AboutItem", tr("&About"), QKeySequence(Qt::CTRL | Qt::Key_A));
}

void MainForm::buildRows()
{
    const QIcon copyImage = copyValueIcon();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        // Made inside the row area so that Qt owns them; LayoutRows decides which are shown.
        rows[i] = new HashRowPanel(HashCatalogue::kindAt(i), copyImage, rowArea);
        rows[i]->hide();
    }
    EDLButtPan = makeEd2kButtonStrip(rowArea);
    EDLButtPan->hide();
    edButton = EDLButtPan->findChild<QPushButton*>(QStringLiteral("edButton"));
    edButton2 = EDLButtPan->findChild<QPushButton*>(QStringLiteral("edButton2"));
    rowNavigation = new RowNavigation(rowArea, MainPanel);
}

void MainForm::showRunState(bool running, bool compareFileOpenable) const
{
    if (!running) {
        button1->setText(tr("Hash It!"));
    }
    // While it reads "Abort", it does not calculate.
    button1->setToolTip(running ? abortToolTip() : hashItToolTip());
    statLabel->setText(running ? tr("WORKING") : tr("IDLE"));
    // Said aloud by a screen reader: the run has begun or is over.
    announce(statLabel, statLabel->text());
    openButton->setEnabled(!running);
    openButton2->setEnabled(!running && compareFileOpenable);
    textBox1->setReadOnly(running);
    CompareBox->setReadOnly(running);
}

void MainForm::showReadProgress(const QString& barText, const QString& detail) const
{
    progressBar1->setFormat(barText.isEmpty() ? QStringLiteral("%p%") : barText);
    progressBar1->setTextVisible(!barText.isEmpty());
    if (barText.isEmpty()) {
        showReadFill(-1);
    }
    const QString toolTip =
        detail.isEmpty() ? statusToolTip() : statusToolTip() + QLatin1Char('\n') + detail;
    statLabel->setToolTip(toolTip);
    progressBar1->setToolTip(toolTip);
}

void MainForm::showReadFill(int permille) const
{
    static_cast<TypeCountBar*>(progressBar1)->setReadFill(permille);
}

void MainForm::showStatusNote(const QString& note) const
{
    const QString toolTip =
        note.isEmpty() ? statusToolTip() : statusToolTip() + QLatin1Char('\n') + note;
    statLabel->setToolTip(toolTip);
    progressBar1->setToolTip(toolTip);
}

void MainForm::chainFocus() const
{
    rowNavigation->release();
    std::vector<QWidget*> order{textBox1, openButton, CompareBox, openButton2, HMACCheck, HMACBox,
        openButton3, PriorityList};

    // The rows in the order they stand, each with its own controls, then the link buttons.
    std::vector<QWidget*> shown;
    for (QWidget* child : rowArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            shown.push_back(child);
        }
    }
    std::stable_sort(shown.begin(), shown.end(),
        [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    for (QWidget* container : shown) {
        auto* row = qobject_cast<HashRowPanel*>(container);
        if (row != nullptr) {
            order.insert(order.end(), {row->checkBox(), row->valueBox(), row->copyButton()});
        } else if (container == EDLButtPan) {
            order.insert(order.end(), {edButton, edButton2});
        }
    }
    order.insert(order.end(), {button1, radioButton1, radioButton2});

    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
    rowNavigation->refresh();
}

} // namespace talvex
