// BLAKE3 over a file taken apart by the pass: its blocks hashed on several threads at once and
// joined in order must give what b3sum gives for the same file, at the sizes where a block, the
// last block or the tree's levels change, in every form; the pass must really spread the blocks
// over threads; and the file's checks, the stop and the failures stay what the pass does for
// any input.
#include "fault_support.h"
#include "run/run_support.h"

#include "engine/algorithms/blake3.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/pass_times.h"
#include "engine/sources/blake3_source.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace talvex {
namespace {

using test::HookScope;
using test::TempDir;

constexpr std::size_t Block = std::size_t{256} << 10; // the pass's block

// b3sum's value of a file, or nothing when b3sum is not installed.
std::optional<std::string> b3sumOf(const std::string& path)
{
    const std::string command = "b3sum --no-names '" + path + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::array<char, 128> line{};
    const bool got = std::fgets(line.data(), line.size(), pipe) != nullptr;
    if (::pclose(pipe) != 0 || !got) {
        return std::nullopt;
    }
    return std::string(line.data(), 64);
}

// The input of BLAKE3's published test vectors: byte i is i mod 251.
std::string vectorInput(std::size_t size)
{
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        s[i] = static_cast<char>(i % 251);
    }
    return s;
}

struct Hashed {
    PassResult result;
    std::string text;
    std::uint64_t blocksTakenApart = 0;
};

Hashed hashFile(const std::string& path, Blake3Form form, unsigned threads)
{
    Blake3Source source(form);
    PassOptions options;
    options.computeThreads = threads;
    Hashed hashed;
    hashed.result = runFilePass(*test::opened(path), {&source}, std::stop_token{}, options);
    hashed.blocksTakenApart = source.blocksTakenApart();
    if (hashed.result.outcome == PassOutcome::Completed) {
        hashed.text = source.value(HashKind::BLAKE3).text;
    }
    return hashed;
}

constexpr std::array<Blake3Form, 3> Forms{Blake3Form::Plain, Blake3Form::Avx2, Blake3Form::Avx512};

// Sizes around one block (never taken apart), two blocks, a last block of one byte, the size at
// which joining the eighth block merges three levels of the stack (2 MiB) and one byte past it,
// and a file of many blocks whose last block is short.
TEST(Blake3Split, EveryFormGivesB3sumsValueAcrossBlockAndTreeBoundaries)
{
    const TempDir dir;
    const std::size_t sizes[] = {Block - 1, Block, Block + 1, 2 * Block, 3 * Block + 1, 8 * Block,
        8 * Block + 1, 7 * Block + 1000, (std::size_t{9} << 20) + 12345};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string path = dir.file("data.bin", test::patternBytes(size, 7));
        const std::optional<std::string> expected = b3sumOf(path);
        if (!expected) {
            GTEST_SKIP() << "b3sum is not installed";
        }
        for (const Blake3Form form : Forms) {
            if (!blake3FormRuns(form)) {
                continue;
            }
            SCOPED_TRACE(static_cast<int>(form));
            for (const unsigned threads : {1U, 3U}) {
                const Hashed hashed = hashFile(path, form, threads);
                ASSERT_EQ(hashed.result.outcome, PassOutcome::Completed) << hashed.result.error;
                EXPECT_EQ(hashed.result.bytesRead, size);
                EXPECT_EQ(hashed.text, *expected) << threads << " threads";
                // A file of one block is hashed whole; a longer one block by block.
                const std::uint64_t blocks = size <= Block ? 0 : (size + Block - 1) / Block;
                EXPECT_EQ(hashed.blocksTakenApart, blocks);
            }
        }
    }
}

