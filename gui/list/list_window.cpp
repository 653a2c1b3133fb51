#include "gui/list/list_window.h"

#include "gui/list/list_filter.h"
#include "gui/list/list_model.h"
#include "gui/list/list_paths.h"
#include "gui/list/list_summary.h"
#include "gui/list/row_actions.h"
#include "gui/list/shown_name.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"
#include "settings/settings_schema.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <unordered_set>

#include <sys/stat.h>

namespace talvex {

namespace {

// How often held changes reach the view while a job goes on: often enough to look live, seldom
// enough that a view of 100,000 rows spends little of its time redrawing.
constexpr int RefreshMs = 100;

std::string narrowPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

StoreMessage messagesOver(QWidget* parent)
{
    return [parent](StoreMessageKind kind, const QString& text) {
        MessageBox::exec(parent,
            kind == StoreMessageKind::Failure ? QMessageBox::Critical : QMessageBox::Information,
            kind == StoreMessageKind::Failure ? QStringLiteral("Error!") : QStringLiteral("Save Config"),
            text);
    };
}

} // namespace

ListWindow::ListWindow(const ListStart& start, QWidget* parent)
    : QMainWindow(parent)
    , m_model(new ListModel(this))
    , m_filter(new ListFilter(this))
    , m_run(new ListRun(this))
    , m_configPath(start.configPath)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui.setupUi(this);
    setWindowTitle(QStringLiteral("Talvex - Files"));
    m_filter->setSourceModel(m_model);
    m_ui.table->setModel(m_filter);
    m_ui.table->sortByColumn(-1, Qt::AscendingOrder);
    m_actions = new RowActions(m_ui.table, m_filter, m_model);

    const ListSettingsValues stored = readListSettings(m_configPath, messagesOver(this));
    m_saveFormat = stored.saveFormat;
    const std::array<bool, HashKindCount> types = stored.types.value_or(start.mainSelection);
    std::vector<HashKind> chosen;
    for (const HashKind kind : listableTypes()) {
        if (types[static_cast<std::size_t>(kind)]) {
            chosen.push_back(kind);
        }
    }
    if (chosen.empty()) {
        chosen.push_back(HashKind::SHA256);
    }
    chooseTypes(chosen);

    m_refresh.setInterval(RefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ListWindow::refresh);
    m_run->setReceiver([this](std::vector<ListReport>& reports) { applyReports(reports); });
    wire();
    showRunState();
    refresh();
}

ListWindow::~ListWindow()
{
    m_run->stop();
    delete m_actions;
}

void ListWindow::wire()
{
    connect(m_ui.stopButton, &QPushButton::clicked, this, &ListWindow::Stop);
    connect(m_ui.stopItem, &QAction::triggered, this, &ListWindow::Stop);
    connect(m_ui.addFilesItem, &QAction::triggered, this, &ListWindow::AddFiles);
    connect(m_ui.addFolderItem, &QAction::triggered, this, &ListWindow::AddFolder);
    connect(m_ui.saveListItem, &QAction::triggered, this, &ListWindow::SaveChecksumFile);
    connect(m_ui.saveConfigItem, &QAction::triggered, this, &ListWindow::SaveConfig);
    connect(m_ui.closeItem, &QAction::triggered, this, &QWidget::close);
    connect(m_ui.copyValueItem, &QAction::triggered, this, [this] { m_actions->copyValue(); });
    connect(m_ui.copyLineItem, &QAction::triggered, this,
        [this] { m_actions->copyLines(m_saveFormat); });
    connect(m_ui.copyAllItem, &QAction::triggered, this,
        [this] { m_actions->copyAll(m_saveFormat); });
    connect(m_ui.openFolderItem, &QAction::triggered, this,
        [this] { (void)m_actions->openContainingFolder(); });
    connect(m_ui.removeItem, &QAction::triggered, this, &ListWindow::RemoveSelected);
    connect(m_ui.checkAgainItem, &QAction::triggered, this, &ListWindow::CheckAgain);
    connect(m_ui.filterList, &QComboBox::currentIndexChanged, this, &ListWindow::selectShown);
    const std::array<QAction*, 3> shown{m_ui.showAllItem, m_ui.showFailedItem, m_ui.showMissingItem};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        connect(shown[i], &QAction::triggered, this,
            [this, i] { m_ui.filterList->setCurrentIndex(static_cast<int>(i)); });
    }
    for (QAction* item : m_ui.typeItems) {
        if (item != nullptr) {
            connect(item, &QAction::triggered, this, &ListWindow::typesChanged);
        }
    }
}

bool ListWindow::isRunning() const
{
    return m_jobKind != Job::None;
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
        QAction* item = m_ui.typeItems[static_cast<std::size_t>(kind)];
        item->setChecked(std::find(types.begin(), types.end(), kind) != types.end());
    }
    if (m_mode == Mode::Hash) {
        typesChanged();
    }
}

