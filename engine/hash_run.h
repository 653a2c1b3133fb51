// The hashing run: one worker per request that reads each file once, feeds every selected
// type from that read and hands its results to a RunObserver in the order the window shows
// them. The plain and keyed bodies share the delivery; the command line runs the same code.
#pragma once

#include "engine/run_events.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace talvex {

// Number of values a run will deliver: the progress maximum.
[[nodiscard]] int countSelected(const RunParameters& parameters);

// Runs a whole request body (plain or keyed) in the calling thread. Nothing is issued once
// `stop` is set. `threadHook` sees every thread the run starts, for priority changes.
void executeRun(const RunParameters& parameters, RunObserver& observer,
    const std::atomic<bool>& stop, std::uint64_t runId,
    const std::function<void(long, bool)>& threadHook = {});

// The background worker of the window: at most one run at a time, stoppable, with its
// priority changeable while it runs.
class HashWorker final {
public:
    HashWorker() = default;
    ~HashWorker();
    HashWorker(const HashWorker&) = delete;
    HashWorker& operator=(const HashWorker&) = delete;

    // Starts a run and returns its identity; a previous run must have been stopped.
    std::uint64_t start(RunParameters parameters, RunObserver& observer);
    // Asks the run to end; it issues nothing more and its threads end within one block.
    void stop();
    // Waits until the worker thread has ended.
    void wait();
    [[nodiscard]] bool busy() const { return m_busy.load(); }
    [[nodiscard]] std::uint64_t currentRunId() const { return m_runId; }
    // Applies at once to every thread of a run in progress, and to the next run.
    void setPriority(ThreadPriority priority);
    // Kernel ids of the threads of the run in progress, for diagnostics and tests.
    [[nodiscard]] std::vector<long> runThreadIds();

private:
    void threadEvent(long threadId, bool started);

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_busy{false};
    std::uint64_t m_runId = 0; // identity of the latest run; 0 before the first
    std::mutex m_threadsMutex;
    std::set<long> m_threads; // kernel ids of the running run's threads
    std::atomic<ThreadPriority> m_priority{ThreadPriority::Normal};
};

} // namespace talvex
