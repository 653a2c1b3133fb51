/*
 * Applies a job's events in order, in slices of about SliceMs. New events join the end of the
 * queue and start a slice at once, and whatever is left is taken up by a zero timer.
 */
#include "gui/list/event_backlog.h"

#include "gui/list/list_reports.h"

#include <QElapsedTimer>
#include <QTimer>

namespace talvex {

namespace {

// The longest the window spends on a job's events in one go.
constexpr qint64 SliceMs = 15;

} // namespace

EventBacklog::EventBacklog(ListReports& reports, std::function<void()> ended,
    std::function<void(bool waiting)> applied, QObject* parent)
    : QObject(parent), m_reports(reports), m_ended(std::move(ended)), m_applied(std::move(applied))
{
}

void EventBacklog::take(std::vector<ListEvent>& events)
{
    for (ListEvent& event : events) {
        m_waiting.push_back(std::move(event));
    }
    apply();
}

void EventBacklog::apply()
{
    QElapsedTimer spent;
    spent.start();
    bool finished = false;
    // The clock is read before each event, so one slow event can run past the limit.
    while (!m_waiting.empty() && !finished && spent.elapsed() < SliceMs) {
        ListEvent event = std::move(m_waiting.front());
        m_waiting.pop_front();
        finished = m_reports.apply(event.body);
    }
    // Events still queued behind the finishing one are dropped, and the applied callback is not
    // run.
    if (finished) {
        m_waiting.clear();
        m_ended();
        return;
    }
    m_applied(!m_waiting.empty());
    // A slice started by take() may find a timer already pending; the flag keeps it to one.
    if (!m_waiting.empty() && !m_queued) {
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            apply();
        });
    }
}

} // namespace talvex
