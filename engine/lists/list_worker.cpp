#include "engine/lists/list_worker.h"

#include "engine/pass/fault_hooks.h"

#include <condition_variable>
#include <mutex>
#include <new>
#include <stop_token>
#include <system_error>
#include <utility>
#include <vector>

namespace talvex {

namespace {

// One job: its stop and the gate its events pass. Shared by the worker and the job's thread.
struct WorkerJob {
    WorkerJob(std::uint64_t id, std::shared_ptr<ListObserver> jobObserver)
        : jobId(id), observer(std::move(jobObserver))
    {
    }

    // Hands one event on unless the job is closed; false once it is (or the observer threw).
    bool issue(ListEventBody body)
    {
        const std::lock_guard lock(gate);
        if (closed) {
            return false;
        }
        try {
            observer->listEvent({jobId, std::move(body)});
        } catch (...) {
            closed = true;
        }
        return !closed;
    }

    // Waits for an event being handed on; nothing passes after it.
    void close()
    {
        const std::lock_guard lock(gate);
        closed = true;
    }

    const std::uint64_t jobId;
    const std::shared_ptr<ListObserver> observer;
    std::stop_source stop;
    // Recursive, so that an observer may stop the worker from inside listEvent.
    std::recursive_mutex gate;
    bool closed = false;
};

} // namespace

void runListJob(const ListJob& job, const ListSink& sink, std::stop_token stop)
{
    std::visit(
        [&](const auto& body) {
            using Body = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<Body, HashFilesJob>) {
                hashFiles(body, sink, stop);
            } else if constexpr (std::is_same_v<Body, VerifyListJob>) {
                verifyList(body, sink, stop);
            } else {
                compareFolders(body, sink, stop);
            }
        },
        job);
}

struct ListWorker::Shared {
    mutable std::mutex mutex;
    std::condition_variable ended;
    std::uint64_t lastJobId = 0;
    std::shared_ptr<WorkerJob> current; // null when none or after stop()
    std::vector<std::shared_ptr<WorkerJob>> live; // jobs whose thread has not ended

    void jobEnded(const std::shared_ptr<WorkerJob>& job)
    {
        const std::lock_guard lock(mutex);
        std::erase(live, job);
        ended.notify_all();
    }
};

ListWorker::ListWorker() : m_shared(std::make_shared<Shared>()) { }

ListWorker::~ListWorker()
{
    stop();
}

ListWorker::StartResult ListWorker::start(ListJob job, std::shared_ptr<ListObserver> observer)
{
    stop();
    StartResult result;
    if (!observer) {
        result.error = "no observer for the job";
        return result;
    }
    try {
        std::shared_ptr<WorkerJob> worker;
        {
            const std::lock_guard lock(m_shared->mutex);
            worker = std::make_shared<WorkerJob>(m_shared->lastJobId + 1, std::move(observer));
            m_shared->live.push_back(worker);
        }
        try {
            // Detached: the window never waits for a worker; the thread keeps what it uses.
            fault::startThread([shared = m_shared, worker, job = std::move(job)]() noexcept {
                try {
                    const ListSink sink = [&worker](ListEventBody body) {
                        return worker->issue(std::move(body));
                    };
                    runListJob(job, sink, worker->stop.get_token());
                } catch (...) {
                    // Memory ran out or the system refused a thread in the job: it ends here,
                    // and jobEnded says so.
                }
                try {
                    worker->observer->jobEnded(worker->jobId);
                } catch (...) {
                    // The job is over either way.
                }
                shared->jobEnded(worker);
            }).detach();
        } catch (const std::system_error& e) {
            m_shared->jobEnded(worker);
            result.error = std::string("cannot start the worker thread: ") + e.what();
            return result;
        }
        const std::lock_guard lock(m_shared->mutex);
        m_shared->lastJobId = worker->jobId;
        m_shared->current = worker;
        result.jobId = worker->jobId;
    } catch (const std::bad_alloc&) {
        result.error = "cannot start the worker thread: out of memory";
    }
    return result;
}

void ListWorker::stop()
{
    std::shared_ptr<WorkerJob> job;
    {
        const std::lock_guard lock(m_shared->mutex);
        job = std::exchange(m_shared->current, nullptr);
    }
    if (job) {
        job->close();
        job->stop.request_stop();
    }
}

bool ListWorker::alive() const
{
    const std::lock_guard lock(m_shared->mutex);
    return !m_shared->live.empty();
}

std::uint64_t ListWorker::currentJobId() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->current ? m_shared->current->jobId : 0;
}

bool ListWorker::waitUntilEnded(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->ended.wait_for(lock, timeout, [&] { return m_shared->live.empty(); });
}

} // namespace talvex
