// RunBridge: the one way a worker reaches the window's thread. Every event becomes a queued
// call on the receiver's thread, so they are applied there in the order issued; the worker
// never waits for the window. The worker holds the bridge by shared_ptr for its whole life,
// and the receiver's owner detaches it before the receiver goes, so a late event can never
// reach a destroyed object. The bridge knows its receiver only as a QObject and two functions.
#pragma once

#include "engine/run/run_events.h"

#include <cstdint>
#include <functional>
#include <mutex>

class QObject;

namespace talvex {

class RunBridge final : public RunObserver {
public:
    using EventSink = std::function<void(const RunEvent& event)>;
    using EndSink = std::function<void(std::uint64_t runId)>;

    // The sinks run on `receiver`'s thread; a call still queued when `receiver` is destroyed
    // is discarded with it.
    RunBridge(QObject* receiver, EventSink onEvent, EndSink onEnded);

    // Worker threads: post to the receiver's thread, or drop once detached.
    void runEvent(RunEvent event) override;
    void workerEnded(std::uint64_t runId) override;

    // Receiver's thread: nothing is posted after this returns.
    void detach();

private:
    std::mutex m_mutex;
    QObject* m_receiver; // guarded by m_mutex; null once detached
    EventSink m_onEvent;
    EndSink m_onEnded;
};

} // namespace talvex
