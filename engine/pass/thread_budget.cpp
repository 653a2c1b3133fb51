#include "engine/pass/thread_budget.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>

#include <sched.h>
#include <unistd.h>

namespace talvex {

namespace {

// Below this much estimated work a second compute thread costs more than it saves.
constexpr double WorkPerThreadNanoseconds = 2.0e6;
// Compute threads beyond the share of the longest consumer, for costs that differ from the
// catalogue's.
constexpr double BalanceMargin = 1.5;

} // namespace

unsigned usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) {
            return static_cast<unsigned>(count);
        }
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

unsigned coresTakenByOthers(unsigned othersRunning, unsigned cores, unsigned online)
{
    // The kernel spreads runnable threads over idle cores, and a program kept to other cores
    // (another container, a pinned job) never comes onto ours: only what the cores outside
    // this process's mask cannot hold runs on its cores. Sharing the others out in proportion
    // to the cores instead took the builds pinned to the rest of a machine for a load on ours,
    // and a pass that had its cores to itself kept to half of them.
    const unsigned outside = online > cores ? online - cores : 0;
    return std::min(cores, othersRunning > outside ? othersRunning - outside : 0);
}

unsigned othersRunning(std::string_view procStat)
{
    constexpr std::string_view Key = "procs_running ";
    unsigned running = 0;
    for (std::size_t start = 0; start < procStat.size();) {
        const std::size_t end = std::min(procStat.find('\n', start), procStat.size());
        const std::string_view line = procStat.substr(start, end - start);
        if (line.starts_with(Key)) {
            const char* first = line.data() + Key.size();
            if (std::from_chars(first, line.data() + line.size(), running).ec != std::errc{}) {
                running = 0;
            }
            break;
        }
        start = end + 1;
    }
    return running > 0 ? running - 1 : 0; // the thread asking is one of them
}

unsigned freeCores()
{
    const unsigned cores = usableCores();
    // Read whole: the interrupt counts before the line can be many kilobytes long.
    std::string text;
    if (FILE* stat = std::fopen("/proc/stat", "re")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, stat)) > 0) {
            text.append(buffer, got);
        }
        std::fclose(stat);
    }
    const unsigned others = othersRunning(text);
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return cores -
        coresTakenByOthers(others, cores, online > 0 ? static_cast<unsigned>(online) : cores);
}

double expectedPassTime(
    double work, double longest, unsigned threads, unsigned cores, unsigned free)
{
    const double alone = std::max(longest, work / std::max(threads, 1U));
    if (threads <= free) {
        return alone;
    }
    // More runnable threads than free cores: the scheduler gives each of ours and each of the
    // other programs' an equal share of the cores.
    const double busy = static_cast<double>(cores - std::min(free, cores));
    return alone * (busy + threads) / std::max(cores, 1U);
}

// No more threads than the work can keep busy: the pass lasts at least as long as its longest
// consumer, and threads beyond what the others need in that time would only take turns with
// it. The margin covers costs that differ from the catalogue's on this machine. When other
// programs are running, the pass either keeps to the cores they leave free, so that its
// longest consumer has a core to itself, or uses every core it may and lets the scheduler share
// them out, whichever the load leaves faster.
unsigned computeThreadsFor(double work, double longest, unsigned requested, std::size_t feeds)
{
    const auto byWork = static_cast<std::size_t>(std::ceil(work / WorkPerThreadNanoseconds));
    const auto byBalance = longest > 0
        ? static_cast<std::size_t>(std::ceil(BalanceMargin * work / longest))
        : std::size_t{1};
    std::size_t wanted = requested;
    if (wanted == 0 && std::min(byWork, byBalance) <= 1) {
        wanted = 1; // looking at the other programs would not change anything
    } else if (wanted == 0) {
        const unsigned cores = usableCores();
        const unsigned free = freeCores();
        const auto all = static_cast<unsigned>(std::min<std::size_t>(byBalance, cores));
        const unsigned onFree = std::clamp(free, 1U, all);
        wanted = expectedPassTime(work, longest, onFree, cores, free) <=
                expectedPassTime(work, longest, all, cores, free)
            ? onFree
            : all;
    }
    return static_cast<unsigned>(std::clamp<std::size_t>(
        std::min({wanted, byWork, byBalance}), 1, std::max<std::size_t>(feeds, 1)));
}

} // namespace talvex
