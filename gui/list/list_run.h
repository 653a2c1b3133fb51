// The list window's jobs on the engine's list worker (engine/lists/list_worker.h): hashing
// files and folders, verifying a checksum file, comparing two folders. The job's events reach
// the window's thread through a mailbox that takes them in batches, so that a job over 100,000
// small files costs the event loop a few calls a second; the worker never waits for the
// window, and stop() returns at once with nothing of the stopped job arriving after it.
#pragma once

#include "engine/lists/list_events.h"
#include "engine/lists/list_jobs.h"
#include "engine/lists/list_worker.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace talvex {

class ListBridge;

// How many list jobs, stopped ones included, still have a thread: the program must not run
// destructors under one.
[[nodiscard]] int listWorkersAlive();

class ListRun final : public QObject {
public:
    explicit ListRun(QObject* parent = nullptr);
    ~ListRun() override;
    ListRun(const ListRun&) = delete;
    ListRun& operator=(const ListRun&) = delete;

    // Where the events go: on the window's thread, in the order issued, of the job in
    // progress only.
    using Receiver = std::function<void(std::vector<ListEvent>& events)>;
    void setReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

    // Starts a job, stopping the one in progress; empty on success, else why none started.
    [[nodiscard]] std::string start(ListJob job);
    // Returns at once; nothing of the job arrives after this.
    void stop();
    [[nodiscard]] std::uint64_t job() const { return m_job; }

private:
    void deliver(std::vector<ListEvent>& events);

    Receiver m_receiver;
    ListWorker m_worker;
    std::shared_ptr<ListBridge> m_bridge;
    std::uint64_t m_job = 0; // 0: none in progress
};

} // namespace talvex
