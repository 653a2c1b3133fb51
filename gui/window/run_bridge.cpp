#include "gui/window/run_bridge.h"

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <utility>

namespace talvex {

RunBridge::RunBridge(QObject* receiver, EventSink onEvent, EndSink onEnded)
    : m_receiver(receiver), m_onEvent(std::move(onEvent)), m_onEnded(std::move(onEnded))
{
}

void RunBridge::runEvent(RunEvent event)
{
    const std::lock_guard lock(m_mutex);
    if (m_receiver == nullptr) {
        return;
    }
    // Held by pointer: the queued call is copied around by Qt, the event need not be. Never a
    // blocking connection: the worker must not wait for the window.
    auto held = std::make_shared<const RunEvent>(std::move(event));
    QMetaObject::invokeMethod(
        m_receiver, [sink = m_onEvent, held] { sink(*held); }, Qt::QueuedConnection);
}

void RunBridge::workerEnded(std::uint64_t runId)
{
    const std::lock_guard lock(m_mutex);
    if (m_receiver == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        m_receiver, [sink = m_onEnded, runId] { sink(runId); }, Qt::QueuedConnection);
}

void RunBridge::detach()
{
    const std::lock_guard lock(m_mutex);
    m_receiver = nullptr;
}

} // namespace talvex
