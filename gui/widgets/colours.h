// The backgrounds the window fixes, each with the text colour that reads on it, so that a dark
// desktop palette never leaves light text on a light background.
#pragma once

#include "engine/run/run_events.h"

#include <QColor>
#include <QPalette>

namespace talvex {

// The light control colour: the window's, the row area's and a new value box's background.
[[nodiscard]] QColor lightControlColour(const QPalette& palette);
// The plain control colour a value box gets when it is cleared for a run.
[[nodiscard]] QColor controlColour(const QPalette& palette);
// MatchColour or MismatchColour.
[[nodiscard]] QColor valueColour(RowColour colour);
// "Hash It!"'s light blue.
[[nodiscard]] QColor hashButtonColour();
// Dark text on a light background, light text on a dark one.
[[nodiscard]] QColor textColourOn(const QColor& background);

} // namespace talvex
