// RunBridge: the one way a worker reaches the window. Every event becomes a queued call on the
// window's thread, so the window applies them there in the order issued; the worker never
// waits for the window. The worker holds the bridge by shared_ptr for its whole life, and the
// window detaches itself in its destructor, so a late event can never reach a destroyed window.
#pragma once

#include "engine/run/run_events.h"

#include <cstdint>
#include <mutex>

namespace talvex {

class TalvexGUI;

class RunBridge final : public RunObserver {
public:
    explicit RunBridge(TalvexGUI* window);

    // Worker threads: post to the window's thread, or drop once detached.
    void runEvent(RunEvent event) override;
    void workerEnded(std::uint64_t runId) override;

    // Window's thread, from its destructor: nothing is posted after this returns.
    void detach();

private:
    std::mutex m_mutex;
    TalvexGUI* m_window; // guarded by m_mutex; null once detached
};

} // namespace talvex
