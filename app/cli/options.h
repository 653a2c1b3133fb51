// The command line of talvexsum: what each option asks for, and the combinations that make no
// sense, refused before anything is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace talvex::cli {

struct Options {
    std::optional<std::string> typeList; // -a
    std::optional<std::string> message; // -m, --message: a text to hash instead of files
    std::optional<std::string> hmacKey;
    std::optional<std::string> hmacKeyFile;
    std::optional<std::string> compareFile;
    std::optional<std::string> expectValue;
    bool tag = false;
    bool sum = false;
    bool sfv = false;
    bool zero = false; // -z: output lines end with NUL, names unescaped
    bool recursive = false;
    bool check = false;
    bool quiet = false;
    bool status = false;
    bool strict = false;
    bool warn = false;
    bool ignoreMissing = false;
    bool allOfLength = false; // --expect without -a: every type of the value's length, always
    std::optional<bool> progress; // --progress / --no-progress; none: when stderr is a terminal
    std::vector<std::string> operands; // FILEs, or SUMFILEs with --check

    [[nodiscard]] bool hmac() const { return hmacKey || hmacKeyFile; }
};

enum class ParseOutcome { Run, Help, Version, List, UsageError };

struct ParseResult {
    ParseOutcome outcome = ParseOutcome::Run;
    Options options;
    std::string problem; // for UsageError
};

[[nodiscard]] ParseResult parseArguments(int argc, const char* const* argv);

} // namespace talvex::cli
