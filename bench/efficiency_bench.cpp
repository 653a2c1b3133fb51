// How close a multi-type run comes to the CPU bound. Every type is first timed alone over the
// file (a run with that one type); the bound of a set is the slowest of its types alone, or
// the sum of them alone divided by the usable cores if that is longer. With a comparison file
// the sum is doubled (both files are hashed); the slowest type alone stays a bound, as each file
// is fed by its own thread. Efficiency is the bound divided by the measured time: 1.0 is as
// fast as the machine allows, the target is 0.9.
//
// Each set is timed three ways: alone, with a comparison file, and both again while busy
// child processes (started here, at normal priority) load half of the cores, which leaves the
// other half usable.
// Every time is the best of REPEAT runs, which keeps out most of what other programs do.
// Usage: efficiency_bench [MiB [DIR [REPEAT]]]  (default 32 MiB in /tmp, 3). The files are
// removed at the end.
#include "bench/busy_load.h"
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/opened_file.h"
#include "engine/pass/thread_budget.h"
#include "engine/run/execute_run.h"
#include "engine/run/run_events.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using talvex::HashKind;
using talvex::HashSelection;

class CountingObserver final : public talvex::RunObserver {
public:
    void runEvent(talvex::RunEvent event) override
    {
        if (std::holds_alternative<talvex::event::AppendValue>(event.body)) {
            ++m_values;
        } else if (const auto* failed = std::get_if<talvex::event::Failed>(&event.body)) {
            m_failed = true;
            std::fprintf(stderr, "run failed: %s\n", talvex::describeFailure(*failed).c_str());
        }
    }
    void workerEnded(std::uint64_t /*runId*/) override { }
    int m_values = 0;
    bool m_failed = false;
};

// Seconds of one run of `selection`, best of `repetitions`.
double timeRun(const std::string& input, const std::string* comparison,
    const HashSelection& selection, int repetitions)
{
    double best = 1e30;
    for (int i = 0; i < repetitions; ++i) {
        talvex::RunParameters p;
        p.selection = selection;
        p.inputAnsi = input;
        p.inputFile = talvex::OpenedFile::open(input, nullptr);
        if (comparison != nullptr) {
            p.compareRequested = true;
            p.compareMode = talvex::CompareMode::File;
            p.compareAnsi = *comparison;
            p.compareFile = talvex::OpenedFile::open(*comparison, nullptr);
        }
        CountingObserver observer;
        const auto start = Clock::now();
        talvex::executeRun(std::move(p), observer, std::stop_token{});
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (observer.m_failed) {
            std::exit(1);
        }
        best = std::min(best, seconds);
    }
    return best;
}

bool writeFile(const std::string& path, std::uint64_t size, std::uint64_t seed)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::vector<std::uint8_t> piece(std::size_t{1} << 20);
    std::uint64_t state = seed;
    bool ok = true;
    for (std::uint64_t written = 0; ok && written < size; written += piece.size()) {
        for (std::uint8_t& byte : piece) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            byte = static_cast<std::uint8_t>(state >> 56);
        }
        ok = std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    }
    return std::fclose(file) == 0 && ok;
}

struct Set {
    const char* name = nullptr;
    HashSelection selection;
};

HashSelection without(HashSelection s, std::initializer_list<HashKind> kinds)
{
    for (const HashKind k : kinds) {
        s.set(k, false);
    }
    return s;
}

