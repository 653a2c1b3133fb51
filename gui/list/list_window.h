// ListWindow: the window of many files. It hashes files and folders, verifies a checksum file
// or compares two folders, one row per file, and saves what it found as a checksum file or a
// report. The form is ListForm's, the work ListRun's, the row actions RowActions'; this class
// holds the modes, the slots and the wiring, and applies the run's reports to the model in
// batches, so that the window's thread is never held up by a large list.
#pragma once

#include "engine/catalogue.h"
#include "gui/list/batch_progress.h"
#include "gui/list/list_form.h"
#include "gui/list/list_row.h"
#include "gui/list/list_run.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCloseEvent;

namespace talvex {

class ListFilter;
class ListModel;
class RowActions;

// What a list window starts from.
struct ListStart {
    QString configPath; // config.xml, for the list's own sections
    // The main window's selection, HashKind order: the list's types when it has none stored.
    std::array<bool, HashKindCount> mainSelection{};
};

class ListWindow final : public QMainWindow {
    Q_OBJECT

public:
    enum class Mode : std::uint8_t { Hash, Verify, Compare };

    explicit ListWindow(const ListStart& start, QWidget* parent = nullptr);
    ~ListWindow() override;
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;

    // Hashes files and folders (paths as bytes), added to the files listed so far.
    void hashPaths(const std::vector<std::string>& paths);

    [[nodiscard]] Mode mode() const { return m_mode; }
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] ListModel* model() const { return m_model; }
    [[nodiscard]] ListFilter* filter() const { return m_filter; }
    [[nodiscard]] const ListForm& form() const { return m_ui; }
    // The types the list computes, in the catalogue's order.
    [[nodiscard]] std::vector<HashKind> chosenTypes() const;
    void chooseTypes(const std::vector<HashKind>& types);
    [[nodiscard]] const QString& saveFormat() const { return m_saveFormat; }

public slots:
    void Stop();
    void AddFiles();
    void AddFolder();
    void SaveChecksumFile();
    void SaveConfig();
    void CheckAgain();
    void RemoveSelected();

signals:
    // A run (a walk, a hashing, a verification) ended, stopped or not.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void wire();
    void typesChanged();
    void startHashing(const std::vector<RowId>& ids);
    void applyReports(std::vector<ListReport>& reports);
    void applyFound(std::vector<FoundEntry>& entries);
    void applyHashed(const listreport::Hashed& hashed);
    void jobEnded();
    void showRunState();
    void refresh();
    void selectShown(int index);
    [[nodiscard]] std::vector<RowId> selectedIds() const;

    ListForm m_ui;
    ListModel* m_model = nullptr;
    ListFilter* m_filter = nullptr;
    ListRun* m_run = nullptr;
    RowActions* m_actions = nullptr;
    QTimer m_refresh; // applies held changes to the view while something is going on
    QString m_configPath;
    QString m_saveFormat;
    Mode m_mode = Mode::Hash;

    enum class Job : std::uint8_t { None, Walk, Hash };
    Job m_jobKind = Job::None;
    std::vector<RowId> m_jobRows; // the rows of the job's files, by the job's index
    std::vector<std::uint64_t> m_jobReading; // bytes read so far of a file read on its own
    std::vector<std::string> m_walkQueue; // paths added while a job was going
    std::uint64_t m_bytesDone = 0;
    std::uint64_t m_filesDone = 0;
    BatchProgress m_progress;
    QElapsedTimer m_clock;
};

} // namespace talvex
