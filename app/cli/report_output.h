// What a hashing run prints for one input: the report block the window would save, the
// verdicts of --compare and --expect after it, or the --tag and --sum lines.
#pragma once

#include "engine/run/file_hasher.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::cli {

// The report of one input, as the window's "Save Data" writes it, with "\n" line ends.
[[nodiscard]] std::string reportBlock(const HashResult& result, const HashRequest& request);

// What the comparison of one run came to.
struct ComparisonVerdict {
    bool comparedAny = false;
    bool anyMismatch = false;
    std::vector<HashKind> matched; // in report order
};
[[nodiscard]] ComparisonVerdict comparisonVerdict(const HashResult& result);

// One line per reason the run gave for types without a value: "Not computed: TYPES (REASON)".
[[nodiscard]] std::string notComputedLines(const HashResult& result, const HashRequest& request);

// After the report of a compared run: the not-computed lines, an empty line, one line per
// selected comparable type ("match", "MISMATCH" or "not compared"), and for an expected value
// "Matching types: ...".
[[nodiscard]] std::string comparisonLines(
    const HashResult& result, const HashRequest& request, const ComparisonVerdict& verdict);

// Against a second file every type must agree; an expected value is meant for one type, so it
// is enough that some type has it. Nothing compared is no pass.
[[nodiscard]] bool comparisonPassed(const ComparisonVerdict& verdict, CompareMode mode);

// The warning for an expected value that only checksums matched; none otherwise.
[[nodiscard]] std::optional<std::string> weakMatchWarning(
    const ComparisonVerdict& verdict, CompareMode mode);

enum class ValueLineForm { Tag, Sum, Sfv };

// What the lines of a --message put in the place of a file's name, as rhash does.
inline constexpr std::string_view MessageName = "(message)";

// One line per selected type that has a value, in report order: "NAME (FILE) = VALUE",
// "VALUE  FILE" (the bare link for the ED2K link) or "FILE CRC32", each ended with `lineEnd`;
// with a NUL for an end, names are not escaped.
[[nodiscard]] std::string valueLines(
    const HashResult& result, const HashRequest& request, ValueLineForm form, char lineEnd = '\n');

} // namespace talvex::cli