// The published vector of 1 MiB and one byte (five blocks, the last one byte), from a file and
// from memory.
TEST(Blake3Split, PublishedVectorOfAMebibyteAndOneByte)
{
    const std::string input = vectorInput(1048577);
    const std::string expected = "2f053cd7472cf0cd2f9adaf45c1180255b91b9a865404a63671a0ee5f792ed33";
    const TempDir dir;
    const std::string path = dir.file("vector.bin", input);
    for (const Blake3Form form : Forms) {
        if (!blake3FormRuns(form)) {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(form));
        const Hashed hashed = hashFile(path, form, 4);
        ASSERT_EQ(hashed.result.outcome, PassOutcome::Completed) << hashed.result.error;
        EXPECT_EQ(hashed.text, expected);
        EXPECT_EQ(hashed.blocksTakenApart, 5U);

        Blake3Source source(form);
        PassOptions options;
        options.computeThreads = 4;
        ASSERT_EQ(runMemoryPass(input, {&source}, std::stop_token{}, options).outcome,
            PassOutcome::Completed);
        EXPECT_EQ(source.value(HashKind::BLAKE3).text, expected);
        EXPECT_EQ(source.blocksTakenApart(), 5U);
    }
}

// The threads finish their blocks in any order: blocks taken last to first, the last one
// first, or shuffled, give the value of the blocks joined in their order (b3sum's of the same
// 1 MiB and one byte).
TEST(Blake3Split, BlocksTakenInAnyOrderAreJoinedInTheirOrder)
{
    const std::string input = vectorInput(1048577);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.data());
    const std::vector<std::vector<std::uint64_t>> orders = {
        {3, 2, 1, 0, 4}, {4, 0, 1, 2, 3}, {2, 0, 4, 3, 1}, {1, 3, 0, 2, 4}};
    for (const std::vector<std::uint64_t>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        Blake3Source source(fastestBlake3Form());
        SplitBlocks* split = source.splitBlocks();
        ASSERT_NE(split, nullptr);
        ASSERT_TRUE(split->canSplit(input.size(), Block));
        split->startSplit(input.size(), Block);
        for (const std::uint64_t index : order) {
            const std::size_t offset = index * Block;
            split->take(index, bytes + offset, std::min(Block, input.size() - offset));
        }
        source.finish();
        EXPECT_EQ(source.value(HashKind::BLAKE3).text,
            "2f053cd7472cf0cd2f9adaf45c1180255b91b9a865404a63671a0ee5f792ed33");
    }
}

// Beside another type BLAKE3 is fed in order, as every consumer, from the reader's ring; so is
// it in a metered pass, whose meter follows one thread per consumer. Both give the same values.
TEST(Blake3Split, BesideAnotherTypeOrMeteredTheSourceIsFedInOrder)
{
    const std::string input = vectorInput(1048577);
    const std::string expected = "2f053cd7472cf0cd2f9adaf45c1180255b91b9a865404a63671a0ee5f792ed33";
    for (const bool metered : {false, true}) {
        SCOPED_TRACE(metered);
        Blake3Source source;
        std::uint64_t counted = 0;
        FunctionConsumer counter{
            0.1, [&](const std::uint8_t*, std::size_t n) { counted += n; }, nullptr};
        std::vector<BlockConsumer*> consumers{&source};
        if (!metered) {
            consumers.push_back(&counter);
        }
        PassTimes times;
        PassOptions options;
        options.computeThreads = 2;
        options.meter = metered ? &times : nullptr;
        ASSERT_EQ(runMemoryPass(input, consumers, std::stop_token{}, options).outcome,
            PassOutcome::Completed);
        EXPECT_EQ(source.value(HashKind::BLAKE3).text, expected);
        EXPECT_EQ(source.blocksTakenApart(), 0U);
        EXPECT_EQ(counted, metered ? 0U : input.size());
    }
}

