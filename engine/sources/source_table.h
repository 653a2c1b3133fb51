// The one place a hash type meets the code that computes it: makeSource gives the row source of
// a type for a run, plain or keyed, in File or Text mode. The run, the one-shot helpers and the
// throughput benchmark all take their sources from here.
#pragma once

#include "engine/catalogue.h"
#include "engine/sources/row_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

// What a source may need to know of its run.
struct SourceContext {
    InputMode mode = InputMode::File;
    bool keyed = false;
    std::string_view key; // a keyed run's key bytes
    std::string path; // the file, for the ED2K link's name
    std::optional<std::uint64_t> knownSize; // the file's size when known before the read
};

// A fresh source for `kind`; null when the run does not compute the type
// (HashCatalogue::computedFor is false).
[[nodiscard]] std::unique_ptr<RowSource> makeSource(HashKind kind, const SourceContext& context);

// One-shot helper for tests and the benchmark: the row text of `kind` over `data`, computed the
// way a run computes it.
[[nodiscard]] std::string sourceTextOf(
    HashKind kind, std::string_view data, const SourceContext& context = {});

} // namespace talvex
