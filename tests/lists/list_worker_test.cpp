// The jobs on the list window's worker: events reach the observer from the job's thread, a
// stop returns at once and nothing of the stopped job arrives after it, and the job's thread
// ends on its own.

#include "engine/lists/list_worker.h"
#include "lists/list_support.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace talvex {
namespace {

using namespace testing::known;
using testing::TempFolder;

// Drives a ListWorker with real hashing jobs and checks what its observer is told, and when. The
// job's thread calls the observer, which records under one mutex and wakes the test thread waiting
// on the condition variable. Each test waits for a recorded state before it goes on, so the order
// of steps doesn't rest on sleeps. The stop tests take the event count once the stopping call has
// returned and compare it again after the worker has ended.
class RecordingObserver final : public ListObserver {
public:
    void listEvent(ListEvent event) override
    {
        const std::lock_guard lock(m_mutex);
        EXPECT_NE(std::this_thread::get_id(), m_starter) << "events come from the job's thread";
        m_jobIds.push_back(event.jobId);
        if (std::holds_alternative<list_event::Reading>(event.body)) {
            ++m_readings;
        }
        if (std::holds_alternative<list_event::Finished>(event.body)) {
            m_finished = true;
        }
        ++m_events;
        m_changed.notify_all();
    }
    void jobEnded(std::uint64_t jobId) override
    {
        const std::lock_guard lock(m_mutex);
        m_ended.push_back(jobId);
        m_changed.notify_all();
    }

    // Waits (at most two minutes) until `done` holds.
    template <class Condition> bool waitFor(Condition done)
    {
        // The condition runs with m_mutex held, so it must read the fields directly: calling
        // events() inside it would lock the same non-recursive mutex twice. The result is false
        // when the time runs out first.
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::minutes(2), [&] { return done(*this); });
    }
    std::size_t events()
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

    // Set on the thread that constructs the observer, so construct it on the thread that starts
    // the job, or the check in listEvent compares with the wrong one.
    std::thread::id m_starter = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uint64_t> m_jobIds;
    std::vector<std::uint64_t> m_ended;
    std::size_t m_events = 0;
    std::size_t m_readings = 0;
    bool m_finished = false;
};

TEST(ListWorker, AJobRunsOnTheWorkerAndEnds)
{
    TempFolder folder;
    folder.write("a/one.txt", Abc);
    folder.write("a/two.txt", Nine);
    auto observer = std::make_shared<RecordingObserver>();
    ListWorker worker;
    HashSelection types;
    types.set(HashKind::SHA256);
    const ListWorker::StartResult started =
        worker.start(HashFilesJob{{folder.path("a")}, types}, observer);
    ASSERT_TRUE(started.started()) << started.error;
    // Waiting for the end rather than for Finished makes the check of m_finished below also one of
    // order: Finished has to come before jobEnded.
    EXPECT_TRUE(observer->waitFor([](RecordingObserver& o) { return !o.m_ended.empty(); }));
    const std::lock_guard lock(observer->m_mutex);
    EXPECT_TRUE(observer->m_finished);
    // Comparing the whole vector also fails on a second jobEnded or one with another id.
    EXPECT_EQ(observer->m_ended, std::vector<std::uint64_t>{started.jobId});
    for (const std::uint64_t id : observer->m_jobIds) {
        EXPECT_EQ(id, started.jobId);
    }
}

TEST(ListWorker, AStopReturnsAtOnceAndNothingArrivesAfterIt)
{
    TempFolder folder;
    // A large file of a slow type: reading it whole would take minutes. Its blocks are holes,
    // so it takes no room on the disk.
    const std::string big = folder.write("big.bin", "");
    // 2 << 30 is 2,147,483,648 bytes (2 GiB), one more than a 32-bit int holds, hence the wide
    // type before the shift.
    std::filesystem::resize_file(big, std::uintmax_t{2} << 30);
    auto observer = std::make_shared<RecordingObserver>();
    ListWorker worker;
    HashSelection types;
    types.set(HashKind::MD2);
    const ListWorker::StartResult started = worker.start(HashFilesJob{{big}, types}, observer);
    ASSERT_TRUE(started.started()) << started.error;
    // A Reading event shows the job is inside the file, so the stop below interrupts work under
    // way and not a job yet to begin.
    ASSERT_TRUE(observer->waitFor([](RecordingObserver& o) { return o.m_readings > 0; }));
    EXPECT_EQ(worker.currentJobId(), started.jobId);

    worker.stop();
    EXPECT_EQ(worker.currentJobId(), 0U);
    const std::size_t atStop = observer->events();
    // The job's thread ends on its own, well before the read could have.
    EXPECT_TRUE(worker.waitUntilEnded(std::chrono::minutes(1)));
    EXPECT_FALSE(worker.alive());
    const std::lock_guard lock(observer->m_mutex);
    EXPECT_EQ(observer->m_events, atStop);
    EXPECT_FALSE(observer->m_finished);
    // A stopped job still reports its end once, though it sends no Finished.
    EXPECT_EQ(observer->m_ended, std::vector<std::uint64_t>{started.jobId});
}

TEST(ListWorker, ANewJobStopsTheOneBefore)
{
    TempFolder folder;
    const std::string big = folder.write("big.bin", "");
    std::filesystem::resize_file(big, std::uintmax_t{2} << 30);
    folder.write("small/a.txt", Abc);
    auto first = std::make_shared<RecordingObserver>();
    auto second = std::make_shared<RecordingObserver>();
    ListWorker worker;
    HashSelection types;
    types.set(HashKind::MD2);
    const ListWorker::StartResult one = worker.start(HashFilesJob{{big}, types}, first);
    ASSERT_TRUE(one.started());
    ASSERT_TRUE(first->waitFor([](RecordingObserver& o) { return o.m_readings > 0; }));
    const ListWorker::StartResult two =
        worker.start(HashFilesJob{{folder.path("small")}, types}, second);
    ASSERT_TRUE(two.started());
    EXPECT_GT(two.jobId, one.jobId);
    // Taken after start() has returned, so any event the first job sends later makes the last
    // comparison fail.
    const std::size_t firstAtStop = first->events();
    EXPECT_TRUE(second->waitFor([](RecordingObserver& o) { return o.m_finished; }));
    EXPECT_TRUE(worker.waitUntilEnded(std::chrono::minutes(1)));
    EXPECT_EQ(first->events(), firstAtStop);
}

} // namespace
} // namespace talvex
