// A pass spread over several threads must give exactly what one thread gives, however the
// file is cut into blocks and however many threads share the work.
#include "run/run_support.h"

#include "engine/algorithms/gost.h"
#include "engine/algorithms/library_digests.h"
#include "engine/pass/block_pass.h"

#include <cryptopp/filters.h>
#include <cryptopp/sha.h>

#include <random>

namespace talvex {
namespace {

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
