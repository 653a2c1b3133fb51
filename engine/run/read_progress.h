// BytesRead of one side of a run, at most about ten a second.
#pragma once

#include "engine/run/run_events.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace talvex {

class ReadProgress {
public:
    static constexpr std::chrono::milliseconds Interval{100};

    ReadProgress(FileRole role, std::uint64_t total);
    // The event to issue now, if it is time for one.
    [[nodiscard]] std::optional<event::BytesRead> advance(std::uint64_t done);
    // The closing event of a read that issued any: the last bytes were counted too.
    [[nodiscard]] std::optional<event::BytesRead> close(std::uint64_t done) const;

private:
    FileRole m_role;
    std::uint64_t m_total;
    std::chrono::steady_clock::time_point m_last;
    std::uint64_t m_reported = 0;
    bool m_any = false;
};

} // namespace talvex
