#include "gui/widgets/fonts.h"

#include <QFontMetrics>
#include <QString>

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
    for (int stretch = QFont::Unstretched - StretchStep;
         QFontMetrics(font).horizontalAdvance(text) > room && stretch >= NarrowestStretch;
         stretch -= StretchStep) {
        font.setStretch(stretch);
    }
    return font;
}

} // namespace talvex
