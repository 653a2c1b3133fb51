// How runs end when things go wrong: an observer or a consumer that throws, a stop while the
// ring is full, threads and memory the system refuses, reads that fail, files swapped or
// changed under the run, values that cannot be computed. Each case runs under a watchdog: it
// must reach an outcome, and the process must hold as many descriptors afterwards as before.
#include "run/fault_support.h"
#include "run/run_support.h"

#include "engine/pass/block_pass.h"
#include "engine/pass/fault_hooks.h"
#include "engine/run/request.h"
#include "engine/sources/source_table.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex {
namespace {

using namespace std::chrono_literals;
using test::compareWithFile;
using test::fileRun;
using test::HookScope;
using test::OnOneCore;
using test::patternBytes;
using test::plainRead;
using test::Recorder;
using test::runToEnd;
using test::selectionOf;
using test::TempDir;

// Puts file runs through faults and stops and compares the trace of events they leave with the
// exact one expected. A case writes its files to a TempDir, installs hooks through a HookScope
// where it needs a fault, and then runs either in its own thread with runToEnd or on a HashWorker,
// often with a StopWatcher that counts events arriving too late. The hooks are called from the
// run's threads and mostly refer to locals of the case, so those locals are atomics and have to
// outlive the run. The table near the end names the cases, and the one parameterized test below it
// executes them.
constexpr std::size_t MiB = std::size_t{1} << 20;
constexpr auto Watchdog = 120s; // generous: the sanitizer builds are many times slower
constexpr auto Patience = 30s; // the longest any single wait inside a case may take

// Lists /proc/self/fd. The listing holds a descriptor of its own while it is read and counts it
// too; this happens at each call alike, so the difference between two calls is not affected.
int openDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
        std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// Installs fault hooks for one case and removes them again however the case ends.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = Patience)
{
    // Polls once a millisecond on the steady clock, which setting the system time does not move.
    // The condition is tested before the deadline, so one that has come true during the last sleep
    // still counts, however late it is. Hooks call this too, which keeps a run's thread from being
    // held without bound when a case goes wrong.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Checks each field of the failure event and that the trace ends with it. The ASSERT leaves this
// helper only, so the calling case carries on after a run that did not fail.
void expectFailure(const Recorder& r, FileRole file, FailureKind failure, const std::string& path,
    const std::string& reason)
{
    const std::optional<event::Failed> f = r.failure();
    ASSERT_TRUE(f.has_value()) << r.trace();
    EXPECT_EQ(f->file, file);
    EXPECT_EQ(f->failure, failure);
    EXPECT_EQ(f->path, path);
    EXPECT_EQ(f->reason, reason);
    // A failed run ends with its failure: nothing is issued after it.
    const std::string trace = r.trace();
    EXPECT_TRUE(trace.ends_with("failed")) << trace;
    EXPECT_EQ(trace.find("finished"), std::string::npos) << trace;
}

// Counts the events that arrive after the test said stop() has returned.
class StopWatcher final : public RunObserver {
public:
    // The flag is looked at before the event is passed on. A late event is counted and recorded as
    // well, so it also shows up in the trace that a case compares.
    void runEvent(RunEvent event) override
    {
        if (m_stopReturned.load()) {
            ++m_late;
        }
        m_recorder.runEvent(std::move(event));
    }
    // Not counted as late: the end of a worker's run is reported after stop() as well, and the
    // cases wait for exactly one such report.
    void workerEnded(std::uint64_t runId) override { m_recorder.workerEnded(runId); }
    void stopReturned() { m_stopReturned = true; }
    int late() const { return m_late.load(); }
    const Recorder& recorder() const { return m_recorder; }

private:
    // Set by the thread that called stop() and read by the one that delivers events, which are
    // different threads in most cases, hence atomic.
    std::atomic<bool> m_stopReturned{false};
    std::atomic<int> m_late{0};
    Recorder m_recorder;
};

// Throws from the k-th event on.
class ThrowingObserver final : public RunObserver {
public:
    explicit ThrowingObserver(int k) : m_k(k) { }
    void runEvent(RunEvent event) override
    {
        // Compares the count before this event. With k = 2, events 0 and 1 are recorded, the third
        // one throws, and seen() is then 3, or k + 1. Any further event would throw too and raise
        // the count, which is how the cases notice one.
        if (m_seen++ >= m_k) {
            throw std::runtime_error("observer failed");
        }
        m_recorder.runEvent(std::move(event));
    }
    void workerEnded(std::uint64_t runId) override { m_recorder.workerEnded(runId); }
    int seen() const { return m_seen.load(); }
    const Recorder& recorder() const { return m_recorder; }

private:
    const int m_k;
    std::atomic<int> m_seen{0};
    Recorder m_recorder;
};

// ---- The cases ----

void observerThrowsAtEventK()
{
    const TempDir dir;
    const std::string content = patternBytes(4 * MiB);
    const std::string input = dir.file("in", content);
    const std::string copy = dir.file("copy", content);
    // From the very first event (k = 0) to the tenth (k = 9). Four hashes with a comparison give
    // enough events for the last of these to be reached.
    for (const int k : {0, 2, 5, 9}) {
        SCOPED_TRACE(k);
        const auto parameters = [&] {
            RunParameters p = fileRun(input,
                selectionOf({HashKind::MD5, HashKind::SHA1, HashKind::GOST, HashKind::CRC32}));
            compareWithFile(p, copy);
            return p;
        };
        // In the caller's thread: the run ends and returns.
        ThrowingObserver direct(k);
        // The token is default-built and has no stop state, so no stop can be asked for: what ends
        // this run early is the exception alone.
        executeRun(parameters(), direct, std::stop_token{});
        EXPECT_EQ(direct.seen(), k + 1) << "nothing more after the throw";

        // On the worker: it ends, says so, and delivers nothing after the throw.
        auto observer = std::make_shared<ThrowingObserver>(k);
        HashWorker worker;
        const HashWorker::StartResult started = worker.start(parameters(), observer);
        ASSERT_TRUE(started.started()) << started.error;
        ASSERT_TRUE(worker.waitUntilEnded(Patience));
        EXPECT_EQ(observer->seen(), k + 1);
        // The end of the run is still reported, once and with the right id, although the observer
        // threw from runEvent.
        EXPECT_EQ(observer->recorder().endedRuns(), std::vector<std::uint64_t>{started.runId});
    }
}

void consumerThrowsAtBlockK()
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(8 * MiB));
    const std::string other = dir.file("other", patternBytes(8 * MiB, 2));
    struct Variant {
        std::size_t side;
        bool outOfMemory;
    };
    // The input side is tried with both kinds of exception, the comparison side with one. The file
    // at fault and the kind of failure must follow from the side and the exception.
    for (const Variant v : {Variant{0, false}, Variant{0, true}, Variant{1, false}}) {
        SCOPED_TRACE(testing::Message() << "side " << v.side << " oom " << v.outOfMemory);
        fault::Hooks hooks;
        // Consumers are told their side and the number of the block, counted from 0. The files are
        // long enough for block 3 to exist, and three blocks have gone through before the throw.
        hooks.consume = [v](std::size_t side, std::uint64_t block) {
            if (side == v.side && block == 3) {
                if (v.outOfMemory) {
                    // bad_alloc is reported as OutOfMemory with a fixed text. Other exceptions,
                    // such as the one below, come out as Compute with their what() as the reason.
                    throw std::bad_alloc();
                }
                throw std::runtime_error("thrown at block 3");
            }
        };
        const HookScope scope(std::move(hooks));
        RunParameters p =
            fileRun(input, selectionOf({HashKind::MD5, HashKind::GOST, HashKind::Ed2kHash}));
        compareWithFile(p, other);
        const Recorder r = runToEnd(std::move(p));
        // The number after "start:" is the count of selected hashes. No value follows it, although
        // the side that did not throw may have had blocks hashed by then.
        EXPECT_EQ(r.trace(), "start:3 failed");
        expectFailure(r, v.side == 0 ? FileRole::Input : FileRole::Comparison,
            v.outOfMemory ? FailureKind::OutOfMemory : FailureKind::Compute,
            v.side == 0 ? input : other, v.outOfMemory ? "out of memory" : "thrown at block 3");
    }
}

