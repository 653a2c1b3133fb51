// One request of the command line carried out in this thread: the same checks the window
// makes, the same run, and what the rows would hold afterwards.
#pragma once

#include "engine/catalogue.h"
#include "engine/run/request.h"
#include "engine/run/run_events.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talvex::cli {

class ProgressLine;

struct HashResult {
    enum class Status : std::uint8_t {
        Completed,
        Refused, // the request was refused before any read; `message` says why
        Failed, // the run ended early; `message` names the file and the reason
    };
    Status status = Status::Completed;
    std::string message;
    bool compareRequested = false;
    std::string compareText; // as the run compared it: an expected value lower-cased
    std::array<std::vector<std::string>, HashKindCount> entries; // by HashKind
    // Why the first entry of a type is empty (the ED2K values of an empty file, a type left out
    // because the likely type had the expected value); by HashKind.
    std::array<std::string, HashKindCount> reasons;
    std::array<std::optional<RowColour>, HashKindCount> colours; // compared rows only

    [[nodiscard]] const std::vector<std::string>& entriesOf(HashKind kind) const
    {
        return entries[static_cast<std::size_t>(kind)];
    }
    [[nodiscard]] const std::string& reasonOf(HashKind kind) const
    {
        return reasons[static_cast<std::size_t>(kind)];
    }
    [[nodiscard]] const std::optional<RowColour>& colourOf(HashKind kind) const
    {
        return colours[static_cast<std::size_t>(kind)];
    }
};

// The engine's request as the command line fills it (input, comparison, key, selection), and
// its input file when the command line has opened it already (openInput); without it the run
// opens the path itself.
struct InputRun {
    HashRequest request;
    std::optional<OpenedFile> input;
};

// Carries out one run; `progress` sees the bytes read of the input while the run goes on.
[[nodiscard]] HashResult hashInput(InputRun run, ProgressLine& progress);

} // namespace talvex::cli
