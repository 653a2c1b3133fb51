// The rows' check boxes as a set: which types are selected, which are offered in the current
// modes, and the rows cleared for a new request.
#pragma once

#include "engine/catalogue.h"

#include <array>
#include <functional>

namespace talvex {

class HashRowPanel;

using RowPanels = std::array<HashRowPanel*, HashKindCount>; // by HashKind

// The types whose check box is checked.
[[nodiscard]] HashSelection checkedTypes(const RowPanels& rows);

// Enables the check boxes of the types `matches` picks, or disables and clears them: a type
// the current mode does not offer is never selected. Offered again, a row gets back the check
// it had (HashRowPanel::offerCheck).
void setChecksEnabled(
    const RowPanels& rows, const std::function<bool(HashKind)>& matches, bool enabled);

// Every value box emptied for a new request. The two ED2K link rows keep their background,
// the others get the plain control colour.
void clearValues(const RowPanels& rows);

} // namespace talvex
