// The window's background worker: one detached thread per run, each holding what it uses, so a
// stopped run winds down on its own while the next one starts.
#include "engine/run/hash_worker.h"

#include "engine/pass/fault_hooks.h"
#include "engine/run/output_gate.h"
#include "engine/run/run_execution.h"

#include <condition_variable>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <utility>

namespace talvex {

namespace {

// One run of the worker: its gate, its stop and its threads. Shared by the worker and the
// run's thread, so a stopped run can wind down after the worker has moved on or is gone.
struct WorkerRun {
    WorkerRun(std::uint64_t id, std::shared_ptr<RunObserver> runObserver)
        : runId(id), observer(std::move(runObserver)), gate(*observer, id, stop.get_token())
    {
    }
    const std::uint64_t runId;
    std::stop_source stop;
    const std::shared_ptr<RunObserver> observer;
    OutputGate gate;
    std::mutex threadsMutex;
    std::set<long> threads; // kernel ids of the run's live threads
    bool stopped = false; // under threadsMutex: winding down, at Normal priority at least
};

// A stopped run's threads have a few slices of work left before they notice the stop; at a
// low priority on a busy machine each of those can wait a long time for the processor. They
// are raised to Normal for that last stretch where the system allows it (otherwise they keep
// their level, which is no error).
ThreadPriority windingDownPriority(ThreadPriority priority)
{
    return niceValueOf(priority) > niceValueOf(ThreadPriority::Normal) ? ThreadPriority::Normal
                                                                       : priority;
}

} // namespace

struct HashWorker::Shared {
    mutable std::mutex mutex;
    std::condition_variable ended;
    std::uint64_t lastRunId = 0;
    std::shared_ptr<WorkerRun> current; // null when none or after stop()
    std::vector<std::shared_ptr<WorkerRun>> live; // runs whose thread has not ended
    ThreadPriority priority = ThreadPriority::Normal;

    ThreadPriority currentPriority() const
    {
        const std::lock_guard lock(mutex);
        return priority;
    }

    // What the run's threads report as they start and end.
    void threadEvent(WorkerRun& run, long threadId, bool started)
    {
        const std::lock_guard lock(run.threadsMutex);
        if (started) {
            run.threads.insert(threadId);
            const ThreadPriority level = currentPriority();
            setThreadPriority(threadId, run.stopped ? windingDownPriority(level) : level);
        } else {
            run.threads.erase(threadId);
        }
    }

    void runEnded(const std::shared_ptr<WorkerRun>& run)
    {
        const std::lock_guard lock(mutex);
        std::erase(live, run);
        ended.notify_all();
    }
};

HashWorker::HashWorker() : m_shared(std::make_shared<Shared>()) { }

HashWorker::~HashWorker()
{
    stop();
}

HashWorker::StartResult HashWorker::start(
    RunParameters parameters, std::shared_ptr<RunObserver> observer)
{
    stop();
    StartResult result;
    if (!observer) {
        result.error = "no observer for the run";
        return result;
    }
    try {
        std::shared_ptr<WorkerRun> run;
        {
            const std::lock_guard lock(m_shared->mutex);
            m_shared->priority = parameters.priority;
            run = std::make_shared<WorkerRun>(m_shared->lastRunId + 1, std::move(observer));
            m_shared->live.push_back(run);
        }
        try {
            // Detached: the window never waits for a worker, and a stopped one that is stuck in
            // a slow read must not hold up anything. The thread keeps what it uses alive.
            fault::startThread([shared = m_shared, run,
                                   parameters = std::move(parameters)]() mutable noexcept {
                const ThreadHook hook = [shared, run](long threadId, bool started) {
                    shared->threadEvent(*run, threadId, started);
                };
                try {
                    const long self = currentThreadId();
                    hook(self, true);
                    runThroughGate(std::move(parameters), run->gate, hook);
                    hook(self, false);
                } catch (...) {
                    // runThroughGate catches what the run throws; this is the bookkeeping.
                }
                try {
                    run->observer->workerEnded(run->runId);
                } catch (...) {
                    // The run is over either way.
                }
                shared->runEnded(run);
            }).detach();
        } catch (const std::system_error& e) {
            // The parameters were never moved into a thread: their files close here.
            m_shared->runEnded(run);
            result.error = std::string("cannot start the worker thread: ") + e.what();
            return result;
        }
        const std::lock_guard lock(m_shared->mutex);
        m_shared->lastRunId = run->runId;
        m_shared->current = run;
        result.runId = run->runId;
    } catch (const std::bad_alloc&) {
        result.error = "cannot start the worker thread: out of memory";
    }
    return result;
}

void HashWorker::stop()
{
    std::shared_ptr<WorkerRun> run;
    {
        const std::lock_guard lock(m_shared->mutex);
        run = std::exchange(m_shared->current, nullptr);
    }
    if (run) {
        run->gate.close(); // waits for an event being delivered; nothing follows it
        run->stop.request_stop();
        const ThreadPriority priority = windingDownPriority(m_shared->currentPriority());
        const std::lock_guard lock(run->threadsMutex);
        run->stopped = true;
        for (const long threadId : run->threads) {
            setThreadPriority(threadId, priority);
        }
    }
}

bool HashWorker::alive() const
{
    const std::lock_guard lock(m_shared->mutex);
    return !m_shared->live.empty();
}

std::uint64_t HashWorker::currentRunId() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->current ? m_shared->current->runId : 0;
}

void HashWorker::setPriority(ThreadPriority priority)
{
    std::vector<std::shared_ptr<WorkerRun>> live;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->priority = priority;
        live = m_shared->live;
    }
    for (const auto& run : live) {
        const std::lock_guard lock(run->threadsMutex);
        if (run->stopped) {
            continue; // winding down; it keeps the level it got at the stop
        }
        for (const long threadId : run->threads) {
            setThreadPriority(threadId, priority);
        }
    }
}

bool HashWorker::waitUntilEnded(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->ended.wait_for(lock, timeout, [&] { return m_shared->live.empty(); });
}

std::vector<long> HashWorker::runThreadIds() const
{
    std::vector<std::shared_ptr<WorkerRun>> live;
    {
        const std::lock_guard lock(m_shared->mutex);
        live = m_shared->live;
    }
    std::vector<long> ids;
    for (const auto& run : live) {
        const std::lock_guard lock(run->threadsMutex);
        ids.insert(ids.end(), run->threads.begin(), run->threads.end());
    }
    return ids;
}

} // namespace talvex