// A consumer that takes blocks apart and whose first block waits, up to a limit long enough
// for any machine, until a second thread is inside another of its blocks.
class Rendezvous final : public BlockConsumer, public SplitBlocks {
public:
    void consume(const std::uint8_t*, std::size_t) override { }
    void finish() override { }
    [[nodiscard]] double costPerByte() const override { return 1.0; }
    [[nodiscard]] SplitBlocks* splitBlocks() override { return this; }
    [[nodiscard]] bool canSplit(std::uint64_t size, std::size_t blockSize) const override
    {
        return size > blockSize;
    }
    void startSplit(std::uint64_t, std::size_t) override { }
    void take(std::uint64_t, const std::uint8_t*, std::size_t) override
    {
        std::unique_lock lock(m_mutex);
        ++taken;
        if (met) {
            return;
        }
        if (m_first == std::thread::id{}) {
            m_first = std::this_thread::get_id();
        }
        met = std::this_thread::get_id() != m_first;
        m_arrived.notify_all();
        m_arrived.wait_for(lock, std::chrono::seconds(20), [this] { return met; });
    }

    bool met = false;
    std::uint64_t taken = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::thread::id m_first;
};

// Two threads in one consumer's blocks at once, each reading its own blocks.
TEST(Blake3Split, TwoThreadsAreInsideOneConsumersBlocksAtOnce)
{
    const TempDir dir;
    const std::string path = dir.file("data.bin", test::patternBytes(std::size_t{8} << 20, 2));
    Rendezvous rendezvous;
    PassOptions options;
    options.computeThreads = 3;
    const PassResult result =
        runFilePass(*test::opened(path), {&rendezvous}, std::stop_token{}, options);
    ASSERT_EQ(result.outcome, PassOutcome::Completed) << result.error;
    EXPECT_TRUE(rendezvous.met) << "no two threads took blocks at the same time";
    EXPECT_EQ(rendezvous.taken, 32U);
    EXPECT_EQ(result.bytesRead, std::size_t{8} << 20);
}

// Two threads inside the hashing of two blocks at the same time: the first to arrive waits
// for a second (long enough for any machine, so only a pass that never runs two fails).
TEST(Blake3Split, TwoThreadsHashBlocksOfOneFileAtOnce)
{
    const TempDir dir;
    const std::string data = test::patternBytes(std::size_t{32} << 20, 3);
    const std::string path = dir.file("large.bin", data);
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::thread::id> inside;
    bool met = false;
    fault::Hooks hooks;
    hooks.consume = [&](std::size_t, std::uint64_t) {
        std::unique_lock lock(mutex);
        if (met) {
            return;
        }
        inside.push_back(std::this_thread::get_id());
        const auto twoThreads = [&] {
            return std::any_of(inside.begin(), inside.end(),
                [&](std::thread::id id) { return id != inside.front(); });
        };
        met = twoThreads();
        arrived.notify_all();
        arrived.wait_for(lock, std::chrono::seconds(20), [&] { return met; });
    };
    const HookScope scope(hooks);
    Blake3Source source;
    PassOptions options;
    options.computeThreads = 2;
    // The progress is told one count at a time, each larger than the one before.
    std::vector<std::uint64_t> told;
    options.progress = [&](std::size_t input, std::uint64_t done) {
        EXPECT_EQ(input, 0U);
        told.push_back(done);
    };
    const PassResult result =
        runFilePass(*test::opened(path), {&source}, std::stop_token{}, options);
    ASSERT_EQ(result.outcome, PassOutcome::Completed) << result.error;
    EXPECT_TRUE(met) << "no two threads hashed blocks at the same time";
    EXPECT_EQ(source.blocksTakenApart(), 128U);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end());
    EXPECT_EQ(told.back(), data.size());
    if (const std::optional<std::string> expected = b3sumOf(path)) {
        EXPECT_EQ(source.value(HashKind::BLAKE3).text, *expected);
    }
}

