// The comparison of two folders as a report: what became of each name (from the job's rows
// and results, list_jobs.h), the summary line, and the text a window saves.
#pragma once

#include "engine/lists/list_events.h"

#include <string>
#include <vector>

namespace talvex {

// One name of the two folders and what became of it.
struct ComparedName {
    std::string name;
    RowOutcome outcome = RowOutcome::Same;
    std::string reason;
};

// "8 same, 1 differs, 1 only in the first, 1 only in the second, 1 not compared".
[[nodiscard]] std::string comparisonSummary(const std::vector<ComparedName>& names);

// The report: the two folders, one line per name in the order given ("same: a.txt",
// "differs: b.txt", "only in the first: c", "only in the second: d", "not compared: e: a
// FIFO", "not readable: f: Permission denied"), names escaped as coreutils does, and the
// summary.
[[nodiscard]] std::string comparisonReport(
    const std::string& first, const std::string& second, const std::vector<ComparedName>& names);

} // namespace talvex
