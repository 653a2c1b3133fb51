// Standard output and standard error of talvexsum. Results go to standard output as they are
// made; a failed write there (a full disk, a closed pipe) is remembered and turns the exit
// status into 2. Messages go to standard error with the program's name in front, after the
// progress line has been erased.
#pragma once

#include <string>
#include <string_view>

namespace talvex::cli {

class ProgressLine;

inline constexpr std::string_view ProgramName = "talvexsum";

class Console final {
public:
    explicit Console(ProgressLine* progress = nullptr) : m_progress(progress) { }

    void out(std::string_view text);
    // "talvexsum: " + message + line end.
    void error(std::string_view message);
    // Flushes standard output; false (with a message) when anything written to it was lost.
    [[nodiscard]] bool finish();

private:
    ProgressLine* m_progress;
    int m_writeError = 0; // errno of the first failed write
};

} // namespace talvex::cli
