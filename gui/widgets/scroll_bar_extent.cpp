#include "gui/widgets/scroll_bar_extent.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace talvex {

namespace {

// The application's style with scroll bars of another width.
class ScrollBarExtentStyle final : public QProxyStyle {
public:
    explicit ScrollBarExtentStyle(int extent)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_extent(extent)
    {
    }

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_ScrollBarExtent ? m_extent
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_extent;
};

} // namespace

void limitScrollBarExtent(QScrollBar* bar, int extent)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    const int styleExtent = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, bar);
    if (styleExtent > extent) {
        auto* narrow = new ScrollBarExtentStyle(extent);
        // Owned by the bar's container, so that it outlives the bar.
        narrow->setParent(bar->parent());
        bar->setStyle(narrow);
    }
}

} // namespace talvex
