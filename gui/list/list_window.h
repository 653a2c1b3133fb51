// ListWindow: the window of many files. It hashes files and folders, verifies a checksum file
// or compares two folders, one row per file, and saves what it found as a checksum file or a
// report. The form is ListWindowForm's, the work ListRun's, the reports ListReports', the row
// actions RowActions'; this class holds the modes, the slots and the wiring, and brings held
// changes to the view a few times a second, so that the window's thread is never held up by a large
// list.
#pragma once

#include "engine/catalogue.h"
#include "gui/list/list_form.h"
#include "gui/list/list_reports.h"
#include "gui/list/list_row.h"
#include "gui/list/list_run.h"
#include "gui/list/list_settings.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QCloseEvent;

namespace talvex {

class EventBacklog;
class ListFilter;
class ListModel;
class RowActions;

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
    // Verifies the files a checksum file lists, in place of what the window showed.
    void verifyList(const std::string& listPath);
    // Compares two folders file by file, in place of what the window showed.
    void compareFolders(const std::string& first, const std::string& second);

    [[nodiscard]] Mode mode() const { return m_mode; }
    [[nodiscard]] bool isRunning() const { return m_reports.job() != ListReports::Job::None; }
    [[nodiscard]] ListModel* model() const { return m_model; }
    [[nodiscard]] ListFilter* filter() const { return m_filter; }
    [[nodiscard]] const ListWindowForm& form() const { return m_ui; }
    [[nodiscard]] const ListReports& reports() const { return m_reports; }
    // The types the list computes, in the catalogue's order.
    [[nodiscard]] std::vector<HashKind> chosenTypes() const;
    void chooseTypes(const std::vector<HashKind>& types);
    [[nodiscard]] const QString& saveFormat() const { return m_saveFormat; }

public slots:
    void Stop();
    void AddFiles();
    void AddFolder();
    void OpenChecksumFile();
    void ChooseFolders();
    void SaveChecksumFile();
    void SaveReport();
    void SaveConfig();
    void CheckAgain();
    void RemoveSelected();
    void ShowLinesNotUnderstood();

signals:
    // A job (a walk, a hashing, a verification, a comparison) ended, stopped or not.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void wire();
    void typesChanged();
    void clearList(Mode mode);
    void startJob(ListReports::Job kind, ListJob job, std::vector<RowId> rows = {});
    void startHashing(const std::vector<RowId>& ids);
    void applied(bool waiting);
    void listChanged();
    void jobEnded();
    void showRunState();
    void refresh();
    void selectShown(int index);
    [[nodiscard]] std::vector<RowId> selectedIds() const;

    ListWindowForm m_ui;
    ListModel* m_model = nullptr;
    ListFilter* m_filter = nullptr;
    ListRun* m_run = nullptr;
    std::unique_ptr<RowActions> m_actions;
    ListReports m_reports;
    EventBacklog* m_backlog = nullptr; // the job's events not applied yet
    QTimer m_refresh; // brings held changes to the view while a job goes on
    QString m_configPath;
    QString m_saveFormat;
    Mode m_mode = Mode::Hash;
    std::string m_listPath; // the checksum file verified
    std::pair<std::string, std::string> m_folders; // the folders compared
    std::vector<std::string> m_walkQueue; // paths added while a job was going
    std::size_t m_problemsShown = 0;
};

} // namespace talvex
