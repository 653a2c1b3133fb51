// One request carried out in the calling thread: the same checks the window makes, the same
// run, and what the run said of each type: its values and its verdict. The command line runs
// each of its files so, and the batch (ordered_hashing.h) each file of a list or a folder.
#pragma once

#include "engine/catalogue.h"
#include "engine/run/input_progress.h"
#include "engine/run/request.h"

#include <array>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace talvex {

// What the run said of one side of a type: its value, or why it has none.
struct SideValue {
    bool computed = false;
    std::string text; // the value when computed
    std::string reason; // why there is none (the ED2K values of an empty file, a type left out
                        // because the likely type had the expected value)
    std::string otherForm{}; // a second value in use, when computed (RowValue::otherForm)
};

// What the run said of one type; nothing for a type it did not deliver.
struct TypeResult {
    std::optional<SideValue> input;
    std::optional<SideValue> comparison; // comparing with a file
    std::optional<bool> agrees; // the verdict, for a type that was compared
};

struct HashResult {
    enum class Status : std::uint8_t {
        Completed,
        Refused, // the request was refused before any read; `message` says why
        Failed, // the run ended early; `message` names the file and the reason
        Stopped, // the stop was asked for before the run delivered everything
    };
    Status status = Status::Completed;
    std::string message;
    bool compareRequested = false;
    std::string compareText; // as the run compared it: an expected value lower-cased
    std::array<TypeResult, HashKindCount> types; // by HashKind

    [[nodiscard]] const TypeResult& of(HashKind kind) const
    {
        return types[static_cast<std::size_t>(kind)];
    }
    // The input's value of a type; null when the run computed none.
    [[nodiscard]] const std::string* valueOf(HashKind kind) const
    {
        const std::optional<SideValue>& input = of(kind).input;
        return input && input->computed ? &input->text : nullptr;
    }
    // The input's second value of a type in use (RowValue::otherForm); empty when it has none.
    [[nodiscard]] std::string_view otherFormOf(HashKind kind) const
    {
        const std::optional<SideValue>& input = of(kind).input;
        return input && input->computed ? std::string_view(input->otherForm) : std::string_view();
    }
    // Why the input has no value of a type; empty when it has one or the run said nothing of it.
    [[nodiscard]] std::string reasonOf(HashKind kind) const
    {
        const std::optional<SideValue>& input = of(kind).input;
        return input && !input->computed ? input->reason : std::string();
    }
    [[nodiscard]] std::optional<bool> verdictOf(HashKind kind) const { return of(kind).agrees; }
};

// The request (input, comparison, key, selection), and its input file when the caller has
// opened it already (talvexsum's openInput); without it the run opens the path itself. With
// `request.allowStreams` a FIFO is waited for until its writer opens it.
struct InputRun {
    HashRequest request;
    std::optional<OpenedFile> input;
};

// Carries out one run; `progress` sees the bytes read of the input while the run goes on. Once
// `stop` is asked for the run ends at once and the result says Stopped, unless it had
// delivered everything by then.
[[nodiscard]] HashResult hashInput(
    InputRun run, InputProgress& progress, const std::stop_token& stop = {});

} // namespace talvex
