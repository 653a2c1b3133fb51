// The stack of result rows in the main window's row area, and the ED2K link button strip that
// follows the ED2K Link row.
#pragma once

#include "engine/catalogue.h"
#include "gui/rows/row_visibility.h"

#include <array>
#include <cstddef>

class QWidget;

namespace talvex {

class HashRowPanel;

// Slot geometry: the first slot's top-left corner, and the distance between slots. Rows are
// 40 high, so each overlaps the next by 12 pixels of empty space above the next row's controls.
inline constexpr int FirstSlotX = 7;
inline constexpr int FirstSlotY = -2;
inline constexpr int SlotPitch = 28;

// "EDLButtPan": a plain container holding "edButton" ("Launch Original ED2K link.") and
// "edButton2" ("Launch Comparison ED2K link."), both 176 by 24 and disabled. It is fitted to
// the window's initial width until stackRows places it.
QWidget* makeEd2kButtonStrip(QWidget* parent);

// Strip W - 42 by 40; the buttons at d + 112, 12 and d + 312, 12 with d = (W - 642) / 2,
// truncated toward zero.
void fitEd2kButtonStrip(QWidget* strip, int W);

struct RowStack {
    std::array<HashRowPanel*, HashKindCount> rows{}; // by HashKind
    QWidget* ed2kStrip = nullptr;
};

// Stacks the shown rows into `area` (the row area's content widget) from 7, -2 with pitch 28,
// each fitted by FitWidth(W); the strip follows ED2K Link in a slot of its own and goes with
// it. Hidden rows get their check box cleared and, with the strip when it goes, are taken out
// of `area`: they move, hidden, to area's window (or stay hidden in `area` when it is a window
// itself), keeping their content. Afterwards the direct children rows of `area` are exactly
// the shown ones, earlier slots lie above later ones (a row's empty top never covers the
// controls of the row above), and the shown controls follow `area` in the focus chain in
// reading order.
//
// `area` gets the stack's extent as its minimum size (and at least that size), so the
// enclosing scroll area scrolls and never clips a row; with a resizable scroll area the content
// width follows the viewport. When the scroll area is later resized, the rows and the strip
// keep their distance to its right edge, as with FitWidth(W + width change), until the next
// call. Returns the lowest edge of the stack (0 when nothing is shown; 822 with the first 28
// rows, 1242 with all 43).
int stackRows(QWidget* area, const RowStack& stack, int W, const RowVisibility& visibility);

} // namespace talvex
