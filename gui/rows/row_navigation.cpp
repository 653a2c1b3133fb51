/*
 * Keeps at most one control of the row area in the Tab chain and moves the focus among the others
 * by key. refresh() reads the shown rows as a grid of controls, installs the event filter on each
 * and chooses the Tab stop; from then on FocusIn moves that stop, and key presses set the focus,
 * which comes back as FocusIn. The grid is read anew from the widgets for each refresh and move,
 * so only m_current and each control's saved focus policy carry over. Controls added later are not
 * watched until refresh() runs again.
 */
#include "gui/rows/row_navigation.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace talvex {

namespace {

// The focus policy a control had before the navigation took its Tab stop away.
constexpr const char* OwnPolicyProperty = "talvexOwnFocusPolicy";

// isVisibleTo() leaves the window's own state out, so the answer also holds while the window is
// not shown yet, when isVisible() would be false for every control.
bool canTakeFocus(const QWidget* control)
{
    return control->isEnabled() && !control->isHidden() && control->isVisibleTo(control->window());
}

Qt::FocusPolicy ownPolicy(const QWidget* control)
{
    const QVariant own = control->property(OwnPolicyProperty);
    return own.isValid() ? static_cast<Qt::FocusPolicy>(own.toInt()) : control->focusPolicy();
}

// In the Tab chain or out of it; a click still gives the focus where it did.
void setInTabChain(QWidget* control, bool inChain)
{
    // The own policy is read before the live one changes, and later calls read the stored copy, so
    // repeated removal loses nothing: StrongFocus becomes ClickFocus when out and StrongFocus
    // again when in, while TabFocus becomes NoFocus when out.
    const Qt::FocusPolicy own = ownPolicy(control);
    control->setProperty(OwnPolicyProperty, static_cast<int>(own));
    const Qt::FocusPolicy byClick = (own & Qt::ClickFocus) != 0 ? Qt::ClickFocus : Qt::NoFocus;
    control->setFocusPolicy(inChain ? own : byClick);
}

} // namespace

RowNavigation::RowNavigation(QWidget* area, QScrollArea* scroll)
    : QObject(area), m_area(area), m_scroll(scroll)
{
}

