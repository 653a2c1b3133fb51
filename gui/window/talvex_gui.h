// TalvexGUI: the main window. It takes the input, the comparison and the HMAC key, lets the
// user pick the modes and the worker priority, hosts a result row per type and drives the run
// controller. The controls themselves are built by MainForm, the input boxes are handled by
// InputBoxes and the run is shown by RunDisplay; this class holds the slots, the modes and the
// wiring.
#pragma once

#include "engine/catalogue.h"
#include "engine/run/request.h"
#include "gui/dialogs/open_file_dialog.h"
#include "gui/rows/row_visibility.h"
#include "gui/window/input_boxes.h"
#include "gui/window/main_form.h"
#include "gui/window/run_display.h"
#include "gui/window/window_settings.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

class QCloseEvent;
class QLineEdit;

namespace talvex {

class HashRowPanel;
class PlacementKeeper;
class RunController;
class TypeConfig;

class TalvexGUI final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the whole window in the start-up order: registry, controls and menus, settings,
    // the command-line file, the row layout, the progress count and the placement keeper.
    // The path is the bytes that name the file, as the command line gives them.
    explicit TalvexGUI(const QByteArray& initialPath, QWidget* parent = nullptr);
    explicit TalvexGUI(const QString& initialPath, QWidget* parent = nullptr)
        : TalvexGUI(initialPath.toLocal8Bit(), parent)
    {
    }
    ~TalvexGUI() override;
    TalvexGUI(const TalvexGUI&) = delete;
    TalvexGUI& operator=(const TalvexGUI&) = delete;

    static constexpr int ClientWidth = MainForm::ClientWidth;
    static constexpr int ClientHeight = MainForm::ClientHeight;

    [[nodiscard]] const QString& configPath() const { return m_config.path(); }
    [[nodiscard]] bool rememberPosition() const { return m_rememberPosition; }
    // From StartWorker until ReturnToIdle has restored the idle state.
    [[nodiscard]] bool isRunning() const;
    // Some worker thread, a stopped one included, is still going; the program must not run
    // destructors under it.
    [[nodiscard]] bool workerAlive() const;
    // Set by a request that includes a comparison, kept after the run for the text report.
    [[nodiscard]] bool compareRequested() const { return m_display.compareRequested(); }
    [[nodiscard]] InputMode inputMode() const;
    [[nodiscard]] CompareMode compareMode() const;
    [[nodiscard]] KeySource keySource() const;
    [[nodiscard]] HashRowPanel* row(HashKind kind) const
    {
        return m_ui.rows[static_cast<std::size_t>(kind)];
    }
    // The content widget of MainPanel that holds the shown rows.
    [[nodiscard]] QWidget* rowArea() const { return m_ui.rowArea; }
    // Which rows are shown; the type configuration dialog edits it, LayoutRows applies it.
    [[nodiscard]] RowVisibility& rowVisibility() { return m_rowVisibility; }

public slots:
    // "Hash It!", Enter in textBox1 or HMACBox: starts a run, or stops the one in progress.
    void RequestHash();
    // Stacks the shown rows into MainPanel for the client width.
    void LayoutRows();
    // The progress maximum for the current selection and modes; the value becomes 0.
    void CountSelected();
    void ApplyInputMode();
    void ApplyHmacMode();
    // "File" > "Type Config": the dialog, modally, then LayoutRows.
    void OpenTypeConfig();

    void LoadSettings();
    void SaveConfig();
    void SaveReport();
    void ToggleRememberPosition();
    void SetAllChecks(bool select);
    void ShowHelpTopics();
    void ShowAbout();

signals:
    // A worker was started for run `runId`.
    void runStarted(quint64 runId);
    // ReturnToIdle took effect: "Hash It!" and "IDLE" again.
    void returnedToIdle();
    // The worker of run `runId` has ended and closed its files.
    void workerEnded(quint64 runId);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readRegistry();
    void wireEvents();
    void wireRun();
    void ApplyInitialPath(const QByteArray& initialPath);

    void StartWorker(PreparedRun&& run);
    void ReturnToIdle();
    void showRunning();
    void selectCompareMode(CompareMode mode);
    // CompareBox and openButton2 enabled as the input and compare modes allow.
    void applyCompareControls();
    void selectKeySource(KeySource source);
    void openFileFor(QLineEdit* box, bool selectFileMode);
    // "Launch Original ED2K link." (entry 0) and "Launch Comparison ED2K link." (entry 1).
    void launchLink(int entry);
    void showMessage(const QString& text, const QString& caption);

    MainForm m_ui;
    // Given the form's boxes once it is built.
    InputBoxes m_boxes{nullptr, nullptr, nullptr};
    ConfigFile m_config;
    bool m_rememberPosition = false;
    RowVisibility m_rowVisibility = RowsShownAtFirst;

    OpenFileDialog m_openDialog;
    TypeConfig* m_typeConfig = nullptr;
    PlacementKeeper* m_placementKeeper = nullptr;
    RunController* m_run = nullptr;
    RunDisplay m_display;
};

} // namespace talvex
