// The summary line under the list: "998 OK, 2 FAILED, 1 missing, 3 lines not understood". Each
// state with files in it, in a fixed order, then the lines of a checksum file that were not
// understood.
#pragma once

#include "gui/list/row_state.h"

#include <QString>

#include <array>
#include <cstddef>

namespace talvex {

using StateCounts = std::array<std::size_t, RowStateCount>;

[[nodiscard]] QString summaryText(const StateCounts& counts, std::size_t notUnderstood);

} // namespace talvex
