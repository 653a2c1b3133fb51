#include "engine/lists/list_stream.h"

#include "platform/system_text.h"

#include <cerrno>
#include <unistd.h>

namespace talvex {

ListStream::ListStream(int fd, ListStreamLimits limits) : m_fd(fd), m_limits(limits) { }

bool ListStream::fill()
{
    if (m_ended) {
        return false;
    }
    // What is before the next line has been handed out already.
    m_buffer.erase(0, m_position);
    m_position = 0;
    const std::size_t had = m_buffer.size();
    m_buffer.resize(had + m_limits.block);
    ssize_t got = 0;
    do {
        got = ::read(m_fd, m_buffer.data() + had, m_limits.block);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        if (got < 0) {
            m_error = systemErrorText(errno);
        }
        m_buffer.resize(had);
        m_ended = true;
        return false;
    }
    m_buffer.resize(had + static_cast<std::size_t>(got));
    return true;
}

ListStream::Line ListStream::lineOf(std::string_view text)
{
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    Line line;
    // A line whose end came in the same block as its start can be longer than the longest a
    // checksum line may be; it is only its start then, as one read past in pieces is.
    if (text.size() > m_limits.longestLine) {
        m_longLine.assign(text.substr(0, m_limits.longestLine));
        line.tooLong = true;
        text = m_longLine;
    }
    line.text = text;
    line.holdsNul = text.find('\0') != std::string_view::npos;
    return line;
}

std::optional<ListStream::Line> ListStream::next()
{
    std::size_t searched = m_position;
    for (;;) {
        const std::size_t end = m_buffer.find('\n', searched);
        if (end != std::string::npos) {
            const std::string_view text(m_buffer.data() + m_position, end - m_position);
            m_position = end + 1;
            return lineOf(text);
        }
        if (m_buffer.size() - m_position > m_limits.longestLine) {
            break;
        }
        searched = m_buffer.size();
        const std::size_t offset = searched - m_position;
        if (!fill()) {
            if (!m_error.empty() || m_position == m_buffer.size()) {
                return std::nullopt;
            }
            const std::string_view text(m_buffer.data() + m_position, m_buffer.size() - m_position);
            m_position = m_buffer.size();
            return lineOf(text);
        }
        searched = m_position + offset;
    }

    // A line too long to be a checksum line: its start is kept, the rest read past (each fill
    // drops what is before m_position).
    Line line;
    line.tooLong = true;
    m_longLine.assign(m_buffer, m_position, m_limits.longestLine);
    line.holdsNul = m_longLine.find('\0') != std::string::npos;
    m_position += m_limits.longestLine;
    for (;;) {
        const std::size_t end = m_buffer.find('\n', m_position);
        if (end != std::string::npos) {
            m_position = end + 1;
            break;
        }
        m_position = m_buffer.size();
        if (!fill()) {
            if (!m_error.empty()) {
                return std::nullopt;
            }
            break;
        }
    }
    line.text = m_longLine;
    return line;
}

} // namespace talvex
