// The jobs over many files on a worker of their own, for the list window: the window's thread
// starts a job and gets its events through a ListObserver; it never waits for the worker.
// stop() only asks, returns at once, and nothing of the stopped job arrives after it; the
// job's thread winds down on its own (a read under way ends at its next block) while the next
// job may already run.
#pragma once

#include "engine/lists/list_events.h"
#include "engine/lists/list_jobs.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace talvex {

class ListWorker final {
public:
    ListWorker();
    // Stops the job in progress and returns without joining.
    ~ListWorker();
    ListWorker(const ListWorker&) = delete;
    ListWorker& operator=(const ListWorker&) = delete;

    struct StartResult {
        std::uint64_t jobId = 0;
        std::string error; // why no job started (its thread could not be created)
        [[nodiscard]] bool started() const { return jobId != 0; }
    };

    // Starts a job; one in progress is stopped first.
    [[nodiscard]] StartResult start(ListJob job, std::shared_ptr<ListObserver> observer);
    // Returns at once; nothing more of the job reaches the observer once it has returned, and
    // currentJobId() is 0 from then on. jobEnded still follows when the thread ends.
    void stop();
    // Some job's thread (a stopped one included) is still running.
    [[nodiscard]] bool alive() const;
    // The job in progress; 0 when none or after stop().
    [[nodiscard]] std::uint64_t currentJobId() const;
    // Waits until no job's thread is alive; false on timeout. Tests only.
    bool waitUntilEnded(std::chrono::milliseconds timeout);

private:
    struct Shared; // what the job threads share with the worker; outlives it
    std::shared_ptr<Shared> m_shared;
};

} // namespace talvex
