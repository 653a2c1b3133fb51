// The hashing run: one worker per request that reads each file once, feeds every selected type
// from that read and hands its results to a RunObserver in the order the window shows them. The
// plain and keyed bodies share the delivery; the command line runs the same code.
#pragma once

#include "engine/run_events.h"
#include "engine/run_parameters.h"
#include "platform/thread_priority.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace talvex {

// Number of values a run will deliver: the progress maximum.
[[nodiscard]] int countSelected(const RunParameters& parameters);

// Synchronous form for tests and the command line: runs a whole request body (plain or keyed)
// in the calling thread, plus the threads of its passes, and returns once all of them have
// ended and the run's files are closed. Nothing is issued once `stop` is requested.
void executeRun(
    RunParameters parameters, RunObserver& observer, std::stop_token stop, std::uint64_t runId = 1);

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

    struct Shared; // state the run threads share with the worker; outlives it

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace talvex
