// The text report: the input, one line per checked type with its value, and after a run that
// compared, the same for the comparison. Built from the texts and values of a run, so the
// window and the command line write the same lines.
#pragma once

#include "engine/catalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

struct ReportRow {
    bool checked = false;
    std::vector<std::string> entries; // entry 0: the input's value, entry 1: the comparison's
};

struct ReportState {
    std::string inputText; // the file's name, or the text hashed
    std::string compareText; // the comparison file's name, or the expected value
    InputMode inputMode = InputMode::File;
    bool compareRequested = false;
    std::array<ReportRow, HashKindCount> rows; // indexed by HashKind
};

// Printed text ends every line; a saved report file has nothing after its last line.
enum class FinalLineEnd : std::uint8_t { Written, Omitted };

// Lines are separated by lineEnd ("\r\n" in a saved report); finalLineEnd says whether the
// last line ends with it too.
[[nodiscard]] std::string buildReport(const ReportState& state, std::string_view lineEnd,
    FinalLineEnd finalLineEnd = FinalLineEnd::Written);

} // namespace talvex
