/*
 * Builds the window's fonts and makes longer texts fit, by condensing the font or by widening
 * radio buttons to the left.
 */
#include "gui/widgets/fonts.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QString>
#include <QStyle>

#include <algorithm>

namespace talvex {

namespace {
constexpr int StretchStep = 5;
constexpr int NarrowestStretch = 75;
} // namespace

QFont sansSerif(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont captionFont()
{
    return sansSerif(8.25, true);
}

QFont condensedToFit(QFont font, const QString& text, int room)
{
    // Each check measures the font as the previous step left it, so a text that fits at once keeps
    // its font unchanged. Otherwise 95 is tried first and 75 last, and 75 is returned even if the
    // text is still too wide.
    for (int stretch = QFont::Unstretched - StretchStep;
         QFontMetrics(font).horizontalAdvance(text) > room && stretch >= NarrowestStretch;
         stretch -= StretchStep) {
        font.setStretch(stretch);
    }
    return font;
}

void fitSideBySide(QRadioButton* first, QRadioButton* second)
{
    // A widened button keeps a few pixels' gap to the next one, as the English words have.
    constexpr int Gap = 4;
    const auto width = [](const QRadioButton* button) {
        const QStyle* style = button->style();
        const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) +
            button->fontMetrics().horizontalAdvance(button->text());
        return needed <= button->width() ? button->width() : needed + Gap;
    };
    const int secondWidth = width(second);
    // The right edge stays put: a button at x 100, 50 wide, that needs 60 becomes 64 wide and
    // moves to 86. The first button is placed afterwards because its limit is this new left edge.
    const int secondX = second->geometry().right() + 1 - secondWidth;
    second->setGeometry(secondX, second->y(), secondWidth, second->height());
    const int firstWidth = width(first);
    first->setGeometry(
        std::min(first->x(), secondX - firstWidth), first->y(), firstWidth, first->height());
}

} // namespace talvex
