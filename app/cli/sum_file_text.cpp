/*
 * Gives a sum file line by line from one of two sources: a descriptor that can be read again,
 * through a ListStream, or a string held in memory. open() picks the source, and a non-null
 * m_stream tells the other methods which one it was. A second pass needs a rewind() first, which
 * refuses once m_error holds a failure.
 */
#include "app/cli/sum_file_text.h"

#include "platform/system_text.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex::cli {

namespace {

// The whole of what `fd` gives from where it stands; false (and `error`) when a read fails.
bool readAll(int fd, std::string& text, std::string& error)
{
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = systemErrorText(errno);
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

} // namespace

std::unique_ptr<SumFileText> SumFileText::open(const std::string& name, std::string& error)
{
    const bool standardInput = name == "-";
    const int fd =
        standardInput ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = systemErrorText(errno);
        return nullptr;
    }
    // A regular file (or a folder, whose read then says why it is none) is read again from
    // where it started; anything else gives its bytes once, and is kept.
    struct stat info { };
    // A pipe has no position, so lseek gives -1 and the list goes to memory. Standard input may be
    // a file that was partly read before: its start is then where it stands now, not 0.
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    if (::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) && start >= 0) {
        return std::unique_ptr<SumFileText>(new SumFileText(fd, !standardInput, start));
    }
    std::string text;
    std::string readError;
    const bool read = readAll(fd, text, readError);
    if (!standardInput) {
        ::close(fd);
    }
    std::unique_ptr<SumFileText> kept(new SumFileText(std::move(text)));
    // A failed read still gives an object, not null: the first next() finds no line and error()
    // holds the reason, while the caller's `error` is left untouched.
    if (!read) {
        kept->m_error = readError;
        kept->m_offset = kept->m_text.size(); // nothing of a failed read is given
    }
    return kept;
}

std::unique_ptr<SumFileText> SumFileText::fromMemory(std::string text)
{
    return std::unique_ptr<SumFileText>(new SumFileText(std::move(text)));
}

SumFileText::SumFileText(int fd, bool owned, off_t start)
    : m_fd(fd), m_owned(owned), m_start(start), m_stream(std::make_unique<ListStream>(fd))
{
}

SumFileText::SumFileText(std::string text) : m_text(std::move(text)) { }

SumFileText::~SumFileText()
{
    if (m_owned) {
        ::close(m_fd);
    }
}

std::optional<SumFileText::Line> SumFileText::next()
{
    if (m_stream) {
        const std::optional<ListStream::Line> line = m_stream->next();
        if (!line) {
            m_error = m_stream->error();
            return std::nullopt;
        }
        return Line{line->text, line->tooLong};
    }
    if (m_offset >= m_text.size()) {
        return std::nullopt;
    }
    const std::string_view all(m_text);
    std::size_t end = all.find('\n', m_offset);
    if (end == std::string_view::npos) {
        end = all.size();
    }
    std::string_view text = all.substr(m_offset, end - m_offset);
    // May step one past the end: in "a\nb" (3 bytes) the lines start at 0 and 2 and the offset
    // ends at 4, which the >= test above takes as the end. "a\n" ends at 2, its size, so no empty
    // last line follows.
    m_offset = end + 1;
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    const ListStreamLimits limits;
    const bool tooLong = text.size() > limits.longestLine;
    return Line{tooLong ? text.substr(0, limits.longestLine) : text, tooLong};
}

bool SumFileText::rewind()
{
    if (!m_error.empty()) {
        return false;
    }
    if (!m_stream) {
        m_offset = 0;
        return true;
    }
    if (::lseek(m_fd, m_start, SEEK_SET) != m_start) {
        m_error = systemErrorText(errno);
        return false;
    }
    m_stream = std::make_unique<ListStream>(m_fd);
    return true;
}

// With a stream this moves the descriptor's position, so rewind() must come before any further
// next().
std::optional<std::string> SumFileText::wholeText()
{
    if (!m_stream) {
        if (!m_error.empty()) {
            return std::nullopt;
        }
        return m_text;
    }
    std::string text;
    if (::lseek(m_fd, m_start, SEEK_SET) != m_start || !readAll(m_fd, text, m_error)) {
        // readAll() fills m_error when it fails, so an empty one means that the seek failed and
        // errno holds the reason.
        if (m_error.empty()) {
            m_error = systemErrorText(errno);
        }
        return std::nullopt;
    }
    return text;
}

std::string SumFileText::startOfText(std::size_t bytes) const
{
    if (!m_stream) {
        return m_text.substr(0, bytes);
    }
    std::string start(bytes, '\0');
    // pread leaves the descriptor's position alone, so the reading of lines is not disturbed. One
    // call may give fewer bytes than asked, and a failure gives an empty string without setting
    // m_error.
    const ssize_t got = ::pread(m_fd, start.data(), bytes, m_start);
    start.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return start;
}

} // namespace talvex::cli
