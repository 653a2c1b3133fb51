/*
 * Passes events on under one lock, held through the observer's call, and turns a stop, close or
 * throw into false.
 */
#include "engine/run/output_gate.h"

#include <utility>

namespace talvex {

OutputGate::OutputGate(RunObserver& observer, std::uint64_t runId, std::stop_token stop)
    : m_observer(observer), m_runId(runId), m_stop(std::move(stop))
{
}

bool OutputGate::issue(RunEventBody body)
{
    const std::lock_guard lock(m_mutex);
    // A stop requested just after this test still lets this one event through.
    if (m_closed || m_stop.stop_requested()) {
        return false;
    }
    try {
        m_observer.runEvent(RunEvent{m_runId, std::move(body)});
        return true;
    } catch (...) {
        m_closed = true;
        return false;
    }
}

void OutputGate::close()
{
    const std::lock_guard lock(m_mutex);
    m_closed = true;
}

} // namespace talvex
