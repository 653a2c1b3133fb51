#include "gui/window/talvex_gui.h"

#include "engine/run/execute_run.h"
#include "gui/desktop/desktop_launcher.h"
#include "gui/desktop/placement_keeper.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/help_topics.h"
#include "gui/dialogs/report_file.h"
#include "gui/dialogs/type_config.h"
#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_checks.h"
#include "gui/rows/row_layout.h"
#include "gui/rows/value_menu.h"
#include "gui/widgets/box_keys.h"
#include "gui/widgets/engine_words.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"
#include "gui/window/earlier_values.h"
#include "gui/window/list_opening.h"
#include "gui/window/refusal_reason.h"
#include "gui/window/run_controller.h"
#include "gui/window/window_settings.h"
#include "platform/thread_priority.h"
#include "settings/settings_schema.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <utility>
#include <variant>

namespace talvex {

namespace {

const QString PlacementKey = QStringLiteral("Talvex\\Settings");

} // namespace

// Construction, in the start-up order.

TalvexGUI::TalvexGUI(const QByteArray& initialPath, QWidget* parent)
    : QMainWindow(parent)
    , m_openDialog(this)
    , m_run(new RunController(this))
    , m_display(m_ui, m_run)
{
    readRegistry();

    m_ui.setupUi(this);
    m_boxes = InputBoxes(m_ui.textBox1, m_ui.CompareBox, m_ui.HMACBox);
    // Boxes asked for before the window was first drawn (a file named on the command line that
    // cannot be read, a settings file that cannot be loaded) wait until it is.
    MessageBox::holdUntilPainted(m_ui.client);
    wireEvents();
    wireRun();
    m_boxes.wireDrops(this, ListOpening::install(this, m_ui, m_config.path()));
    m_ui.rememberItem->setChecked(m_rememberPosition);

    LoadSettings();
    ApplyInitialPath(initialPath);
    LayoutRows();
    CountSelected();
    if (m_rememberPosition) {
        m_placementKeeper = new PlacementKeeper(this, PlacementKey);
    }
}

// The run controller, a child, cuts its bridge and lets its worker go as it is destroyed.
TalvexGUI::~TalvexGUI() = default;

void TalvexGUI::readRegistry()
{
    const Installation installation = readInstallation();
    m_config = ConfigFile(installation);
    m_rememberPosition = installation.rememberPosition;
    if (!installation.installed) {
        // The box comes before the window and has no caption.
        MessageBox::exec(nullptr, QMessageBox::NoIcon, QString(), notInstalledText(installation));
    }
}

void TalvexGUI::wireEvents()
{
    // Enter in any of the three boxes does what "Hash It!" does.
    m_boxes.wireKeys([this] { RequestHash(); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_ui.button1,
             m_ui.openButton, m_ui.openButton2, m_ui.openButton3, m_ui.edButton, m_ui.edButton2}) {
        clickOnEnter(button);
    }
    for (HashRowPanel* panel : m_ui.rows) {
        clickOnEnter(panel->copyButton());
    }
    // F10 goes to the menu bar, opening its first menu; the arrow keys go on from there.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QList<QAction*> menus = menuBar()->actions();
        if (!menus.isEmpty()) {
            menuBar()->setActiveAction(menus.first());
        }
    });
    connect(m_ui.button1, &QPushButton::clicked, this, &TalvexGUI::RequestHash);
    connect(
        m_ui.openButton, &QToolButton::clicked, this, [this] { openFileFor(m_ui.textBox1, true); });
    connect(m_ui.openButton2, &QToolButton::clicked, this,
        [this] { openFileFor(m_ui.CompareBox, true); });
    connect(m_ui.openButton3, &QToolButton::clicked, this,
        [this] { openFileFor(m_ui.HMACBox, false); });
    connect(m_ui.radioButton2, &QRadioButton::toggled, this, &TalvexGUI::ApplyInputMode);
    connect(m_ui.HMACCheck, &QCheckBox::toggled, this, &TalvexGUI::ApplyHmacMode);
    connect(m_ui.PriorityList, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_run->setPriority(priorityAtIndex(index)); });
    connect(m_ui.edButton, &QPushButton::clicked, this, [this] { launchLink(0); });
    connect(m_ui.edButton2, &QPushButton::clicked, this, [this] { launchLink(1); });

    connect(m_ui.typeConfigItem, &QAction::triggered, this, &TalvexGUI::OpenTypeConfig);
    connect(m_ui.saveConfigItem, &QAction::triggered, this, &TalvexGUI::SaveConfig);
    connect(m_ui.saveDataItem, &QAction::triggered, this, &TalvexGUI::SaveReport);
    connect(m_ui.exitItem, &QAction::triggered, this, &QWidget::close);
    // The check mark is ToggleRememberPosition's to set, so that a direct call and a click
    // behave alike.
    connect(m_ui.rememberItem, &QAction::triggered, this, [this] {
        m_ui.rememberItem->setChecked(m_rememberPosition);
        ToggleRememberPosition();
    });
    // The handlers set both check marks of a pair, so clicking the checked item keeps it.
    connect(
        m_ui.hmacTextItem, &QAction::triggered, this, [this] { selectKeySource(KeySource::Text); });
    connect(
        m_ui.hmacFileItem, &QAction::triggered, this, [this] { selectKeySource(KeySource::File); });
    connect(m_ui.compareHashItem, &QAction::triggered, this,
        [this] { selectCompareMode(CompareMode::HashValue); });
    connect(m_ui.compareFileItem, &QAction::triggered, this,
        [this] { selectCompareMode(CompareMode::File); });
    connect(m_ui.helpTopicsItem, &QAction::triggered, this, &TalvexGUI::ShowHelpTopics);
    connect(m_ui.aboutItem, &QAction::triggered, this, &TalvexGUI::ShowAbout);

    // One value menu for all rows, filled for the row that opens it; the row-area menu on the
    // rows, the row area itself and the link strip.
    auto* valueMenu = new ValueMenu(this);
    auto* areaMenu = new RowAreaMenu([this](bool select) { SetAllChecks(select); }, this);
    attachRowMenus(m_ui.rows, valueMenu, areaMenu, {m_ui.MainPanel, m_ui.rowArea, m_ui.EDLButtPan});
}

