// talvexsum without --check: hash each FILE (or the --text) and print the report, the --tag
// lines or the --sum lines, with the verdicts of --compare and --expect.
#pragma once

#include "app/cli/options.h"

namespace talvex {
struct HashRequest;
} // namespace talvex

namespace talvex::cli {

class Console;
class ProgressLine;

// The exit status: 0 done (and any comparison passed), 1 a comparison failed or compared
// nothing, 2 bad input or a failed read.
[[nodiscard]] int runHashMode(const Options& options, Console& console, ProgressLine& progress);

// Reads an HMAC key file to say what its decoding skips; nothing when it cannot be read (the
// request then names the problem).
void warnAboutKeyFile(const std::string& path, Console& console);

// Puts the HMAC key of --hmac-key or --hmac-key-file on a request; without either, none.
void setKey(HashRequest& request, const Options& options);

} // namespace talvex::cli
