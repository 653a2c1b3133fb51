// The way a list window's worker reaches the window's thread. The worker puts its reports in
// the mailbox and returns at once; the first report of a batch posts one queued call, which
// takes everything that has come by then. So a run over 100,000 small files costs the event
// loop a few calls a second, not one per file, and the worker never waits for the window. The
// window detaches the mailbox before it goes: nothing is posted after that, and a worker still
// winding down drops what it has.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace talvex {

template <typename Report>
class ListMailbox final : public std::enable_shared_from_this<ListMailbox<Report>> {
public:
    using Sink = std::function<void(std::vector<Report>&)>;

    ListMailbox(QObject* receiver, Sink sink) : m_receiver(receiver), m_sink(std::move(sink)) { }

    // Any thread.
    void post(Report report)
    {
        const std::lock_guard lock(m_mutex);
        if (m_receiver == nullptr) {
            return;
        }
        m_reports.push_back(std::move(report));
        if (!m_posted) {
            m_posted = true;
            QMetaObject::invokeMethod(
                m_receiver, [self = this->shared_from_this()] { self->deliver(); },
                Qt::QueuedConnection);
        }
    }

    // The receiver's thread: nothing is posted or delivered after this returns.
    void detach()
    {
        const std::lock_guard lock(m_mutex);
        m_receiver = nullptr;
        m_reports.clear();
    }

    [[nodiscard]] bool detached() const
    {
        const std::lock_guard lock(m_mutex);
        return m_receiver == nullptr;
    }

private:
    void deliver()
    {
        std::vector<Report> reports;
        {
            const std::lock_guard lock(m_mutex);
            m_posted = false;
            if (m_receiver == nullptr) {
                return;
            }
            reports.swap(m_reports);
        }
        m_sink(reports);
    }

    mutable std::mutex m_mutex;
    QObject* m_receiver; // guarded by m_mutex; null once detached
    Sink m_sink; // called on the receiver's thread only
    std::vector<Report> m_reports;
    bool m_posted = false;
};

} // namespace talvex