void stopAtBlockKWithTheRingFull()
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(40 * MiB));
    std::atomic<int> reads{0};
    std::atomic<bool> release{false};
    fault::Hooks hooks;
    // Counts the reads and otherwise does the real one. The count is how the case sees from
    // outside that the reader has come to a halt.
    hooks.read = [&](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                     std::uint64_t offset) {
        ++reads;
        return plainRead(fd, buffer, size, offset);
    };
    // Every consumer sits on block 2, so the reader fills the ring behind it and waits.
    hooks.consume = [&](std::size_t, std::uint64_t block) {
        // The wait is bounded by Patience, so an assertion that fails before the release below
        // cannot leave the consumers sitting here for good.
        if (block == 2) {
            waitFor([&] { return release.load(); });
        }
    };
    const HookScope scope(std::move(hooks));
    auto watcher = std::make_shared<StopWatcher>();
    HashWorker worker;
    ASSERT_TRUE(worker.start(fileRun(input, selectionOf({HashKind::MD5, HashKind::SHA1})), watcher)
                    .started());
    // Blocks 0 and 1 are consumed, 2 to 17 fill the sixteen slots.
    ASSERT_TRUE(waitFor([&] { return reads.load() >= 18; }));
    // Time for a nineteenth read to show itself. Without the pause, the count could be taken
    // before a reader that does not wait had got that far.
    std::this_thread::sleep_for(20ms);
    const int readsAtStop = reads.load();
    EXPECT_EQ(readsAtStop, 18) << "the reader waits for a free slot";
    // The consumers are still held at this point and are let go further down, so a stop() that
    // waited for the run to end would sit out their whole waiting time.
    worker.stop();
    watcher->stopReturned();
    // The worker has no current run from here on, although the threads of the stopped one are
    // still at work.
    EXPECT_EQ(worker.currentRunId(), 0U);
    release = true;
    ASSERT_TRUE(worker.waitUntilEnded(Patience));
    EXPECT_EQ(reads.load(), readsAtStop) << "no block is read after the stop";
    EXPECT_EQ(watcher->late(), 0);
    // A stopped run ends without a word to its observer: neither "finished" nor "failed" follows
    // the start.
    EXPECT_EQ(watcher->recorder().trace(), "start:2");
    EXPECT_EQ(watcher->recorder().endedRuns().size(), 1U);
}

void stopFromInsideAConsumer()
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(8 * MiB));
    // Worker and watcher come before the hooks, because the lambda refers to both and calls them
    // from a thread of the run.
    HashWorker worker;
    auto watcher = std::make_shared<StopWatcher>();
    fault::Hooks hooks;
    hooks.consume = [&](std::size_t, std::uint64_t block) {
        if (block == 4) {
            // This is called from inside the run that it stops, so a stop() that waited for the
            // run's threads would be waiting for itself. With two hashes selected, the calls may
            // also come twice and at the same time.
            worker.stop();
            watcher->stopReturned();
        }
    };
    const HookScope scope(std::move(hooks));
    ASSERT_TRUE(
        worker.start(fileRun(input, selectionOf({HashKind::MD2, HashKind::SHA256})), watcher)
            .started());
    // The events are counted from inside the run as well: once stop() has returned to the
    // consumer, nothing more may reach the watcher.
    ASSERT_TRUE(worker.waitUntilEnded(Patience));
    EXPECT_EQ(watcher->late(), 0);
    EXPECT_EQ(watcher->recorder().trace(), "start:2");
}

