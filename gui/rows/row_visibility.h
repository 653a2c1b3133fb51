// Which of the rows (one per hash type) the main window shows. The window owns one value and
// hands it to the type configuration dialog (which edits it), the row layout and SetAllChecks
// (which read it) and the settings (which load and save it, and say which rows a new window
// shows: RowsShownAtFirst).
#pragma once

#include "engine/catalogue.h"

#include <array>

namespace talvex {

// One flag per HashKind, in HashKind order; true when the row is shown.
using RowVisibility = std::array<bool, HashKindCount>;

// Every row shown.
[[nodiscard]] constexpr RowVisibility allRowsShown()
{
    RowVisibility flags{};
    flags.fill(true);
    return flags;
}

} // namespace talvex
