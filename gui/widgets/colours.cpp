#include "gui/widgets/colours.h"

#include <algorithm>
#include <cmath>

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

QColor hashButtonColour(const QPalette& palette)
{
    const QColor light(192, 192, 255);
    const QColor button = palette.color(QPalette::Active, QPalette::Button);
    if (textColourOn(button) == QColor(Qt::black)) {
        return light;
    }
    // The same hue, a little lighter than the theme's buttons: still its accent, and light
    // text reads on it.
    return QColor::fromHslF(light.hslHueF(), 0.45F, std::min(button.lightnessF() + 0.12F, 0.4F));
}

namespace {

// Relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

// Normal-size text needs 4.5 to be read comfortably.
constexpr double ReadableContrast = 4.5;

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor& background, const QColor& preferred)
{
    return contrastRatio(background, preferred) >= ReadableContrast ? preferred
                                                                    : textColourOn(background);
}

void setBackgroundWithText(QPalette& palette, QPalette::ColorRole backgroundRole,
    QPalette::ColorRole textRole, const QColor& background)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, backgroundRole, background);
        palette.setColor(
            group, textRole, readableTextOn(background, palette.color(group, textRole)));
    }
    // Disabled text stays dimmer than enabled text, but on the same side of the background.
    palette.setColor(QPalette::Disabled, backgroundRole, background);
    const QColor disabledText = palette.color(QPalette::Disabled, textRole);
    if (contrastRatio(background, disabledText) < 2.0) {
        QColor dimmed = textColourOn(background);
        dimmed.setAlphaF(0.55);
        palette.setColor(QPalette::Disabled, textRole, dimmed);
    }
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
