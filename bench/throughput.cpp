// Single-threaded throughput of each of the 28 types over a buffer in memory, in catalogue order.
// Usage: throughput [MiB]  (default 64). Each type is fed in the pass's block size through the
// row source the run takes from the source table (library digests behind a HashFilter, our own
// algorithms as streams, the ED2K rows from one ED2K source, the link rows building their
// text), so the bench times the run's own path. The best of 3 runs counts.
//
// The reference is SHA-1 measured in the same run, through the same source path: a memcpy
// would measure memory bandwidth, which says little about the CPU work the others do, whereas a
// ratio to SHA-1 cancels the machine's clock and the filter's overhead. The ns/B column is what
// the cost table of the run's thread balancing is made from.
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/sources/source_table.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using talvex::HashKind;
using Bytes = std::span<const std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr int Repetitions = 3;
constexpr HashKind ReferenceKind = HashKind::SHA1;

// The size the file pass hands to every consumer, so per-call overhead weighs as it does there.
const std::size_t UpdateSize = talvex::PassOptions{}.blockSize;

// One full computation of a type's row text, as the run would make it. The buffer is far
// below the 4 GiB an ed2k link can describe; main() checks that.
std::string rowText(HashKind kind, Bytes data)
{
    talvex::SourceContext context;
    context.path = "throughput.bin";
    context.knownSize = data.size();
    const std::unique_ptr<talvex::RowSource> source = talvex::makeSource(kind, context);
    for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
        source->consume(data.data() + done, std::min(UpdateSize, data.size() - done));
    }
    source->finish();
    return source->value(kind).text;
}

// Fastest of the repetitions, in seconds. The texts' lengths are summed into `sink` so that no
// computation can be dropped as unused.
double bestSeconds(HashKind kind, Bytes data, std::size_t& sink)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < Repetitions; ++i) {
        const auto start = Clock::now();
        const std::string text = rowText(kind, data);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        sink += text.size();
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    // Line by line even into a file or pipe, so a long run shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 64;
    if (mib <= 0 || mib >= 4096) {
        std::fprintf(stderr, "usage: %s [MiB]  (1 to 4095, default 64)\n", argv[0]);
        return 2;
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(mib) << 20);
    // xorshift64: incompressible-looking bytes without the cost of a real random source.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (std::uint8_t& byte : buffer) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<std::uint8_t>(state >> 56);
    }
    const Bytes data(buffer);
    const double megabytes = static_cast<double>(data.size()) / 1e6;

    std::size_t sink = 0;
    const double referenceSeconds = bestSeconds(ReferenceKind, data, sink);
    const double referenceSpeed = megabytes / referenceSeconds;

    std::printf("buffer %ld MiB, updates of %zu bytes, best of %d, one thread; MB = 10^6 bytes\n",
        mib, UpdateSize, Repetitions);
    std::printf("ratio: speed relative to SHA-1 in this run (%.1f MB/s)\n", referenceSpeed);
    for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
        const double seconds = bestSeconds(row.kind, data, sink);
        const double speed = megabytes / seconds;
        const double nsPerByte = seconds * 1e9 / static_cast<double>(data.size());
        // SizeHash-32 never reads its bytes: its ratio runs into the thousands.
        const double ratio = speed / referenceSpeed;
        std::printf("%-15.*s %12.1f MB/s %7.2f ns/B   x%.*f of SHA-1\n",
            static_cast<int>(row.displayName.size()), row.displayName.data(), speed, nsPerByte,
            ratio < 100 ? 3 : 0, ratio);
    }
    // Printed so the texts count as used; also a quick sign that no type came out empty.
    std::printf("(%zu text characters)\n", sink);
    return 0;
}
