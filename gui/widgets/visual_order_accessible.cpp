/*
 * Gives chosen widgets an accessible interface whose children are sorted by position.
 * exposeChildrenInVisualOrder marks a widget with a dynamic property; the factory, installed on
 * the first call, answers for marked widgets, and the interface reads the order back from that
 * property. Nothing is cached here, so moved or hidden children count at the next query.
 */
#include "gui/widgets/visual_order_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace talvex {

namespace {

constexpr const char* VisualOrderProperty = "talvexVisualOrder";

class VisualOrderAccessible final : public QAccessibleWidget {
public:
    explicit VisualOrderAccessible(QWidget* widget) : QAccessibleWidget(widget) { }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr) {
            return -1;
        }
        // An interface that stands for no widget casts to null, which the list never holds, so the
        // result is -1.
        return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> children;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && !child->isWindow()) {
                children.append(child);
            }
        }
        const bool lines = widget()->property(VisualOrderProperty).toInt() ==
            static_cast<int>(ReadingOrder::LeftToRight);
        // Children at the same position keep their order among the widget's children; rows at y
        // 40, 0 and 20 are read as 0, 20, 40.
        std::stable_sort(
            children.begin(), children.end(), [lines](const QWidget* a, const QWidget* b) {
                return lines ? a->x() < b->x() : a->y() < b->y();
            });
        return children;
    }
};

QAccessibleInterface* visualOrderFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->property(VisualOrderProperty).isValid()) {
        return new VisualOrderAccessible(widget);
    }
    return nullptr;
}

} // namespace

void exposeChildrenInVisualOrder(QWidget* widget, ReadingOrder order)
{
    static const bool installed = [] {
        QAccessible::installFactory(visualOrderFactory);
        return true;
    }();
    (void)installed;
    // Qt keeps an interface once it has made one, so the mark must be set before the widget's
    // interface is first asked for.
    widget->setProperty(VisualOrderProperty, static_cast<int>(order));
}

} // namespace talvex
