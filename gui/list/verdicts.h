// What a listed file's values come to against the checksum file: FAILED when one of them does
// not agree with what the list says, not computed when the run has no value of a listed type
// (the ED2K values of an empty file), OK when every listed value agrees.
#pragma once

#include "engine/catalogue.h"
#include "gui/list/row_state.h"

#include <string>
#include <vector>

namespace talvex {

// `listed` and `computed` by column of `columns`; an empty listed value is a type the list
// does not give for this file.
[[nodiscard]] RowState listVerdict(const std::vector<HashKind>& columns,
    const std::vector<std::string>& listed, const std::vector<std::string>& computed);

} // namespace talvex
