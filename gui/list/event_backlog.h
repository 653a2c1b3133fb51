// The events of a list job waiting to be applied on the window's thread. They are applied a
// few milliseconds at a time, in their order, so that a worker that has got far ahead never
// holds the window up: what is left waits for the next turn of the event loop.
#pragma once

#include "engine/lists/list_events.h"

#include <QObject>

#include <deque>
#include <functional>
#include <vector>

namespace talvex {

class ListReports;

class EventBacklog final : public QObject {
public:
    // `ended` runs once the job's Finished is applied; `applied` after every slice, with
    // whether something is still waiting.
    EventBacklog(ListReports& reports, std::function<void()> ended,
        std::function<void(bool waiting)> applied, QObject* parent = nullptr);

    void take(std::vector<ListEvent>& events);
    // Forgets what waits: the job it belonged to is over.
    void clear() { m_waiting.clear(); }

private:
    void apply();

    ListReports& m_reports;
    std::function<void()> m_ended;
    std::function<void(bool waiting)> m_applied;
    std::deque<ListEvent> m_waiting;
    bool m_queued = false; // a turn of the event loop is asked for
};

} // namespace talvex
