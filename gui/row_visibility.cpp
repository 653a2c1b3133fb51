/*
 * Keeps the flags in one mutable global array, filled with true at start and again on reset.
 */
#include "gui/row_visibility.h"

namespace talvex {

namespace {
constexpr std::array<bool, HashKindCount> allShown()
{
    std::array<bool, HashKindCount> flags{};
    flags.fill(true);
    return flags;
}
} // namespace

std::array<bool, HashKindCount> RowVisibility = allShown();

void showAllRows()
{
    RowVisibility = allShown();
}

} // namespace talvex
