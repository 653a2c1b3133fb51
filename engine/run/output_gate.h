// The one way out of a run: every event passes here, one at a time and in issue order. Once the
// run is stopped (or closed by HashWorker::stop) nothing more passes; closing waits for an
// event that is being delivered, so nothing arrives after stop() has returned. An observer that
// throws ends the run and gets nothing more.
#pragma once

#include "engine/run/run_events.h"

#include <cstdint>
#include <mutex>
#include <stop_token>

namespace talvex {

class OutputGate {
public:
    OutputGate(RunObserver& observer, std::uint64_t runId, std::stop_token stop);

    // False when the event was not delivered and the run must end.
    bool issue(RunEventBody body);
    void close();

    [[nodiscard]] const std::stop_token& stopToken() const { return m_stop; }

private:
    // Recursive so that an observer may call HashWorker::stop() from inside runEvent.
    std::recursive_mutex m_mutex;
    RunObserver& m_observer;
    const std::uint64_t m_runId;
    const std::stop_token m_stop;
    bool m_closed = false;
};

} // namespace talvex