// A run of BLAKE3 alone over a file and its comparison file: both taken apart, the values
// b3sum's, and a copy that differs in its last block's last byte differs.
TEST(Blake3Split, ARunComparesTwoFilesTakenApart)
{
    const TempDir dir;
    std::string content = test::patternBytes((std::size_t{6} << 20) + 777, 11);
    const std::string a = dir.file("a.bin", content);
    content.back() = static_cast<char>(~content.back());
    const std::string b = dir.file("b.bin", content);
    const std::optional<std::string> valueA = b3sumOf(a);
    const std::optional<std::string> valueB = b3sumOf(b);
    if (!valueA || !valueB) {
        GTEST_SKIP() << "b3sum is not installed";
    }
    RunParameters p = test::fileRun(a, test::selectionOf({HashKind::BLAKE3}));
    test::compareWithFile(p, b);
    const test::Recorder r = test::runToEnd(std::move(p));
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.values(HashKind::BLAKE3), (std::vector<std::string>{*valueA, *valueB}));
    EXPECT_EQ(r.verdict(HashKind::BLAKE3), test::Differs);
}

// A byte written in place while the blocks are hashed, a file cut short, a read that gives
// less than a whole block though the file kept its size, a failing read, a stop, a throwing
// consumer and memory that runs out: each ends the pass as it ends any pass, and no value is
// given.
TEST(Blake3Split, ChangesFailuresAndTheStopEndThePassAsForAnyInput)
{
    const TempDir dir;
    const std::size_t size = std::size_t{16} << 20;
    enum class Fault { WriteInPlace, Truncate, ShortRead, ReadError, Stop, Throw, NoMemory };
    struct Case {
        Fault fault;
        PassOutcome outcome;
    };
    const Case cases[] = {{Fault::WriteInPlace, PassOutcome::Changed},
        {Fault::Truncate, PassOutcome::Changed}, {Fault::ShortRead, PassOutcome::Changed},
        {Fault::ReadError, PassOutcome::ReadFailed}, {Fault::Stop, PassOutcome::Stopped},
        {Fault::Throw, PassOutcome::ComputeFailed}, {Fault::NoMemory, PassOutcome::OutOfMemory}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        const std::string path = dir.file("data.bin", test::patternBytes(size, 5));
        std::optional<OpenedFile> file = test::opened(path);
        ASSERT_TRUE(file);
        std::stop_source stop;
        std::once_flag once;
        fault::Hooks hooks;
        hooks.consume = [&](std::size_t, std::uint64_t block) {
            if (block != 5) {
                return;
            }
            switch (c.fault) {
            case Fault::WriteInPlace:
                std::call_once(once, [&] { test::rewriteByteInPlace(path, 3); });
                break;
            case Fault::Truncate:
                std::call_once(once, [&] { std::filesystem::resize_file(path, size - Block); });
                break;
            case Fault::Stop: stop.request_stop(); break;
            case Fault::Throw: throw std::runtime_error("block refused");
            case Fault::ShortRead:
            case Fault::ReadError:
            case Fault::NoMemory: break;
            }
        };
        hooks.read = [&](std::size_t, int fd, std::uint8_t* buffer, std::size_t n,
                         std::uint64_t offset) -> long {
            if (c.fault == Fault::ReadError && offset == 9 * Block) {
                errno = EIO;
                return -1;
            }
            if (c.fault == Fault::ShortRead && offset >= 9 * Block && offset < 10 * Block) {
                // The block's first half, then the end of the file.
                return offset == 9 * Block ? test::plainRead(fd, buffer, n / 2, offset) : 0;
            }
            return test::plainRead(fd, buffer, n, offset);
        };
        // The block a thread reads into cannot be had.
        hooks.failAllocation = [&] { return c.fault == Fault::NoMemory; };
        const HookScope scope(hooks);
        Blake3Source source;
        PassOptions options;
        options.computeThreads = 3;
        const PassResult result = runFilePass(*file, {&source}, stop.get_token(), options);
        EXPECT_EQ(result.outcome, c.outcome) << result.error;
        EXPECT_EQ(source.blocksTakenApart() > 0, c.fault != Fault::NoMemory);
        EXPECT_EQ(source.value(HashKind::BLAKE3).text, "");
        if (c.fault == Fault::Throw) {
            EXPECT_EQ(result.error, "block refused");
        }
    }
}

} // namespace
} // namespace talvex