HashSelection of(std::initializer_list<HashKind> kinds)
{
    HashSelection s;
    for (const HashKind k : kinds) {
        s.set(k);
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 32;
    const std::string dir = argc > 2 ? argv[2] : "/tmp";
    const int repeat = argc > 3 ? static_cast<int>(std::strtol(argv[3], nullptr, 10)) : 3;
    if (mib <= 0 || mib >= 4096 || repeat <= 0) {
        std::fprintf(stderr,
            "usage: %s [MiB [DIR [REPEAT]]]  (MiB 1 to 4095, default 32 in /tmp, 3 repeats)\n",
            argv[0]);
        return 2;
    }
    talvex::bench::cleanUpOnSignal();
    const std::string input = dir + "/talvex_efficiency_" + std::to_string(::getpid()) + ".a";
    const std::string other = dir + "/talvex_efficiency_" + std::to_string(::getpid()) + ".b";
    talvex::bench::addScratchFile(input);
    talvex::bench::addScratchFile(other);
    const std::uint64_t size = static_cast<std::uint64_t>(mib) << 20;
    if (!writeFile(input, size, 0x2545F4914F6CDD1DULL) ||
        !writeFile(other, size, 0x9E3779B97F4A7C15ULL)) {
        std::fprintf(stderr, "cannot write the files in %s\n", dir.c_str());
        talvex::bench::removeScratchFiles();
        return 1;
    }
    const unsigned cores = talvex::usableCores();
    std::printf("file %ld MiB in %s, usable cores %u\n", mib, dir.c_str(), cores);

    // Each type alone; the three ED2K rows share one computation, so they count once in a set.
    std::vector<double> alone(talvex::HashKindCount);
    for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
        alone[static_cast<std::size_t>(row.kind)] = timeRun(input, nullptr, of({row.kind}), repeat);
        std::printf("  alone %-16s %8.3f s\n", std::string(row.displayName).c_str(),
            alone[static_cast<std::size_t>(row.kind)]);
    }

    const HashSelection all = HashSelection::everything();
    const Set sets[] = {
        {"all 28", all},
        {"all but MD2", without(all, {HashKind::MD2})},
        {"library 16 (no MD2)",
            of({HashKind::MD4, HashKind::MD5, HashKind::SHA1, HashKind::SHA256, HashKind::SHA384,
                HashKind::SHA512, HashKind::RIPEMD128, HashKind::RIPEMD160, HashKind::RIPEMD256,
                HashKind::RIPEMD320, HashKind::Whirlpool, HashKind::HAVAL, HashKind::Panama,
                HashKind::Tiger, HashKind::Adler32, HashKind::CRC32})},
        {"own 8 + ED2K",
            of({HashKind::GOST, HashKind::CRC16, HashKind::CRC16CCITT, HashKind::GHash32_3,
                HashKind::GHash32_5, HashKind::SizeHash32, HashKind::FCS16, HashKind::FCS32,
                HashKind::Ed2kHash, HashKind::Ed2kLink, HashKind::Ed2kHtmlLink})},
        {"MD5 SHA-1 SHA-256 SHA-512 CRC-32",
            of({HashKind::MD5, HashKind::SHA1, HashKind::SHA256, HashKind::SHA512,
                HashKind::CRC32})},
    };

    const auto bound = [&](const HashSelection& selection, bool comparing, unsigned usable) {
        double slowest = 0;
        double sum = 0;
        bool ed2kCounted = false;
        for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
            if (!selection.has(row.kind)) {
                continue;
            }
            const bool ed2k = row.producer == talvex::Producer::Ed2k;
            if (ed2k && ed2kCounted) {
                continue;
            }
            ed2kCounted = ed2kCounted || ed2k;
            const double t = alone[static_cast<std::size_t>(row.kind)];
            slowest = std::max(slowest, t);
            sum += t;
        }
        return std::max(slowest, (comparing ? 2 : 1) * sum / usable);
    };

    int below = 0;
    const auto measure = [&](const char* load, unsigned usable) {
        std::printf("\n%s (usable cores %u)\n", load, usable);
        std::printf(
            "  %-34s %10s %10s %10s %10s\n", "set", "bound s", "run s", "efficiency", "compare");
        for (const Set& set : sets) {
            const double single = timeRun(input, nullptr, set.selection, repeat);
            const double singleBound = bound(set.selection, false, usable);
            const double pair = timeRun(input, &other, set.selection, repeat);
            const double pairBound = bound(set.selection, true, usable);
            std::printf("  %-34s %10.3f %10.3f %10.2f\n", set.name, singleBound, single,
                singleBound / single);
            std::printf("  %-34s %10.3f %10.3f %10s %10.2f\n", "  with a comparison file",
                pairBound, pair, "", pairBound / pair);
            below += singleBound / single < 0.9 ? 1 : 0;
            below += pairBound / pair < 0.9 ? 1 : 0;
        }
    };

    measure("idle machine", cores);
    const unsigned loaders = cores / 2;
    if (loaders > 0) {
        talvex::bench::startLoad(loaders);
        measure("half of the cores loaded by busy processes", cores - loaders);
        talvex::bench::stopLoad();
    }
    std::printf("\n%d of the figures below the target of 0.9\n", below);
    talvex::bench::removeScratchFiles();
    return 0;
}