void threadCreationFails()
{
    const TempDir dir;
    const std::string content = patternBytes(2 * MiB);
    const std::string input = dir.file("in", content);
    {
        SCOPED_TRACE("the worker's own thread");
        // The first member is asked before a thread is created, and true refuses it. The other
        // three hooks stay empty, so nothing else is disturbed.
        const HookScope scope(fault::Hooks{[] { return true; }, {}, {}, {}});
        auto recorder = std::make_shared<Recorder>();
        HashWorker worker;
        // The refusal comes back in the result of start(). The worker is then as if it had not
        // been started: not alive, without a current run, and the observer has heard nothing.
        const HashWorker::StartResult result =
            worker.start(fileRun(input, selectionOf({HashKind::MD5})), recorder);
        EXPECT_FALSE(result.started());
        EXPECT_NE(result.error.find("cannot start the worker thread"), std::string::npos)
            << result.error;
        EXPECT_FALSE(worker.alive());
        EXPECT_EQ(worker.currentRunId(), 0U);
        EXPECT_TRUE(recorder->events().empty());
    }
    {
        SCOPED_TRACE("the reader of a pass");
        const HookScope scope(fault::Hooks{[] { return true; }, {}, {}, {}});
        // With compute threads beside it, the pass reads in a thread of its own.
        RunParameters parameters = fileRun(input, selectionOf({HashKind::MD5, HashKind::SHA1}));
        parameters.computeThreads = 2;
        const Recorder r = runToEnd(std::move(parameters));
        // The start is announced before the pass asks for its reader, so this observer sees a run
        // that begins and then fails, unlike the one above.
        EXPECT_EQ(r.trace(), "start:2 failed");
        ASSERT_TRUE(r.failure());
        EXPECT_EQ(r.failure()->failure, FailureKind::Compute);
        EXPECT_TRUE(r.failure()->reason.starts_with("cannot start a thread to read"))
            << r.failure()->reason;
    }
    {
        SCOPED_TRACE("on one core the pass reads each block itself and starts no thread");
        // Holds the process to one core for the length of this block. The check below is needed
        // because the trace depends on it: with more cores the pass might ask for a thread and be
        // refused.
        const OnOneCore one;
        ASSERT_TRUE(one.pinned());
        const HookScope scope(fault::Hooks{[] { return true; }, {}, {}, {}});
        RunParameters parameters = fileRun(input, selectionOf({HashKind::MD5}));
        parameters.computeThreads = 1;
        const Recorder r = runToEnd(std::move(parameters));
        // Every thread is refused here, so a run that finishes with its value cannot have needed
        // one.
        EXPECT_EQ(r.trace(), "start:1 +MD5 done:MD5 finished");
        EXPECT_FALSE(r.failure());
    }
    {
        SCOPED_TRACE("compute threads: fewer of them give the same values");
        // Made before the hook is installed, so the reference run gets all the threads it asks
        // for.
        const Recorder reference = runToEnd(fileRun(input, HashSelection::everything()));
        std::atomic<int> created{0};
        // The count is compared before it is raised: the first request sees 0 and is granted, each
        // later one sees 1 or more and is refused. That leaves the pass its reader, without which
        // it would fail as above, but not the compute threads it asks for.
        const HookScope scope(fault::Hooks{[&] { return created++ > 0; }, {}, {}, {}});
        RunParameters p = fileRun(input, HashSelection::everything());
        p.computeThreads = 8;
        const Recorder r = runToEnd(std::move(p));
        EXPECT_GT(created.load(), 1) << "a compute thread was asked for and refused";
        EXPECT_FALSE(r.failed());
        EXPECT_EQ(r.trace(), reference.trace());
        // The trace names the hashes but not their values, so equal traces are not enough and each
        // row of the catalogue is compared as well.
        for (const HashInfo& row : HashCatalogue::all()) {
            EXPECT_EQ(r.values(row.kind), reference.values(row.kind)) << row.displayName;
        }
        // md5sum is not at hand here; Crypto++'s MD5 over the same bytes in one piece is.
        EXPECT_EQ(r.value(HashKind::MD5), sourceTextOf(HashKind::MD5, content));
    }
}

void readFailsAtBlockK()
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(6 * MiB));
    const std::string other = dir.file("other", patternBytes(6 * MiB, 3));
    for (const std::size_t failingSide : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(failingSide);
        fault::Hooks hooks;
        hooks.read = [failingSide](std::size_t side, int fd, std::uint8_t* buffer, std::size_t size,
                         std::uint64_t offset) -> long {
            // Reads below 3 MiB succeed, so the failure comes in the middle of the 6 MiB file,
            // after blocks have been hashed. The other side is read without any fault.
            if (side == failingSide && offset >= 3 * MiB) {
                // A hook stands in for the system call and reports in the same way: -1 with errno
                // set. The reason in the failure event is the system's text for that number.
                errno = EIO;
                return -1;
            }
            return plainRead(fd, buffer, size, offset);
        };
        const HookScope scope(std::move(hooks));
        RunParameters p = fileRun(input, selectionOf({HashKind::SHA1, HashKind::FCS32}));
        compareWithFile(p, other);
        const Recorder r = runToEnd(std::move(p));
        EXPECT_EQ(r.trace(), "start:2 failed");
        const std::string path = failingSide == 0 ? input : other;
        expectFailure(r, failingSide == 0 ? FileRole::Input : FileRole::Comparison,
            FailureKind::Read, path, "Input/output error");
        // The text for the user names the path of the side that failed, so a broken comparison
        // file is not blamed on the input.
        EXPECT_EQ(describeFailure(*r.failure()), "Cannot read " + path + ": Input/output error");
    }
}

