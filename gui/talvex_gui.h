// TalvexGUI: the main window. It takes the input, the comparison and the HMAC key, lets the
// user pick the modes and the worker priority, hosts the 28 result rows and drives one
// HashWorker through a RunBridge, applying the run's events on this thread in their order.
#pragma once

#include "engine/catalogue.h"
#include "engine/run/hash_worker.h"
#include "engine/run/request.h"
#include "engine/run/run_events.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace talvex {

class HashRowPanel;
class PlacementKeeper;
class RunBridge;
class TypeConfig;

class TalvexGUI final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the whole window in the start-up order: registry, controls and menus, settings,
    // the command-line file, the row layout, the progress count and the placement keeper.
    explicit TalvexGUI(const QString& initialPath, QWidget* parent = nullptr);
    ~TalvexGUI() override;
    TalvexGUI(const TalvexGUI&) = delete;
    TalvexGUI& operator=(const TalvexGUI&) = delete;

    // The client area the controls are placed in (the menu bar lies above it).
    static constexpr int ClientWidth = 662;
    static constexpr int ClientHeight = 331;

    [[nodiscard]] const QString& configPath() const { return m_configPath; }
    [[nodiscard]] bool rememberPosition() const { return m_rememberPosition; }
    // From StartWorker until ReturnToIdle has restored the idle state.
    [[nodiscard]] bool isRunning() const { return m_running; }
    // Some worker thread, a stopped one included, is still going; the program must not run
    // destructors under it.
    [[nodiscard]] bool workerAlive() const;
    // Set by a request that includes a comparison, kept after the run for the text report.
    [[nodiscard]] bool compareRequested() const { return m_compareRequested; }
    [[nodiscard]] InputMode inputMode() const;
    [[nodiscard]] CompareMode compareMode() const;
    [[nodiscard]] KeySource keySource() const;
    [[nodiscard]] HashRowPanel* row(HashKind kind) const;
    // The content widget of MainPanel that holds the shown rows.
    [[nodiscard]] QWidget* rowArea() const { return m_rowArea; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class RunBridge;

    enum class Anchor : std::uint8_t { TopLeft, TopLeftRight, TopRight, AllEdges, Bottom };
    struct Anchored {
        QWidget* widget = nullptr;
        Anchor anchor = Anchor::TopLeft;
        QRect created; // geometry in the 662 by 331 client area
    };

    void readRegistry();
    void buildControls();
    void buildMenus();
    void buildRows();
    void wireEvents();
    void setFocusOrder();
    void place(QWidget* widget, int x, int y, int width, int height, Anchor anchor);
    void applyAnchors();
    void ApplyInitialPath(const QString& initialPath);

    void ClearRows();
    void StartWorker(PreparedRun&& run);
    void ReturnToIdle();
    void selectCompareMode(CompareMode mode);
    void selectKeySource(KeySource source);
    void openFileFor(QLineEdit* box, bool selectFileMode);
    void priorityChanged(int index);
    // "Launch Original ED2K link." (entry 0) and "Launch Comparison ED2K link." (entry 1).
    void launchLink(int entry);
    [[nodiscard]] HashSelection selection() const;
    [[nodiscard]] QString chooseFile();
    void showMessage(const QString& text, const QString& caption);

    // Run events, on this thread, in the order the worker issued them.
    void applyRunEvent(const RunEvent& event);
    void applyWorkerEnded(std::uint64_t runId);
    void showBytesRead(const event::BytesRead& read);
    void clearBytesRead();
    void setProgress(int value, int maximum);

    QString m_configPath;
    bool m_rememberPosition = false;

    QWidget* m_client = nullptr;
    QLineEdit* m_textBox1 = nullptr;
    QToolButton* m_openButton = nullptr;
    QLineEdit* m_compareBox = nullptr;
    QToolButton* m_openButton2 = nullptr;
    QCheckBox* m_hmacCheck = nullptr;
    QLineEdit* m_hmacBox = nullptr;
    QToolButton* m_openButton3 = nullptr;
    QScrollArea* m_mainPanel = nullptr;
    QWidget* m_rowArea = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_sizeLabel2 = nullptr;
    QRadioButton* m_radioButton1 = nullptr;
    QRadioButton* m_radioButton2 = nullptr;
    QComboBox* m_priorityList = nullptr;
    QLabel* m_statLabel = nullptr;
    QProgressBar* m_progressBar1 = nullptr;
    QPushButton* m_button1 = nullptr;
    QWidget* m_ed2kStrip = nullptr;
    QPushButton* m_edButton = nullptr;
    QPushButton* m_edButton2 = nullptr;
    std::array<HashRowPanel*, HashKindCount> m_rows{};
    std::vector<Anchored> m_anchored;

    QAction* m_hmacTextItem = nullptr;
    QAction* m_hmacFileItem = nullptr;
    QAction* m_compareHashItem = nullptr;
    QAction* m_compareFileItem = nullptr;
    QAction* m_rememberItem = nullptr;

    QFileDialog* m_openDialog = nullptr;
    TypeConfig* m_typeConfig = nullptr;
    PlacementKeeper* m_placementKeeper = nullptr;

    HashWorker m_worker;
    std::shared_ptr<RunBridge> m_bridge;
    std::uint64_t m_currentRunId = 0; // events of any other run are dropped
    bool m_running = false;
    bool m_compareRequested = false;
    int m_progressValue = 0;
    int m_progressMaximum = 0;

    // How far the file being read has come, for the progress text and the status tooltip.
    struct ReadRate {
        std::uint64_t lastDone = 0;
        qint64 lastMs = 0;
        double bytesPerSecond = 0;
    };
    std::array<ReadRate, 3> m_readRates{};
    QElapsedTimer m_runClock;

    // Message boxes asked for before the window was first drawn (a file named on the command
    // line that cannot be read, a settings file that cannot be loaded). They open once it is,
    // so that they stand over the window and not where the window was before it was placed.
    bool m_drawn = false;
    std::vector<QPointer<QMessageBox>> m_pendingBoxes;
};

} // namespace talvex
