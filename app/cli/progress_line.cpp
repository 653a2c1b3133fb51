#include "app/cli/progress_line.h"

#include "engine/run/request.h"
#include "engine/text/name_escape.h"

#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace talvex::cli {

namespace {

constexpr std::chrono::milliseconds RedrawInterval{250};

// Bytes in decimal units, as the speed is given in MB/s.
std::string sizeText(std::uint64_t bytes)
{
    constexpr const char* units[] = {"B", "kB", "MB", "GB", "TB", "PB"};
    double value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1000.0 && unit + 1 < std::size(units)) {
        value /= 1000.0;
        ++unit;
    }
    char text[32];
    if (unit == 0) {
        std::snprintf(text, sizeof text, "%llu B", static_cast<unsigned long long>(bytes));
    } else {
        std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    }
    return text;
}

// What the terminal is shown of a name: escaped like every other output, and without control
// characters, which a crafted name could use to move the cursor or retitle the window.
std::string displayName(const std::string& name)
{
    std::string shown = escapedNameField(name);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return shown;
}

// Columns as a terminal counts them: one per character, UTF-8 continuation bytes none.
std::size_t columnsOf(const std::string& text)
{
    return static_cast<std::size_t>(characterCount(text));
}

// The last `columns` characters of a name, with "..." in front when it was cut.
std::string tailOf(const std::string& text, std::size_t columns)
{
    if (columnsOf(text) <= columns) {
        return text;
    }
    if (columns <= 3) {
        return std::string(columns, '.');
    }
    std::size_t start = text.size();
    std::size_t kept = 0;
    while (start > 0 && kept < columns - 3) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0U) != 0x80U) {
            ++kept;
        }
    }
    return "..." + text.substr(start);
}

} // namespace

ProgressLine::ProgressLine(int fd, bool enabled, std::chrono::milliseconds delay)
    : m_fd(fd), m_enabled(enabled), m_delay(delay)
{
}

ProgressLine::~ProgressLine()
{
    clear();
}

void ProgressLine::begin(const std::string& name)
{
    if (!m_enabled) {
        return; // nothing is ever drawn, so nothing is kept
    }
    const std::lock_guard lock(m_mutex);
    clearLocked();
    m_name = name;
    m_started = Clock::now();
    m_lastDraw = {};
}

void ProgressLine::update(std::uint64_t done, std::uint64_t total)
{
    if (!m_enabled) {
        return;
    }
    const std::lock_guard lock(m_mutex);
    const Clock::time_point now = Clock::now();
    if (now - m_started < m_delay || (m_shownWidth > 0 && now - m_lastDraw < RedrawInterval)) {
        return;
    }
    m_lastDraw = now;
    const double seconds = std::chrono::duration<double>(now - m_started).count();
    draw(format(m_name, done, total, seconds, columns()));
}

void ProgressLine::clear()
{
    if (!m_enabled) {
        return;
    }
    const std::lock_guard lock(m_mutex);
    clearLocked();
}

void ProgressLine::clearLocked()
{
    if (m_shownWidth == 0) {
        return;
    }
    const std::string blank = '\r' + std::string(m_shownWidth, ' ') + '\r';
    // A failed write to the terminal only loses the picture; there is nothing to report it on.
    [[maybe_unused]] const ssize_t written = ::write(m_fd, blank.data(), blank.size());
    m_shownWidth = 0;
}

std::string ProgressLine::format(const std::string& name, std::uint64_t done, std::uint64_t total,
    double seconds, std::size_t columns)
{
    std::string figures = "  " + sizeText(done);
    if (total > 0) {
        figures += " of " + sizeText(total);
        char percent[16];
        const double share = static_cast<double>(done) * 100.0 / static_cast<double>(total);
        std::snprintf(percent, sizeof percent, "  %3.0f%%", share > 100.0 ? 100.0 : share);
        figures += percent;
    }
    if (seconds > 0.0) {
        char speed[32];
        std::snprintf(
            speed, sizeof speed, "  %.1f MB/s", static_cast<double>(done) / seconds / 1e6);
        figures += speed;
    }
    // One column stays free: a line that fills the terminal makes some of them wrap.
    const std::size_t room = columns > figures.size() + 1 ? columns - figures.size() - 1 : 8;
    return tailOf(displayName(name), room) + figures;
}

void ProgressLine::draw(const std::string& text)
{
    std::string out = "\r" + text;
    const std::size_t width = columnsOf(text);
    if (width < m_shownWidth) {
        out += std::string(m_shownWidth - width, ' ');
    }
    [[maybe_unused]] const ssize_t written = ::write(m_fd, out.data(), out.size());
    m_shownWidth = width > m_shownWidth ? width : m_shownWidth;
}

std::size_t ProgressLine::columns() const
{
    winsize size{};
    if (::ioctl(m_fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

} // namespace talvex::cli
