#include "app/cli/console.h"
#include "platform/system_text.h"

#include "app/cli/progress_line.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace talvex::cli {

namespace {

// One write(2) for `text`, continued only if the system takes less than all of it (a signal,
// a full pipe): with a pipe and at most PIPE_BUF bytes it never does.
int writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

int writeWholeLines(int fd, std::string_view lines, char lineEnd)
{
    while (!lines.empty()) {
        // As many whole lines as fit in PIPE_BUF; if not even one does, the first line alone.
        const std::string_view window = lines.substr(0, PIPE_BUF);
        std::size_t end = window.size() == lines.size() ? window.size() : window.rfind(lineEnd);
        if (end == std::string_view::npos) {
            end = lines.find(lineEnd);
            end = end == std::string_view::npos ? lines.size() : end;
        }
        if (end < lines.size() && lines[end] == lineEnd) {
            ++end;
        }
        if (const int error = writeAll(fd, lines.substr(0, end)); error != 0) {
            return error;
        }
        lines.remove_prefix(end);
    }
    return 0;
}

Console::~Console()
{
    writeHeld();
}

void Console::gather(bool on)
{
    if (!on) {
        writeHeld();
    }
    m_gathering = on;
}

void Console::writeHeld()
{
    const std::string held = std::move(m_held);
    m_held.clear();
    const bool gathering = m_gathering;
    m_gathering = false;
    out(held);
    m_gathering = gathering;
}

void Console::out(std::string_view lines)
{
    if (lines.empty()) {
        return;
    }
    if (m_gathering) {
        if (m_held.size() + lines.size() > PIPE_BUF) {
            writeHeld();
        }
        if (lines.size() < PIPE_BUF) {
            m_held += lines;
            return;
        }
    }
    if (m_progress != nullptr) {
        m_progress->clear();
    }
    // After a failure nothing more is written: the output is incomplete already.
    if (m_writeError == 0) {
        m_writeError = writeWholeLines(STDOUT_FILENO, lines, m_lineEnd);
    }
}

void Console::error(std::string_view message)
{
    std::string line(ProgramName);
    line += ": ";
    line += message;
    line += '\n';
    errorLines(line);
}

void Console::errorLines(std::string_view lines)
{
    writeHeld();
    if (m_progress != nullptr) {
        m_progress->clear();
    }
    // Nobody is told when standard error itself fails.
    static_cast<void>(writeWholeLines(STDERR_FILENO, lines, '\n'));
}

bool Console::finish()
{
    writeHeld();
    if (m_writeError == 0) {
        return true;
    }
    error(std::string("cannot write to standard output: ") + systemErrorText(m_writeError));
    return false;
}

void holdStandardDescriptors()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) {
            continue;
        }
        // The lowest free descriptor is `fd` itself, as the ones below it are open by now.
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::close(held);
        }
    }
}

bool standardInputReadable()
{
    const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_WRONLY;
}

} // namespace talvex::cli
