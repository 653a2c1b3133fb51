// Anchoring: controls keep their distance to chosen edges of their parent when it is resized.
// The main window places its controls with it, and the row area refits its rows through it,
// so both follow one rule.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace talvex {

enum class Anchor : std::uint8_t {
    TopLeft, // stays where it is
    TopLeftRight, // stretches with the width
    TopRight, // follows the right edge
    AllEdges, // stretches both ways
    Bottom, // follows the bottom edge and, tied to neither side, half of the width change
};

// The geometry `created` takes when its parent has grown by `change` since the controls were
// placed.
[[nodiscard]] QRect anchoredGeometry(const QRect& created, Anchor anchor, QSize change);

class AnchorLayout final : public QObject {
public:
    // Watches `parent` and lives as its child. Positions are relative to `base`, the parent's
    // size the controls are placed for.
    AnchorLayout(QWidget* parent, QSize base);

    // The layout watching `parent`, made (with the parent's current size as its base)
    // when first asked for.
    [[nodiscard]] static AnchorLayout* of(QWidget* parent);

    // Places `widget` (a child of the parent) at `created`, its place for the base size;
    // from the parent's next resize on (a hidden parent gets one when it is first shown) it
    // keeps its anchored distances.
    void place(QWidget* widget, const QRect& created, Anchor anchor);

    // A parent whose content is laid out by a function of its own (the row stack): `refit`
    // runs with the size change since `base` on every resize, until replaced.
    void setRefit(QSize base, std::function<void(QSize change)> refit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* widget = nullptr;
        QRect created;
        Anchor anchor{};
    };

    void apply(QSize size);

    // Compared by address only, never used as a widget: a parent being destroyed still sends
    // events while its derived parts are already gone.
    const QObject* m_watched;
    QSize m_base;
    std::vector<Placed> m_placed;
    QSize m_refitBase;
    std::function<void(QSize change)> m_refit;
};

} // namespace talvex
