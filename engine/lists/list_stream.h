// A checksum list read as a stream: in blocks, a line at a time, so that a list of a million
// lines gives its first rows at once and never needs more memory than a block and its longest
// line. A line longer than any checksum line can be is not kept whole: its start is kept to be
// shown, the rest is read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

struct ListStreamLimits {
    // No checksum line is longer: a name of PATH_MAX bytes escaped, twice in a link's tag line,
    // HTML-escaped in an anchor, is well below it.
    std::size_t longestLine = std::size_t{1} << 20;
    // What is kept of a line that is no checksum line, to be shown.
    std::size_t keptText = 256;
    std::size_t block = std::size_t{1} << 16;
};

class ListStream final {
public:
    // Reads `fd` from where it stands; the descriptor stays the caller's.
    explicit ListStream(int fd, ListStreamLimits limits = {});

    struct Line {
        std::string_view text; // without its line end ("\n", and a "\r" before it); valid
                               // until the next call
        bool tooLong = false; // `text` is only its start (longestLine bytes)
        bool holdsNul = false;
    };
    // The next line; none at the end of the list or when a read fails (`error()` then says
    // why). A last line without a line end counts.
    [[nodiscard]] std::optional<Line> next();

    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    // Reads one more block onto the buffer; false at the end or on a failure.
    bool fill();
    // The line `text` (its "\r" before the line feed dropped), cut to its start when it is
    // longer than a checksum line can be.
    Line lineOf(std::string_view text);

    const int m_fd;
    const ListStreamLimits m_limits;
    std::string m_buffer;
    std::size_t m_position = 0; // where the next line starts in m_buffer
    bool m_ended = false;
    std::string m_error;
    std::string m_longLine; // the kept start of the last line too long to be a checksum line
};

} // namespace talvex