std::vector<RowNavigation::Line> RowNavigation::lines() const
{
    std::vector<QWidget*> rows;
    for (QWidget* child : m_area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            rows.push_back(child);
        }
    }
    // Child order follows the stacking, which stackRows changes by lowering each widget, so
    // reading order has to come from y.
    std::stable_sort(rows.begin(), rows.end(),
        [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    std::vector<Line> found;
    for (QWidget* row : rows) {
        Line line;
        for (QWidget* control : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The saved policy counts here, since a TabFocus control out of the chain has NoFocus
            // and would drop out of the grid. Disabled controls stay in, so the columns of a row
            // do not shift.
            if (!control->isHidden() && ownPolicy(control) != Qt::NoFocus) {
                line.push_back(control);
            }
        }
        std::stable_sort(line.begin(), line.end(),
            [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        if (!line.empty()) {
            found.push_back(std::move(line));
        }
    }
    return found;
}

void RowNavigation::refresh()
{
    const std::vector<Line> shown = lines();
    QWidget* keep = nullptr;
    for (const Line& line : shown) {
        for (QWidget* control : line) {
            control->installEventFilter(this);
            setInTabChain(control, false);
            if (control == m_current && canTakeFocus(control)) {
                keep = control;
            }
        }
    }
    if (keep == nullptr) {
        // The first control that can take the focus, the first row's check box as a rule.
        for (const Line& line : shown) {
            const auto first = std::find_if(line.begin(), line.end(), canTakeFocus);
            if (first != line.end()) {
                keep = *first;
                break;
            }
        }
    }
    // The old stop may belong to a row no longer shown, which the loop above did not reach.
    if (m_current != nullptr && m_current != keep) {
        setInTabChain(m_current, false);
    }
    m_current = keep;
    if (keep != nullptr) {
        setInTabChain(keep, true);
    }
}

void RowNavigation::release()
{
    for (const Line& line : lines()) {
        for (QWidget* control : line) {
            setInTabChain(control, true);
        }
    }
}

void RowNavigation::makeCurrent(QWidget* control)
{
    if (m_current == control) {
        return;
    }
    if (m_current != nullptr) {
        setInTabChain(m_current, false);
    }
    m_current = control;
    setInTabChain(control, true);
}

bool RowNavigation::move(QWidget* from, int rows, int columns, bool toEnd)
{
    const std::vector<Line> shown = lines();
    const auto count = static_cast<int>(shown.size());
    int row = -1;
    int column = -1;
    for (int r = 0; r < count && row < 0; ++r) {
        const Line& line = shown[static_cast<std::size_t>(r)];
        const auto at = std::find(line.begin(), line.end(), from);
        if (at != line.end()) {
            row = r;
            column = static_cast<int>(at - line.begin());
        }
    }
    if (row < 0) {
        return false;
    }
    const auto at = [&shown](int r, int c) {
        QWidget* control = shown[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        return canTakeFocus(control) ? control : nullptr;
    };
    QWidget* target = nullptr;
    if (columns != 0) {
        const auto size = static_cast<int>(shown[static_cast<std::size_t>(row)].size());
        for (int c = column + columns; target == nullptr && c >= 0 && c < size; c += columns) {
            target = at(row, c);
        }
    } else {
        // The lines to try in turn: the next ones in that direction, or, to an end, from that
        // end back towards this line. In the first that has a control able to take the
        // focus, the one nearest the same column.
        std::vector<int> order;
        if (toEnd) {
            for (int r = rows < 0 ? 0 : count - 1; r != row; r += rows < 0 ? 1 : -1) {
                order.push_back(r);
            }
        } else {
            for (int r = row + rows; r >= 0 && r < count; r += rows) {
                order.push_back(r);
            }
        }
        for (const int r : order) {
            const int last = static_cast<int>(shown[static_cast<std::size_t>(r)].size()) - 1;
            // A shorter line clamps the column: from column 2 into the strip's two buttons, near
            // is 1 and the order is 1, 0. From column 1 into three controls it is 1, 0, 2, the
            // left one first at equal distance.
            const int near = std::min(column, last);
            for (int distance = 0; target == nullptr && distance <= last; ++distance) {
                if (near - distance >= 0) {
                    target = at(r, near - distance);
                }
                if (target == nullptr && near + distance <= last) {
                    target = at(r, near + distance);
                }
            }
            if (target != nullptr) {
                break;
            }
        }
    }
    if (target == nullptr) {
        return false;
    }
    // The Tab stop is not moved here; the FocusIn event does that through makeCurrent().
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

bool RowNavigation::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        makeCurrent(control);
        if (m_scroll != nullptr) {
            m_scroll->ensureWidgetVisible(control, 0, 0);
        }
        break;
    // A null m_current means that the last refresh found no control able to take the focus or that
    // the stop was destroyed, so either event is then a reason to look again.
    case QEvent::EnabledChange:
    case QEvent::HideToParent:
        // The Tab stop moves on from a control that can no longer take the focus.
        if (m_current == nullptr || (control == m_current && !canTakeFocus(control))) {
            refresh();
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys of the keypad carry KeypadModifier, which would otherwise fail the comparison
        // with NoModifier.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier) {
            switch (key->key()) {
            // The key is consumed even when move() finds no target, so at the edge of the grid the
            // control does not act on it either.
            case Qt::Key_Up: move(control, -1, 0); return true;
            case Qt::Key_Down: move(control, 1, 0); return true;
            case Qt::Key_Left: move(control, 0, -1); return true;
            case Qt::Key_Right: move(control, 0, 1); return true;
            default: break;
            }
        } else if (modifiers == Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_Home: move(control, -1, 0, true); return true;
            case Qt::Key_End: move(control, 1, 0, true); return true;
            default: break;
            }
        }
        break;
    }
    default: break;
    }
    return false;
}

} // namespace talvex
