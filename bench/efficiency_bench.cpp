// How close a multi-type run comes to the CPU bound, on 1, 2, 4 and all the cores this
// process may use, with and without a comparison file, on the idle machine and with busy
// processes on half of those cores.
//
// The bound of a set is the longer of two times, both measured in the same block of runs as
// the set itself (same cores, same load): the run of its slowest type alone over the same
// files, which no set computing that type can beat, and the work of all of them plus the read
// spread over the usable cores. Work is CPU time, which the other processes cannot stretch as
// they stretch wall time: a type's work is the CPU time of a run with that one type less that
// of a run of SizeHash-32 alone, which reads the file and computes next to nothing, so the
// read and the run's own set-up count once in the sum, and types that share one computation
// (the two GHash rows, the three ED2K rows) count once. With a comparison file both files are
// read in one pass and every digest runs over both.
//
// The usable cores are taken from the affinity mask and the load measured during each run:
// the time the mask's cores spent busy on other processes (from /proc/stat, less this
// process's own CPU time) is taken off. Efficiency is the bound divided by the measured time:
// 1.0 is as fast as the machine allows, the target is 0.9. Every time is the median of REPEAT
// runs, the runs of a block taking turns so that drift hits them alike.
//
// Two more columns say where a set's time went: "busiest" is the time the blocks of its longest
// consumer took inside the set (its thread's wall time while feeding it), "idle" the time a
// compute thread waited for a block, on average. A set bound by its slowest type whose
// busiest time is its run time kept that consumer fed throughout; the gap to its time alone is
// the digest running slower beside the others. The last column, "sched", is the efficiency
// against the same bound made of the digests' processor times inside the set instead of alone
// (the longest consumer's, and all of them plus the read over the usable cores): what the
// scheduler made of the speeds the digests had in that run. On a machine whose speed changes
// from one run to the next by itself (a virtual machine whose host has other work), a digest
// can run slower for a whole run, which lowers the first figure and not this one;
// bench/core_sharing tells that apart from the digests slowing each other down.
//
// Usage: efficiency_bench [MiB [DIR [REPEAT]]]  (default 64 MiB in /tmp, 3); the sets with
// MD2 use files of a quarter of MiB. The files are removed at the end. Exit status 1 when a
// run failed.
#include "bench/busy_load.h"
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/opened_file.h"
#include "engine/pass/pass_times.h"
#include "engine/pass/thread_budget.h"
#include "engine/run/execute_run.h"
#include "engine/run/run_events.h"
#include "engine/sources/source_table.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using talvex::HashKind;
using talvex::HashSelection;

class CountingObserver final : public talvex::RunObserver {
public:
    void runEvent(talvex::RunEvent event) override
    {
        if (const auto* failed = std::get_if<talvex::event::Failed>(&event.body)) {
            m_failed = true;
            std::fprintf(stderr, "run failed: %s\n", talvex::describeFailure(*failed).c_str());
        }
    }
    void workerEnded(std::uint64_t /*runId*/) override { }
    bool m_failed = false;
};

[[noreturn]] void failed()
{
    std::fprintf(stderr, "efficiency_bench: a measured run failed; its time would mean nothing\n");
    talvex::bench::stopLoad();
    talvex::bench::removeScratchFiles();
    std::exit(1);
}

// CPU time of the cores of the mask, busy and in all, and this process's own, in seconds.
struct CpuTimes {
    double busy = 0;
    double own = 0;
};