void fifoSwappedInAfterTheRequest()
{
    const TempDir dir;
    const std::string target = dir.file("target", "abc");
    const std::string key = dir.file("key", "4a656665");
    const std::string text = dir.file("text", "what do ya want for nothing?");
    // Afterwards the path names a pipe that nobody writes to. Opening it for reading in the
    // ordinary way would block until a writer came.
    const auto swapForFifo = [](const std::string& path) {
        std::filesystem::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    };
    {
        SCOPED_TRACE("input");
        HashRequest form;
        form.input = target;
        form.selection = selectionOf({HashKind::MD5});
        Preparation decision = prepareRun(form);
        ASSERT_TRUE(std::holds_alternative<PreparedRun>(decision));
        // The file is swapped between the preparation and the run. The preparation has it open
        // already, and an open file can still be read after its name is removed, so the run hashes
        // the old content and does not wait on the pipe.
        swapForFifo(target);
        const Recorder r = runToEnd(std::move(std::get<PreparedRun>(decision).parameters));
        EXPECT_EQ(r.value(HashKind::MD5), "900150983cd24fb0d6963f7d28e17f72"); // md5sum of "abc"
    }
    {
        SCOPED_TRACE("key file");
        HashRequest form;
        form.input = text;
        form.hmac = true;
        form.keySource = KeySource::File;
        form.hmacText = key;
        form.selection = selectionOf({HashKind::SHA1});
        Preparation decision = prepareRun(form);
        ASSERT_TRUE(std::holds_alternative<PreparedRun>(decision));
        // The same swap for the key. The file holds the key as hex digits, and the right HMAC
        // shows that they come from the file as it was at the request.
        swapForFifo(key);
        const Recorder r = runToEnd(std::move(std::get<PreparedRun>(decision).parameters));
        // RFC 2202 test case 2
        EXPECT_EQ(r.value(HashKind::SHA1), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    }
    {
        SCOPED_TRACE("a FIFO at the request is refused at once, no writer needed");
        const auto refusalOf = [](const HashRequest& request) {
            Preparation prepared = prepareRun(request);
            EXPECT_TRUE(std::holds_alternative<Refusal>(prepared));
            return std::holds_alternative<Refusal>(prepared) ? std::get<Refusal>(prepared)
                                                             : Refusal{};
        };
        // The two blocks above have turned the target and the key into pipes, and this block and
        // the next depend on that. The text is still a regular file, so each request here has one
        // fault at most.
        HashRequest input;
        input.input = target;
        const Refusal inputRefusal = refusalOf(input);
        EXPECT_EQ(inputRefusal.input, RequestInput::Input);
        EXPECT_EQ(inputRefusal.message, InvalidFileNameMessage);
        HashRequest comparison;
        comparison.input = text;
        comparison.compareMode = CompareMode::File;
        comparison.compareText = target;
        const Refusal comparisonRefusal = refusalOf(comparison);
        EXPECT_EQ(comparisonRefusal.input, RequestInput::Comparison);
        EXPECT_EQ(comparisonRefusal.message, InvalidFileNameMessage);
        HashRequest keyed;
        keyed.input = text;
        keyed.hmac = true;
        keyed.keySource = KeySource::File;
        keyed.hmacText = key;
        const Refusal keyRefusal = refusalOf(keyed);
        EXPECT_EQ(keyRefusal.input, RequestInput::Key);
        EXPECT_EQ(keyRefusal.message, InvalidHmacFileMessage);
    }
    {
        SCOPED_TRACE("a stream without a writer (command line) still stops at once");
        for (const bool asKey : {false, true}) {
            HashRequest form;
            // With streams allowed, the preparation accepts the same pipes that it has just
            // refused.
            form.allowStreams = true;
            // Two places to wait in: either the input is the pipe, or the input is a regular file
            // and the key is the pipe.
            form.input = asKey ? text : target;
            form.selection = selectionOf({HashKind::SHA1});
            if (asKey) {
                form.hmac = true;
                form.keySource = KeySource::File;
                form.hmacText = key;
            }
            Preparation decision = prepareRun(form);
            ASSERT_TRUE(std::holds_alternative<PreparedRun>(decision));
            auto watcher = std::make_shared<StopWatcher>();
            HashWorker worker;
            ASSERT_TRUE(worker.start(std::move(std::get<PreparedRun>(decision).parameters), watcher)
                            .started());
            // Gives the run time to get as far as the pipe. No writer turns up, so it must still
            // be alive, and it is stop() that has to end the wait.
            std::this_thread::sleep_for(50ms);
            EXPECT_TRUE(worker.alive()) << "waiting for a writer";
            worker.stop();
            watcher->stopReturned();
            ASSERT_TRUE(worker.waitUntilEnded(Patience));
            EXPECT_EQ(watcher->late(), 0);
            // The start is announced before the run waits for the pipe, so it is there for both
            // variants.
            EXPECT_EQ(watcher->recorder().trace(), "start:1");
        }
    }
}

void inputFailsWhileTheComparisonIsLong()
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(4 * MiB));
    const std::string other = dir.file("long", patternBytes(64 * MiB, 4));
    std::atomic<int> comparisonReads{0};
    fault::Hooks hooks;
    hooks.read = [&](std::size_t side, int fd, std::uint8_t* buffer, std::size_t size,
                     std::uint64_t offset) -> long {
        if (side == 1) {
            ++comparisonReads;
            std::this_thread::sleep_for(2ms); // a slow disk: the whole file takes 130 ms or more
            return plainRead(fd, buffer, size, offset);
        }
        if (offset >= MiB) {
            // Holds the input's failure back until the comparison has made two reads, so that the
            // comparison is known to be under way. If it failed at once, the case could pass
            // without a second read to break off.
            waitFor([&] { return comparisonReads.load() >= 2; });
            errno = EIO;
            return -1;
        }
        return plainRead(fd, buffer, size, offset);
    };
    const HookScope scope(std::move(hooks));
    RunParameters p = fileRun(input, selectionOf({HashKind::MD5, HashKind::SHA512}));
    compareWithFile(p, other);
    const Recorder r = runToEnd(std::move(p));
    expectFailure(r, FileRole::Input, FailureKind::Read, input, "Input/output error");
    // At 2 ms a read, the 130 ms named above stand for some 65 reads. Fewer than 32 means that the
    // comparison was given up before its half.
    EXPECT_LT(comparisonReads.load(), 32) << "the comparison read ends with the input's";
}

