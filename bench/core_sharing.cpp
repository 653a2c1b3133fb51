// How much slower one digest runs on a core of the affinity mask while every other core of the
// mask computes, against the same digest with those cores idle. The other cores compute either
// the same digest or a mix of the others (every type but MD2 and the measured one, shared out
// over them, each core taking its share block by block as a pass thread does). A dependent
// chain of multiplications, which waits on each result and keeps few of the core's units busy,
// is the reference: it follows the clock and little else. So a digest that slows down beside
// the others while the chain does not is sharing something with them that the system does not
// show, as on a virtual machine whose cores are hardware threads of physical cores the host
// also gives to others. That slowdown lowers every efficiency figure taken on all the cores of
// such a machine, since a set's slowest type is measured alone.
//
// Processor time of the measured thread, so other programs' turns on its core do not count;
// the three cases take turns, medians of ROUNDS. The fastest and slowest of the measurements
// with the other cores idle are printed too: the same work on the same core with nothing beside
// it, so their spread is what the machine itself adds from one run to the next. On a host
// whose load comes and goes, run it more than once: a series can fall in a quiet stretch.
//
// Usage: core_sharing [MiB [ROUNDS]]  (default 128 MiB per measurement, 5); run it under the
// same `taskset -c` as the efficiency benchmark. Exit status 1 when the mask has one core or a
// thread cannot be kept on its core.
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/sources/source_table.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>
#include <time.h>

namespace {

using talvex::HashKind;

// The size the file pass hands to every consumer.
const std::size_t BlockSize = talvex::PassOptions{}.blockSize;

// The measured results go here, so that the work cannot be dropped as unused.
volatile std::size_t sink = 0;

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool pinTo(int core)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
}

// Work of one kind, in blocks; `keepGoing` is asked between blocks. Returns something derived
// from the result, for `sink`.
using Kernel =
    std::function<std::size_t(std::size_t blocks, const std::function<bool()>& keepGoing)>;

Kernel digestKernel(HashKind kind)
{
    return [kind](std::size_t blocks, const std::function<bool()>& keepGoing) {
        // Each thread hashes a buffer of its own, as each consumer reads a block of its own
        // core's cache in the pass.
        std::vector<std::uint8_t> data(BlockSize);
        std::uint32_t state = 0x9E3779B9;
        for (std::uint8_t& b : data) {
            state = state * 1664525U + 1013904223U;
            b = static_cast<std::uint8_t>(state >> 24);
        }
        talvex::SourceContext context;
        context.path = "core_sharing.bin";
        const std::unique_ptr<talvex::RowSource> source = talvex::makeSource(kind, context);
        for (std::size_t i = 0; i < blocks && keepGoing(); ++i) {
            source->consume(data.data(), data.size());
        }
        source->finish();
        return source->value(kind).text.size();
    };
}

// About as many multiplications per block as a digest of average speed takes cycles.
Kernel multiplyKernel()
{
    return [](std::size_t blocks, const std::function<bool()>& keepGoing) {
        std::uint64_t x = 12345;
        for (std::size_t i = 0; i < blocks && keepGoing(); ++i) {
            for (std::size_t j = 0; j < BlockSize; ++j) {
                x = x * 6364136223846793005ULL + 1;
            }
        }
        return static_cast<std::size_t>(x & 1);
    };
}

// The load of the mixed case on one core: its share of the types, each fed a block in turn,
// until told to stop. The digests run in libraries the compiler cannot see into, so the work
// is not dropped though no value is read.
void mixedLoad(const std::vector<HashKind>& kinds, const std::atomic<bool>& stop)
{
    std::vector<std::uint8_t> data(BlockSize, 0x5A);
    talvex::SourceContext context;
    context.path = "core_sharing.bin";
    std::vector<std::unique_ptr<talvex::RowSource>> sources;
    sources.reserve(kinds.size());
    for (const HashKind kind : kinds) {
        sources.push_back(talvex::makeSource(kind, context));
    }
    while (!stop.load(std::memory_order_relaxed)) {
        for (const std::unique_ptr<talvex::RowSource>& source : sources) {
            source->consume(data.data(), data.size());
        }
    }
}

