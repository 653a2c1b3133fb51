// Standard output and standard error of talvexsum. Results go to standard output as they are
// made; a failed write there (a full disk, a closed pipe) is remembered and turns the exit
// status into 2. Messages go to standard error with the program's name in front, after the
// progress line has been erased.
//
// Several talvexsum processes often share one pipe (`find | xargs -P4 talvexsum`), so every
// line goes to its descriptor whole, in one write: lines are gathered into writes of at most
// PIPE_BUF bytes, which a pipe never interleaves with another writer's, and a longer line gets
// a write of its own.
#pragma once

#include <string>
#include <string_view>

namespace talvex::cli {

class ProgressLine;

inline constexpr std::string_view ProgramName = "talvexsum";

class Console final {
public:
    explicit Console(ProgressLine* progress = nullptr) : m_progress(progress) { }
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // What ends a line of standard output: '\n', or '\0' for -z.
    void setLineEnd(char end) { m_lineEnd = end; }
    [[nodiscard]] char lineEnd() const { return m_lineEnd; }

    // Whole lines, each ending with the line end.
    void out(std::string_view lines);
    // While on, lines of standard output are held and written together, whole lines of at
    // most PIPE_BUF bytes a write: for a check's verdicts, a short line per file, which would
    // otherwise cost a write each. Held lines go out before anything on standard error, when
    // this is turned off, and at finish().
    void gather(bool on);
    // "talvexsum: " + message + line end.
    void error(std::string_view message);
    // Whole lines for standard error as they are, such as the usage.
    void errorLines(std::string_view lines);
    // False (with a message) when anything written to standard output was lost.
    [[nodiscard]] bool finish();

private:
    void writeHeld();

    ProgressLine* m_progress;
    char m_lineEnd = '\n';
    bool m_gathering = false;
    std::string m_held; // gathered lines not written yet
    int m_writeError = 0; // errno of the first failed write to standard output
};

// Writes `lines` to `fd` in writes that each hold whole lines (ending with `lineEnd`); a text
// that does not end with one counts as a last line. Returns 0, or the errno of the failure.
[[nodiscard]] int writeWholeLines(int fd, std::string_view lines, char lineEnd);

// Makes sure descriptors 0, 1 and 2 are open before anything else opens a file, so that no
// file, pipe or eventfd of the program's own is ever taken for standard input or output. A
// closed one is held by /dev/null opened the other way round, so that using it fails as the
// closed descriptor would, with EBADF.
void holdStandardDescriptors();

// Whether standard input can be read at all; false when it was closed at the start.
[[nodiscard]] bool standardInputReadable();

} // namespace talvex::cli
