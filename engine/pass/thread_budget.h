// How many compute threads a pass starts: no more than its work can keep busy, and no more
// than the cores it can have.
#pragma once

#include <cstddef>
#include <string_view>

namespace talvex {

// Cores this process may run on (the affinity mask), at least 1.
[[nodiscard]] unsigned usableCores();

// The cores this process may use that other programs' runnable threads are not running on
// right now (0 when they are all taken).
[[nodiscard]] unsigned freeCores();

// Of the runnable threads a text of /proc/stat counts ("procs_running"), those of other
// programs; 0 when the text has no such line.
[[nodiscard]] unsigned othersRunning(std::string_view procStat);

// Of `cores` cores of this process's mask, on a machine of `online` cores, how many the
// `othersRunning` runnable threads of other programs take.
[[nodiscard]] unsigned coresTakenByOthers(unsigned othersRunning, unsigned cores, unsigned online);

// How long a pass of `work` nanoseconds, whose longest consumer needs `longest`, takes on
// `threads` compute threads when `free` of the `cores` it may use are not taken by others.
[[nodiscard]] double expectedPassTime(
    double work, double longest, unsigned threads, unsigned cores, unsigned free);

// The compute threads of a pass whose consumers need `work` nanoseconds in all and its longest
// consumer `longest`, for `feeds` consumers; `requested` 0 lets the pass choose.
[[nodiscard]] unsigned computeThreadsFor(
    double work, double longest, unsigned requested, std::size_t feeds);

} // namespace talvex
