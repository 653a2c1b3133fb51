#include "gui/widgets/colours.h"

namespace talvex {

QColor lightControlColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Midlight);
}

QColor controlColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Button);
}

QColor valueColour(RowColour colour)
{
    const Rgb rgb = colour == RowColour::Match ? MatchColour : MismatchColour;
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor hashButtonColour()
{
    return QColor(192, 192, 255);
}

QColor textColourOn(const QColor& background)
{
    // Perceived lightness (ITU-R BT.601 weights); the light colours above are all well over
    // the middle.
    const double lightness =
        0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return lightness >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace talvex