void TalvexGUI::wireRun()
{
    connect(m_run, &RunController::runStarted, this, &TalvexGUI::runStarted);
    connect(m_run, &RunController::workerEnded, this, &TalvexGUI::workerEnded);
    connect(m_run, &RunController::showRunning, this, &TalvexGUI::showRunning);
    m_display.wire();
    watchForEarlierValues(m_ui, m_display.summary());
    connect(m_run, &RunController::returnedToIdle, this, &TalvexGUI::ReturnToIdle);
    connect(m_run, &RunController::failed, this, [this](const QString& message) {
        m_display.setNote(message);
        showMessage(message, tr("Error!"));
    });
    // A key file that gives no key is refused in the key box once the run has read it.
    connect(m_run, &RunController::keyFileRefused, this, [this](const QString& message) {
        m_display.setNote(message);
        m_display.summary().refused(message);
        m_boxes.showMessage(RequestInput::Key, boxMessage(InvalidHmacFileMessage), message);
    });
}

// Start-up pieces and settings.

void TalvexGUI::ApplyInitialPath(const QByteArray& initialPath)
{
    if (!isExistingFile(initialPath.toStdString())) {
        return;
    }
    m_boxes.setPath(RequestInput::Input, initialPath);
    // Started once construction is over, so that the layout and the progress count made
    // during construction cannot undo what the run has already reported.
    QTimer::singleShot(0, this, &TalvexGUI::RequestHash);
}

void TalvexGUI::LoadSettings()
{
    // Only a start without any settings file gets the first-run selection; a file the user
    // saved, even one with nothing selected, is taken as it stands.
    const QFileInfo file(m_config.path());
    const bool firstRun = !file.exists() && !file.isSymLink();
    SettingsValues values = m_config.load(this);
    if (firstRun) {
        values.checked = firstRunSelection();
    }
    selectCompareMode(values.compareMode);
    applySettingsToForm(values, m_ui, m_rowVisibility);
}

void TalvexGUI::SaveConfig()
{
    const std::optional<SettingsValues> reloaded =
        m_config.save(this, settingsOfForm(m_ui, compareMode(), m_rowVisibility));
    if (reloaded) {
        selectCompareMode(reloaded->compareMode);
        reloadSettingsIntoForm(*reloaded, m_ui, m_rowVisibility);
        LayoutRows();
    }
}

void TalvexGUI::ToggleRememberPosition()
{
    m_rememberPosition = !m_rememberPosition;
    m_ui.rememberItem->setChecked(m_rememberPosition);
    if (m_rememberPosition) {
        delete m_placementKeeper;
        m_placementKeeper = new PlacementKeeper(this, PlacementKey);
        m_placementKeeper->Save();
    }
    QString error;
    if (!storeRememberPosition(m_rememberPosition, &error)) {
        showMessage(error, tr("Error!"));
    }
}

