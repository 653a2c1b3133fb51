// What each file side of a run feeds, and which source gives each row's text: one source per
// group of types (source_table.h) for every selected type the run computes. The comparison
// side needs only the comparable types.
#pragma once

#include "engine/pass/opened_file.h"
#include "engine/run/run_parameters.h"
#include "engine/sources/row_source.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace talvex {

// The two file sides of a run; the numbers are the pass's input indexes.
enum Side : std::size_t { InputSide = 0, ComparisonSide = 1 };

class SideFeed {
public:
    // The sources of `side` for the run's selection; `key` is a keyed run's key.
    static SideFeed build(const RunParameters& parameters, Side side,
        const std::optional<OpenedFile>& file, std::string_view key);

    // The source of a row's text; null when this side computes no value for it.
    [[nodiscard]] RowSource* source(HashKind kind) const
    {
        return m_byKind[static_cast<std::size_t>(kind)];
    }
    // What the pass has to feed: each source once, unless it knows its values already.
    [[nodiscard]] std::vector<BlockConsumer*> consumers() const;

private:
    std::vector<std::unique_ptr<RowSource>> m_owned;
    std::array<RowSource*, HashKindCount> m_byKind{};
};

} // namespace talvex
