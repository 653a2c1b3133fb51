// talvexsum without --check: hash each FILE (or the --message) and print the report, the --tag
// lines or the --sum lines, with the verdicts of --compare and --expect.
#pragma once

#include "app/cli/options.h"

namespace talvex::cli {

class Console;
class ProgressLine;

// ExitCompleted when done (and any comparison passed), ExitFailed when a comparison failed or
// compared nothing, ExitBadInput for bad input or a failed read.
[[nodiscard]] int runHashMode(const Options& options, Console& console, ProgressLine& progress);

} // namespace talvex::cli
