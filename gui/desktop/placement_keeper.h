// Remembers where a window was: the geometry recorded under a placement key is restored when
// the keeper is made for a window not yet shown, and recorded again whenever the window moves,
// is resized or closes. A keeper made for a window already on the screen leaves it where it is.
// Where the placement is kept: PlacementStore.
//
// Under Wayland a client cannot place its own window, so only the size comes back there.
#pragma once

#include "platform/desktop/placement_store.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace talvex {

class PlacementKeeper final : public QObject {
    Q_OBJECT
public:
    // Owned by `window` (its Qt parent) and watching it from then on.
    PlacementKeeper(QWidget* window, const QString& key);
    ~PlacementKeeper() override;

    // Records the window's geometry now.
    void Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();

    QPointer<QWidget> m_window;
    PlacementStore m_store;
};

} // namespace talvex
