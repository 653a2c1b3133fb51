// Which of the 28 rows the main window shows. The type configuration dialog edits the flags,
// the row layout reads them and the settings load and save them.
#pragma once

#include "engine/catalogue.h"

#include <array>

namespace talvex {

// One flag per HashKind, in HashKind order; true when the row is shown. All true at start.
extern std::array<bool, HashKindCount> RowVisibility;

// Every row shown again, as at start; a new main window begins from this.
void showAllRows();

} // namespace talvex
