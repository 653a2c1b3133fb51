/*
 * Thins out progress by the steady clock and remembers the last count reported.
 */
#include "engine/run/read_progress.h"

namespace talvex {

ReadProgress::ReadProgress(FileRole role, std::uint64_t total)
    : m_role(role), m_total(total), m_last(std::chrono::steady_clock::now())
{
}

std::optional<event::BytesRead> ReadProgress::advance(std::uint64_t done)
{
    const auto now = std::chrono::steady_clock::now();
    // Timing starts at construction: calls at 40, 100 and 150 ms report once, at 100.
    if (now - m_last < Interval) {
        return std::nullopt;
    }
    m_last = now;
    m_reported = done;
    m_any = true;
    return event::BytesRead{m_role, done, m_total};
}

std::optional<event::BytesRead> ReadProgress::close(std::uint64_t done) const
{
    // After a report at 900, close(900) gives nothing and close(1000) gives an event.
    if (!m_any || done == m_reported) {
        return std::nullopt;
    }
    return event::BytesRead{m_role, done, m_total};
}

} // namespace talvex
