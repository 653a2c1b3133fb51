// The edges of a pass's end: a file cut or grown just after its last byte was read, a stop that
// comes after a failure, and a stop that comes after the last block but before the consumers
// are finished. Each is a moment where one more check stands between the reads and a value
// that belongs to no version of the file, or a failure that nobody hears of. And the end a stop
// makes in the middle of a block: there, not once the block is hashed to its end.
#include "run/fault_support.h"
#include "run/run_support.h"

#include "engine/pass/block_pass.h"
#include "engine/pass/fault_hooks.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include <unistd.h>

namespace talvex {
namespace {

using namespace std::chrono_literals;
using test::fileRun;
using test::HookScope;
using test::opened;
using test::patternBytes;
using test::plainRead;
using test::Recorder;
using test::runToEnd;
using test::selectionOf;
using test::TempDir;

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;
constexpr auto Patience = 30s;

bool waitFor(const std::atomic<bool>& flag)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Counts what it is fed and whether it was finished.
struct Tally {
    std::atomic<std::uint64_t> bytes{0};
    std::atomic<int> finished{0};
    FunctionConsumer consumer{1.0, [this](const std::uint8_t*, std::size_t size) { bytes += size; },
        [this] { ++finished; }};
};

TEST(PassEdges, AFileChangedRightAfterItsLastByteIsNoValue)
{
    const TempDir dir;
    struct Case {
        const char* name;
        std::size_t size; // one block (read by the run's thread) or several (by a reader)
        std::function<void(const std::string& path, std::size_t size)> change;
    };
    const auto cutTo = [](std::size_t (*length)(std::size_t)) {
        return [length](const std::string& path, std::size_t size) {
            std::filesystem::resize_file(path, length(size));
        };
    };
    const auto byOne = [](std::size_t size) { return size - 1; };
    const auto toNothing = [](std::size_t) { return std::size_t{0}; };
    const auto grow = [](const std::string& path, std::size_t) {
        std::ofstream(path, std::ios::app | std::ios::binary) << 'x';
    };
    const auto rewriteFirstByte = [](const std::string& path, std::size_t) {
        test::rewriteByteInPlace(path, 0);
    };
    // As an editor that keeps the file's modification time would: its status-change time shows.
    const auto rewriteKeepingTime = [](const std::string& path, std::size_t) {
        test::rewriteByteInPlace(path, 0, true);
    };
    const Case cases[] = {
        {"one block, cut by a byte", 64 * KiB, cutTo(byOne)},
        {"one block, cut to nothing", 64 * KiB, cutTo(toNothing)},
        {"one block, grown by a byte", 64 * KiB, grow},
        {"several blocks, cut by a byte", 3072 * KiB + 5, cutTo(byOne)},
        {"several blocks, cut to nothing", 3072 * KiB + 5, cutTo(toNothing)},
        {"several blocks, grown by a byte", 3072 * KiB + 5, grow},
        // The same size, but not the bytes that were read.
        {"one block, a byte rewritten", 64 * KiB, rewriteFirstByte},
        {"several blocks, a byte rewritten", 3072 * KiB + 5, rewriteFirstByte},
        {"one block, rewritten with its time put back", 64 * KiB, rewriteKeepingTime},
        {"several blocks, rewritten with its time put back", 3072 * KiB + 5, rewriteKeepingTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = dir.file("in", patternBytes(c.size, 1));
        std::atomic<bool> changed{false};
        fault::Hooks hooks;
        // The read that reaches the end gives every byte the file had; then the file changes,
        // before the pass looks at it again.
        hooks.read = [&](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                         std::uint64_t offset) {
            const long n = plainRead(fd, buffer, size, offset);
            if (n > 0 && offset + static_cast<std::uint64_t>(n) == c.size &&
                !changed.exchange(true)) {
                c.change(input, c.size);
            }
            return n;
        };
        const HookScope scope(std::move(hooks));
        const Recorder r = runToEnd(fileRun(input, selectionOf({HashKind::SHA1, HashKind::CRC32})));
        EXPECT_TRUE(changed.load());
        EXPECT_EQ(r.trace(), "start:2 failed") << "no value is shown as the file's";
        const std::optional<event::Failed> failure = r.failure();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->file, FileRole::Input);
        EXPECT_EQ(failure->failure, FailureKind::Changed);
        EXPECT_EQ(failure->path, input);
        EXPECT_EQ(failure->reason, "changed while it was read");
    }
}

TEST(PassEdges, AStopAfterAFailureKeepsTheFailure)
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(MiB, 2));
    std::atomic<bool> readFailed{false};
    std::stop_source stop;
    fault::Hooks hooks;
    hooks.read = [&](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                     std::uint64_t offset) -> long {
        if (offset >= 256 * KiB) {
            readFailed = true;
            errno = EIO;
            return -1;
        }
        return plainRead(fd, buffer, size, offset);
    };
    const HookScope scope(std::move(hooks));
    PassOptions options;
    options.blockSize = 64 * KiB; // several blocks, so a reader thread of its own reads them
    // The reader (or a compute thread) ends once the failure is recorded; the stop comes
    // then, before the pass has returned.
    std::atomic<int> stopsAfterTheFailure{0};
    options.threadHook = [&](long, bool started) {
        if (!started && readFailed.load()) {
            ++stopsAfterTheFailure;
            stop.request_stop();
        }
    };
    Tally tally;
    const std::optional<OpenedFile> file = opened(input);
    ASSERT_TRUE(file.has_value());
    const PassResult result = runFilePass(*file, {&tally.consumer}, stop.get_token(), options);
    EXPECT_GT(stopsAfterTheFailure.load(), 0);
    EXPECT_EQ(result.outcome, PassOutcome::ReadFailed);
    EXPECT_EQ(result.error, "Input/output error");
    EXPECT_EQ(tally.finished.load(), 0);
}

