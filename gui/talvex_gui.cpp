#include "gui/talvex_gui.h"

#include "engine/request.h"
#include "gui/about_form.h"
#include "gui/desktop/desktop_launcher.h"
#include "gui/hash_row_panel.h"
#include "gui/desktop/placement_keeper.h"
#include "gui/report_file.h"
#include "gui/row_layout.h"
#include "gui/row_visibility.h"
#include "gui/run_bridge.h"
#include "gui/talvex_resources.h"
#include "gui/type_config.h"
#include "gui/value_menu.h"
#include "platform/registry_file.h"
#include "platform/thread_priority.h"
#include "settings/settings_schema.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionProgressBar>
#include <QStyleOptionSlider>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

namespace talvex {

namespace {

const QString InputToolTip = QStringLiteral("Enter a file path or text string here.");
const QString SizeToolTip = QStringLiteral("Size of the selected file or text string.");
const QString TypeToolTip = QStringLiteral("Type of item to hash.");
const QString PriorityToolTip = QStringLiteral("Processor priority of the worker thread.");
const QString StatusToolTip = QStringLiteral("Status of current operation.");
const QString TypeHereText = QStringLiteral("[Type Here]");
const QString IdleText = QStringLiteral("IDLE");
const QString WorkingText = QStringLiteral("WORKING");
const QString HashItText = QStringLiteral("Hash It!");
const QString AbortText = QStringLiteral("Abort");
const QString ErrorCaption = QStringLiteral("Error!");
const QString PlacementKey = QStringLiteral("Talvex\\Settings");

// The progress bar counts finished types. Its maximum is 0 before a run, which Qt would draw
// as a moving "busy" bar; this one draws an empty bar instead, as a count of 0 of 0 should be.
class TypeCountBar final : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStylePainter painter(this);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        if (option.minimum == option.maximum) {
            option.maximum = 1;
            option.progress = 0;
        }
        painter.drawControl(QStyle::CE_ProgressBar, option);
    }
};

// Room between the copy buttons' right edge (W - 29 in the row area) and the inner edge of
// the row area's border (the panel is W - 16 wide with a 1-pixel border).
constexpr int RowScrollBarRoom = 11;

// Captions that would run under the control beside them are condensed in these steps, down to
// this stretch at most.
constexpr int CaptionStretchStep = 5;
constexpr int NarrowestCaption = 75;

// Smallest client area: narrower, the bottom panels, which keep to the middle, would leave the
// window on the left (8 + dw / 2 < 0); lower, the row area would not show two whole rows.
constexpr int MinimumClientWidth = 646;
constexpr int MinimumClientHeight = 243;

// The application's style with scroll bars of another width, for one scroll bar.
class ScrollBarExtentStyle final : public QProxyStyle {
public:
    explicit ScrollBarExtentStyle(int extent)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_extent(extent)
    {
    }

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_ScrollBarExtent ? m_extent
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_extent;
};

// An open button: its 16 by 16 picture stands at the top-left of the button, inside the
// button's border, rather than in its middle.
class TopLeftImageButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QIcon picture = option.icon;
        option.icon = QIcon();
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        QIcon::Mode mode = QIcon::Normal;
        if (!isEnabled()) {
            mode = QIcon::Disabled;
        } else if (option.state.testFlag(QStyle::State_MouseOver)) {
            mode = QIcon::Active;
        }
        // A pressed button shows its picture one pixel down and right, as buttons do.
        const int shift = isDown() ? 1 : 0;
        picture.paint(&painter, QRect(QPoint(ImageInset + shift, ImageInset + shift), iconSize()),
            Qt::AlignCenter, mode);
    }

private:
    static constexpr int ImageInset = 3; // the button's border and one pixel
};

