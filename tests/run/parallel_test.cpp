// A pass spread over several threads must give exactly what one thread gives, however the
// file is cut into blocks and however many threads share the work.
#include "run/run_support.h"

#include "engine/algorithms/gost.h"
#include "engine/algorithms/library_digests.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/pass_times.h"
#include "engine/pass/thread_budget.h"

#include <cryptopp/filters.h>
#include <cryptopp/sha.h>

#include <array>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace talvex {
namespace {

using test::OnOneCore;
using test::Recorder;
using test::TempDir;

// A digest and a stream fed by a pass, read back as text.
struct Probe {
    CryptoPP::SHA1 sha1;
    CryptoPP::HashFilter sha1Filter{sha1, nullptr, false};
    std::string sha1Text;
    GostHashStream gost;
    std::uint64_t bytes = 0;
    FunctionConsumer sha1Consumer{1.0,
        [this](const std::uint8_t* d, std::size_t n) { sha1Filter.Put(d, n); },
        [this] {
            sha1Filter.MessageEnd();
            sha1Text = takeDigestText(HashKind::SHA1, sha1Filter);
        }};
    FunctionConsumer gostConsumer{7.0,
        [this](const std::uint8_t* d, std::size_t n) { gost.update(d, n); },
        [this] { gost.final(); }};
    FunctionConsumer counter{
        0.1, [this](const std::uint8_t*, std::size_t n) { bytes += n; }, nullptr};
    std::vector<BlockConsumer*> consumers{&sha1Consumer, &gostConsumer, &counter};
};

TEST(ParallelPass, SameResultsAsOneThreadForRandomSizesAndCuts)
{
    const TempDir dir;
    std::mt19937_64 random(20261230);
    const std::stop_token stop;
    for (int round = 0; round < 24; ++round) {
        std::size_t size = std::uniform_int_distribution<std::size_t>(0, 3 << 20)(random);
        PassOptions options;
        options.blockSize = std::uniform_int_distribution<std::size_t>(1, 1 << 18)(random);
        if (round % 4 == 0) {
            size -= size % options.blockSize; // an exact multiple of the block size
        }
        options.blocksInFlight = std::uniform_int_distribution<std::size_t>(2, 8)(random);
        options.computeThreads = std::uniform_int_distribution<unsigned>(1, 8)(random);
        std::string data(size, '\0');
        for (char& c : data) {
            c = static_cast<char>(random());
        }
        const std::string path = dir.file(testing::PrintToString(round), data);

        Probe reference;
        ASSERT_EQ(runMemoryPass(data, reference.consumers, stop).outcome, PassOutcome::Completed);
        Probe parallel;
        const PassResult result =
            runFilePass(*test::opened(path), parallel.consumers, stop, options);
        SCOPED_TRACE(testing::Message() << "size " << size << ", block " << options.blockSize
                                        << ", threads " << options.computeThreads);
        ASSERT_EQ(result.outcome, PassOutcome::Completed);
        EXPECT_EQ(result.bytesRead, size);
        EXPECT_EQ(parallel.bytes, size);
        EXPECT_EQ(parallel.sha1Text, reference.sha1Text);
        EXPECT_EQ(parallel.gost.text(), reference.gost.text());
    }
}

TEST(OneCorePass, UsableCoresFollowTheAffinityMask)
{
    cpu_set_t mask;
    ASSERT_EQ(::sched_getaffinity(0, sizeof(mask), &mask), 0);
    EXPECT_EQ(usableCores(), static_cast<unsigned>(CPU_COUNT(&mask)));
    const OnOneCore one;
    ASSERT_TRUE(one.pinned());
    EXPECT_EQ(usableCores(), 1U);
    EXPECT_LE(freeCores(), 1U);
}

// Read and computed by one thread, block after block, both inputs of a comparison in turn:
// the values are those of a pass in memory, however the files are cut into blocks.
TEST(OneCorePass, SameResultsAsInMemoryForBothInputs)
{
    const TempDir dir;
    std::mt19937_64 random(20261231);
    const OnOneCore one;
    ASSERT_TRUE(one.pinned());
    const std::stop_token stop;
    for (int round = 0; round < 12; ++round) {
        PassOptions options;
        options.blockSize = std::uniform_int_distribution<std::size_t>(1, 1 << 17)(random);
        std::array<std::string, 2> data;
        for (std::string& bytes : data) {
            bytes.resize(std::uniform_int_distribution<std::size_t>(0, 1 << 20)(random));
            for (char& c : bytes) {
                c = static_cast<char>(random());
            }
        }
        if (round % 3 == 0) {
            data[0].resize(options.blockSize * 5); // an exact multiple of the block size
        }
        const std::string first = dir.file(std::to_string(round) + ".a", data[0]);
        const std::string second = dir.file(std::to_string(round) + ".b", data[1]);
        const std::optional<OpenedFile> files[] = {test::opened(first), test::opened(second)};
        std::array<Probe, 2> expected;
        std::array<Probe, 2> fed;
        std::vector<PassInput> inputs;
        for (std::size_t i = 0; i < 2; ++i) {
            ASSERT_EQ(runMemoryPass(data[i], expected[i].consumers, stop).outcome,
                PassOutcome::Completed);
            inputs.push_back({&*files[i], {}, fed[i].consumers});
        }
        const std::vector<PassResult> results = runPass(inputs, stop, options);
        SCOPED_TRACE(testing::Message() << "sizes " << data[0].size() << ", " << data[1].size()
                                        << ", block " << options.blockSize);
        for (std::size_t i = 0; i < 2; ++i) {
            ASSERT_EQ(results[i].outcome, PassOutcome::Completed);
            EXPECT_EQ(results[i].bytesRead, data[i].size());
            EXPECT_EQ(fed[i].bytes, data[i].size());
            EXPECT_EQ(fed[i].sha1Text, expected[i].sha1Text);
            EXPECT_EQ(fed[i].gost.text(), expected[i].gost.text());
        }
    }
}

TEST(OneCorePass, StopAndFailureEndTheSingleThread)
{
    const TempDir dir;
    const std::string path = dir.file("f", std::string(std::size_t{3} << 20, 'a'));
    const OnOneCore one;
    ASSERT_TRUE(one.pinned());
    PassOptions options;
    options.blockSize = std::size_t{1} << 16;
    std::stop_source stopped;
    stopped.request_stop();
    Probe probe;
    EXPECT_EQ(
        runFilePass(*test::opened(path), probe.consumers, stopped.get_token(), options).outcome,
        PassOutcome::Stopped);
    EXPECT_TRUE(probe.sha1Text.empty());

    // A stop from inside the read, after some blocks were fed.
    std::stop_source during;
    std::uint64_t seen = 0;
    bool elsewhere = false; // fed by a thread other than the one that runs the pass
    const std::thread::id self = std::this_thread::get_id();
    FunctionConsumer stopper{1.0,
        [&](const std::uint8_t*, std::size_t n) {
            elsewhere = elsewhere || std::this_thread::get_id() != self;
            seen += n;
            if (seen >= (std::size_t{1} << 20)) {
                during.request_stop();
            }
        },
        nullptr};
    const PassResult result =
        runFilePass(*test::opened(path), {&stopper}, during.get_token(), options);
    EXPECT_EQ(result.outcome, PassOutcome::Stopped);
    EXPECT_LT(seen, std::uint64_t{3} << 20);
    EXPECT_FALSE(elsewhere);

    // A consumer that throws fails the pass with the library's text.
    FunctionConsumer thrower{1.0,
        [](const std::uint8_t*, std::size_t) { throw std::runtime_error("digest broke"); },
        nullptr};
    const PassResult failed = runFilePass(*test::opened(path), {&thrower}, {}, options);
    EXPECT_EQ(failed.outcome, PassOutcome::ComputeFailed);
    EXPECT_EQ(failed.error, "digest broke");
}

TEST(ThreadBudget, ExpectedPassTimeUnderLoad)
{
    struct Case {
        double work;
        double longest;
        unsigned threads;
        unsigned cores;
        unsigned free;
        double expected;
    };
    // Work 8, longest 2 on 8 cores: 4 threads reach the longest consumer's time when free; on
    // a machine whose other programs take 6 cores, each of ours gets 8 / (6 + n) of a core.
    const Case cases[] = {
        {8, 2, 4, 8, 8, 2.0},
        {8, 2, 2, 8, 8, 4.0},
        {8, 2, 1, 8, 8, 8.0},
        {8, 2, 2, 8, 2, 4.0},
        {8, 2, 4, 8, 2, 2.0 * 10 / 8},
        {8, 2, 8, 8, 2, 2.0 * 14 / 8},
        {8, 2, 1, 8, 0, 8.0 * 9 / 8},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(
            expectedPassTime(c.work, c.longest, c.threads, c.cores, c.free), c.expected)
            << c.threads << " threads, " << c.free << " of " << c.cores << " free";
    }
}

TEST(ThreadBudget, OtherProgramsTakeOnlyWhatTheCoresOutsideTheMaskCannotHold)
{
    struct Case {
        unsigned others;
        unsigned cores;
        unsigned online;
        unsigned taken;
    };
    const Case cases[] = {
        {0, 8, 8, 0},
        {3, 8, 8, 3}, // the whole machine: every runnable thread is on one of our cores
        {20, 8, 8, 8},
        {8, 2, 15, 0}, // a build on the 13 other cores leaves our two alone
        {13, 2, 15, 0},
        {14, 2, 15, 1},
        {40, 2, 15, 2},
        {5, 1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coresTakenByOthers(c.others, c.cores, c.online), c.taken)
            << c.others << " others, " << c.cores << " of " << c.online << " cores";
    }
}

// The thread that asks for the budget is runnable itself, so /proc/stat always counts it: the
// other programs' threads are the rest. The texts are laid out as proc(5) describes the file.
TEST(ThreadBudget, TheAskingThreadIsNoOtherProgram)
{
    const auto procStat = [](const std::string& running, const std::string& intr) {
        return "cpu  2255 34 2290 22625563 6290 127 456 0 0 0\n"
               "cpu0 1132 34 1441 11311718 3675 127 438 0 0 0\n"
               "cpu1 1123 0 849 11313845 2614 0 18 0 0 0\n"
               "intr 114930548 113199788 3 0 5 263 0 4" +
            intr +
            "\n"
            "ctxt 1990473\n"
            "btime 1062191376\n"
            "processes 2915\n" +
            running +
            "procs_blocked 0\n"
            "softirq 229245889 94 60001584 13619 5175704 2471304 28 51212741 59130143 0\n";
    };
    std::string manyInterrupts;
    for (int i = 0; i < 4000; ++i) {
        manyInterrupts += " 0";
    }
    struct Case {
        const char* name;
        std::string text;
        unsigned others;
    };
    const Case cases[] = {
        {"only the asking thread", procStat("procs_running 1\n", ""), 0},
        {"four more", procStat("procs_running 5\n", ""), 4},
        {"after an interrupt line of many kilobytes", procStat("procs_running 3\n", manyInterrupts),
            2},
        {"a count of none", procStat("procs_running 0\n", ""), 0},
        {"no count at all", procStat("", ""), 0},
        {"no line end after the count", "procs_running 7", 6},
        {"an empty text", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(othersRunning(c.text), c.others) << c.name;
    }
}

TEST(ParallelPass, StoppedPassFinishesNothing)
{
    const TempDir dir;
    const std::string path = dir.file("f", std::string(1 << 20, 'a'));
    std::stop_source stopped;
    stopped.request_stop();
    Probe probe;
    EXPECT_EQ(runFilePass(*test::opened(path), probe.consumers, stopped.get_token()).outcome,
        PassOutcome::Stopped);
    EXPECT_TRUE(probe.sha1Text.empty());
}

// The benchmarks read where a pass's time went per consumer; the pass serves the costliest
// first, so its own order is not the order the consumers were given in.
TEST(ParallelPass, TimesComeBackInTheOrderTheConsumersWereGiven)
{
    const TempDir dir;
    const std::string path = dir.file("f", std::string(std::size_t{4} << 20, 'a'));
    for (const unsigned threads : {1U, 3U}) {
        Probe probe;
        PassTimes times;
        PassOptions options;
        options.computeThreads = threads;
        options.meter = &times;
        ASSERT_EQ(
            runFilePass(*test::opened(path), probe.consumers, std::stop_token{}, options).outcome,
            PassOutcome::Completed);
        ASSERT_EQ(times.consumerWall.size(), probe.consumers.size());
        ASSERT_EQ(times.consumerCpu.size(), probe.consumers.size());
        // GOST over 4 MiB takes tens of milliseconds of processor time, SHA-1 a few, adding up
        // the sizes next to nothing. Processor time, as wall time also counts the turns other
        // programs take on the core, which can make any consumer look slowest.
        EXPECT_GT(times.consumerCpu[1], 20 * times.consumerCpu[2]) << threads << " threads";
        EXPECT_GT(times.consumerCpu[1], times.consumerCpu[0]) << threads << " threads";
        // Each consumer's wall time holds its own processor time (a millisecond allowed for
        // the two clocks' granularity).
        for (std::size_t i = 0; i < probe.consumers.size(); ++i) {
            EXPECT_GE(times.consumerWall[i] + 1e-3, times.consumerCpu[i]) << i;
        }
        // The pass may start fewer threads than asked for where the work cannot use them.
        EXPECT_GE(times.computeThreads, 1U);
        EXPECT_LE(times.computeThreads, threads);
    }
}

// The meter on its own, driven as a pass drives it. Sleeps give lower bounds only: a sleep
// never ends early, however busy the machine.
TEST(PassTimes, EachBlockCountsForItsConsumerAndOverlappingWaitsForEachThread)
{
    using namespace std::chrono_literals;
    PassTimes times;
    times.passStarts(3, 2);
    ASSERT_EQ(times.consumerWall.size(), 3U);
    ASSERT_EQ(times.consumerCpu.size(), 3U);
    EXPECT_EQ(times.computeThreads, 2U);
    times.blockStarts(1);
    std::this_thread::sleep_for(10ms);
    times.blockEnds(1);
    EXPECT_GE(times.consumerWall[1], 0.010);
    EXPECT_EQ(times.consumerWall[0], 0);
    EXPECT_EQ(times.consumerWall[2], 0);
    EXPECT_EQ(times.consumerCpu[0], 0);
    // One thread waits 40 ms, a second one 20 ms of them: 60 ms idle in all.
    times.waitStarts();
    std::this_thread::sleep_for(20ms);
    times.waitStarts();
    std::this_thread::sleep_for(20ms);
    times.waitEnds();
    times.waitEnds();
    EXPECT_GE(times.computeIdle, 0.060);
    // The next pass starts from nothing.
    times.passStarts(1, 1);
    EXPECT_EQ(times.consumerWall, std::vector<double>{0});
    EXPECT_EQ(times.computeIdle, 0);
    EXPECT_EQ(times.computeThreads, 1U);
}

TEST(ParallelRun, WholeRunMatchesASingleThreadedRun)
{
    const TempDir dir;
    std::mt19937_64 random(7);
    for (int round = 0; round < 4; ++round) {
        const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 2 << 20)(random);
        std::string data(size, '\0');
        for (char& c : data) {
            c = static_cast<char>(random());
        }
        const std::string input = dir.file("in", data);
        data[size / 2] = static_cast<char>(data[size / 2] ^ 1);
        const std::string other = dir.file("other", data);
        const auto runWith = [&](unsigned threads) {
            RunParameters p = test::fileRun(input, HashSelection::everything());
            test::compareWithFile(p, other);
            p.computeThreads = threads;
            return test::runToEnd(std::move(p));
        };
        const Recorder single = runWith(1);
        const Recorder parallel = runWith(std::uniform_int_distribution<unsigned>(2, 12)(random));
        EXPECT_EQ(parallel.trace(), single.trace());
        for (const HashInfo& row : HashCatalogue::all()) {
            EXPECT_EQ(parallel.values(row.kind), single.values(row.kind)) << row.displayName;
        }
    }
}

} // namespace
} // namespace talvex