void fileChangesWhileRead()
{
    const TempDir dir;
    struct Variant {
        const char* name;
        std::function<void(const std::string& path)> change;
        // The change is made just before the first read at this offset or beyond it.
        std::uint64_t atOffset;
    };
    // The change falls at different stages: after the read has passed the new end (cut at 2 MiB to
    // 1 MiB), before a single byte is read (cut to nothing at 0), and near the end, where the old
    // 4 MiB still read well and the file is merely one byte longer than it was.
    const Variant variants[] = {
        {"cut to 1 MiB", [](const std::string& path) { std::filesystem::resize_file(path, MiB); },
            2 * MiB},
        {"cut to nothing", [](const std::string& path) { std::filesystem::resize_file(path, 0); },
            0},
        {"grown by a byte",
            [](const std::string& path) { std::ofstream(path, std::ios::app) << 'x'; }, 3 * MiB},
        // The size stays; a byte the read has passed is another one now.
        {"a byte rewritten in place",
            [](const std::string& path) { test::rewriteByteInPlace(path, MiB); }, 2 * MiB},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        // Written anew for each variant, because the one before has cut, lengthened or altered it.
        const std::string input = dir.file("in", patternBytes(4 * MiB));
        std::atomic<bool> changed{false};
        fault::Hooks hooks;
        hooks.read = [&](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                         std::uint64_t offset) {
            // The exchange makes the change happen once, even if reads come from several threads.
            // It stands second, so the flag is not used up by reads before the offset.
            if (offset >= v.atOffset && !changed.exchange(true)) {
                v.change(input);
            }
            return plainRead(fd, buffer, size, offset);
        };
        const HookScope scope(std::move(hooks));
        const Recorder r = runToEnd(fileRun(
            input, selectionOf({HashKind::SHA1, HashKind::SizeHash32, HashKind::Ed2kHash})));
        EXPECT_EQ(r.trace(), "start:3 failed") << "no value is shown as the file's";
        expectFailure(r, FileRole::Input, FailureKind::Changed, input, "changed while it was read");
        EXPECT_EQ(describeFailure(*r.failure()), input + " changed while it was read");
    }
}

void ringAllocationFails()
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(6 * MiB));
    // The third allocation alone fails. Two have succeeded by then, so the run has to end cleanly
    // with part of its memory already in hand.
    std::atomic<int> allocations{0};
    const HookScope scope(fault::Hooks{{}, [&] { return ++allocations == 3; }, {}, {}});
    const Recorder r = runToEnd(fileRun(input, selectionOf({HashKind::MD5, HashKind::GOST})));
    EXPECT_EQ(r.trace(), "start:2 failed");
    expectFailure(r, FileRole::Input, FailureKind::OutOfMemory, input, "out of memory");
    EXPECT_EQ(describeFailure(*r.failure()), "Cannot hash " + input + ": out of memory");
}

