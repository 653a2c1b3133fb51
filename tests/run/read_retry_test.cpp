// Reads that fail with EINTR or EAGAIN: a few of them in a row are tried again and cost nothing,
// but a read that never stops failing that way ends the run with a read failure, and a stop
// reaches it while it is being retried. The reads are replaced through the run's fault hooks,
// so the cases hold for root as for anyone.
#include "run/fault_support.h"
#include "run/run_support.h"

#include "engine/pass/fault_hooks.h"
#include "engine/sources/source_table.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include <unistd.h>

namespace talvex {
namespace {

using namespace std::chrono_literals;
using test::compareWithFile;
using test::fileRun;
using test::HookScope;
using test::patternBytes;
using test::plainRead;
using test::Recorder;
using test::runToEnd;
using test::selectionOf;
using test::TempDir;

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;
constexpr auto Patience = 30s;
// A hook that has been called this often is looking at a read retried without bound; it fails
// with EIO instead, so that such a run ends (with the wrong reason) instead of hanging the test.
constexpr long RunawayCalls = 200000;

TEST(ReadRetries, AReadFailingForeverEndsWithAReadFailure)
{
    const TempDir dir;
    struct Case {
        const char* name;
        int error;
        std::size_t size; // one block (read by the run's thread) or several (by a reader)
        std::size_t side; // the side whose reads fail
    };
    const Case cases[] = {
        {"EINTR, one block", EINTR, 64 * KiB, 0},
        {"EAGAIN, one block", EAGAIN, 64 * KiB, 0},
        {"EINTR, several blocks", EINTR, 3 * MiB, 0},
        {"EAGAIN, several blocks", EAGAIN, 3 * MiB, 0},
        {"EINTR, the comparison file", EINTR, 3 * MiB, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = dir.file("in", patternBytes(c.size, 1));
        const std::string other = dir.file("other", patternBytes(c.size, 2));
        std::atomic<long> calls{0};
        fault::Hooks hooks;
        hooks.read = [&](std::size_t side, int fd, std::uint8_t* buffer, std::size_t size,
                         std::uint64_t offset) -> long {
            if (side != c.side) {
                return plainRead(fd, buffer, size, offset);
            }
            errno = ++calls < RunawayCalls ? c.error : EIO;
            return -1;
        };
        const HookScope scope(std::move(hooks));
        RunParameters p = fileRun(input, selectionOf({HashKind::MD5, HashKind::CRC32}));
        compareWithFile(p, other);
        const Recorder r = runToEnd(std::move(p));
        EXPECT_EQ(r.trace(), "start:2 failed") << "no value is shown";
        const std::optional<event::Failed> failure = r.failure();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->file, c.side == 0 ? FileRole::Input : FileRole::Comparison);
        EXPECT_EQ(failure->failure, FailureKind::Read);
        EXPECT_EQ(failure->path, c.side == 0 ? input : other);
        EXPECT_EQ(failure->reason, std::strerror(c.error));
        EXPECT_LT(calls.load(), RunawayCalls) << "the retries are bounded";
    }
}

TEST(ReadRetries, ReadsThatSucceedAfterRetriesGiveTheFileValues)
{
    const TempDir dir;
    for (const std::size_t fileSize : {64 * KiB, 3 * MiB}) {
        SCOPED_TRACE(fileSize);
        const std::string content = patternBytes(fileSize, 3);
        const std::string input = dir.file("in", content);
        // Each read fails this often before it succeeds: past the retries made at once, into
        // those made after a pause, and again after every read that gave bytes.
        constexpr int Failures = 40;
        std::atomic<int> failuresLeft{Failures};
        fault::Hooks hooks;
        hooks.read = [&](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                         std::uint64_t offset) -> long {
            if (failuresLeft.fetch_sub(1) > 0) {
                errno = failuresLeft.load() % 2 == 0 ? EINTR : EAGAIN;
                return -1;
            }
            failuresLeft = Failures;
            return plainRead(fd, buffer, size, offset);
        };
        const HookScope scope(std::move(hooks));
        const Recorder r = runToEnd(fileRun(input, selectionOf({HashKind::MD5, HashKind::SHA1})));
        EXPECT_FALSE(r.failed()) << r.trace();
        // Crypto++ over the same bytes in one piece, without the file pass.
        EXPECT_EQ(r.value(HashKind::MD5), sourceTextOf(HashKind::MD5, content));
        EXPECT_EQ(r.value(HashKind::SHA1), sourceTextOf(HashKind::SHA1, content));
    }
}

TEST(ReadRetries, AStopReachesAReadBeingRetried)
{
    const TempDir dir;
    const std::string input = dir.file("in", patternBytes(3 * MiB, 4));
    std::atomic<long> calls{0};
    std::atomic<long> callsAfterStop{0};
    std::atomic<bool> stopped{false};
    fault::Hooks hooks;
    hooks.read = [&](std::size_t, int, std::uint8_t*, std::size_t, std::uint64_t) -> long {
        ++calls;
        if (stopped.load()) {
            ++callsAfterStop;
        }
        errno = calls.load() < RunawayCalls ? EINTR : EIO;
        return -1;
    };
    const HookScope scope(std::move(hooks));
    auto recorder = std::make_shared<Recorder>();
    HashWorker worker;
    ASSERT_TRUE(worker.start(fileRun(input, selectionOf({HashKind::SHA256})), recorder).started());
    // Well into the retries that wait between them, long before they give up.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (calls.load() < 40 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_GE(calls.load(), 40);
    worker.stop();
    stopped = true;
    ASSERT_TRUE(worker.waitUntilEnded(Patience));
    EXPECT_LE(callsAfterStop.load(), 1) << "at most the one under way when stop() returned";
    EXPECT_EQ(recorder->trace(), "start:1");
}

} // namespace
} // namespace talvex