TEST(PassEdges, AStopAfterTheLastBlockIsAStop)
{
    const TempDir dir;
    const std::size_t size = MiB;
    const std::string input = dir.file("in", patternBytes(size, 3));
    std::stop_source stop;
    // A stop is under way in another thread but has not reached the pass yet: the stop flag
    // is set while an earlier callback of the same stop still runs. The pass reads to the end
    // meanwhile, and must still see the stop before it finishes its consumers.
    std::optional<std::stop_callback<std::function<void()>>> slowCallback;
    std::atomic<bool> inSlowCallback{false};
    std::atomic<bool> release{false};
    std::jthread stopper;
    fault::Hooks hooks;
    hooks.consume = [&](std::size_t, std::uint64_t block) {
        if (block == 0 && !stopper.joinable()) {
            // Registered after the pass's own callback, so run before it.
            slowCallback.emplace(stop.get_token(), std::function<void()>([&] {
                inSlowCallback = true;
                waitFor(release);
            }));
            stopper = std::jthread([&] { stop.request_stop(); });
            waitFor(inSlowCallback);
        }
    };
    const HookScope scope(std::move(hooks));
    PassOptions options;
    options.blockSize = 64 * KiB;
    Tally tally;
    const std::optional<OpenedFile> file = opened(input);
    ASSERT_TRUE(file.has_value());
    const PassResult result = runFilePass(*file, {&tally.consumer}, stop.get_token(), options);
    release = true;
    stopper.join();
    slowCallback.reset();
    ASSERT_TRUE(inSlowCallback.load());
    EXPECT_TRUE(stop.stop_requested());
    EXPECT_EQ(result.outcome, PassOutcome::Stopped);
    EXPECT_EQ(tally.finished.load(), 0) << "no value is made of a stopped pass";
    // This standard library runs the callbacks of a stop in the reverse order of their
    // registration, so the pass did read to the end before it saw the stop.
    EXPECT_EQ(tally.bytes.load(), size) << "the stop came after the last block";
}

// A slow consumer is fed a block in slices so that a stop reaches it within about a millisecond
// of work: the stop that comes during one slice ends the feeding there, not after the rest of
// the block. The consumer holds its first slice until the stop has been requested.
TEST(PassEdges, AStopEndsTheBlockBeingFed)
{
    const std::string data = patternBytes(MiB, 4); // four blocks of the default size
    std::stop_source stop;
    std::atomic<bool> inFirstSlice{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<int> calls{0};
    std::atomic<std::uint64_t> bytes{0};
    // A thousand times SHA-1's cost: slices of the smallest size, many to a block.
    FunctionConsumer slow{1000.0,
        [&](const std::uint8_t*, std::size_t size) {
            bytes += size;
            if (++calls == 1) {
                inFirstSlice = true;
                waitFor(stopRequested);
            }
        },
        nullptr};
    PassResult result;
    std::jthread pass([&] { result = runMemoryPass(data, {&slow}, stop.get_token()); });
    ASSERT_TRUE(waitFor(inFirstSlice));
    stop.request_stop(); // runs the pass's stop callback before it returns
    stopRequested = true;
    pass.join();
    EXPECT_EQ(result.outcome, PassOutcome::Stopped);
    EXPECT_EQ(calls.load(), 1) << "no slice is fed after the stop";
    EXPECT_LT(bytes.load(), PassOptions{}.blockSize);
}

} // namespace
} // namespace talvex