// Files that fit in one block are read by the run's own thread, with no reader started and
// one buffer of their size; each fault still ends the run the way it does for a long file.
void oneBlockFilesReadWithoutAThreadKeepEveryCheck()
{
    const TempDir dir;
    const std::string content = patternBytes(std::size_t{64} * 1024);
    // Both under one block of the pass, and of sizes that are no multiple of anything.
    const std::string otherContent = patternBytes(PassOptions{}.blockSize * 3 / 4 + 13, 5);
    // One row is one fault. The install function puts it into an empty set of hooks and is given
    // the path of the input, which the rows that alter the file need.
    struct Variant {
        const char* name;
        std::size_t side; // the side the fault hits
        std::function<void(fault::Hooks&, const std::string& path)> install;
        FailureKind failure;
        const char* reason;
    };
    // Takes the failing side and returns a function of the form a row wants. The side is copied
    // into both inner lambdas, as the hook is called long after this one has returned.
    const auto failingRead = [](std::size_t failing) {
        return [failing](fault::Hooks& hooks, const std::string&) {
            hooks.read = [failing](std::size_t side, int fd, std::uint8_t* buffer, std::size_t size,
                             std::uint64_t offset) -> long {
                if (side == failing) {
                    errno = EIO;
                    return -1;
                }
                return plainRead(fd, buffer, size, offset);
            };
        };
    };
    // Wraps a change to the input so that it happens just before the input's first read. Reads of
    // the comparison file do not set it off.
    const auto changing = [](const std::function<void(const std::string&)>& change) {
        return [change](fault::Hooks& hooks, const std::string& path) {
            // Kept behind a shared pointer because a std::function must be able to copy what it
            // holds and an atomic cannot be copied. Copies of the hook then share one flag, so the
            // change is still made once.
            auto done = std::make_shared<std::atomic<bool>>(false);
            hooks.read = [change, path, done](std::size_t side, int fd, std::uint8_t* buffer,
                             std::size_t size, std::uint64_t offset) {
                if (side == 0 && !done->exchange(true)) {
                    change(path);
                }
                return plainRead(fd, buffer, size, offset);
            };
        };
    };
    const Variant variants[] = {
        {"the input's read fails", 0, failingRead(0), FailureKind::Read, "Input/output error"},
        {"the comparison's read fails", 1, failingRead(1), FailureKind::Read, "Input/output error"},
        {"grown by a byte", 0,
            changing([](const std::string& path) { std::ofstream(path, std::ios::app) << 'x'; }),
            FailureKind::Changed, "changed while it was read"},
        {"cut to nothing", 0,
            changing([](const std::string& path) { std::filesystem::resize_file(path, 0); }),
            FailureKind::Changed, "changed while it was read"},
        {"its buffer cannot be allocated", 0,
            [](fault::Hooks& hooks, const std::string&) {
                // Refuses each allocation that asks the hook, whichever side it is for. The
                // failure is expected under the input's name.
                hooks.failAllocation = [] { return true; };
            },
            FailureKind::OutOfMemory, "out of memory"},
        {"a consumer of the comparison throws", 1,
            [](fault::Hooks& hooks, const std::string&) {
                hooks.consume = [](std::size_t side, std::uint64_t) {
                    if (side == 1) {
                        throw std::runtime_error("thrown at block 0");
                    }
                };
            },
            FailureKind::Compute, "thrown at block 0"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        // Both files are written again for each row, since two of the rows alter the input.
        const std::string input = dir.file("in", content);
        const std::string other = dir.file("other", otherContent);
        fault::Hooks hooks;
        v.install(hooks, input);
        const HookScope scope(std::move(hooks));
        RunParameters p = fileRun(input, selectionOf({HashKind::MD5, HashKind::SHA1}));
        compareWithFile(p, other);
        const Recorder r = runToEnd(std::move(p));
        EXPECT_EQ(r.trace(), "start:2 failed") << "no value is shown as the file's";
        expectFailure(r, v.side == 0 ? FileRole::Input : FileRole::Comparison, v.failure,
            v.side == 0 ? input : other, v.reason);
    }
    {
        SCOPED_TRACE("no thread is asked for, so a system refusing them changes nothing");
        const std::string input = dir.file("in", content);
        const std::string other = dir.file("other", otherContent);
        std::atomic<int> asked{0};
        // The count is raised before it is compared, so the answer is true from the first request
        // on: a thread asked for would be both refused and counted. The count of 0 below shows
        // that none was.
        const HookScope scope(fault::Hooks{[&] { return ++asked > 0; }, {}, {}, {}});
        RunParameters p = fileRun(input, selectionOf({HashKind::MD5, HashKind::SHA1}));
        compareWithFile(p, other);
        const Recorder r = runToEnd(std::move(p));
        EXPECT_FALSE(r.failed()) << r.trace();
        EXPECT_EQ(asked.load(), 0);
        EXPECT_EQ(r.value(HashKind::MD5), sourceTextOf(HashKind::MD5, content));
        EXPECT_EQ(r.value(HashKind::SHA1), sourceTextOf(HashKind::SHA1, content));
    }
    {
        SCOPED_TRACE("a stop during the read");
        const std::string input = dir.file("in", content);
        HashWorker worker;
        auto watcher = std::make_shared<StopWatcher>();
        std::atomic<int> readsAfterStop{0};
        std::atomic<bool> stopped{false};
        // The read runs in the worker's own thread and may come before start() has returned
        // the run to this thread; the stop is the window's, which only comes after that.
        std::atomic<bool> startReturned{false};
        fault::Hooks hooks;
        hooks.read = [&](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                         std::uint64_t offset) {
            // The first read makes the stop itself and then still delivers its bytes, so the run
            // has to notice the stop afterwards. A read that comes later is counted.
            if (stopped.load()) {
                ++readsAfterStop;
            } else {
                while (!startReturned.load()) {
                    std::this_thread::yield();
                }
                // Called on the worker's own thread, so stop() must not wait for that thread to
                // end.
                worker.stop();
                watcher->stopReturned();
                stopped = true;
            }
            return plainRead(fd, buffer, size, offset);
        };
        const HookScope scope(std::move(hooks));
        const bool started =
            worker.start(fileRun(input, selectionOf({HashKind::MD5, HashKind::SHA256})), watcher)
                .started();
        // Set ahead of the assertion, as the read spins until it sees this flag and the worker
        // could not end before.
        startReturned = true;
        ASSERT_TRUE(started);
        ASSERT_TRUE(worker.waitUntilEnded(Patience));
        EXPECT_EQ(watcher->late(), 0);
        EXPECT_EQ(watcher->recorder().trace(), "start:2");
        EXPECT_EQ(readsAfterStop.load(), 0) << "not even the check for growth";
    }
}

void comparisonOpenFailureIsRefusedBeforeTheRun()
{
    const TempDir dir;
    HashRequest form;
    form.input = dir.file("in", "abc");
    form.compareMode = CompareMode::File;
    form.compareText = dir.file("other", "abc");
    // Leave room for exactly one more descriptor: the input opens, the comparison cannot
    // (root included, which no file permission would stop).
    std::vector<int> free;
    // Finds the two lowest free descriptor numbers. The system hands out the lowest free one, so
    // the input will get the first and the comparison would need the second.
    for (int fd = 0; free.size() < 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            free.push_back(fd);
        }
    }
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    // The limit is one above the highest number allowed. If 5 and 6 are the free ones, a limit of
    // 6 lets the input have 5 and refuses 6 to the comparison with EMFILE.
    tight.rlim_cur = static_cast<rlim_t>(free[1]);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Held in an optional so that it can be destroyed by hand before the descriptors are checked
    // at the end.
    std::optional<Preparation> decision;
    // The old limit is put back right after this call and before the first assertion, so neither a
    // failing check nor anything else in the process has to live with the tight one.
    decision.emplace(prepareRun(form));
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(std::holds_alternative<Refusal>(*decision));
    const Refusal& refusal = std::get<Refusal>(*decision);
    EXPECT_EQ(refusal.describe(), form.compareText + ": Too many open files");
    EXPECT_EQ(refusal.input, RequestInput::Comparison);
    EXPECT_FALSE(refusal.fixedMessage) << "no box message";
    EXPECT_EQ(refusal.inputBytes, 3U) << "the input was opened, and closed with the refusal";
    // Destroyed first, so that nothing the refusal might hold can count as an open descriptor in
    // the check below.
    decision.reset();
    // Both descriptors are free again.
    EXPECT_TRUE(::fcntl(free[0], F_GETFD) == -1 && errno == EBADF);
}