CpuTimes cpuTimesNow(const cpu_set_t& mask)
{
    CpuTimes times;
    static const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    if (FILE* stat = std::fopen("/proc/stat", "re")) {
        char line[512];
        while (std::fgets(line, sizeof line, stat) != nullptr) {
            int cpu = -1;
            unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0,
                               softirq = 0, steal = 0;
            if (std::strncmp(line, "cpu", 3) != 0 ||
                std::sscanf(line, "cpu%d %llu %llu %llu %llu %llu %llu %llu %llu", &cpu, &user,
                    &nice, &system, &idle, &iowait, &irq, &softirq, &steal) != 9 ||
                cpu < 0 || !CPU_ISSET(cpu, &mask)) {
                continue;
            }
            times.busy += static_cast<double>(user + nice + system + irq + softirq + steal) / tick;
        }
        std::fclose(stat);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    times.own = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return times;
}

struct Timing {
    double seconds = 0;
    double cpu = 0; // this process's CPU time during the run, all its threads
    double usable = 0; // cores the other processes left to this run, on average
};

template <class Work> Timing timed(const cpu_set_t& mask, unsigned cores, Work&& work)
{
    const CpuTimes before = cpuTimesNow(mask);
    const auto start = Clock::now();
    if (!work()) {
        failed();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const CpuTimes after = cpuTimesNow(mask);
    const double others = std::max(0.0, (after.busy - before.busy) - (after.own - before.own));
    const double usable = std::clamp(cores - others / seconds, 1.0, static_cast<double>(cores));
    return {seconds, after.own - before.own, usable};
}

bool run(const std::string& input, const std::string* comparison, const HashSelection& selection,
    talvex::PassTimes* times = nullptr)
{
    talvex::RunParameters p;
    p.passTimes = times;
    p.selection = selection;
    p.inputAnsi = input;
    p.inputFile = talvex::OpenedFile::open(input, nullptr);
    if (comparison != nullptr) {
        p.compareRequested = true;
        p.compareMode = talvex::CompareMode::File;
        p.compareAnsi = *comparison;
        p.compareFile = talvex::OpenedFile::open(*comparison, nullptr);
    }
    if (!p.inputFile || (comparison != nullptr && !p.compareFile)) {
        return false;
    }
    CountingObserver observer;
    talvex::executeRun(std::move(p), observer, std::stop_token{});
    return !observer.m_failed;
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

// The file a run hashes and the one it is compared with.
struct Files {
    std::string input;
    std::string other;
    std::uint64_t size = 0;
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The first `count` cores of `mask`.
cpu_set_t firstCores(const cpu_set_t& mask, unsigned count)
{
    cpu_set_t out;
    CPU_ZERO(&out);
    unsigned taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (CPU_ISSET(cpu, &mask)) {
            CPU_SET(cpu, &out);
            ++taken;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 64;
    const std::string dir = argc > 2 ? argv[2] : "/tmp";
    const int repeat = argc > 3 ? static_cast<int>(std::strtol(argv[3], nullptr, 10)) : 3;
    if (mib < 4 || mib >= 4096 || repeat <= 0) {
        std::fprintf(stderr,
            "usage: %s [MiB [DIR [REPEAT]]]  (MiB 4 to 4095, default 64 in /tmp, 3 repeats)\n",
            argv[0]);
        return 2;
    }
    talvex::bench::cleanUpOnSignal();
    // MD2 takes about 110 ns a byte, thirty times the next slowest type, so the sets with MD2
    // run over files a quarter of the size: each run still lasts seconds. The others need the
    // full size to last long enough (a tenth of a second and more on every core) for the start
    // of a run and the timer to be small against it.
    const std::string stem = dir + "/talvex_efficiency_" + std::to_string(::getpid());
    const Files files[] = {
        {stem + ".a", stem + ".b", static_cast<std::uint64_t>(mib) << 20},
        {stem + ".small.a", stem + ".small.b", static_cast<std::uint64_t>(mib / 4) << 20},
    };
    for (const Files& f : files) {
        talvex::bench::addScratchFile(f.input);
        talvex::bench::addScratchFile(f.other);
        if (!writeFile(f.input, f.size, 0x2545F4914F6CDD1DULL) ||
            !writeFile(f.other, f.size, 0x9E3779B97F4A7C15ULL)) {
            std::fprintf(stderr, "cannot write the files in %s\n", dir.c_str());
            talvex::bench::removeScratchFiles();
            return 1;
        }
    }
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof(allowed), &allowed) != 0) {
        std::fprintf(stderr, "cannot read the affinity mask\n");
        return 1;
    }
    const unsigned all = talvex::usableCores();
    std::printf("files of %ld MiB (%ld MiB for the sets with MD2) in %s, %u cores in the "
                "affinity mask, median of %d\n",
        mib, mib / 4, dir.c_str(), all, repeat);

    const HashSelection everything = HashSelection::everything();
    const Set sets[] = {
        {"every type", everything},
        {"all but MD2", without(everything, {HashKind::MD2})},
        {"the 15 added later",
            of({HashKind::SHA224, HashKind::SHA512_256, HashKind::SHA3_224, HashKind::SHA3_256,
                HashKind::SHA3_384, HashKind::SHA3_512, HashKind::BLAKE2b, HashKind::BLAKE2s,
                HashKind::BLAKE3, HashKind::XXH64, HashKind::XXH3_64, HashKind::XXH3_128,
                HashKind::CRC32C, HashKind::Streebog256, HashKind::Streebog512})},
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
    const auto filesOf = [&](const Set& set) -> const Files& {
        return files[set.selection.has(HashKind::MD2) ? 1 : 0];
    };
    // The fixed part of a run: the start, the read of the file and the delivery, with the one
    // type whose digest costs nothing (SizeHash-32 adds up the bytes it is given).
    const HashSelection fixedPart = of({HashKind::SizeHash32});
    // One type per computation: the kinds whose source serves the others of its group.
    std::vector<HashKind> groups;
    for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
        if (talvex::HashCatalogue::sourceGroupOf(row.kind) == row.kind) {
            groups.push_back(row.kind);
        }
    }
    // The groups a set computes.
    const auto groupsOf = [&](const Set& set) {
        std::vector<HashKind> out;
        for (const HashKind kind : groups) {
            bool wanted = false;
            for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
                wanted = wanted ||
                    (set.selection.has(row.kind) &&
                        talvex::HashCatalogue::sourceGroupOf(row.kind) == kind);
            }
            if (wanted) {
                out.push_back(kind);
            }
        }
        return out;
    };
    // Which groups run alone over which files: every group a set of those files computes.
    std::vector<HashKind> aloneOn[std::size(files)];
    for (const Set& set : sets) {
        const std::size_t f = &filesOf(set) - files;
        for (const HashKind kind : groupsOf(set)) {
            if (std::find(aloneOn[f].begin(), aloneOn[f].end(), kind) == aloneOn[f].end()) {
                aloneOn[f].push_back(kind);
            }
        }
    }

    std::vector<unsigned> counts;
    for (const unsigned n : {1U, 2U, 4U, all}) {
        if (n <= all && std::find(counts.begin(), counts.end(), n) == counts.end()) {
            counts.push_back(n);
        }
    }
    int below = 0;
    int cells = 0;
    std::map<std::pair<unsigned, int>, std::vector<double>> table; // (cores, loaded) -> cells
    std::map<std::pair<unsigned, int>, std::vector<double>> scheduleTable; // the "sched" column
    int scheduleBelow = 0;
    for (const unsigned cores : counts) {
        for (const bool loaded : {false, true}) {
            const unsigned loaders = loaded ? cores / 2 : 0;
            if (loaded && loaders == 0) {
                continue;
            }
            const cpu_set_t mask = firstCores(allowed, cores);
            if (::sched_setaffinity(0, sizeof(mask), &mask) != 0) {
                std::fprintf(stderr, "cannot keep to %u cores\n", cores);
                return 1;
            }
            talvex::bench::startLoad(loaders); // the children inherit the mask
            std::printf("\n%u cores%s\n", cores,
                loaded ? (", " + std::to_string(loaders) + " of them busy with other processes")
                             .c_str()
                       : "");
            // Every time of the block, in turns; [files][comparing].
            std::vector<double> baseTimes[std::size(files)][2];
            std::map<HashKind, std::vector<double>> aloneCpu[std::size(files)];
            std::map<HashKind, std::vector<double>> aloneWall[std::size(files)][2];
            std::map<HashKind, std::vector<double>> aloneUsable[std::size(files)][2];
            std::vector<std::vector<double>> setTimes(std::size(sets) * 2);
            std::vector<std::vector<double>> setUsable(std::size(sets) * 2);
            std::vector<std::vector<double>> setBusiest(std::size(sets) * 2);
            std::vector<std::vector<double>> setIdle(std::size(sets) * 2);
            std::vector<std::vector<double>> setLongestCpu(std::size(sets) * 2);
            std::vector<std::vector<double>> setDigestCpu(std::size(sets) * 2);
            for (int r = 0; r < repeat; ++r) {
                for (std::size_t f = 0; f < std::size(files); ++f) {
                    for (const bool comparing : {false, true}) {
                        const std::string* other = comparing ? &files[f].other : nullptr;
                        baseTimes[f][comparing ? 1 : 0].push_back(timed(mask, cores, [&] {
                            return run(files[f].input, other, fixedPart);
                        }).cpu);
                        for (const HashKind kind : aloneOn[f]) {
                            const Timing t = timed(mask, cores,
                                [&] { return run(files[f].input, other, of({kind})); });
                            aloneWall[f][comparing ? 1 : 0][kind].push_back(t.seconds);
                            aloneUsable[f][comparing ? 1 : 0][kind].push_back(t.usable);
                            if (!comparing) {
                                aloneCpu[f][kind].push_back(t.cpu);
                            }
                        }
                    }
                }
                for (std::size_t s = 0; s < std::size(sets); ++s) {
                    const Files& f = filesOf(sets[s]);
                    for (const bool comparing : {false, true}) {
                        talvex::PassTimes times;
                        const Timing t = timed(mask, cores, [&] {
                            return run(
                                f.input, comparing ? &f.other : nullptr, sets[s].selection, &times);
                        });
                        const std::size_t cell = s * 2 + (comparing ? 1 : 0);
                        setTimes[cell].push_back(t.seconds);
                        setUsable[cell].push_back(t.usable);
                        // The consumer that took longest: the time its blocks took inside the
                        // set, set against its own run alone, tells a scheduler that kept it
                        // waiting from a digest that ran slower beside the others.
                        double busiest = 0;
                        for (const double wall : times.consumerWall) {
                            busiest = std::max(busiest, wall);
                        }
                        setBusiest[cell].push_back(busiest);
                        double longestCpu = 0;
                        double digestCpu = 0;
                        for (const double cpu : times.consumerCpu) {
                            longestCpu = std::max(longestCpu, cpu);
                            digestCpu += cpu;
                        }
                        setLongestCpu[cell].push_back(longestCpu);
                        setDigestCpu[cell].push_back(digestCpu);
                        setIdle[cell].push_back(
                            times.computeIdle / std::max(1U, times.computeThreads));
                    }
                }
            }
            talvex::bench::stopLoad();
            std::printf("  CPU time of the fixed part (SizeHash-32 alone) %.3f s (two files %.3f "
                        "s), %.3f s (%.3f s) on the smaller files\n",
                median(baseTimes[0][0]), median(baseTimes[0][1]), median(baseTimes[1][0]),
                median(baseTimes[1][1]));
            std::printf("  %-34s %7s %8s %8s %8s %7s %10s %8s %6s %6s\n", "set", "usable",
                "slowest", "sum/cores", "bound s", "run s", "efficiency", "busiest", "idle",
                "sched");
            for (std::size_t s = 0; s < std::size(sets); ++s) {
                const std::size_t f = &filesOf(sets[s]) - files;
                for (const bool comparing : {false, true}) {
                    const std::size_t cell = s * 2 + (comparing ? 1 : 0);
                    const double usable = median(setUsable[cell]);
                    const double base = median(baseTimes[f][comparing ? 1 : 0]);
                    double slowest = 0;
                    double work = 0;
                    for (const HashKind kind : groupsOf(sets[s])) {
                        // The slowest type's own run over the same files, start and read
                        // included: no set that computes it can end sooner. Beside busy
                        // processes a run's share of the cores depends on its threads, so
                        // where the type alone had fewer cores than it could use (its two
                        // files' digests on fewer than two), its time is scaled to the cores
                        // the set had: a set that took a larger share is no faster for it.
                        const double inputs = comparing ? 2 : 1;
                        const double aloneCores =
                            std::min(inputs, median(aloneUsable[f][comparing ? 1 : 0][kind]));
                        slowest = std::max(slowest,
                            median(aloneWall[f][comparing ? 1 : 0][kind]) * aloneCores /
                                std::min(inputs, usable));
                        work += std::max(0.0, median(aloneCpu[f][kind]) - median(baseTimes[f][0]));
                    }
                    // All the CPU work of the run, the read's included, over the usable cores.
                    const double sum = (base + (comparing ? 2 : 1) * work) / usable;
                    const double bound = std::max(slowest, sum);
                    const double measured = median(setTimes[cell]);
                    const double efficiency = bound / measured;
                    // The same bound from the digests' own processor times in the set: the
                    // longest consumer's, and all of them plus the read over the usable cores.
                    const double scheduled = std::max(median(setLongestCpu[cell]),
                                                 (base + median(setDigestCpu[cell])) / usable) /
                        measured;
                    std::printf("  %-34s %7.1f %8.3f %9.3f %8.3f %7.3f %10.2f %8.3f %6.3f %6.2f\n",
                        comparing ? "  with a comparison file" : sets[s].name, usable, slowest, sum,
                        bound, measured, efficiency, median(setBusiest[cell]),
                        median(setIdle[cell]), scheduled);
                    table[{cores, loaded ? 1 : 0}].push_back(efficiency);
                    scheduleTable[{cores, loaded ? 1 : 0}].push_back(scheduled);
                    below += efficiency < 0.9 ? 1 : 0;
                    scheduleBelow += scheduled < 0.9 ? 1 : 0;
                    ++cells;
                }
            }
        }
    }
    ::sched_setaffinity(0, sizeof(allowed), &allowed);

    const auto printTable = [&](const char* title, const auto& cellsOf) {
        std::printf("\n%s, without / with a comparison file\n%-34s", title, "set");
        for (const auto& [key, values] : cellsOf) {
            std::printf(" %5u%s", key.first, key.second != 0 ? " busy" : " idle");
        }
        std::printf("\n");
        for (std::size_t s = 0; s < std::size(sets); ++s) {
            std::printf("%-34s", sets[s].name);
            for (const auto& [key, values] : cellsOf) {
                std::printf(" %4.2f/%4.2f", values[s * 2], values[s * 2 + 1]);
            }
            std::printf("\n");
        }
    };
    printTable("efficiency", table);
    printTable("against the digests' speeds inside each set (sched)", scheduleTable);
    std::printf("\n%d of the %d figures below the target of 0.9 (%d against the digests' speeds "
                "inside the sets)\n",
        below, cells, scheduleBelow);
    talvex::bench::removeScratchFiles();
    return 0;
}
