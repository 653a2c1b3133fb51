#include "engine/pass/thread_budget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include <sched.h>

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

// A pass that starts during a short burst elsewhere should not stay small for its whole
// length. Threads beyond the free cores would take turns with the other programs, and with the
// pass's own slowest consumer.
unsigned freeCores()
{
    const unsigned cores = usableCores();
    unsigned running = 0;
    if (FILE* stat = std::fopen("/proc/stat", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, stat) != nullptr) {
            if (std::sscanf(line, "procs_running %u", &running) == 1) {
                break;
            }
        }
        std::fclose(stat);
    }
    const unsigned others = running > 0 ? running - 1 : 0; // the thread asking is one of them
    return std::max((cores + 1) / 2, cores > others ? cores - others : 0U);
}

// No more threads than the work can keep busy: the pass lasts at least as long as its longest
// consumer, and threads beyond what the others need in that time would only take turns with
// it. The margin covers costs that differ from the catalogue's on this machine. When that many
// fit on the cores other programs leave free, the longest consumer keeps a core to itself; when
// the sum of the work is what takes long, every core this process may use helps, and the
// system shares them out.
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
        const std::size_t free = freeCores();
        wanted = byBalance <= free ? byBalance : usableCores();
    }
    return static_cast<unsigned>(std::clamp<std::size_t>(
        std::min({wanted, byWork, byBalance}), 1, std::max<std::size_t>(feeds, 1)));
}

} // namespace talvex