// Modes.

InputMode TalvexGUI::inputMode() const
{
    return m_ui.radioButton2->isChecked() ? InputMode::Text : InputMode::File;
}

CompareMode TalvexGUI::compareMode() const
{
    return m_ui.compareFileItem->isChecked() ? CompareMode::File : CompareMode::HashValue;
}

KeySource TalvexGUI::keySource() const
{
    return m_ui.hmacFileItem->isChecked() ? KeySource::File : KeySource::Text;
}

bool TalvexGUI::isRunning() const
{
    return m_run->isRunning();
}

bool TalvexGUI::workerAlive() const
{
    return m_run->workerAlive();
}

void TalvexGUI::ApplyInputMode()
{
    // "[Type Here]" is a hint drawn by the box, never its text: a run cannot hash it, and the
    // report never names it as the input.
    m_ui.textBox1->clear();
    if (inputMode() == InputMode::File && !m_ui.HMACCheck->isChecked()) {
        m_ui.textBox1->setPlaceholderText(QString());
        setChecksEnabled(
            m_ui.rows,
            [](HashKind kind) { return HashCatalogue::computedFor(kind, InputMode::File, false); },
            true);
    } else {
        m_ui.textBox1->setPlaceholderText(tr("[Type Here]"));
        const InputMode mode = inputMode();
        const bool hmac = m_ui.HMACCheck->isChecked();
        setChecksEnabled(
            m_ui.rows,
            [mode, hmac](HashKind kind) { return !HashCatalogue::computedFor(kind, mode, hmac); },
            false);
    }
    applyCompareControls();
    LayoutRows();
}

void TalvexGUI::ApplyHmacMode()
{
    if (m_ui.HMACCheck->isChecked()) {
        m_ui.HMACBox->setEnabled(true);
        m_ui.openButton3->setEnabled(keySource() == KeySource::File);
        const InputMode mode = inputMode();
        setChecksEnabled(
            m_ui.rows,
            [mode](HashKind kind) { return !HashCatalogue::computedFor(kind, mode, true); }, false);
    } else {
        m_ui.HMACBox->setEnabled(false);
        m_ui.HMACBox->clear();
        m_ui.openButton3->setEnabled(false);
        const InputMode mode = inputMode();
        setChecksEnabled(
            m_ui.rows,
            [mode](HashKind kind) { return HashCatalogue::computedFor(kind, mode, false); }, true);
    }
    applyCompareControls();
    LayoutRows();
}

void TalvexGUI::selectCompareMode(CompareMode mode)
{
    m_ui.compareHashItem->setChecked(mode == CompareMode::HashValue);
    m_ui.compareFileItem->setChecked(mode == CompareMode::File);
    applyCompareControls();
}

void TalvexGUI::applyCompareControls()
{
    // A File input is what can be compared (keyed or not); a Text run never compares, so its
    // box is off. The open button serves a comparison file only.
    const bool fileInput = inputMode() == InputMode::File;
    m_ui.CompareBox->setEnabled(fileInput);
    m_boxes.describeComparison(compareMode());
    m_ui.openButton2->setEnabled(
        fileInput && compareMode() == CompareMode::File && !m_run->isRunning());
}

void TalvexGUI::selectKeySource(KeySource source)
{
    m_ui.hmacTextItem->setChecked(source == KeySource::Text);
    m_ui.hmacFileItem->setChecked(source == KeySource::File);
    m_ui.openButton3->setEnabled(source == KeySource::File && m_ui.HMACCheck->isChecked());
}

void TalvexGUI::openFileFor(QLineEdit* box, bool selectFileMode)
{
    const QString path = m_openDialog.choose();
    if (path.isEmpty()) {
        return;
    }
    if (selectFileMode && !m_ui.radioButton1->isChecked()) {
        m_ui.radioButton1->setChecked(true); // runs ApplyInputMode, which empties textBox1
    }
    box->setText(path);
}

// Rows, menus and dialogs.

void TalvexGUI::SetAllChecks(bool select)
{
    talvex::SetAllChecks(m_ui.rows, m_rowVisibility, select);
}

void TalvexGUI::LayoutRows()
{
    RowStack stack;
    stack.rows = m_ui.rows;
    stack.ed2kStrip = m_ui.EDLButtPan;
    // The layout width is the window's width, which is its client width: Qt's frame lies
    // outside the widget.
    stackRows(m_ui.rowArea, stack, width(), m_rowVisibility);
    m_ui.chainFocus();
}

