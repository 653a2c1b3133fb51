/*
 * Ties the list's parts together in one window that hashes files, verifies a checksum file or
 * compares two folders. Each of these prepares the model and goes through startJob(); events then
 * pass from the run to the backlog and the reports, which change the model, and a timer brings the
 * held changes into view. A run ends either in jobEnded() or in Stop(), and both must bring
 * reports, buttons and view up to date. Changing mode goes through clearList(), so that nothing of
 * the old list stays behind.
 */
#include "gui/list/list_window.h"

#include "gui/list/event_backlog.h"
#include "gui/list/lines_dialog.h"
#include "gui/list/list_dialogs.h"
#include "gui/list/list_filter.h"
#include "gui/list/list_model.h"
#include "gui/list/list_paths.h"
#include "gui/list/list_saving.h"
#include "gui/list/list_settings.h"
#include "gui/list/list_summary.h"
#include "gui/list/row_actions.h"
#include "gui/list/shown_name.h"
#include "gui/list/signature_view.h"
#include "gui/widgets/announce.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"
#include "settings/settings_schema.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

#include <sys/stat.h>

namespace talvex {

namespace {

// How often held changes reach the view while a job goes on: often enough to look live, seldom
// enough that a view of 100,000 rows spends little of its time redrawing.
constexpr int RefreshMs = 100;
// Held rows beyond this many are shown without waiting for the refresh.
constexpr std::size_t HeldRowsShown = 2048;

// Follows symbolic links; a path that cannot be examined counts as no folder.
bool isFolder(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

HashSelection selectionOf(const std::vector<HashKind>& types)
{
    HashSelection selection;
    for (const HashKind kind : types) {
        selection.set(kind);
    }
    return selection;
}

} // namespace

ListWindow::ListWindow(const ListStart& start, QWidget* parent)
    : QMainWindow(parent)
    , m_model(new ListModel(this))
    , m_filter(new ListFilter(this))
    , m_run(new ListRun(this))
    , m_reports(*m_model)
    , m_backlog(new EventBacklog(
          m_reports, [this] { jobEnded(); }, [this](bool waiting) { applied(waiting); }, this))
    , m_configPath(start.configPath)
{
    // Closing deletes the window, so it must be made with new and not used after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui.setupUi(this);
    setWindowTitle(QCoreApplication::translate("ListWindow", "Talvex - Files"));
    m_filter->setSourceModel(m_model);
    m_ui.table->setModel(m_filter);
    // Column -1 means no sorting: rows stand in the model's order until the user clicks a header.
    m_ui.table->sortByColumn(-1, Qt::AscendingOrder);
    m_actions = std::make_unique<RowActions>(m_ui.table, m_filter, m_model);

    const ListSettingsValues stored = readListSettings(m_configPath, listStoreMessages(this));
    m_saveFormat = stored.saveFormat;
    const std::array<bool, HashKindCount> types = stored.types.value_or(start.mainSelection);
    std::vector<HashKind> chosen;
    for (const HashKind kind : listableTypes()) {
        if (types[static_cast<std::size_t>(kind)]) {
            chosen.push_back(kind);
        }
    }
    // A stored selection may hold no listable type at all, and a list needs at least one column.
    chooseTypes(chosen.empty() ? std::vector<HashKind>{HashKind::SHA256} : chosen);

    m_refresh.setInterval(RefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ListWindow::refresh);
    m_run->setReceiver([this](std::vector<ListEvent>& events) { m_backlog->take(events); });
    m_reports.listChanged = [this] { listChanged(); };
    wire();
    showRunState();
    refresh();
}

// The run is a child object and is deleted after this window's own members. Stopping it here keeps
// events from reaching reports and a backlog that are already gone.
ListWindow::~ListWindow()
{
    m_run->stop();
}

void ListWindow::wire()
{
    connect(m_ui.stopButton, &QPushButton::clicked, this, &ListWindow::Stop);
    connect(m_ui.stopItem, &QAction::triggered, this, &ListWindow::Stop);
    connect(m_ui.addFilesItem, &QAction::triggered, this, &ListWindow::AddFiles);
    connect(m_ui.addFolderItem, &QAction::triggered, this, &ListWindow::AddFolder);
    connect(m_ui.verifyItem, &QAction::triggered, this, &ListWindow::OpenChecksumFile);
    connect(m_ui.compareItem, &QAction::triggered, this, &ListWindow::ChooseFolders);
    connect(m_ui.saveListItem, &QAction::triggered, this, &ListWindow::SaveChecksumFile);
    connect(m_ui.saveReportItem, &QAction::triggered, this, &ListWindow::SaveReport);
    connect(m_ui.saveConfigItem, &QAction::triggered, this, &ListWindow::SaveConfig);
    connect(m_ui.closeItem, &QAction::triggered, this, &QWidget::close);
    connect(m_ui.copyValueItem, &QAction::triggered, this, [this] { m_actions->copyValue(); });
    connect(m_ui.copyLineItem, &QAction::triggered, this,
        [this] { m_actions->copyLines(m_saveFormat); });
    connect(
        m_ui.copyAllItem, &QAction::triggered, this, [this] { m_actions->copyAll(m_saveFormat); });
    connect(m_ui.openFolderItem, &QAction::triggered, this,
        [this] { (void)m_actions->openContainingFolder(); });
    connect(m_ui.removeItem, &QAction::triggered, this, &ListWindow::RemoveSelected);
    connect(m_ui.checkAgainItem, &QAction::triggered, this, &ListWindow::CheckAgain);
    connect(m_ui.notUnderstoodItem, &QAction::triggered, this, &ListWindow::ShowLinesNotUnderstood);
    connect(m_ui.filterList, &QComboBox::currentIndexChanged, this, &ListWindow::selectShown);
    const std::array<QAction*, 3> shown{
        m_ui.showAllItem, m_ui.showFailedItem, m_ui.showMissingItem};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The items only set the index of the filter list; its change calls selectShown(), which
        // filters and checks the matching item. The order here must therefore be that of the
        // arrays there.
        connect(shown[i], &QAction::triggered, this,
            [this, i] { m_ui.filterList->setCurrentIndex(static_cast<int>(i)); });
    }
    for (QAction* item : m_ui.typeItems) {
        if (item != nullptr) {
            connect(item, &QAction::triggered, this, &ListWindow::typesChanged);
        }
    }
}

std::vector<HashKind> ListWindow::chosenTypes() const
{
    std::vector<HashKind> kinds;
    for (const HashKind kind : listableTypes()) {
        const QAction* item = m_ui.typeItems[static_cast<std::size_t>(kind)];
        if (item != nullptr && item->isChecked()) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

void ListWindow::chooseTypes(const std::vector<HashKind>& types)
{
    for (const HashKind kind : listableTypes()) {
        m_ui.typeItems[static_cast<std::size_t>(kind)]->setChecked(
            std::find(types.begin(), types.end(), kind) != types.end());
    }
    // setChecked() does not emit triggered(), so the change is passed on by hand. In a
    // verification the columns come from the checksum file, not from the menu.
    if (m_mode != Mode::Verify) {
        typesChanged();
    }
}

void ListWindow::typesChanged()
{
    const std::vector<HashKind> types = chosenTypes();
    const std::vector<HashKind> before = m_model->types();
    if (types.empty()) {
        // A list without a type has nothing to show: the last one stays.
        if (!before.empty()) {
            m_ui.typeItems[static_cast<std::size_t>(before.front())]->setChecked(true);
        }
        return;
    }
    // Set before any hashing starts, because startHashing() takes the types to compute from the
    // model.
    m_model->setTypes(types);
    sizeColumns(*m_ui.table);
    // A type added needs the files read again; one taken away needs nothing.
    const bool added = std::any_of(types.begin(), types.end(), [&before](HashKind kind) {
        return std::find(before.begin(), before.end(), kind) == before.end();
    });
    // Going from SHA256 to MD5 and SHA256 finds MD5 missing in `before` and reads the files again;
    // going back finds nothing added. Only rows done or waiting are taken, not those that ended in
    // a problem.
    if (added && m_mode == Mode::Hash && !isRunning() && m_model->totalRows() > 0) {
        std::vector<RowId> again;
        for (int i = 0; i < m_model->shownRows(); ++i) {
            const FileRow& row = m_model->rowAt(i);
            if (row.state == RowState::Done || row.state == RowState::Waiting) {
                again.push_back(row.id);
            }
        }
        startHashing(again);
    }
}

// The job is stopped before its backlog and rows are cleared, so that no late event can fill the
// new list. m_problemsShown counts into the reports' problems and starts over with them.
void ListWindow::clearList(Mode mode)
{
    m_run->stop();
    m_backlog->clear();
    m_reports.end();
    m_reports.forgetList();
    m_walkQueue.clear();
    m_model->clearAll();
    m_mode = mode;
    m_problemsShown = 0;
    hideSignature(m_ui);
}

void ListWindow::hashPaths(const std::vector<std::string>& paths)
{
    // Comes before clearList(), so that an empty choice does not wipe a list of another mode.
    if (paths.empty()) {
        return;
    }
    if (m_mode != Mode::Hash) {
        clearList(Mode::Hash);
        // Gives the model the menu's types again, since a verification replaces them with its own.
        typesChanged();
    }
    if (isRunning()) {
        // Kept until the job ends, when jobEnded() hands over all waiting paths at once; Stop()
        // drops them.
        m_walkQueue.insert(m_walkQueue.end(), paths.begin(), paths.end());
        return;
    }
    std::vector<std::string> inputs;
    std::vector<GivenPath> given;
    // Rows already listed count too, so that the common folder covers old and new files alike.
    for (std::size_t i = 0; i < m_model->totalRows(); ++i) {
        given.push_back({m_model->rowAt(static_cast<int>(i)).path, false});
    }
    for (const std::string& path : paths) {
        inputs.push_back(absolutePathOf(path));
        given.push_back({inputs.back(), isFolder(inputs.back())});
    }
    m_model->setFolder(commonFolder(given));
    setWindowTitle(
        QCoreApplication::translate("ListWindow", "Talvex - %1").arg(shownName(m_model->folder())));
    HashFilesJob job;
    job.inputs = std::move(inputs);
    job.types = selectionOf(m_model->types());
    startJob(ListReports::Job::Hash, std::move(job));
}

void ListWindow::verifyList(const std::string& listPath)
{
    clearList(Mode::Verify);
    m_listPath = absolutePathOf(listPath);
    // Starts without columns; they are added as the checksum file turns out to need them.
    m_model->setTypes({});
    m_model->setOtherLabel(QCoreApplication::translate("ListWindow", "listed"));
    m_model->setFolder(folderOf(m_listPath));
    const std::size_t slash = m_listPath.rfind('/');
    setWindowTitle(QCoreApplication::translate("ListWindow", "Talvex - Verify %1")
                       .arg(shownName(m_listPath.substr(slash + 1))));
    VerifyListJob job;
    job.list = m_listPath;
    startJob(ListReports::Job::Verify, std::move(job));
}

void ListWindow::compareFolders(const std::string& first, const std::string& second)
{
    clearList(Mode::Compare);
    m_folders = {absolutePathOf(first), absolutePathOf(second)};
    std::vector<HashKind> types = chosenTypes();
    m_model->setTypes(types);
    m_model->setOtherLabel(QCoreApplication::translate("ListWindow", "in the second folder"));
    m_model->setFolder(m_folders.first);
    setWindowTitle(QCoreApplication::translate("ListWindow", "Talvex - Compare %1 and %2")
                       .arg(shownName(m_folders.first), shownName(m_folders.second)));
    CompareFoldersJob job;
    job.first = m_folders.first;
    job.second = m_folders.second;
    job.types = selectionOf(types);
    startJob(ListReports::Job::Compare, std::move(job));
}

// The reports must know the kind of job and its rows before the worker starts, or the first events
// would find none. If no thread starts, end() takes that back.
void ListWindow::startJob(ListReports::Job kind, ListJob job, std::vector<RowId> rows)
{
    m_backlog->clear(); // what a job before this one left is not this one's
    m_reports.begin(kind, std::move(rows));
    const std::string error = m_run->start(std::move(job));
    if (!error.empty()) {
        m_reports.end();
        MessageBox::open(this, QMessageBox::Critical,
            QCoreApplication::translate("ListWindow", "Error!"), toQString(error));
    }
    showRunState();
    refresh();
}

// Input number i of the job and element i of `rows` are the same file, which is how results find
// their rows. An id whose row is gone is skipped in both.
void ListWindow::startHashing(const std::vector<RowId>& ids)
{
    if (ids.empty()) {
        return;
    }
    HashFilesJob job;
    std::vector<RowId> rows;
    for (const RowId id : ids) {
        const FileRow* row = m_model->row(id);
        if (row == nullptr) {
            continue;
        }
        // A listed file is checked again for the types its lines give.
        for (std::size_t c = 0; c < row->others.size(); ++c) {
            // With columns MD5 and SHA256 and only a SHA256 value listed, just SHA256 is set. The
            // types of all rows given are added up, and the job computes that sum for each file.
            if (m_mode == Mode::Verify && !row->other(c).empty()) {
                job.types.set(m_model->types()[c]);
            }
        }
        job.inputs.push_back(row->path);
        rows.push_back(id);
        m_model->resetRow(id);
    }
    if (m_mode != Mode::Verify) {
        job.types = selectionOf(m_model->types());
    }
    startJob(ListReports::Job::Recheck, std::move(job), std::move(rows));
}

// Without a running timer, and with nothing waiting, the whole view is refreshed at once.
// Otherwise the timer does it, and rows go in early only when many are held: 2047 wait, 2048 are
// flushed.
void ListWindow::applied(bool waiting)
{
    if (!m_refresh.isActive() && !waiting) {
        refresh();
    } else if (m_model->heldRows() >= HeldRowsShown) {
        // Rows come faster than the refresh shows them: a few thousand at a time cost the view
        // little, tens of thousands at once hold it up.
        m_model->flush();
    }
}

void ListWindow::listChanged()
{
    if (m_reports.signature()) {
        showSignature(m_ui, *m_reports.signature());
    }
    // Each problem once, in a box that does not hold the window up.
    const std::vector<ListProblem>& problems = m_reports.problems();
    // Goes on where the last call stopped: with 2 problems shown and 3 known, one box opens.
    for (; m_problemsShown < problems.size(); ++m_problemsShown) {
        MessageBox::open(
            this, QMessageBox::Warning, windowTitle(), problemText(problems[m_problemsShown]));
    }
}

// Progress is read a last time before end(), because refresh() reads it only during a run. The
// announcement follows refresh(), which writes the label it speaks.
void ListWindow::jobEnded()
{
    m_reports.updateProgress();
    m_reports.end();
    showRunState();
    refresh();
    // How it came out is news to someone who cannot see the rows turn green or red.
    announce(m_ui.summaryLabel, m_ui.summaryLabel->text());
    if (!m_walkQueue.empty()) {
        std::vector<std::string> queued;
        // Emptied before hashPaths() is called, which may add to the queue itself. runEnded()
        // waits until no paths are left.
        queued.swap(m_walkQueue);
        hashPaths(queued);
        return;
    }
    emit runEnded();
}

// No Finished event arrives after a stop, so the work of jobEnded() is done here. Clearing the
// backlog discards events received but not yet applied; rows already in the list stay.
void ListWindow::Stop()
{
    if (!isRunning()) {
        return;
    }
    m_run->stop();
    m_backlog->clear();
    m_walkQueue.clear();
    m_reports.end();
    showRunState();
    refresh();
    emit runEnded();
}

// Must be called after each start, end or change of mode: it also starts and stops the refresh
// timer.
void ListWindow::showRunState()
{
    const bool running = isRunning();
    m_ui.stopButton->setEnabled(running);
    m_ui.stopItem->setEnabled(running);
    m_ui.typesMenu->setEnabled(!running && m_mode != Mode::Verify);
    m_ui.checkAgainItem->setEnabled(!running);
    m_ui.removeItem->setEnabled(!running);
    m_ui.saveListItem->setEnabled(!running && m_mode != Mode::Compare);
    m_ui.saveReportItem->setEnabled(!running && m_mode == Mode::Compare);
    m_ui.notUnderstoodItem->setEnabled(m_mode == Mode::Verify);
    if (running) {
        m_refresh.start();
    } else {
        m_refresh.stop();
        m_ui.rateLabel->clear();
    }
}

// Held changes go into the model's view first. Outside a run the bar keeps its last value.
void ListWindow::refresh()
{
    m_model->flush();
    if (isRunning()) {
        m_reports.updateProgress();
        m_ui.rateLabel->setText(m_reports.progress().rateText());
        m_ui.progress->setToolTip(m_reports.progress().amountText());
    }
    m_ui.progress->setValue(m_reports.progress().barValue());
    m_ui.summaryLabel->setText(summaryText(m_model->counts(), m_reports.notUnderstood()));
}

void ListWindow::selectShown(int index)
{
    const std::array<ListShown, 3> choices{ListShown::All, ListShown::Failed, ListShown::Missing};
    const std::array<QAction*, 3> items{
        m_ui.showAllItem, m_ui.showFailedItem, m_ui.showMissingItem};
    // The index is -1 when the filter list has no current entry.
    if (index >= 0 && index < 3) {
        m_filter->show(choices[static_cast<std::size_t>(index)]);
        items[static_cast<std::size_t>(index)]->setChecked(true);
    }
}

// Ids rather than pointers, as ids stay valid while rows are changed or removed.
std::vector<RowId> ListWindow::selectedIds() const
{
    std::vector<RowId> ids;
    for (const FileRow* row : m_actions->selectedRows()) {
        ids.push_back(row->id);
    }
    return ids;
}

void ListWindow::CheckAgain()
{
    if (isRunning()) {
        return;
    }
    if (m_mode == Mode::Compare) {
        // A comparison is made again as a whole: a file may have come or gone on either side.
        const auto folders = m_folders;
        // Passes the copy, because compareFolders() takes references and assigns m_folders.
        compareFolders(folders.first, folders.second);
    } else if (!(m_reports.signature() && !m_reports.signature()->allowsVerification())) {
        // A list whose signature is bad is never checked, nor checked again.
        startHashing(selectedIds());
    }
}

void ListWindow::RemoveSelected()
{
    if (!isRunning()) {
        m_model->removeIds(selectedIds());
        refresh();
    }
}

void ListWindow::AddFiles()
{
    hashPaths(chooseFilesToHash(this));
}

void ListWindow::AddFolder()
{
    hashPaths(chooseFolderToHash(this));
}

void ListWindow::OpenChecksumFile()
{
    if (const std::optional<std::string> list = chooseChecksumFile(this)) {
        verifyList(*list);
    }
}

void ListWindow::ChooseFolders()
{
    if (const std::optional<std::pair<std::string, std::string>> folders = chooseTwoFolders(this)) {
        compareFolders(folders->first, folders->second);
    }
}

void ListWindow::ShowLinesNotUnderstood()
{
    showLinesNotUnderstood(this, m_reports.notUnderstood(), m_reports.keptLines());
}

void ListWindow::SaveChecksumFile()
{
    // The file is written from the rows shown, so held ones are brought in first.
    m_model->flush();
    const QString format = saveChecksumFileWithDialog(this, *m_model, m_saveFormat);
    if (!format.isEmpty()) {
        m_saveFormat = format;
    }
}

void ListWindow::SaveReport()
{
    if (m_mode == Mode::Compare) {
        saveComparisonWithDialog(this, *m_model, m_folders.first, m_folders.second);
    }
}

void ListWindow::SaveConfig()
{
    // Takes the menu's types, not the model's, which in a verification are those of the checksum
    // file.
    saveListConfig(this, m_configPath, chosenTypes(), m_saveFormat);
}

void ListWindow::closeEvent(QCloseEvent* event)
{
    // Stopped now, because the deletion that follows a close happens later, from the event loop.
    m_run->stop();
    QMainWindow::closeEvent(event);
}

} // namespace talvex
