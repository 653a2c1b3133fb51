// The hashing run on a worker of its own: one run per request that reads each file once, feeds
// every selected type from that read and hands its results to a RunObserver in the order of
// their delivery. The command line runs the same body without a worker (execute_run.h).
#pragma once

#include "engine/run/run_events.h"
#include "engine/run/run_parameters.h"
#include "platform/thread_priority.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace talvex {

// The background worker of the window. The window's thread never waits for it: stop() only
// asks, and a new run may start while a stopped one is still winding down (it issues nothing
// more). Each run's thread holds its observer, so the observer outlives every call made to it.
class HashWorker final {
public:
    HashWorker();
    // Stops the run in progress and returns without joining; a worker stuck in a slow read
    // ends on its own later.
    ~HashWorker();
    HashWorker(const HashWorker&) = delete;
    HashWorker& operator=(const HashWorker&) = delete;

    struct StartResult {
        std::uint64_t runId = 0;
        std::string error; // why no run started (its thread could not be created)
        [[nodiscard]] bool started() const { return runId != 0; }
    };

    // Starts a run. A run still in progress is stopped first (its identity retired); a stopped
    // one may still be winding down. When the thread cannot be created the worker stays idle,
    // the files are closed and `error` says why.
    [[nodiscard]] StartResult start(
        RunParameters parameters, std::shared_ptr<RunObserver> observer);
    // Returns at once; nothing more of the run reaches the observer once it has returned, and
    // currentRunId() is 0 from then on. workerEnded still follows when the thread ends.
    void stop();
    // Some worker thread (a stopped one included) is still running.
    [[nodiscard]] bool alive() const;
    // Identity of the run in progress; 0 when none or after stop().
    [[nodiscard]] std::uint64_t currentRunId() const;
    // At once on every live run's threads, and for the next run.
    void setPriority(ThreadPriority priority);
    // Waits until no worker thread is alive; false on timeout. Tests and the command line only.
    bool waitUntilEnded(std::chrono::milliseconds timeout);
    // Kernel ids of the threads of all live runs, for diagnostics and tests.
    [[nodiscard]] std::vector<long> runThreadIds() const;

private:
    struct Shared; // state the run threads share with the worker; outlives it
    std::shared_ptr<Shared> m_shared;
};

} // namespace talvex
