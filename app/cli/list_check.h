// The verification of sum files' lists. A list is read twice, a piece at a time: first to
// count its lines, say what cannot be used and find the files that several lines name, then
// to verify it line by line, so that a list of a million files needs no more memory than a
// short one. Each file is read once for all the lines that name it, in the order of its first
// line, and one verdict is printed per line, in the order of the lines, as sha256sum -c prints
// them. Small regular files are hashed on several threads at once, each with one look at the
// path, one open, one read and one fstat; anything else is read on its own, with the progress
// line.
#pragma once

#include "app/cli/options.h"
#include "engine/lists/sum_list.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace talvex::cli {

class Console;
class ProgressLine;
class SumFileText;

// The counts the summary and the exit status of one sum file come from, one per line.
struct CheckTally {
    std::size_t mismatches = 0;
    std::size_t unreadable = 0;
    std::size_t notComputed = 0; // values the run has none of for the file (ED2K of an empty one)
    std::size_t verified = 0;
};

// What the first reading of a list found.
struct ListScan {
    std::size_t values = 0; // lines to verify
    std::size_t malformed = 0; // lines not understood
    bool needsType = false; // a line's type cannot be told; reading stopped there
};

// What the check of one list came to.
struct ListVerdicts {
    ListScan scan;
    CheckTally tally;
    std::string error; // the list could not be read (the system's reason)
    bool checked = false; // its lines were verified, up to `error` if any
};

class ListChecker final {
public:
    // The threads that hash small files start with the first list that has some.
    ListChecker(const Options& options, Console& console, ProgressLine& progress);
    ~ListChecker();
    ListChecker(const ListChecker&) = delete;
    ListChecker& operator=(const ListChecker&) = delete;

    // Reads and verifies the list of `text` with `types`; `listName` is its path ("-": standard
    // input). `seen` gets every line of the first reading as the reader made it, so that the
    // caller can say what it finds. Nothing is verified when that reading finds no line to
    // verify, a type it cannot tell, or cannot read the list.
    [[nodiscard]] ListVerdicts check(SumFileText& text, const ListTypes& types,
        const std::string& listName, const std::function<void(const ListLine&)>& seen);

private:
    class Work;
    std::unique_ptr<Work> m_work;
};

} // namespace talvex::cli
