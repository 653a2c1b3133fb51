/*
 * Keeps widgets anchored by filtering their parent's resize events. Each resize recomputes a
 * widget's geometry from its created rectangle and the total change since the base size, so
 * rounding does not add up over many resizes. An optional refit function runs after the widgets
 * are placed, with the change counted from its own base.
 */
#include "gui/widgets/anchor_layout.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace talvex {

namespace {
constexpr const char* LayoutName = "anchorLayout";
} // namespace

QRect anchoredGeometry(const QRect& created, Anchor anchor, QSize change)
{
    const int dw = change.width();
    const int dh = change.height();
    QRect r = created;
    switch (anchor) {
    case Anchor::TopLeft: break;
    // Shrinking stops at zero: a width of 100 with dw -120 gives 0, not -20.
    case Anchor::TopLeftRight: r.setWidth(std::max(0, r.width() + dw)); break;
    case Anchor::TopRight: r.moveLeft(r.x() + dw); break;
    case Anchor::AllEdges:
        r.setWidth(std::max(0, r.width() + dw));
        r.setHeight(std::max(0, r.height() + dh));
        break;
    // Growth of 101 by 40 moves the widget 50 right and 40 down; moveTo leaves its size alone.
    case Anchor::Bottom: r.moveTo(r.x() + dw / 2, r.y() + dh); break;
    }
    return r;
}

AnchorLayout::AnchorLayout(QWidget* parent, QSize base)
    : QObject(parent), m_watched(parent), m_base(base)
{
    setObjectName(QString::fromLatin1(LayoutName));
    parent->installEventFilter(this);
}

AnchorLayout* AnchorLayout::of(QWidget* parent)
{
    auto* layout = parent->findChild<AnchorLayout*>(
        QString::fromLatin1(LayoutName), Qt::FindDirectChildrenOnly);
    return layout != nullptr ? layout : new AnchorLayout(parent, parent->size());
}

void AnchorLayout::place(QWidget* widget, const QRect& created, Anchor anchor)
{
    m_placed.push_back({widget, created, anchor});
    widget->setGeometry(created);
}

void AnchorLayout::setRefit(QSize base, std::function<void(QSize change)> refit)
{
    m_refitBase = base;
    m_refit = std::move(refit);
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched && event->type() == QEvent::Resize) {
        apply(static_cast<QResizeEvent*>(event)->size());
    }
    // The event is passed on, so the parent still handles its own resize.
    return false;
}

void AnchorLayout::apply(QSize size)
{
    for (const Placed& placed : m_placed) {
        placed.widget->setGeometry(anchoredGeometry(placed.created, placed.anchor, size - m_base));
    }
    if (m_refit) {
        m_refit(size - m_refitBase);
    }
}

} // namespace talvex