void uncomputableValuesAreNotCompared()
{
    const TempDir dir;
    const std::string emptyA = dir.file("empty-a", "");
    const std::string emptyB = dir.file("empty-b", "");
    // Takes in what the runs write to standard error, to keep it out of the test's output. The
    // text is fetched at the end and dropped.
    testing::internal::CaptureStderr();
    {
        RunParameters files = fileRun(emptyA, selectionOf({HashKind::Ed2kHash}));
        compareWithFile(files, emptyB);
        const Recorder r = runToEnd(std::move(files));
        // A minus marks what could not be computed: first the value, then its comparison. The run
        // still counts as finished and not as failed.
        EXPECT_EQ(r.trace(), "start:1 -Ed2k Hash -cmp:Ed2k Hash done:Ed2k Hash finished");
        // Both sides are empty and thus equal as strings, yet no verdict may come of it: two
        // missing values are not a match.
        EXPECT_EQ(r.values(HashKind::Ed2kHash), (std::vector<std::string>{"", ""}));
        EXPECT_FALSE(r.verdict(HashKind::Ed2kHash).has_value()) << "no verdict";

        // An expected value meets an uncomputed one: no comparison either, while SizeHash,
        // which reads the file, is compared.
        RunParameters typed =
            fileRun(emptyA, selectionOf({HashKind::Ed2kHash, HashKind::SizeHash32}));
        typed.compareRequested = true;
        typed.compareMode = CompareMode::HashValue;
        typed.compareAnsi = "";
        const Recorder t = runToEnd(std::move(typed));
        EXPECT_FALSE(t.verdict(HashKind::Ed2kHash).has_value());
        EXPECT_EQ(t.verdict(HashKind::SizeHash32), test::Differs);
    }
    // One side computable, the other not: still nothing to compare.
    RunParameters mixed = fileRun(dir.file("nine", "123456789"), selectionOf({HashKind::Ed2kHash}));
    // The input has a hash and the empty comparison file has none. The first of the two values
    // below is the input's, the second the comparison's.
    compareWithFile(mixed, emptyA);
    const Recorder m = runToEnd(std::move(mixed));
    EXPECT_EQ(m.values(HashKind::Ed2kHash),
        (std::vector<std::string>{"2ae523785d0caf4d2fb557c12016185c", ""}));
    EXPECT_EQ(m.trace(), "start:1 +Ed2k Hash -cmp:Ed2k Hash done:Ed2k Hash finished");
    EXPECT_FALSE(m.verdict(HashKind::Ed2kHash).has_value());
    testing::internal::GetCapturedStderr();
}

void concurrentFailuresKeepTheirOwnSystemText()
{
    const TempDir dir;
    const std::string first = dir.file("first", patternBytes(2 * MiB));
    const std::string second = dir.file("second", patternBytes(2 * MiB, 5));
    // Each file fails with its own error; the texts must not mix when both fail at once.
    const auto inodeOf = [](const std::string& path) {
        struct stat info { };
        ::stat(path.c_str(), &info);
        return info.st_ino;
    };
    const ino_t firstInode = inodeOf(first);
    fault::Hooks hooks;
    hooks.read = [firstInode](std::size_t, int fd, std::uint8_t*, std::size_t, std::uint64_t) {
        struct stat info { };
        ::fstat(fd, &info);
        // Set after fstat, which could change errno itself. Being local to the thread, errno keeps
        // the two numbers apart; the case is about the texts made from them.
        errno = info.st_ino == firstInode ? EIO : ENOSPC;
        return -1L;
    };
    const HookScope scope(std::move(hooks));
    const auto failRepeatedly = [](const std::string& path, const std::string& text) {
        // Forty runs on each side make it likely that failures of both files overlap in time. A
        // single pair could easily miss each other.
        for (int i = 0; i < 40; ++i) {
            const Recorder r = runToEnd(fileRun(path, selectionOf({HashKind::CRC32})));
            ASSERT_TRUE(r.failure());
            EXPECT_EQ(r.failure()->reason, text);
        }
    };
    // The hooks serve the runs of both threads, so the scope above has to last until this thread
    // has been joined.
    std::thread other(failRepeatedly, second, "No space left on device");
    failRepeatedly(first, "Input/output error");
    other.join();
}

void barInTheEd2kFileName()
{
    const TempDir dir;
    // The bar also separates the fields of an ED2K link, here the name, the size of 9 bytes and
    // the hash. Left as it is in the name, it would start a new field.
    const std::string path = dir.file("a|b.txt", "123456789");
    const Recorder r =
        runToEnd(fileRun(path, selectionOf({HashKind::Ed2kLink, HashKind::Ed2kHtmlLink})));
    // The ED2K example's hash; only the link text spells the bar %7C, the anchor text keeps it.
    EXPECT_EQ(
        r.value(HashKind::Ed2kLink), "ed2k://|file|a%7Cb.txt|9|2ae523785d0caf4d2fb557c12016185c|");
    EXPECT_EQ(r.value(HashKind::Ed2kHtmlLink),
        "<a href=\"ed2k://|file|a%7Cb.txt|9|2ae523785d0caf4d2fb557c12016185c|\">a|b.txt</a>");
}

void nothingArrivesAfterStop()
{
    const TempDir dir;
    const std::string content = patternBytes(std::size_t{256} * 1024);
    const std::string input = dir.file("in", content);
    const std::string copy = dir.file("copy", content);
    // A fixed seed gives the same pauses at each execution, though where in a run they end still
    // depends on the machine.
    std::mt19937 random(11);
    // One worker serves all the runs. The next start follows right after stop(), with no wait for
    // the run before to be over.
    HashWorker worker;
    std::vector<std::shared_ptr<StopWatcher>> watchers;
    for (int i = 0; i < 200; ++i) {
        auto watcher = std::make_shared<StopWatcher>();
        RunParameters p = fileRun(input, HashSelection::everything());
        p.selection.set(HashKind::MD2, false);
        compareWithFile(p, copy);
        const HashWorker::StartResult started = worker.start(std::move(p), watcher);
        ASSERT_TRUE(started.started()) << started.error;
        // Between 0 and 3 ms, so that the stops fall at different points of a run, from its very
        // beginning to well into the hashing or past it.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        worker.stop();
        watcher->stopReturned();
        EXPECT_EQ(worker.currentRunId(), 0U);
        watchers.push_back(std::move(watcher));
    }
    ASSERT_TRUE(worker.waitUntilEnded(Patience));
    // Checked once all runs are over and not in the loop, so an event that an old run delivers
    // while a later one is already going is counted too.
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        EXPECT_EQ(watchers[i]->late(), 0) << "run " << i;
        EXPECT_EQ(watchers[i]->recorder().endedRuns().size(), 1U) << "run " << i;
    }
}

