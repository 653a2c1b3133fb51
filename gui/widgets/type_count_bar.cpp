#include "gui/widgets/type_count_bar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace talvex {

void TypeCountBar::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    if (option.minimum == option.maximum) {
        option.maximum = 1;
        option.progress = 0;
    }
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

} // namespace talvex
