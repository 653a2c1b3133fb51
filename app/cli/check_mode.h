// talvexsum --check: verifies the files a sum file lists, as sha256sum -c does, for sum files in
// the GNU form, in BSD tag form (ours, coreutils', rhash's) and for bare ed2k links.
#pragma once

#include "app/cli/options.h"

namespace talvex::cli {

class Console;
class ProgressLine;

// ExitCompleted when every listed file was read and agrees; ExitFailed otherwise (a mismatch,
// a file that could not be read, no usable line, --strict with a malformed line); ExitBadInput
// when a GNU line's type cannot be told from its length and -a does not name it.
[[nodiscard]] int runCheckMode(const Options& options, Console& console, ProgressLine& progress);

} // namespace talvex::cli
