/*
 * Restores a window's placement from QSettings once, at construction, and then records it through
 * an event filter on that window. Each save writes both the full geometry and a plain size; which
 * of them is read back depends on the platform.
 */
#include "gui/placement_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSettings>

namespace talvex {

namespace {

const QString GeometryName = QStringLiteral("geometry");
const QString SizeName = QStringLiteral("size");

bool placesOwnWindows()
{
    // A prefix test, so that variants such as "wayland-egl" count as well.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

PlacementKeeper::PlacementKeeper(QWidget* window, const QString& key)
    : QObject(window), m_window(window)
{
    const QString file = qEnvironmentVariable("TALVEX_PLACEMENT_FILE");
    if (!file.isEmpty()) {
        m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        // QSettings separates groups with a slash, so "Talvex\Settings" stores its geometry under
        // "Talvex/Settings/geometry".
        m_group = QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("/");
    } else {
        const qsizetype split = key.indexOf(QLatin1Char('\\'));
        // A key without a backslash is all organisation, with an empty application. The group
        // stays empty here, as the key already chooses the file.
        const QString organisation = split < 0 ? key : key.left(split);
        const QString application = split < 0 ? QString() : key.mid(split + 1);
        m_settings = std::make_unique<QSettings>(
            QSettings::NativeFormat, QSettings::UserScope, organisation, application);
    }
    // Needs the settings and group set above, and comes before the filter so that restoring does
    // not trigger a save.
    restore();
    if (m_window != nullptr) {
        m_window->installEventFilter(this);
    }
}

PlacementKeeper::~PlacementKeeper()
{
    m_settings->sync();
}

void PlacementKeeper::restore()
{
    if (m_window == nullptr) {
        return;
    }
    if (placesOwnWindows()) {
        const QByteArray geometry = m_settings->value(m_group + GeometryName).toByteArray();
        if (!geometry.isEmpty()) {
            m_window->restoreGeometry(geometry);
        }
        return;
    }
    const QSize size = m_settings->value(m_group + SizeName).toSize();
    // A size never recorded reads as invalid, and the window keeps the one it has.
    if (size.isValid()) {
        m_window->resize(size);
    }
}

void PlacementKeeper::Save()
{
    if (m_window == nullptr) {
        return;
    }
    m_settings->setValue(m_group + GeometryName, m_window->saveGeometry());
    // A maximized or full-screen window records its normal size, so it does not come back as an
    // ordinary window filling the screen.
    const bool stretched = m_window->isMaximized() || m_window->isFullScreen();
    m_settings->setValue(
        m_group + SizeName, stretched ? m_window->normalGeometry().size() : m_window->size());
}

bool PlacementKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: Save(); break;
        case QEvent::Close:
            Save();
            m_settings->sync();
            break;
        default: break;
        }
    }
    // The events are only observed; the base class returns false, so the window still handles
    // them.
    return QObject::eventFilter(watched, event);
}

} // namespace talvex
