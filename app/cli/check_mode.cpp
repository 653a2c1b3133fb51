#include "app/cli/check_mode.h"

#include "app/cli/console.h"
#include "app/cli/exit_status.h"
#include "app/cli/file_hasher.h"
#include "app/cli/ordered_hashing.h"
#include "app/cli/request_building.h"
#include "app/cli/selection.h"
#include "app/cli/sum_format.h"
#include "app/cli/sum_list.h"
#include "engine/name_escape.h"

namespace talvex::cli {

namespace {

std::string plural(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// The counts the summary and the exit status of one sum file come from.
struct CheckTally {
    std::size_t mismatches = 0;
    std::size_t unreadable = 0;
    std::size_t verified = 0;
};

// The verification of one sum file's list.
class ListCheck final {
public:
    ListCheck(const Options& options, Console& console, const SumList& sums)
        : m_options(options), m_console(console), m_sums(sums), m_prechecks(sums.files.size())
    {
        for (std::size_t i = 0; i < sums.files.size(); ++i) {
            m_prechecks[i] = inputProblem(sums.files[i].name);
        }
    }

    CheckTally run(ProgressLine& progress)
    {
        hashInOrder(
            m_sums.files.size(), [this](std::size_t index) { return requestAt(index); },
            [this](std::size_t index, std::optional<HashResult> result) { deliver(index, result); },
            progress);
        return m_tally;
    }

private:
    [[nodiscard]] std::optional<HashRequest> requestAt(std::size_t index) const
    {
        if (m_prechecks[index]) {
            return std::nullopt;
        }
        const ListedFile& file = m_sums.files[index];
        return checkRequestFor(m_options, file.name, file.selection);
    }

    void deliver(std::size_t index, const std::optional<HashResult>& result)
    {
        const ListedFile& file = m_sums.files[index];
        const std::optional<InputProblem>& problem = m_prechecks[index];
        if (problem && problem->missing && m_options.ignoreMissing) {
            return;
        }
        const std::string name = escapedNameField(file.name);
        if (problem) {
            printUnreadable(name, problem->message);
        } else if (result->status != HashResult::Status::Completed) {
            printUnreadable(name, result->message);
        } else {
            printVerdict(name, file, *result);
        }
    }

    void printUnreadable(const std::string& name, const std::string& problem)
    {
        m_console.error(problem);
        ++m_tally.unreadable;
        if (!m_options.status) {
            m_console.out(name + ": FAILED open or read\n");
        }
    }

    void printVerdict(const std::string& name, const ListedFile& file, const HashResult& result)
    {
        ++m_tally.verified;
        std::size_t failedHere = 0;
        for (const std::size_t valueIndex : file.values) {
            const ListedValue& listed = m_sums.values[valueIndex];
            const std::vector<std::string>& values = result.entriesOf(listed.kind);
            if (values.empty() || !valuesAgree(listed.kind, values.front(), listed.value)) {
                ++failedHere;
            }
        }
        m_tally.mismatches += failedHere;
        if (m_options.status || (failedHere == 0 && m_options.quiet)) {
            return;
        }
        m_console.out(name + (failedHere == 0 ? ": OK\n" : ": FAILED\n"));
    }

    const Options& m_options;
    Console& m_console;
    const SumList& m_sums;
    std::vector<std::optional<InputProblem>> m_prechecks; // by listed file
    CheckTally m_tally;
};

// The summary on standard error, unless --status.
void printSummary(
    const Options& options, Console& console, const SumList& sums, const CheckTally& tally)
{
    if (options.status) {
        return;
    }
    if (sums.malformed > 0) {
        console.error("WARNING: " +
            plural(
                sums.malformed, "line is improperly formatted", "lines are improperly formatted"));
    }
    if (tally.unreadable > 0) {
        console.error("WARNING: " +
            plural(tally.unreadable, "listed file could not be read",
                "listed files could not be read"));
    }
    if (tally.mismatches > 0) {
        console.error("WARNING: " +
            plural(tally.mismatches, "computed checksum did NOT match",
                "computed checksums did NOT match"));
    }
}

int checkSumFile(const std::string& name, const Options& options, const SumListReader& reader,
    Console& console, ProgressLine& progress)
{
    const std::string shown = name == "-" ? "standard input" : escapedNameField(name);
    std::string error;
    const std::optional<std::string> content = readSumFile(name, error);
    if (!content) {
        console.error(shown + ": " + error);
        return ExitFailed;
    }
    const SumList sums = reader.read(*content, shown);
    if (sums.needsType) {
        return ExitBadInput;
    }
    if (sums.values.empty()) {
        console.error(shown + ": no properly formatted checksum lines found");
        return ExitFailed;
    }
    const CheckTally tally = ListCheck(options, console, sums).run(progress);
    printSummary(options, console, sums, tally);
    if (options.ignoreMissing && tally.verified == 0 && tally.unreadable == 0) {
        console.error(shown + ": no file was verified");
        return ExitFailed;
    }
    const bool passed =
        tally.mismatches == 0 && tally.unreadable == 0 && !(options.strict && sums.malformed > 0);
    return passed ? ExitCompleted : ExitFailed;
}

} // namespace

int runCheckMode(const Options& options, Console& console, ProgressLine& progress)
{
    std::optional<HashSelection> typeList;
    if (options.typeList) {
        std::string problem;
        typeList = parseTypeList(*options.typeList, InputMode::File, options.hmac(), problem);
        if (!typeList) {
            console.error(problem);
            return ExitBadInput;
        }
    }
    warnAboutKeyFile(options, console);
    const SumListReader reader(options, typeList, console);
    int status = ExitCompleted;
    for (const std::string& name : options.operands) {
        status = worseStatus(status, checkSumFile(name, options, reader, console, progress));
    }
    return status;
}

} // namespace talvex::cli