void TalvexGUI::OpenTypeConfig()
{
    // Made on first use: the window's first frame does not wait for a dialog it may never show.
    if (m_typeConfig == nullptr) {
        m_typeConfig = new TypeConfig(m_rowVisibility, this);
    }
    m_typeConfig->exec();
    LayoutRows();
}

void TalvexGUI::SaveReport()
{
    saveReportWithDialog(this, [this] { return m_display.reportState(inputMode()); });
}

void TalvexGUI::ShowHelpTopics()
{
    showHelpTopics(this);
}

void TalvexGUI::ShowAbout()
{
    AboutForm::showNew(this);
}

void TalvexGUI::launchLink(int entry)
{
    const QStringList links = row(HashKind::Ed2kLink)->entries();
    if (entry < links.size() && !links.at(entry).isEmpty()) {
        launchEd2kLink(this, links.at(entry));
    }
}

// The request and the run.

void TalvexGUI::CountSelected()
{
    RunParameters parameters;
    parameters.inputMode = inputMode();
    parameters.selection = checkedTypes(m_ui.rows);
    parameters.hmac = m_ui.HMACCheck->isChecked();
    m_run->setProgress(0, typeCount(deliveredTypes(parameters)));
}

void TalvexGUI::RequestHash()
{
    if (m_run->isRunning()) {
        // Nothing of the stopped run reaches the rows any more; what it delivered stays.
        m_run->stop();
        m_display.setNote(tr("Aborted"));
        m_run->endEarly();
        return;
    }

    m_display.clear();
    m_boxes.clearReasons();
    m_boxes.trimComparison(compareMode());

    HashRequest request;
    request.inputMode = inputMode();
    request.input = m_boxes.requestNarrow(RequestInput::Input);
    request.compareText = m_boxes.requestNarrow(RequestInput::Comparison);
    request.compareMode = compareMode();
    request.hmac = m_ui.HMACCheck->isChecked();
    request.keySource = keySource();
    request.hmacText = m_boxes.requestNarrow(RequestInput::Key);
    request.selection = checkedTypes(m_ui.rows);
    request.priority = priorityAtIndex(m_ui.PriorityList->currentIndex());

    Preparation prepared = prepareRun(request);
    if (const Refusal* refusal = std::get_if<Refusal>(&prepared)) {
        m_display.showSizes(refusal->inputBytes, std::nullopt, std::nullopt);
        m_display.summary().refused(refusalReason(*refusal));
        if (!refusal->fixedMessage) {
            // The file exists but cannot be read: refused without a run, and said so, since no
            // box message fits.
            showMessage(fromNarrow(refusal->describe()), tr("Error!"));
            return;
        }
        m_boxes.showMessage(refusal->input, boxMessage(refusal->message));
        m_boxes.showReason(refusal->input, refusalReason(*refusal));
        return;
    }
    PreparedRun& run = std::get<PreparedRun>(prepared);
    m_display.showSizes(run.inputBytes, run.textChars, run.compareBytes);
    if (run.parameters.compareRequested && request.compareMode == CompareMode::HashValue) {
        m_ui.CompareBox->setText(fromNarrow(run.parameters.compareAnsi));
    }
    m_display.setCompareRequested(run.parameters.compareRequested);
    StartWorker(std::move(run));
}

void TalvexGUI::StartWorker(PreparedRun&& run)
{
    const QString error = m_run->start(std::move(run.parameters));
    if (!error.isEmpty()) {
        m_display.summary().refused(error);
        showMessage(error, tr("Error!"));
        return;
    }
    m_ui.button1->setText(tr("Abort"));
    m_display.started(inputMode());
}

void TalvexGUI::showRunning()
{
    m_ui.showRunState(true, false);
}

void TalvexGUI::ReturnToIdle()
{
    m_ui.showRunState(false, inputMode() == InputMode::File && compareMode() == CompareMode::File);
    m_ui.showStatusNote(m_display.note());
    m_display.finished();
    emit returnedToIdle();
}

void TalvexGUI::showMessage(const QString& text, const QString& caption)
{
    // Window-modal but not blocking: the run's events keep arriving while the box is open.
    const QMessageBox::Icon icon =
        caption == tr("Error!") ? QMessageBox::Critical : QMessageBox::NoIcon;
    MessageBox::open(this, icon, caption, text);
}

// Events.

void TalvexGUI::closeEvent(QCloseEvent* event)
{
    // The program ends with its window; a run in progress does not keep it alive.
    if (m_run->isRunning()) {
        m_run->stop();
    }
    event->accept();
}

} // namespace talvex
