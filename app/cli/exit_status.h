// The exit statuses of talvexsum, the same for every mode, as sha256sum and cmp give them:
// scripts test "0 or not", and tell a verdict (1) from trouble (2).
#pragma once

namespace talvex::cli {

enum ExitStatus : int {
    // Done: every value printed; every comparison or listed file agrees.
    ExitCompleted = 0,
    // A comparison or check failed or compared nothing, or a listed file could not be read.
    ExitFailed = 1,
    // Bad input, a file that could not be hashed, a type --check cannot tell, a failed write.
    ExitBadInput = 2,
};

// The status of several parts: the worst of them.
[[nodiscard]] constexpr int worseStatus(int a, int b)
{
    return a > b ? a : b;
}

} // namespace talvex::cli
