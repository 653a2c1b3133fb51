// A change a screen reader should say aloud (the window going idle), sent as an accessibility
// alert about the widget that shows it. Tests watch the announcements through the observer:
// without an assistive technology running, Qt delivers no accessibility events at all.
#pragma once

#include <functional>

class QString;
class QWidget;

namespace talvex {

// `widget` now shows `text`, which is news.
void announce(QWidget* widget, const QString& text);

void setAnnouncementObserverForTests(std::function<void(QWidget*, const QString&)> observer);

} // namespace talvex
