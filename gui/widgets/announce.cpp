/*
 * Hands each announcement to an optional observer, then raises an accessibility alert that names
 * the widget but does not carry the text.
 */
#include "gui/widgets/announce.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <utility>

namespace talvex {

namespace {

std::function<void(QWidget*, const QString&)>& observerHook()
{
    static std::function<void(QWidget*, const QString&)> hook;
    return hook;
}

} // namespace

void announce(QWidget* widget, const QString& text)
{
    // The hook starts empty, and setting an empty function removes the observer again.
    if (const auto& observer = observerHook()) {
        observer(widget, text);
    }
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void setAnnouncementObserverForTests(std::function<void(QWidget*, const QString&)> observer)
{
    observerHook() = std::move(observer);
}

} // namespace talvex
