// The lines of a sum file for a check that reads its list twice: once to count its lines and
// find the files several of them name, once to verify them. A list in a file is read a piece
// at a time and from its start again, so that a list of a million files takes no more memory
// than a short one; a list from a pipe, which gives its bytes once, and a signed list, whose
// lines are those its signature covers, are read from memory.
#pragma once

#include "engine/lists/list_stream.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace talvex::cli {

class SumFileText final {
public:
    // The list `name` ("-": standard input); none (and the system's reason) when it cannot be
    // opened.
    [[nodiscard]] static std::unique_ptr<SumFileText> open(
        const std::string& name, std::string& error);
    // A list whose text has been read already.
    [[nodiscard]] static std::unique_ptr<SumFileText> fromMemory(std::string text);
    ~SumFileText();
    SumFileText(const SumFileText&) = delete;
    SumFileText& operator=(const SumFileText&) = delete;

    struct Line {
        std::string_view text; // without its line end ("\n", and a "\r" before it); valid
                               // until the next call
        bool tooLong = false; // longer than any checksum line: only its start is given
    };
    // The next line; none at the end, and when a read failed (error() then says why). A last
    // line without a line end counts.
    [[nodiscard]] std::optional<Line> next();
    [[nodiscard]] const std::string& error() const { return m_error; }
    // Back to the first line; false (error() saying why) when the list cannot be read again.
    [[nodiscard]] bool rewind();
    // The first bytes of the list, read without moving on (for a look at a signature).
    [[nodiscard]] std::string startOfText(std::size_t bytes) const;
    // The whole text from its start, for a list that is read from memory from then on; none
    // (error() saying why) when it cannot be read.
    [[nodiscard]] std::optional<std::string> wholeText();

private:
    SumFileText(int fd, bool owned, off_t start);
    explicit SumFileText(std::string text);

    int m_fd = -1; // -1: the text is in m_text
    bool m_owned = false; // closed with this object (not standard input)
    off_t m_start = 0; // where the list begins in its file
    std::unique_ptr<ListStream> m_stream;
    std::string m_text;
    std::size_t m_offset = 0; // the start of the next line in m_text
    std::string m_error;
};

} // namespace talvex::cli
