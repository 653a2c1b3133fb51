#include "app/cli/console.h"
#include "platform/system_text.h"

#include "app/cli/progress_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace talvex::cli {

void Console::out(std::string_view text)
{
    if (m_progress != nullptr) {
        m_progress->clear();
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && m_writeError == 0) {
        m_writeError = errno != 0 ? errno : EIO;
    }
}

void Console::error(std::string_view message)
{
    if (m_progress != nullptr) {
        m_progress->clear();
    }
    std::fflush(stdout);
    std::string line(ProgramName);
    line += ": ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

bool Console::finish()
{
    errno = 0;
    if (std::fflush(stdout) != 0 && m_writeError == 0) {
        m_writeError = errno != 0 ? errno : EIO;
    }
    if (std::ferror(stdout) != 0 && m_writeError == 0) {
        m_writeError = EIO;
    }
    if (m_writeError == 0) {
        return true;
    }
    error(std::string("cannot write to standard output: ") + systemErrorText(m_writeError));
    return false;
}

} // namespace talvex::cli
