/*
 * Runs one list job at a time and passes its events on in batches. start() stops whatever ran,
 * gives the worker a new bridge and keeps the job's id; the bridge posts each event to the
 * mailbox, whose sink calls deliver(). stop() detaches the mailbox and zeroes the id, and
 * deliver() drops events with another id.
 */
#include "gui/list/list_run.h"

#include "gui/list/list_mailbox.h"

#include <atomic>

namespace talvex {

namespace {
std::atomic<int> jobsAlive{0};
} // namespace

int listWorkersAlive()
{
    return jobsAlive.load();
}

// The observer of one job: its events into the mailbox, its thread's end into the count.
class ListBridge final : public ListObserver {
public:
    ListBridge(QObject* receiver, ListMailbox<ListEvent>::Sink sink)
        : m_mailbox(std::make_shared<ListMailbox<ListEvent>>(receiver, std::move(sink)))
    {
    }

    void listEvent(ListEvent event) override { m_mailbox->post(std::move(event)); }
    void jobEnded(std::uint64_t /*jobId*/) override { --jobsAlive; }
    void detach() { m_mailbox->detach(); }

private:
    std::shared_ptr<ListMailbox<ListEvent>> m_mailbox;
};

ListRun::ListRun(QObject* parent) : QObject(parent) { }

ListRun::~ListRun()
{
    stop();
}

std::string ListRun::start(ListJob job)
{
    stop();
    auto bridge = std::make_shared<ListBridge>(
        this, [this](std::vector<ListEvent>& events) { deliver(events); });
    // Counted before the thread can exist: a very short job may call jobEnded() before start()
    // returns.
    ++jobsAlive;
    const ListWorker::StartResult started = m_worker.start(std::move(job), bridge);
    if (!started.started()) {
        --jobsAlive; // no thread, so no end of one to count
        return started.error;
    }
    m_bridge = std::move(bridge);
    m_job = started.jobId;
    return {};
}

void ListRun::stop()
{
    m_worker.stop();
    if (m_bridge) {
        m_bridge->detach();
        m_bridge.reset();
    }
    m_job = 0;
}

void ListRun::deliver(std::vector<ListEvent>& events)
{
    std::erase_if(events, [this](const ListEvent& event) { return event.jobId != m_job; });
    for (const ListEvent& event : events) {
        // The id is zeroed before the receiver is called, so a job the receiver starts on Finished
        // keeps its own id.
        if (std::holds_alternative<list_event::Finished>(event.body)) {
            m_job = 0;
        }
    }
    if (m_receiver && !events.empty()) {
        m_receiver(events);
    }
}

} // namespace talvex
