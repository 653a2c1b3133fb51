// The progress line on standard error while a long file is read: its name, the bytes read and
// of how many, the percentage and the speed, redrawn a few times a second in place and erased
// before anything else is written, and before the program ends on Ctrl+C. Drawn only when asked
// (a terminal, or --progress).
// One line may be shared by runs on several threads (the parallel runs of small files), so
// every call takes the line's lock.
#pragma once

#include "engine/run/input_progress.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace talvex::cli {

class ProgressLine final : public InputProgress {
public:
    using Clock = std::chrono::steady_clock;

    // `delay`: how long a file must have been read before its line appears, so that short files
    // do not make the terminal flicker.
    ProgressLine(int fd, bool enabled, std::chrono::milliseconds delay);
    ~ProgressLine() override;
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    [[nodiscard]] bool enabled() const { return m_enabled; }
    // A new file is being read.
    void begin(const std::string& name) override;
    // `total` 0: a stream whose size is unknown.
    void update(std::uint64_t done, std::uint64_t total) override;
    // Erases the line if it is shown.
    void clear() override;

    // The text of the line, for a width of `columns` characters.
    [[nodiscard]] static std::string format(const std::string& name, std::uint64_t done,
        std::uint64_t total, double seconds, std::size_t columns);

private:
    void clearLocked();
    void setShownWidth(std::size_t width);
    void draw(const std::string& text);
    [[nodiscard]] std::size_t columns() const;

    const int m_fd;
    const bool m_enabled;
    const std::chrono::milliseconds m_delay;
    std::mutex m_mutex; // guards the members below
    std::string m_name;
    Clock::time_point m_started{};
    Clock::time_point m_lastDraw{};
    std::size_t m_shownWidth = 0; // characters on screen now; 0 when nothing is shown
    // The one enabled line of the process erases itself when Ctrl+C or SIGTERM ends it.
    bool m_erasesOnInterrupt = false;
};

} // namespace talvex::cli
