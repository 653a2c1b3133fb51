// The backgrounds the window fixes, each with the text colour that reads on it, so that a dark
// desktop palette never leaves light text on a light background.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace talvex {

// How a value box shows the verdict of its comparison.
enum class RowColour : std::uint8_t { Match, Mismatch };

// MatchColour and MismatchColour as red, green, blue.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
inline constexpr Rgb MatchColour{192, 255, 192};
inline constexpr Rgb MismatchColour{255, 192, 192};

// The light control colour: the window's, the row area's and a new value box's background.
[[nodiscard]] QColor lightControlColour(const QPalette& palette);
// The plain control colour a value box gets when it is cleared for a run.
[[nodiscard]] QColor controlColour(const QPalette& palette);
// MatchColour or MismatchColour.
[[nodiscard]] QColor valueColour(RowColour colour);
// "Hash It!"'s light blue; on a dark palette, whose controls are dark, a dark blue instead, so
// that the button does not stand out as the one light control.
[[nodiscard]] QColor hashButtonColour(const QPalette& palette);
// Dark text on a light background, light text on a dark one.
[[nodiscard]] QColor textColourOn(const QColor& background);
// The contrast ratio of two colours as the accessibility guidelines define it: 1 (none) to 21
// (black on white).
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);
// `preferred` (the theme's text colour) where it reads well on `background`, else
// textColourOn(background).
[[nodiscard]] QColor readableTextOn(const QColor& background, const QColor& preferred);
// Sets `backgroundRole` to `background` in `palette` and `textRole` to a colour that reads on
// it, for every colour group.
void setBackgroundWithText(QPalette& palette, QPalette::ColorRole backgroundRole,
    QPalette::ColorRole textRole, const QColor& background);

} // namespace talvex
