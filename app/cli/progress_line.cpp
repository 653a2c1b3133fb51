#include "app/cli/progress_line.h"

#include "engine/run/request.h"
#include "engine/text/name_escape.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace talvex::cli {

namespace {

constexpr std::chrono::milliseconds RedrawInterval{250};

// The line on screen, for the interrupt handler: Ctrl+C ends the program where it stands, and
// the half-drawn line would stay in front of the shell's prompt.
std::atomic<int> shownFd{-1};
std::atomic<std::size_t> shownWidth{0};
struct sigaction previousInterrupt { };
struct sigaction previousTermination { };

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) {
            return;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Erases the line with write(2) alone, then ends the program as the signal would have.
extern "C" void eraseAndEnd(int signal)
{
    const int fd = shownFd.load();
    std::size_t width = shownWidth.load();
    if (fd >= 0 && width > 0) {
        char blanks[128];
        std::memset(blanks, ' ', sizeof blanks);
        writeAll(fd, "\r", 1);
        while (width > 0) {
            const std::size_t n = width < sizeof blanks ? width : sizeof blanks;
            writeAll(fd, blanks, n);
            width -= n;
        }
        writeAll(fd, "\r", 1);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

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
    int expected = -1;
    if (m_enabled && shownFd.compare_exchange_strong(expected, m_fd)) {
        m_erasesOnInterrupt = true;
        struct sigaction action { };
        action.sa_handler = eraseAndEnd;
        sigemptyset(&action.sa_mask);
        // A signal the program was started to ignore (a job put in the background) stays so.
        for (const auto& [signal, previous] :
            {std::pair{SIGINT, &previousInterrupt}, std::pair{SIGTERM, &previousTermination}}) {
            ::sigaction(signal, nullptr, previous);
            if (previous->sa_handler != SIG_IGN) {
                ::sigaction(signal, &action, nullptr);
            }
        }
    }
}

ProgressLine::~ProgressLine()
{
    clear();
    if (m_erasesOnInterrupt) {
        ::sigaction(SIGINT, &previousInterrupt, nullptr);
        ::sigaction(SIGTERM, &previousTermination, nullptr);
        shownFd = -1;
    }
}

void ProgressLine::setShownWidth(std::size_t width)
{
    m_shownWidth = width;
    if (m_erasesOnInterrupt) {
        shownWidth = width;
    }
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
    setShownWidth(0);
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
    setShownWidth(width > m_shownWidth ? width : m_shownWidth);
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