// The system's sans-serif face at a given size, as every text of the window uses it.
QFont sansSerif(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont captionFont()
{
    return sansSerif(8.25, true);
}

// Paths and texts reach the engine in the locale's 8-bit encoding.
std::string toNarrow(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

QString fromNarrow(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// Local file paths of a drag, in their order; empty when the drag carries no file list.
QStringList droppedPaths(const QMimeData* mime)
{
    QStringList paths;
    if (mime == nullptr || !mime->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    return paths;
}

// The editing keys a focused text box keeps for itself although menu items use some of them.
bool isEditingKey(const QKeyEvent* key)
{
    for (const QKeySequence::StandardKey standard :
        {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll,
            QKeySequence::Undo, QKeySequence::Redo}) {
        if (key->matches(standard)) {
            return true;
        }
    }
    return false;
}

std::size_t roleIndex(FileRole role)
{
    return static_cast<std::size_t>(role);
}

QString roleName(FileRole role)
{
    switch (role) {
    case FileRole::Input: return QStringLiteral("Input");
    case FileRole::Comparison: return QStringLiteral("Comparison");
    case FileRole::Key: return QStringLiteral("Key");
    }
    return {};
}

template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction, in the start-up order.

TalvexGUI::TalvexGUI(const QString& initialPath, QWidget* parent)
    : QMainWindow(parent), m_bridge(std::make_shared<RunBridge>(this))
{
    // Several windows may be built in one process (the tests do); each starts with every row
    // shown, before its settings hide any.
    showAllRows();

    readRegistry();

    setWindowTitle(QStringLiteral("Talvex"));
    setWindowIcon(applicationIcon());
    setFont(sansSerif(8.25, false));
    // The window and the row area share the light control colour with the rows' value boxes.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, lightControlColour(windowPalette));
    setPalette(windowPalette);
    setAcceptDrops(true);

    buildControls();
    buildMenus();
    buildRows();
    wireEvents();
    m_typeConfig = new TypeConfig(this);
    m_rememberItem->setChecked(m_rememberPosition);

    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    resize(ClientWidth, ClientHeight + menuHeight);
    m_client->setMinimumSize(MinimumClientWidth, MinimumClientHeight);

    LoadSettings();
    ApplyInitialPath(initialPath);
    LayoutRows();
    CountSelected();
    if (m_rememberPosition) {
        m_placementKeeper = new PlacementKeeper(this, PlacementKey);
    }
}

TalvexGUI::~TalvexGUI()
{
    // First make sure no worker can post to this window any more, then let the worker go
    // without waiting for it: it ends on its own and closes its files.
    m_bridge->detach();
    m_worker.stop();
}

void TalvexGUI::readRegistry()
{
    m_rememberPosition = false;
    std::optional<std::string> installDir;
    const std::optional<RegistryKey> key = RegistryKey::open();
    if (key) {
        m_rememberPosition = key->value(RememberWindowValue).value_or("False") == "True";
        installDir = key->value(InstallDirValue);
    }
    if (installDir && !installDir->empty()) {
        m_configPath = QString::fromStdString(*installDir) + QStringLiteral("/config.xml");
        return;
    }
    // A key without an installation folder is treated like a missing key. The box comes
    // before the window and has no caption.
    QMessageBox box(QMessageBox::NoIcon, QString(),
        QStringLiteral("Error, application not installed properly!"), QMessageBox::Ok);
    box.exec();
    m_configPath = QStringLiteral("config.xml");
}

void TalvexGUI::place(QWidget* widget, int x, int y, int width, int height, Anchor anchor)
{
    widget->setGeometry(x, y, width, height);
    if (widget->parentWidget() == m_client) {
        m_anchored.push_back({widget, anchor, QRect(x, y, width, height)});
    }
}

void TalvexGUI::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    // A caption label keeps its specified box, widened only when this system's font needs
    // more room than the reference font did, so that no caption is cut off. `room` is the
    // distance to the control on its right: a caption that would run under that control is
    // set a little narrower instead (the same face and size, condensed), as far as it takes.
    const auto caption = [](QWidget* parent, const char* name, const QString& text, int x, int y,
                             int width, int height, int room) {
        auto* label = new QLabel(text, parent);
        label->setObjectName(QString::fromLatin1(name));
        QFont font = captionFont();
        for (int stretch = QFont::Unstretched - CaptionStretchStep;
             QFontMetrics(font).horizontalAdvance(text) > room && stretch >= NarrowestCaption;
             stretch -= CaptionStretchStep) {
            font.setStretch(stretch);
        }
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
        label->setGeometry(x, y, std::max(width, needed), height);
        return label;
    };
    const auto lineEdit = [this](const char* name, const QString& toolTip) {
        auto* box = new QLineEdit(m_client);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(toolTip);
        box->installEventFilter(this);
        return box;
    };
    const QIcon openImage = openFileIcon();
    const auto openButton = [this, &openImage](const char* name, const QString& toolTip) {
        auto* button = new TopLeftImageButton(m_client);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(toolTip);
        button->setIcon(openImage);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    };
    // A panel is a plain container with a single-line border; like the reference platform's
    // panels, its children are placed in the area inside the border and clipped to it.
    const auto panel = [this](const char* name, const QString& toolTip, int x, int y, int width,
                           int height) -> std::pair<QFrame*, QWidget*> {
        auto* frame = new QFrame(m_client);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        frame->setToolTip(toolTip);
        place(frame, x, y, width, height, Anchor::Bottom);
        auto* inside = new QWidget(frame);
        inside->setGeometry(1, 1, width - 2, height - 2);
        return {frame, inside};
    };

    caption(m_client, "AnalyzingLabel", QStringLiteral("Analyzing:"), 8, 11, 64, 16, 80);
    m_textBox1 = lineEdit("textBox1", InputToolTip);
    place(m_textBox1, 88, 8, 532, 20, Anchor::TopLeftRight);
    m_openButton = openButton("openButton", QStringLiteral("Open a file to hash."));
    place(m_openButton, 628, 5, 26, 26, Anchor::TopRight);

    caption(m_client, "CompareLabel", QStringLiteral("Compare To:"), 8, 40, 72, 16, 80);
    m_compareBox = lineEdit("CompareBox",
        QStringLiteral("OPTIONAL: Enter a file to be compared with the original file."));
    place(m_compareBox, 88, 38, 532, 20, Anchor::TopLeftRight);
    m_openButton2 =
        openButton("openButton2", QStringLiteral("Open a file to compare with the original."));
    place(m_openButton2, 628, 34, 26, 26, Anchor::TopRight);
    m_openButton2->setEnabled(false);

    m_hmacCheck = new QCheckBox(QStringLiteral("HMAC:"), m_client);
    m_hmacCheck->setObjectName(QStringLiteral("HMACCheck"));
    m_hmacCheck->setFont(captionFont());
    place(m_hmacCheck, 10, 65, 64, 24, Anchor::TopLeft);
    m_hmacBox = lineEdit(
        "HMACBox", QStringLiteral("OPTIONAL: Enter a file or text to use as an HMAC key."));
    place(m_hmacBox, 88, 67, 532, 20, Anchor::TopLeftRight);
    m_hmacBox->setEnabled(false);
    m_openButton3 = openButton("openButton3", QStringLiteral("Open a file use as an HMAC key."));
    place(m_openButton3, 628, 63, 26, 26, Anchor::TopRight);
    m_openButton3->setEnabled(false);

    m_mainPanel = new QScrollArea(m_client);
    m_mainPanel->setObjectName(QStringLiteral("MainPanel"));
    m_mainPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_mainPanel->setLineWidth(1);
    m_mainPanel->setWidgetResizable(false);
    m_mainPanel->setFocusPolicy(Qt::NoFocus);
    m_mainPanel->setBackgroundRole(QPalette::Window);
    m_mainPanel->viewport()->setBackgroundRole(QPalette::Window);
    m_mainPanel->viewport()->setAutoFillBackground(true);
    m_rowArea = new QWidget;
    m_rowArea->setObjectName(QStringLiteral("RowArea"));
    m_rowArea->setBackgroundRole(QPalette::Window);
    m_rowArea->resize(0, 0);
    m_mainPanel->setWidget(m_rowArea);
    place(m_mainPanel, 8, 96, 646, 160, Anchor::AllEdges);
    // The rows are as wide as the window, wider than the panel, but all that lies right of the
    // copy buttons is their empty margin: there is nothing to scroll to sideways. The copy
    // buttons end 11 pixels short of the panel's inner edge, which is all the room the
    // vertical scroll bar has if it is not to cut them.
    m_mainPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* rowScrollBar = m_mainPanel->verticalScrollBar();
    QStyleOptionSlider scrollOption;
    scrollOption.initFrom(rowScrollBar);
    const int styleExtent =
        rowScrollBar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, &scrollOption, rowScrollBar);
    if (styleExtent > RowScrollBarRoom) {
        auto* narrow = new ScrollBarExtentStyle(RowScrollBarRoom);
        narrow->setParent(m_mainPanel);
        rowScrollBar->setStyle(narrow);
    }

    // The two size panels: a caption `captionWidth` wide and the size right after it.
    const auto sizePanel = [&panel, &caption](const char* panelName, int x, const char* captionName,
                               const QString& captionText, int captionWidth, const char* sizeName) {
        auto [frame, inside] = panel(panelName, SizeToolTip, x, 265, 224, 24);
        const int sizeX = captionWidth + 8;
        caption(inside, captionName, captionText, 0, 4, captionWidth, 24, sizeX)
            ->setToolTip(SizeToolTip);
        auto* size = new QLabel(inside);
        size->setObjectName(QString::fromLatin1(sizeName));
        size->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        size->setGeometry(sizeX, 4, 144, 16);
        size->setToolTip(SizeToolTip);
        return size;
    };
    m_sizeLabel =
        sizePanel("panel4", 8, "sizeLabel1a", QStringLiteral("File Size:"), 56, "sizeLabel");
    m_sizeLabel2 = sizePanel(
        "panel5", 240, "sizeLabel2a", QStringLiteral("Comparison Size:"), 104, "sizeLabel2");
    {
        auto [frame, inside] = panel("TypePanel", TypeToolTip, 472, 265, 180, 24);
        caption(inside, "TypeLabel", QStringLiteral("Hash Object:"), 0, 4, 80, 23, 78)
            ->setToolTip(TypeToolTip);
        // Made after the caption, so they lie above it where the two overlap.
        m_radioButton1 = new QRadioButton(QStringLiteral("File"), inside);
        m_radioButton1->setObjectName(QStringLiteral("radioButton1"));
        m_radioButton1->setGeometry(78, 0, 48, 24);
        m_radioButton1->setToolTip(TypeToolTip);
        m_radioButton1->setChecked(true);
        m_radioButton2 = new QRadioButton(QStringLiteral("Text"), inside);
        m_radioButton2->setObjectName(QStringLiteral("radioButton2"));
        m_radioButton2->setGeometry(126, 0, 48, 24);
        m_radioButton2->setToolTip(TypeToolTip);
    }
    {
        auto [frame, inside] = panel("PriorityPanel", PriorityToolTip, 8, 295, 182, 24);
        caption(inside, "PriorityLabel", QStringLiteral("Priority:"), 0, 4, 80, 24, 56)
            ->setToolTip(PriorityToolTip);
        m_priorityList = new QComboBox(inside);
        m_priorityList->setObjectName(QStringLiteral("PriorityList"));
        m_priorityList->addItems({QStringLiteral("Lowest"), QStringLiteral("Below Normal"),
            QStringLiteral("Normal"), QStringLiteral("Above Normal"), QStringLiteral("Highest")});
        m_priorityList->setCurrentIndex(2);
        m_priorityList->setEditable(false);
        m_priorityList->setGeometry(56, 0, 100, 21);
        m_priorityList->setToolTip(PriorityToolTip);
    }
    {
        auto [frame, inside] = panel("StatusPanel", StatusToolTip, 208, 295, 286, 24);
        caption(inside, "StatusLabel", QStringLiteral("Status:"), 0, 4, 48, 23, 46)
            ->setToolTip(StatusToolTip);
        m_statLabel = new QLabel(IdleText, inside);
        m_statLabel->setObjectName(QStringLiteral("statLabel"));
        m_statLabel->setFont(sansSerif(8, false));
        m_statLabel->setAlignment(Qt::AlignCenter);
        m_statLabel->setGeometry(46, 4, 66, 16);
        m_statLabel->setToolTip(StatusToolTip);
        m_progressBar1 = new TypeCountBar(inside);
        m_progressBar1->setObjectName(QStringLiteral("progressBar1"));
        m_progressBar1->setRange(0, 0);
        m_progressBar1->setValue(0);
        m_progressBar1->setTextVisible(false);
        m_progressBar1->setGeometry(112, -1, 184, 23);
        m_progressBar1->setToolTip(StatusToolTip);
    }

    m_button1 = new QPushButton(HashItText, m_client);
    m_button1->setObjectName(QStringLiteral("button1"));
    m_button1->setFont(sansSerif(10, true));
    m_button1->setToolTip(
        QStringLiteral("Calculate selected hashes for the currently entered data."));
    QPalette buttonPalette = m_button1->palette();
    buttonPalette.setColor(QPalette::Button, QColor(192, 192, 255));
    m_button1->setPalette(buttonPalette);
    place(m_button1, 512, 295, 140, 24, Anchor::Bottom);
}

void TalvexGUI::buildMenus()
{
    const auto item = [](QMenu* menu, const char* name, const QString& text,
                          const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    connect(item(file, "TypeConfigItem", QStringLiteral("Type Config"),
                QKeySequence(Qt::CTRL | Qt::Key_T)),
        &QAction::triggered, this, &TalvexGUI::OpenTypeConfig);
    file->addSeparator();
    connect(item(file, "SaveConfigItem", QStringLiteral("Save Config"),
                QKeySequence(Qt::CTRL | Qt::Key_L)),
        &QAction::triggered, this, &TalvexGUI::SaveConfig);
    file->addSeparator();
    connect(
        item(file, "SaveDataItem", QStringLiteral("Save Data"), QKeySequence(Qt::CTRL | Qt::Key_S)),
        &QAction::triggered, this, &TalvexGUI::SaveReport);
    file->addSeparator();
    connect(item(file, "ExitItem", QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X)),
        &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("OptionsMenu"));
    QMenu* hmacType = options->addMenu(QStringLiteral("HMAC Type"));
    hmacType->setObjectName(QStringLiteral("HmacTypeMenu"));
    m_hmacTextItem = item(hmacType, "HmacTextItem", QStringLiteral("Text"));
    m_hmacFileItem = item(hmacType, "HmacFileItem", QStringLiteral("File"));
    options->addSeparator();
    QMenu* compareTo = options->addMenu(QStringLiteral("Compare To"));
    compareTo->setObjectName(QStringLiteral("CompareToMenu"));
    m_compareHashItem = item(compareTo, "CompareHashItem", QStringLiteral("Hash Value"));
    m_compareFileItem = item(compareTo, "CompareFileItem", QStringLiteral("File"));
    options->addSeparator();
    m_rememberItem = item(options, "RememberItem", QStringLiteral("Remember Window Position"),
        QKeySequence(Qt::CTRL | Qt::Key_R));
    m_rememberItem->setCheckable(true);
    // The check mark is ToggleRememberPosition's to set, so that a direct call and a click
    // behave alike.
    connect(m_rememberItem, &QAction::triggered, this, [this] {
        m_rememberItem->setChecked(m_rememberPosition);
        ToggleRememberPosition();
    });

    // Each pair behaves as one choice: the handlers below set both check marks, so clicking
    // the checked item keeps it checked. (An exclusive action group would do the same but draw
    // radio dots instead of check marks.)
    for (QAction* choice : {m_hmacTextItem, m_hmacFileItem, m_compareHashItem, m_compareFileItem}) {
        choice->setCheckable(true);
    }
    m_hmacTextItem->setChecked(true);
    m_compareHashItem->setChecked(true);
    connect(
        m_hmacTextItem, &QAction::triggered, this, [this] { selectKeySource(KeySource::Text); });
    connect(
        m_hmacFileItem, &QAction::triggered, this, [this] { selectKeySource(KeySource::File); });
    connect(m_compareHashItem, &QAction::triggered, this,
        [this] { selectCompareMode(CompareMode::HashValue); });
    connect(m_compareFileItem, &QAction::triggered, this,
        [this] { selectCompareMode(CompareMode::File); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    connect(item(help, "HelpTopicsItem", QStringLiteral("Help Topics"),
                QKeySequence(Qt::CTRL | Qt::Key_H)),
        &QAction::triggered, this, &TalvexGUI::ShowHelpTopics);
    connect(item(help, "AboutItem", QStringLiteral("About"), QKeySequence(Qt::CTRL | Qt::Key_A)),
        &QAction::triggered, this, &TalvexGUI::ShowAbout);
}

void TalvexGUI::buildRows()
{
    const QIcon copyImage = copyValueIcon();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        // Made inside the row area so that Qt owns them; LayoutRows decides which are shown.
        m_rows[i] = new HashRowPanel(HashCatalogue::kindAt(i), copyImage, m_rowArea);
        m_rows[i]->hide();
    }
    m_ed2kStrip = makeEd2kButtonStrip(m_rowArea);
    m_ed2kStrip->hide();
    m_edButton = m_ed2kStrip->findChild<QPushButton*>(QStringLiteral("edButton"));
    m_edButton2 = m_ed2kStrip->findChild<QPushButton*>(QStringLiteral("edButton2"));

    // One value menu for all rows, filled for the row that opens it; the row-area menu on the
    // rows, the row area itself and the link strip.
    auto* valueMenu = new ValueMenu(this);
    valueMenu->setObjectName(QStringLiteral("valueMenu"));
    auto* areaMenu = new RowAreaMenu([this](bool select) { SetAllChecks(select); }, this);
    areaMenu->setObjectName(QStringLiteral("rowAreaMenu"));
    attachRowMenus(m_rows, valueMenu, areaMenu, {m_mainPanel, m_rowArea, m_ed2kStrip});
}

void TalvexGUI::wireEvents()
{
    connect(m_button1, &QPushButton::clicked, this, &TalvexGUI::RequestHash);
    connect(m_openButton, &QToolButton::clicked, this, [this] { openFileFor(m_textBox1, true); });
    connect(
        m_openButton2, &QToolButton::clicked, this, [this] { openFileFor(m_compareBox, true); });
    connect(m_openButton3, &QToolButton::clicked, this, [this] { openFileFor(m_hmacBox, false); });
    connect(m_radioButton2, &QRadioButton::toggled, this, &TalvexGUI::ApplyInputMode);
    connect(m_hmacCheck, &QCheckBox::toggled, this, &TalvexGUI::ApplyHmacMode);
    connect(m_priorityList, &QComboBox::currentIndexChanged, this, &TalvexGUI::priorityChanged);
    connect(m_edButton, &QPushButton::clicked, this, [this] { launchLink(0); });
    connect(m_edButton2, &QPushButton::clicked, this, [this] { launchLink(1); });
}

void TalvexGUI::setFocusOrder()
{
    std::vector<QWidget*> order{m_textBox1, m_openButton, m_compareBox, m_openButton2, m_hmacCheck,
        m_hmacBox, m_openButton3, m_priorityList};

    // The rows in the order they stand, each with its own controls, then the link buttons.
    std::vector<QWidget*> shown;
    for (QWidget* child : m_rowArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
        } else if (container == m_ed2kStrip) {
            order.insert(order.end(), {m_edButton, m_edButton2});
        }
    }
    order.insert(order.end(), {m_button1, m_radioButton1, m_radioButton2});

    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void TalvexGUI::applyAnchors()
{
    const int dw = m_client->width() - ClientWidth;
    const int dh = m_client->height() - ClientHeight;
    for (const Anchored& entry : m_anchored) {
        QRect r = entry.created;
        switch (entry.anchor) {
        case Anchor::TopLeft: break;
        case Anchor::TopLeftRight: r.setWidth(std::max(0, r.width() + dw)); break;
        case Anchor::TopRight: r.moveLeft(r.x() + dw); break;
        case Anchor::AllEdges:
            r.setWidth(std::max(0, r.width() + dw));
            r.setHeight(std::max(0, r.height() + dh));
            break;
        case Anchor::Bottom:
            // Tied to neither side, it keeps its place relative to the middle.
            r.moveTo(r.x() + dw / 2, r.y() + dh);
            break;
        }
        entry.widget->setGeometry(r);
    }
}

// ---------------------------------------------------------------------------------------------
// Start-up pieces.

void TalvexGUI::ApplyInitialPath(const QString& initialPath)
{
    if (!isExistingFile(toNarrow(initialPath))) {
        return;
    }
    m_textBox1->setText(initialPath);
    // Started once construction is over, so that the layout and the progress count made
    // during construction cannot undo what the run has already reported.
    QTimer::singleShot(0, this, &TalvexGUI::RequestHash);
}

void TalvexGUI::LoadSettings()
{
    const SettingsValues values =
        readSettings(m_configPath, [this](const QString& text) { showMessage(text, QString()); });
    selectCompareMode(values.compareMode);
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        if (!values.visible[i]) {
            RowVisibility[i] = false;
        } else if (values.checked[i]) {
            m_rows[i]->checkBox()->setChecked(true);
        }
    }
    m_priorityList->setCurrentIndex(values.priorityIndex);
}

void TalvexGUI::SaveConfig()
{
    SettingsValues values;
    values.compareMode = compareMode();
    values.priorityIndex = m_priorityList->currentIndex();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        values.checked[i] = m_rows[i]->checkBox()->isChecked();
        values.visible[i] = RowVisibility[i];
    }
    QString error;
    const bool written = writeSettings(
        m_configPath, values, [this](const QString& text) { showMessage(text, QString()); },
        &error);
    if (!written && !error.isEmpty()) {
        showMessage(error, ErrorCaption);
    }
}

void TalvexGUI::ToggleRememberPosition()
{
    std::optional<RegistryKey> key = RegistryKey::open();
    m_rememberPosition = !m_rememberPosition;
    m_rememberItem->setChecked(m_rememberPosition);
    if (m_rememberPosition) {
        delete m_placementKeeper;
        m_placementKeeper = new PlacementKeeper(this, PlacementKey);
        m_placementKeeper->Save();
    }
    // A key that does not exist is not created: the choice then lasts for this run only.
    std::string error;
    if (key && !key->setValue(RememberWindowValue, m_rememberPosition ? "True" : "False", &error)) {
        showMessage(QString::fromStdString(error), ErrorCaption);
    }
}

// ---------------------------------------------------------------------------------------------
// Modes.

InputMode TalvexGUI::inputMode() const
{
    return m_radioButton2->isChecked() ? InputMode::Text : InputMode::File;
}

CompareMode TalvexGUI::compareMode() const
{
    return m_compareFileItem->isChecked() ? CompareMode::File : CompareMode::HashValue;
}

KeySource TalvexGUI::keySource() const
{
    return m_hmacFileItem->isChecked() ? KeySource::File : KeySource::Text;
}

HashRowPanel* TalvexGUI::row(HashKind kind) const
{
    return m_rows[static_cast<std::size_t>(kind)];
}

bool TalvexGUI::workerAlive() const
{
    return m_worker.alive();
}

void TalvexGUI::ApplyInputMode()
{
    if (inputMode() == InputMode::File && !m_hmacCheck->isChecked()) {
        m_textBox1->clear();
        for (const HashInfo& info : HashCatalogue::all()) {
            if (HashCatalogue::isFileOnly(info.kind)) {
                row(info.kind)->checkBox()->setEnabled(true);
            }
        }
        m_compareBox->setEnabled(true);
        m_openButton2->setEnabled(compareMode() == CompareMode::File);
    } else {
        m_textBox1->setText(TypeHereText);
        m_openButton2->setEnabled(false);
        for (const HashInfo& info : HashCatalogue::all()) {
            if (HashCatalogue::isFileOnly(info.kind)) {
                row(info.kind)->checkBox()->setEnabled(false);
                row(info.kind)->checkBox()->setChecked(false);
            }
        }
        m_compareBox->setEnabled(false);
    }
    LayoutRows();
}

void TalvexGUI::ApplyHmacMode()
{
    if (m_hmacCheck->isChecked()) {
        m_hmacBox->setEnabled(true);
        m_openButton3->setEnabled(keySource() == KeySource::File);
        for (const HashInfo& info : HashCatalogue::all()) {
            if (!HashCatalogue::isKeyed(info.kind)) {
                row(info.kind)->checkBox()->setEnabled(false);
                row(info.kind)->checkBox()->setChecked(false);
            }
        }
    } else {
        m_hmacBox->setEnabled(false);
        m_hmacBox->clear();
        m_openButton3->setEnabled(false);
        const bool fileMode = inputMode() == InputMode::File;
        for (const HashInfo& info : HashCatalogue::all()) {
            if (!HashCatalogue::isKeyed(info.kind) &&
                (fileMode || !HashCatalogue::isFileOnly(info.kind))) {
                row(info.kind)->checkBox()->setEnabled(true);
            }
        }
    }
    LayoutRows();
}

void TalvexGUI::selectCompareMode(CompareMode mode)
{
    m_compareHashItem->setChecked(mode == CompareMode::HashValue);
    m_compareFileItem->setChecked(mode == CompareMode::File);
    m_openButton2->setEnabled(mode == CompareMode::File);
}

void TalvexGUI::selectKeySource(KeySource source)
{
    m_hmacTextItem->setChecked(source == KeySource::Text);
    m_hmacFileItem->setChecked(source == KeySource::File);
    m_openButton3->setEnabled(source == KeySource::File && m_hmacCheck->isChecked());
}

void TalvexGUI::priorityChanged(int index)
{
    // With no worker alive the list alone keeps the choice; the next run starts with it.
    if (m_worker.alive()) {
        m_worker.setPriority(priorityAtIndex(index));
    }
}

QString TalvexGUI::chooseFile()
{
    // One dialog for the three buttons, made when first needed (it is slow to build), so that
    // it keeps the folder of the last choice.
    if (m_openDialog == nullptr) {
        m_openDialog = new QFileDialog(this);
        m_openDialog->setObjectName(QStringLiteral("openFileDialog"));
        m_openDialog->setNameFilter(QStringLiteral("All Files (*)"));
        m_openDialog->setFileMode(QFileDialog::ExistingFile);
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (m_openDialog->exec() != QDialog::Accepted) {
        return {};
    }
    const QStringList chosen = m_openDialog->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

void TalvexGUI::openFileFor(QLineEdit* box, bool selectFileMode)
{
    const QString path = chooseFile();
    if (path.isEmpty()) {
        return;
    }
    if (selectFileMode && !m_radioButton1->isChecked()) {
        m_radioButton1->setChecked(true); // runs ApplyInputMode, which empties textBox1
    }
    box->setText(path);
}

void TalvexGUI::SetAllChecks(bool select)
{
    talvex::SetAllChecks(m_rows, RowVisibility, select);
}

void TalvexGUI::SaveReport()
{
    saveReportWithDialog(this, [this] {
        return reportStateOf(
            m_rows, m_textBox1->text(), m_compareBox->text(), inputMode(), m_compareRequested);
    });
}

void TalvexGUI::ShowHelpTopics()
{
    openHelpTopics(this);
}

void TalvexGUI::ShowAbout()
{
    AboutForm::showNew(this);
}

void TalvexGUI::launchLink(int entry)
{
    const QStringList links = row(HashKind::Ed2kLink)->entries();
    if (entry < links.size()) {
        launchEd2kLink(this, links.at(entry));
    }
}

// ---------------------------------------------------------------------------------------------
// Rows.

void TalvexGUI::LayoutRows()
{
    RowStack stack;
    stack.rows = m_rows;
    stack.ed2kStrip = m_ed2kStrip;
    // The layout width is the client width: the reference frame's outer width minus its
    // 4-pixel borders.
    stackRows(m_rowArea, stack, width(), RowVisibility);
    setFocusOrder();
}

void TalvexGUI::OpenTypeConfig()
{
    m_typeConfig->exec();
    LayoutRows();
}

// ---------------------------------------------------------------------------------------------
// The request and the run.

HashSelection TalvexGUI::selection() const
{
    HashSelection selected;
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        selected.set(HashCatalogue::kindAt(i), m_rows[i]->checkBox()->isChecked());
    }
    return selected;
}

void TalvexGUI::setProgress(int value, int maximum)
{
    m_progressMaximum = maximum;
    m_progressValue = std::min(value, maximum);
    m_progressBar1->setRange(0, m_progressMaximum);
    m_progressBar1->setValue(m_progressValue);
}

void TalvexGUI::CountSelected()
{
    RunParameters parameters;
    parameters.inputMode = inputMode();
    parameters.selection = selection();
    parameters.hmac = m_hmacCheck->isChecked();
    setProgress(0, countSelected(parameters));
}

void TalvexGUI::ClearRows()
{
    for (HashRowPanel* each : m_rows) {
        if (each->kind() == HashKind::Ed2kLink || each->kind() == HashKind::Ed2kHtmlLink) {
            each->removeValues();
        } else {
            each->ClearValue();
        }
    }
    setProgress(0, 0);
    m_edButton->setEnabled(false);
    m_edButton2->setEnabled(false);
    m_sizeLabel->clear();
    m_sizeLabel2->clear();
    m_compareRequested = false;
    clearBytesRead();
}

void TalvexGUI::RequestHash()
{
    if (m_running) {
        // Nothing of the stopped run reaches the rows any more; what it delivered stays.
        m_worker.stop();
        m_currentRunId = 0;
        setProgress(m_progressMaximum, m_progressMaximum);
        ReturnToIdle();
        return;
    }

    ClearRows();

    RequestForm form;
    form.inputMode = inputMode();
    form.inputText = toNarrow(m_textBox1->text());
    form.compareText = toNarrow(m_compareBox->text());
    form.compareMode = compareMode();
    form.hmac = m_hmacCheck->isChecked();
    form.keySource = keySource();
    form.hmacText = toNarrow(m_hmacBox->text());

    RequestDecision decision = validateRequest(form);
    if (decision.inputBytes) {
        m_sizeLabel->setText(QString::number(*decision.inputBytes) + QStringLiteral(" bytes"));
    }
    if (decision.textChars) {
        m_sizeLabel->setText(QString::number(*decision.textChars) + QStringLiteral(" chars"));
    }
    if (decision.textBox1Message) {
        m_textBox1->setText(fromNarrow(*decision.textBox1Message));
        return;
    }
    if (decision.compareBoxMessage) {
        m_compareBox->setText(fromNarrow(*decision.compareBoxMessage));
        return;
    }
    if (decision.hmacBoxMessage) {
        m_hmacBox->setText(fromNarrow(*decision.hmacBoxMessage));
        return;
    }
    if (decision.openFailure) {
        // The file exists but cannot be read: refused without a run, and said so, since no
        // box message fits.
        showMessage(fromNarrow(*decision.openFailure), ErrorCaption);
        return;
    }
    if (!decision.startRun) {
        return;
    }
    if (decision.compareBytes) {
        m_sizeLabel2->setText(QString::number(*decision.compareBytes) + QStringLiteral(" bytes"));
    }
    if (decision.compareRequested && form.compareMode == CompareMode::HashValue) {
        m_compareBox->setText(fromNarrow(decision.compareText));
    }
    m_compareRequested = decision.compareRequested;
    StartWorker(form, std::move(decision));
}

void TalvexGUI::StartWorker(const RequestForm& form, RequestDecision&& decision)
{
    RunParameters parameters = makeRunParameters(
        form, std::move(decision), selection(), priorityAtIndex(m_priorityList->currentIndex()));
    // A run that already returned to idle may still be winding down; it is retired so that
    // nothing of it can mix with the new one.
    if (m_worker.currentRunId() != 0) {
        m_worker.stop();
    }
    const HashWorker::StartResult started = m_worker.start(std::move(parameters), m_bridge);
    if (!started.started()) {
        showMessage(QString::fromStdString(started.error), ErrorCaption);
        return;
    }
    m_currentRunId = started.runId;
    m_running = true;
    m_readRates = {};
    m_runClock.start();
    m_button1->setText(AbortText);
    emit runStarted(started.runId);
}

void TalvexGUI::ReturnToIdle()
{
    if (m_progressValue != m_progressMaximum) {
        return;
    }
    m_running = false;
    m_button1->setText(HashItText);
    m_openButton2->setEnabled(compareMode() == CompareMode::File);
    m_textBox1->setReadOnly(false);
    m_compareBox->setReadOnly(false);
    m_openButton->setEnabled(true);
    m_statLabel->setText(IdleText);
    clearBytesRead();
    emit returnedToIdle();
}

void TalvexGUI::applyRunEvent(const RunEvent& event)
{
    if (event.runId == 0 || event.runId != m_currentRunId) {
        return; // left over from a run that was stopped
    }
    std::visit(
        Overloaded{
            [this](const event::ShowRunning&) {
                m_statLabel->setText(WorkingText);
                m_openButton2->setEnabled(false);
                m_openButton->setEnabled(false);
                m_textBox1->setReadOnly(true);
                m_compareBox->setReadOnly(true);
            },
            [this](const event::SetProgressMaximum& maximum) { setProgress(0, maximum.maximum); },
            [this](const event::AppendValue& value) {
                row(value.kind)->appendValue(fromNarrow(value.text));
            },
            [this](const event::SetColour& colour) {
                row(colour.kind)->setValueBackground(valueColour(colour.colour));
            },
            [this](const event::EnableEd2kLaunch&) { m_edButton->setEnabled(true); },
            [this](const event::ProgressStep&) {
                setProgress(m_progressValue + 1, m_progressMaximum);
            },
            [this](const event::ReturnToIdle&) { ReturnToIdle(); },
            [this](const event::BytesRead& read) { showBytesRead(read); },
            [this](const event::Failed& failure) {
                // The run has ended: what it delivered stays, the window goes idle.
                m_currentRunId = 0;
                setProgress(m_progressMaximum, m_progressMaximum);
                ReturnToIdle();
                showMessage(QString::fromStdString(describeFailure(failure)), ErrorCaption);
            },
        },
        event.body);
}

void TalvexGUI::applyWorkerEnded(std::uint64_t runId)
{
    emit workerEnded(runId);
}

void TalvexGUI::showBytesRead(const event::BytesRead& read)
{
    ReadRate& rate = m_readRates[roleIndex(read.file)];
    const qint64 now = m_runClock.elapsed();
    if (read.done < rate.lastDone) {
        rate = {}; // another pass over the same file begins
    }
    if (rate.lastMs > 0 && now > rate.lastMs) {
        const double recent = static_cast<double>(read.done - rate.lastDone) * 1000.0 /
            static_cast<double>(now - rate.lastMs);
        rate.bytesPerSecond =
            rate.bytesPerSecond == 0 ? recent : 0.6 * rate.bytesPerSecond + 0.4 * recent;
    }
    rate.lastDone = read.done;
    rate.lastMs = std::max<qint64>(now, 1);

    const QLocale locale;
    const QString speed = rate.bytesPerSecond > 0
        ? locale.formattedDataSize(static_cast<qint64>(rate.bytesPerSecond), 1) +
            QStringLiteral("/s")
        : QString();
    QString barText = roleName(read.file);
    QString detail = roleName(read.file) + QStringLiteral(" file: ") +
        locale.formattedDataSize(static_cast<qint64>(read.done), 2);
    if (read.total > 0) {
        const int percent = static_cast<int>(read.done * 100 / read.total);
        barText += QStringLiteral(" %1%").arg(percent);
        detail += QStringLiteral(" of %1 read (%2%)")
                      .arg(locale.formattedDataSize(static_cast<qint64>(read.total), 2))
                      .arg(percent);
    } else {
        detail += QStringLiteral(" read");
    }
    if (!speed.isEmpty()) {
        barText += QStringLiteral(" \u00b7 ") + speed;
        detail += QStringLiteral(", ") + speed;
    }
    m_progressBar1->setFormat(barText);
    m_progressBar1->setTextVisible(true);
    m_statLabel->setToolTip(StatusToolTip + QLatin1Char('\n') + detail);
    m_progressBar1->setToolTip(StatusToolTip + QLatin1Char('\n') + detail);
}

void TalvexGUI::clearBytesRead()
{
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setFormat(QStringLiteral("%p%"));
    m_statLabel->setToolTip(StatusToolTip);
    m_progressBar1->setToolTip(StatusToolTip);
}

void TalvexGUI::showMessage(const QString& text, const QString& caption)
{
    // Window-modal but not blocking: the run's events keep arriving while the box is open.
    // The window's own failures carry the error picture; the settings store's notes do not.
    const QMessageBox::Icon icon =
        caption == ErrorCaption ? QMessageBox::Critical : QMessageBox::NoIcon;
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (m_drawn) {
        box->open();
    } else {
        m_pendingBoxes.emplace_back(box);
    }
}

// ---------------------------------------------------------------------------------------------
// Events.

bool TalvexGUI::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        applyAnchors();
        return false;
    }
    if (watched == m_client && event->type() == QEvent::Paint && !m_drawn) {
        // The first paint comes once the window manager has placed the window. The boxes wait
        // for the paint to finish.
        m_drawn = true;
        QTimer::singleShot(0, this, [this] {
            for (const QPointer<QMessageBox>& box : std::exchange(m_pendingBoxes, {})) {
                if (box) {
                    box->open();
                }
            }
        });
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && (box == m_textBox1 || box == m_compareBox || box == m_hmacBox)) {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Cut, copy, paste and select all stay the box's own while it has the focus, even
            // where a menu item uses the same keys.
            auto* key = static_cast<QKeyEvent*>(event);
            if (isEditingKey(key)) {
                key->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (box == m_textBox1 || box == m_hmacBox)) {
                RequestHash();
                return true; // consumed
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // A read-only box (during a run) takes no path, as it takes no typing: the report
            // written after the run names the file that was hashed.
            if (box->isReadOnly() || droppedPaths(drag->mimeData()).isEmpty()) {
                drag->ignore();
            } else {
                drag->setDropAction(Qt::LinkAction);
                drag->accept();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = droppedPaths(drop->mimeData());
            if (box->isReadOnly() || paths.isEmpty()) {
                drop->ignore();
            } else {
                box->setText(paths.first());
                drop->setDropAction(Qt::LinkAction);
                drop->accept();
            }
            return true;
        }
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TalvexGUI::closeEvent(QCloseEvent* event)
{
    // The program ends with its window; a run in progress does not keep it alive.
    if (m_running) {
        m_worker.stop();
        m_currentRunId = 0;
    }
    event->accept();
}

void TalvexGUI::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void TalvexGUI::dragMoveEvent(QDragMoveEvent* event)
{
    // During a run the input and comparison boxes are read-only, so a drop has nowhere to go.
    if (m_textBox1->isReadOnly() || droppedPaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::LinkAction);
    event->accept();
}

void TalvexGUI::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (m_textBox1->isReadOnly() || paths.isEmpty()) {
        event->ignore();
        return;
    }
    // Anywhere but a text box: the first path is the input, the second the comparison.
    m_textBox1->setText(paths.at(0));
    if (paths.size() > 1) {
        m_compareBox->setText(paths.at(1));
    }
    event->setDropAction(Qt::LinkAction);
    event->accept();
}

} // namespace talvex
