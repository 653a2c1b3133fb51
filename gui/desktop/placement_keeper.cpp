#include "gui/desktop/placement_keeper.h"

#include <QEvent>
#include <QGuiApplication>

namespace talvex {

namespace {

bool placesOwnWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

PlacementKeeper::PlacementKeeper(QWidget* window, const QString& key)
    : QObject(window), m_window(window), m_store(key)
{
    // A keeper made for a window on the screen (the option turned on while the program runs)
    // takes the window where the user has it; moving it to a place recorded in some earlier
    // run would throw it across the screen. The recorded place comes back only for a window
    // that is still being built.
    if (m_window != nullptr && !m_window->isVisible()) {
        restore();
    }
    if (m_window != nullptr) {
        m_window->installEventFilter(this);
    }
}

PlacementKeeper::~PlacementKeeper() = default;

void PlacementKeeper::restore()
{
    if (m_window == nullptr) {
        return;
    }
    if (placesOwnWindows()) {
        const QByteArray geometry = m_store.geometry();
        if (!geometry.isEmpty()) {
            m_window->restoreGeometry(geometry);
        }
        return;
    }
    const QSize size = m_store.size();
    if (size.isValid()) {
        m_window->resize(size);
    }
}

void PlacementKeeper::Save()
{
    if (m_window == nullptr) {
        return;
    }
    const bool stretched = m_window->isMaximized() || m_window->isFullScreen();
    m_store.record(
        m_window->saveGeometry(), stretched ? m_window->normalGeometry().size() : m_window->size());
}

bool PlacementKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: Save(); break;
        case QEvent::Close:
            Save();
            m_store.flush();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace talvex