void randomStartStopCyclesWithPriorityChanges()
{
    const TempDir dir;
    const std::string small = dir.file("small", patternBytes(std::size_t{64} * 1024));
    const std::string medium = dir.file("medium", patternBytes(MiB + 12345));
    HashSelection allButMd2 = HashSelection::everything();
    allButMd2.set(HashKind::MD2, false); // MD2 alone would take most of the time
    std::mt19937 random(2024);
    HashWorker worker;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<StopWatcher>>> runs;
    // Changes the priority and asks for the thread ids while runs start and end, so that both
    // calls meet threads coming and going. It is declared after the worker and so is destroyed
    // first: even when an assertion leaves the case early, it is stopped and joined while the
    // worker still exists.
    std::jthread priorities([&worker](const std::stop_token& stop) {
        // A generator of its own, because the other one is used by the main thread at the same
        // time and must not be shared without a lock.
        std::mt19937 choose(5);
        while (!stop.stop_requested()) {
            worker.setPriority(priorityAtIndex(std::uniform_int_distribution<int>(0, 4)(choose)));
            [[maybe_unused]] const auto ids = worker.runThreadIds();
            std::this_thread::sleep_for(200us);
        }
    });
    for (int i = 0; i < 300; ++i) {
        auto watcher = std::make_shared<StopWatcher>();
        // About one run in four takes the larger file, which is a little over 1 MiB and no round
        // size.
        const bool large = random() % 4 == 0;
        RunParameters p = fileRun(large ? medium : small,
            random() % 2 == 0 ? allButMd2
                              : selectionOf({HashKind::SHA1, HashKind::GOST, HashKind::Ed2kLink}));
        if (random() % 3 == 0) {
            // With the small input this compares a file with itself. The refusal of equal paths
            // belongs to prepareRun, which is not used here, so such a run starts.
            compareWithFile(p, small);
        }
        p.priority = priorityAtIndex(std::uniform_int_distribution<int>(0, 4)(random));
        const HashWorker::StartResult started = worker.start(std::move(p), watcher);
        ASSERT_TRUE(started.started()) << started.error;
        runs.emplace_back(started.runId, watcher);
        switch (random() % 3) {
        // For these runs the watcher is not told of a stop, so they cannot count anything as late;
        // the checks on their ids at the end still apply.
        case 0: break; // the next start stops it
        case 1:
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
            worker.stop();
            watcher->stopReturned();
            break;
        default: ASSERT_TRUE(worker.waitUntilEnded(Patience)); break;
        }
    }
    // The priority thread is ended first, so the wait below is for the worker alone.
    priorities.request_stop();
    priorities.join();
    ASSERT_TRUE(worker.waitUntilEnded(Patience));
    for (const auto& [runId, watcher] : runs) {
        EXPECT_EQ(watcher->late(), 0) << "run " << runId;
        // Exactly one end for each run, under its own id, whether it was stopped, overtaken by the
        // next start or left to finish.
        EXPECT_EQ(watcher->recorder().endedRuns(), std::vector<std::uint64_t>{runId});
        // Events must not reach the observer of another run, which could happen where one run is
        // still ending as the next begins.
        for (const RunEvent& e : watcher->recorder().events()) {
            EXPECT_EQ(e.runId, runId);
        }
    }
}

// The name becomes part of the test's name, for which GoogleTest accepts letters, digits and
// underscores, and it has to be unique. The body takes nothing and returns nothing, so that it
// fits the packaged task.
struct RobustnessCase {
    const char* name;
    void (*body)();
};

// A case is executed because it has a row here; writing the function alone is not enough.
const RobustnessCase Cases[] = {
    {"ObserverThrowsAtEventK", observerThrowsAtEventK},
    {"ConsumerThrowsAtBlockK", consumerThrowsAtBlockK},
    {"StopAtBlockKWithTheRingFull", stopAtBlockKWithTheRingFull},
    {"StopFromInsideAConsumer", stopFromInsideAConsumer},
    {"ThreadCreationFails", threadCreationFails},
    {"ReadFailsAtBlockK", readFailsAtBlockK},
    {"FifoSwappedInAfterTheRequest", fifoSwappedInAfterTheRequest},
    {"InputFailsWhileTheComparisonIsLong", inputFailsWhileTheComparisonIsLong},
    {"FileChangesWhileRead", fileChangesWhileRead},
    {"RingAllocationFails", ringAllocationFails},
    {"OneBlockFilesReadWithoutAThreadKeepEveryCheck",
        oneBlockFilesReadWithoutAThreadKeepEveryCheck},
    {"ComparisonOpenFailureIsRefusedBeforeTheRun", comparisonOpenFailureIsRefusedBeforeTheRun},
    {"UncomputableValuesAreNotCompared", uncomputableValuesAreNotCompared},
    {"ConcurrentFailuresKeepTheirOwnSystemText", concurrentFailuresKeepTheirOwnSystemText},
    {"BarInTheEd2kFileName", barInTheEd2kFileName},
    {"NothingArrivesAfterStop", nothingArrivesAfterStop},
    {"RandomStartStopCyclesWithPriorityChanges", randomStartStopCyclesWithPriorityChanges},
};

// Adds nothing of its own: it is there to carry the table row to the test as its parameter.
class Robustness : public testing::TestWithParam<RobustnessCase> { };

TEST_P(Robustness, EndsWithAnOutcomeAndLeavesNoDescriptorOpen)
{
    const int before = openDescriptors();
    // A thread cannot be joined with a time limit, but a future can be waited for with one. The
    // future of a packaged task also does not block when it is destroyed, unlike that of
    // std::async.
    std::packaged_task<void()> task(GetParam().body);
    std::future<void> done = task.get_future();
    std::thread body(std::move(task));
    if (done.wait_for(Watchdog) != std::future_status::ready) {
        ADD_FAILURE() << GetParam().name << " did not end within the watchdog's time";
        // _Exit does not flush the standard streams, so the failure message could be lost without
        // this.
        std::fflush(stdout);
        std::_Exit(1); // a hung thread cannot be joined; end the program with the failure
    }
    body.join();
    // Counted after the join, when the locals of the case, with their files, workers and hooks,
    // are gone. What is still open now was left behind by the case.
    EXPECT_EQ(openDescriptors(), before);
}

// Names each instance after its row, so that one case can be picked with a filter, for example the
// one ending in RingAllocationFails, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Faults, Robustness, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<RobustnessCase>& param) { return param.param.name; });

} // namespace
} // namespace talvex
