#include "gui/run_bridge.h"

#include "gui/talvex_gui.h"

#include <QMetaObject>

#include <memory>
#include <utility>

namespace talvex {

RunBridge::RunBridge(TalvexGUI* window) : m_window(window) { }

void RunBridge::runEvent(RunEvent event)
{
    const std::lock_guard lock(m_mutex);
    if (m_window == nullptr) {
        return;
    }
    // The window is the context object: a call still queued when it is destroyed is
    // discarded with it. Never a blocking connection: the worker must not wait for the window.
    TalvexGUI* window = m_window;
    // Held by pointer: the queued call is copied around by Qt, the event need not be.
    auto held = std::make_shared<const RunEvent>(std::move(event));
    QMetaObject::invokeMethod(
        window, [window, held] { window->applyRunEvent(*held); }, Qt::QueuedConnection);
}

void RunBridge::workerEnded(std::uint64_t runId)
{
    const std::lock_guard lock(m_mutex);
    if (m_window == nullptr) {
        return;
    }
    TalvexGUI* window = m_window;
    QMetaObject::invokeMethod(
        window, [window, runId] { window->applyWorkerEnded(runId); }, Qt::QueuedConnection);
}

void RunBridge::detach()
{
    const std::lock_guard lock(m_mutex);
    m_window = nullptr;
}

} // namespace talvex