// Every type a pass of all but MD2 computes once (types whose source serves another row count
// once), less `measured`.
std::vector<HashKind> mixOf(std::optional<HashKind> measured)
{
    std::vector<HashKind> kinds;
    for (std::size_t i = 0; i < talvex::HashKindCount; ++i) {
        const HashKind kind = talvex::HashCatalogue::kindAt(i);
        if (kind != HashKind::MD2 && talvex::HashCatalogue::sourceGroupOf(kind) == kind &&
            kind != measured) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

} // namespace

int main(int argc, char** argv)
{
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 128;
    const long rounds = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 5;
    if (mib <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: %s [MiB [ROUNDS]]\n", argv[0]);
        return 2;
    }
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        std::perror("sched_getaffinity");
        return 1;
    }
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &allowed)) {
            cores.push_back(c);
        }
    }
    if (cores.size() < 2) {
        std::fprintf(stderr, "core_sharing needs at least two cores in the affinity mask\n");
        return 1;
    }
    const std::size_t blocks =
        std::max<std::size_t>(1, (static_cast<std::size_t>(mib) << 20) / BlockSize);

    struct Case {
        const char* name = nullptr;
        std::optional<HashKind> kind; // none: the multiplications
    };
    const Case cases[] = {
        {"GOST R 34.11-94", HashKind::GOST},
        {"Whirlpool", HashKind::Whirlpool},
        {"SHA-512", HashKind::SHA512},
        {"SHA-256", HashKind::SHA256},
        {"MD5", HashKind::MD5},
        {"dependent multiplications", std::nullopt},
    };

    std::printf("%zu cores in the affinity mask, measured on core %d; %ld MiB a measurement, "
                "median of %ld\n",
        cores.size(), cores.front(), mib, rounds);
    std::printf("%-26s %8s %8s %6s %8s %6s %15s\n", "kernel", "alone s", "same s", "ratio",
        "mixed s", "ratio", "alone min-max s");
    if (!pinTo(cores.front())) {
        std::perror("pthread_setaffinity_np");
        return 1;
    }
    enum Beside : std::uint8_t { Idle, Same, Mixed };
    for (const Case& c : cases) {
        const Kernel kernel = c.kind ? digestKernel(*c.kind) : multiplyKernel();
        // The mixed load's types, shared out over the other cores in turn; with more cores than
        // types, the types go round again so that every core has work.
        const std::vector<HashKind> mix = mixOf(c.kind);
        std::vector<std::vector<HashKind>> shares(cores.size() - 1);
        for (std::size_t i = 0; i < std::max(mix.size(), shares.size()); ++i) {
            shares[i % shares.size()].push_back(mix[i % mix.size()]);
        }
        std::vector<double> times[3];
        for (long round = 0; round < rounds; ++round) {
            for (const Beside beside : {Idle, Same, Mixed}) {
                std::atomic<bool> stop = false;
                std::atomic<std::size_t> running = 0;
                std::atomic<bool> unpinned = false;
                std::vector<std::jthread> load;
                if (beside != Idle) {
                    for (std::size_t i = 1; i < cores.size(); ++i) {
                        load.emplace_back([&, i] {
                            if (!pinTo(cores[i])) {
                                unpinned = true;
                                ++running;
                                return;
                            }
                            ++running;
                            if (beside == Mixed) {
                                mixedLoad(shares[i - 1], stop);
                                return;
                            }
                            // Restarted until told to stop, so the load outlasts the measurement.
                            while (!stop.load(std::memory_order_relaxed)) {
                                kernel(
                                    blocks, [&] { return !stop.load(std::memory_order_relaxed); });
                            }
                        });
                    }
                    while (running.load() + 1 < cores.size()) {
                        std::this_thread::yield();
                    }
                    if (unpinned) {
                        stop = true;
                        std::fprintf(stderr, "cannot keep a load thread on its core\n");
                        return 1;
                    }
                }
                const double start = threadSeconds();
                sink = sink + kernel(blocks, [] { return true; });
                times[beside].push_back(threadSeconds() - start);
                stop = true;
            }
        }
        const double alone = median(times[Idle]);
        const auto [fastest, slowest] = std::minmax_element(times[Idle].begin(), times[Idle].end());
        std::printf("%-26s %8.3f %8.3f %5.2fx %8.3f %5.2fx %7.3f-%.3f\n", c.name, alone,
            median(times[Same]), median(times[Same]) / alone, median(times[Mixed]),
            median(times[Mixed]) / alone, *fastest, *slowest);
        std::fflush(stdout);
    }
    std::printf("(ratio: processor time with the %zu other cores busy with the same kernel, or "
                "with a mix of the other digests, over that with them idle; the multiplications "
                "follow the clock alone)\n",
        cores.size() - 1);
    return 0;
}
