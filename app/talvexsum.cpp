// talvexsum: the hashing run without the window. It takes the request the window would take
// (files or a text, an expected value or a second file, an HMAC key), runs it in this thread
// and prints the text report the window would save, the values in the forms sha256sum and
// rhash write, or the verdicts of a sum file check.

#include "app/cli/check_mode.h"
#include "app/cli/console.h"
#include "app/cli/exit_status.h"
#include "app/cli/hash_mode.h"
#include "app/cli/help_text.h"
#include "app/cli/options.h"
#include "app/cli/progress_line.h"

#include <string>
#include <unistd.h>

#ifndef TALVEX_VERSION
#define TALVEX_VERSION "unknown"
#endif

namespace talvex::cli {
namespace {

int usageError(Console& console, const std::string& problem)
{
    console.error(problem);
    console.errorLines(usageText() + "Try 'talvexsum --help' for more information.\n");
    return ExitBadInput;
}

// --help, --version and --list: their only output is on standard output, so a failed write
// there is their failure too.
int printOnly(Console& console, const std::string& text)
{
    console.out(text);
    return console.finish() ? ExitCompleted : ExitBadInput;
}

int run(int argc, char** argv)
{
    Console plainConsole;
    ParseResult parsed = parseArguments(argc, argv);
    switch (parsed.outcome) {
    case ParseOutcome::UsageError: return usageError(plainConsole, parsed.problem);
    case ParseOutcome::Help: return printOnly(plainConsole, helpText());
    case ParseOutcome::Version:
        return printOnly(plainConsole, std::string("talvexsum ") + TALVEX_VERSION + '\n');
    case ParseOutcome::List: return printOnly(plainConsole, typeListText());
    case ParseOutcome::Run: break;
    }
    Options& options = parsed.options;

    // Standard input stands in for a missing FILE, unless a person would be left typing into
    // it without knowing.
    if (!options.message && options.operands.empty()) {
        if (::isatty(STDIN_FILENO) != 0) {
            return usageError(plainConsole, options.check ? "no SUMFILE given" : "no FILE given");
        }
        options.operands.emplace_back("-");
    }

    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    const bool showProgress = options.progress.value_or(terminal);
    // Forced on, the line shows from the first bytes; on its own it waits so that short files
    // leave the terminal alone.
    ProgressLine progress(STDERR_FILENO, showProgress,
        std::chrono::milliseconds(options.progress.value_or(false) ? 0 : 500));
    Console console(&progress);
    if (options.zero) {
        console.setLineEnd('\0');
    }

    const int status = options.check ? runCheckMode(options, console, progress)
                                     : runHashMode(options, console, progress);
    progress.clear();
    return console.finish() ? status : ExitBadInput;
}

} // namespace
} // namespace talvex::cli

int main(int argc, char** argv)
{
    talvex::cli::holdStandardDescriptors();
    return talvex::cli::run(argc, argv);
}