void ListWindow::typesChanged()
{
    std::vector<HashKind> types = chosenTypes();
    if (types.empty()) {
        // A list without a type has nothing to show: the last one stays.
        const std::vector<HashKind>& before = m_model->types();
        if (!before.empty()) {
            m_ui.typeItems[static_cast<std::size_t>(before.front())]->setChecked(true);
        }
        return;
    }
    const std::vector<HashKind> before = m_model->types();
    m_model->setTypes(types);
    m_ui.table->horizontalHeader()->resizeSection(ListModel::NameColumn, 260);
    // A type added needs every file read again; one taken away needs nothing.
    const bool added = std::any_of(types.begin(), types.end(), [&before](HashKind kind) {
        return std::find(before.begin(), before.end(), kind) == before.end();
    });
    if (added && !before.empty() && m_model->totalRows() > 0 && m_mode == Mode::Hash) {
        std::vector<RowId> ids;
        for (int i = 0; i < m_model->shownRows(); ++i) {
            const ListRow& row = m_model->rowAt(i);
            if (row.state == RowState::Done || row.state == RowState::Waiting) {
                ids.push_back(row.id);
            }
        }
        startHashing(ids);
    }
}

void ListWindow::hashPaths(const std::vector<std::string>& paths)
{
    if (paths.empty()) {
        return;
    }
    m_mode = Mode::Hash;
    if (isRunning()) {
        m_walkQueue.insert(m_walkQueue.end(), paths.begin(), paths.end());
        return;
    }
    std::vector<std::string> absolute;
    std::vector<GivenPath> given;
    for (int i = 0; i < m_model->shownRows(); ++i) {
        given.push_back({m_model->rowAt(i).path, false});
    }
    for (const std::string& path : paths) {
        absolute.push_back(absolutePathOf(path));
        struct stat info { };
        const bool folder = ::stat(absolute.back().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        given.push_back({absolute.back(), folder});
    }
    m_model->setFolder(commonFolder(given));
    setWindowTitle(QStringLiteral("Talvex - ") + shownName(m_model->folder()));
    m_jobKind = Job::Walk;
    m_run->startWalk(std::move(absolute));
    showRunState();
}

void ListWindow::applyFound(std::vector<FoundEntry>& entries)
{
    // A file given twice, or found again under a folder added later, is listed once.
    std::unordered_set<std::string> listed;
    listed.reserve(m_model->totalRows() + entries.size());
    for (int i = 0; i < m_model->shownRows(); ++i) {
        listed.insert(m_model->rowAt(i).path);
    }
    for (FoundEntry& entry : entries) {
        if (!listed.insert(entry.path).second) {
            continue;
        }
        ListRow row;
        row.path = std::move(entry.path);
        row.state = entry.state;
        row.reason = toQString(entry.reason);
        m_model->append(std::move(row));
    }
}

void ListWindow::startHashing(const std::vector<RowId>& ids)
{
    if (ids.empty()) {
        return;
    }
    m_run->stop();
    std::vector<std::string> files;
    m_jobRows.clear();
    m_progress.begin(0, 0);
    for (const RowId id : ids) {
        const ListRow* row = m_model->row(id);
        if (row == nullptr) {
            continue;
        }
        m_model->resetRow(id);
        files.push_back(row->path);
        m_jobRows.push_back(id);
        m_progress.addToTotal(row->sizeKnown ? row->size : 0, 1);
    }
    m_jobReading.assign(m_jobRows.size(), 0);
    m_bytesDone = 0;
    m_filesDone = 0;
    m_clock.start();
    m_jobKind = Job::Hash;
    m_run->startHash(std::move(files), m_model->types());
    showRunState();
}

void ListWindow::applyReports(std::vector<ListReport>& reports)
{
    for (ListReport& report : reports) {
        std::visit(
            [this](auto& body) {
                using Body = std::decay_t<decltype(body)>;
                if constexpr (std::is_same_v<Body, listreport::Found>) {
                    applyFound(body.entries);
                } else if constexpr (std::is_same_v<Body, listreport::Reading>) {
                    if (body.index < m_jobRows.size()) {
                        m_model->setReading(m_jobRows[body.index],
                            body.total > 0 ? static_cast<int>(body.done * 100 / body.total) : 0);
                        m_model->setSize(m_jobRows[body.index], body.total);
                        m_jobReading[body.index] = body.done;
                    }
                } else if constexpr (std::is_same_v<Body, listreport::Hashed>) {
                    applyHashed(body);
                } else if constexpr (std::is_same_v<Body, listreport::NotHashed>) {
                    if (body.index < m_jobRows.size()) {
                        m_model->setState(m_jobRows[body.index], body.state, toQString(body.reason));
                        ++m_filesDone;
                    }
                } else if constexpr (std::is_same_v<Body, listreport::Finished>) {
                    jobEnded();
                }
            },
            report.body);
    }
    if (!m_refresh.isActive()) {
        refresh();
    }
}

void ListWindow::applyHashed(const listreport::Hashed& hashed)
{
    if (hashed.index >= m_jobRows.size()) {
        return;
    }
    const RowId id = m_jobRows[hashed.index];
    m_model->setSize(id, hashed.size);
    for (std::size_t column = 0; column < hashed.values.size(); ++column) {
        m_model->setValue(id, column, hashed.values[column]);
    }
    m_model->setState(id, RowState::Done);
    m_bytesDone += hashed.size;
    m_jobReading[hashed.index] = 0;
    ++m_filesDone;
}

void ListWindow::jobEnded()
{
    const Job ended = m_jobKind;
    m_jobKind = Job::None;
    if (ended == Job::Walk) {
        m_model->flush();
        if (!m_walkQueue.empty()) {
            std::vector<std::string> queued;
            queued.swap(m_walkQueue);
            hashPaths(queued);
            return;
        }
        std::vector<RowId> waiting;
        for (int i = 0; i < m_model->shownRows(); ++i) {
            if (m_model->rowAt(i).state == RowState::Waiting) {
                waiting.push_back(m_model->rowAt(i).id);
            }
        }
        startHashing(waiting);
        if (isRunning()) {
            return;
        }
    }
    m_jobRows.clear();
    m_jobReading.clear();
    showRunState();
    refresh();
    if (!m_walkQueue.empty()) {
        std::vector<std::string> queued;
        queued.swap(m_walkQueue);
        hashPaths(queued);
        return;
    }
    emit runEnded();
}

void ListWindow::Stop()
{
    if (!isRunning()) {
        return;
    }
    m_run->stop();
    m_walkQueue.clear();
    // What was being read is waiting again; what was done stays.
    for (const RowId id : m_jobRows) {
        const ListRow* row = m_model->row(id);
        if (row != nullptr && row->state == RowState::Reading) {
            m_model->setState(id, RowState::Waiting);
        }
    }
    m_jobKind = Job::None;
    m_jobRows.clear();
    m_jobReading.clear();
    showRunState();
    refresh();
    emit runEnded();
}

void ListWindow::showRunState()
{
    const bool running = isRunning();
    m_ui.stopButton->setEnabled(running);
    m_ui.stopItem->setEnabled(running);
    m_ui.typesMenu->setEnabled(!running && m_mode == Mode::Hash);
    m_ui.checkAgainItem->setEnabled(!running);
    m_ui.removeItem->setEnabled(!running);
    m_ui.saveListItem->setEnabled(!running);
    if (running) {
        m_refresh.start();
    } else {
        m_refresh.stop();
        m_ui.rateLabel->clear();
    }
}

void ListWindow::refresh()
{
    m_model->flush();
    std::uint64_t reading = 0;
    for (const std::uint64_t bytes : m_jobReading) {
        reading += bytes;
    }
    if (m_jobKind == Job::Hash) {
        m_progress.update(m_bytesDone + reading, m_filesDone, m_clock.elapsed());
        m_ui.progress->setValue(m_progress.barValue());
        m_ui.rateLabel->setText(m_progress.rateText());
        m_ui.progress->setToolTip(m_progress.amountText());
    } else if (m_jobKind == Job::None && m_filesDone > 0) {
        m_ui.progress->setValue(m_progress.barValue());
    }
    m_ui.summaryLabel->setText(summaryText(m_model->counts(), 0));
}

void ListWindow::selectShown(int index)
{
    const std::array<ListShown, 3> choices{ListShown::All, ListShown::Failed, ListShown::Missing};
    const std::array<QAction*, 3> items{m_ui.showAllItem, m_ui.showFailedItem, m_ui.showMissingItem};
    if (index >= 0 && index < 3) {
        m_filter->show(choices[static_cast<std::size_t>(index)]);
        items[static_cast<std::size_t>(index)]->setChecked(true);
    }
}

std::vector<RowId> ListWindow::selectedIds() const
{
    std::vector<RowId> ids;
    for (const ListRow* row : m_actions->selectedRows()) {
        ids.push_back(row->id);
    }
    return ids;
}

void ListWindow::CheckAgain()
{
    if (!isRunning()) {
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
    const QStringList chosen = QFileDialog::getOpenFileNames(this, QStringLiteral("Hash Files"));
    std::vector<std::string> paths;
    for (const QString& path : chosen) {
        paths.push_back(narrowPath(path));
    }
    hashPaths(paths);
}

void ListWindow::AddFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Hash Folder"));
    if (!folder.isEmpty()) {
        hashPaths({narrowPath(folder)});
    }
}

void ListWindow::SaveChecksumFile()
{
}

void ListWindow::SaveConfig()
{
    ListSettingsValues values;
    std::array<bool, HashKindCount> types{};
    for (const HashKind kind : chosenTypes()) {
        types[static_cast<std::size_t>(kind)] = true;
    }
    values.types = types;
    values.saveFormat = m_saveFormat;
    QString error;
    if (!writeListSettings(m_configPath, values, messagesOver(this), &error) && !error.isEmpty()) {
        MessageBox::exec(this, QMessageBox::Critical, QStringLiteral("Error!"), error);
    }
}

void ListWindow::closeEvent(QCloseEvent* event)
{
    m_run->stop();
    QMainWindow::closeEvent(event);
}

} // namespace talvex
