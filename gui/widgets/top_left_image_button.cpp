#include "gui/widgets/top_left_image_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace talvex {

void TopLeftImageButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QIcon picture = option.icon;
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    QIcon::Mode mode = QIcon::Normal;
    if (!isEnabled()) {
        mode = QIcon::Disabled;
    } else if (option.state.testFlag(QStyle::State_MouseOver)) {
        mode = QIcon::Active;
    }
    // A pressed button shows its picture one pixel down and right, as buttons do.
    const int shift = isDown() ? 1 : 0;
    picture.paint(&painter, QRect(QPoint(ImageInset + shift, ImageInset + shift), iconSize()),
        Qt::AlignCenter, mode);
}

} // namespace talvex
