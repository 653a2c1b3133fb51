// The window's run: the worker, the bridge its events come through, the identity of the run in
// progress, the progress count and the read rate. It turns the run's events into signals on
// the window's thread, in the order the worker issued them, and drops those of a stopped run.
// It decides what the run's facts mean for the window: a type done is a progress step, the
// window becomes idle once the steps reach the maximum (checked again when the run finishes,
// for a run with no types), and a failure ends the run early. It holds no widget; the window
// applies the signals to its controls.
#pragma once

#include "engine/catalogue.h"
#include "engine/run/hash_worker.h"
#include "engine/run/run_events.h"
#include "gui/window/read_rate.h"
#include "platform/thread_priority.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace talvex {

class RunBridge;

// The progress bar counts the types a run delivers.
[[nodiscard]] int typeCount(const HashSelection& types);

class RunController final : public QObject {
    Q_OBJECT
public:
    explicit RunController(QObject* parent = nullptr);
    // Cuts the bridge first, so no worker can post any more, then lets the worker go without
    // waiting for it: it ends on its own and closes its files.
    ~RunController() override;
    RunController(const RunController&) = delete;
    RunController& operator=(const RunController&) = delete;

    // Starts a worker. Empty on success, else why no run started.
    [[nodiscard]] QString start(RunParameters parameters);
    // Stops the run in progress: nothing more of it arrives; what it delivered stays.
    void stop();
    // From start() until the return to idle.
    [[nodiscard]] bool isRunning() const { return m_running; }
    // Some worker thread, a stopped one included, is still going.
    [[nodiscard]] bool workerAlive() const;
    void setPriority(ThreadPriority priority);

    [[nodiscard]] int progressValue() const { return m_progressValue; }
    [[nodiscard]] int progressMaximum() const { return m_progressMaximum; }
    // The value is kept at most the maximum.
    void setProgress(int value, int maximum);
    // The run is over when the progress value has reached the maximum; then the controller
    // is no longer running and returnedToIdle follows. False (and nothing happens) before.
    bool returnToIdleIfComplete();
    // A run stopped or failed before its end: nothing more of it arrives, the bar is left
    // empty and returnedToIdle follows at once.
    void endEarly();

    // Where the bridge delivers, on this thread.
    void applyRunEvent(const RunEvent& event);

signals:
    void runStarted(quint64 runId);
    // "WORKING": the worker has begun.
    void showRunning();
    void progressChanged(int value, int maximum);
    // The value of `kind` for the input or the comparison file.
    void valueArrived(talvex::HashKind kind, talvex::FileRole side, const QString& text);
    // `kind` has no value for that side, and `reason` says why.
    void notComputed(talvex::HashKind kind, talvex::FileRole side, const QString& reason);
    void verdictArrived(talvex::HashKind kind, bool agrees);
    void returnedToIdle();
    // How far the read has come; empty texts when no read is going on.
    void readProgress(const QString& barText, const QString& detail);
    // How much of the run's reading is done, in thousandths; -1 when that is not known.
    void readFill(int permille);
    // The run ended early; the message says why.
    void failed(const QString& message);
    // The run ended early because its key file gives no key it can use (none at all, or one
    // over the limit); the message says why.
    void keyFileRefused(const QString& message);
    void workerEnded(quint64 runId);

private:
    HashWorker m_worker;
    std::shared_ptr<RunBridge> m_bridge;
    std::uint64_t m_currentRunId = 0; // events of any other run are dropped
    bool m_running = false;
    int m_progressValue = 0;
    int m_progressMaximum = 0;
    ReadRate m_readRate;
    QElapsedTimer m_runClock;
};

} // namespace talvex
