#include "app/cli/check_mode.h"

#include "app/cli/console.h"
#include "app/cli/exit_status.h"
#include "app/cli/progress_line.h"
#include "app/cli/request_building.h"
#include "app/cli/selection.h"
#include "app/cli/signature_text.h"
#include "app/cli/type_names.h"
#include "engine/lists/list_signature.h"
#include "engine/lists/sum_format.h"
#include "engine/lists/sum_list.h"
#include "engine/run/file_hasher.h"
#include "engine/run/ordered_hashing.h"
#include "engine/text/name_escape.h"

namespace talvex::cli {

namespace {

std::string plural(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// The counts the summary and the exit status of one sum file come from, one per line.
struct CheckTally {
    std::size_t mismatches = 0;
    std::size_t unreadable = 0;
    std::size_t notComputed = 0; // values the run has none of for the file (ED2K of an empty one)
    std::size_t verified = 0;
};

// What became of one line of the list.
enum class LineOutcome : std::uint8_t { Pending, Ok, Failed, Unreadable, NotComputed, Ignored };

// The verification of one sum file's list. Each file is read once for all the lines that name
// it, and one verdict is printed per line, in the order of the lines, as sha256sum -c prints
// them: the files are read in the order of their first line, so when a file's result comes in,
// every line before the next file's first line can be told.
class ListCheck final {
public:
    ListCheck(const Options& options, Console& console, const SumList& sums)
        : m_options(options)
        , m_console(console)
        , m_sums(sums)
        , m_prechecks(sums.files.size())
        , m_problems(sums.files.size())
        , m_outcomes(sums.values.size(), LineOutcome::Pending)
    {
    }

    CheckTally run(ProgressLine& progress)
    {
        hashInOrder(
            m_sums.files.size(), [this](std::size_t index) { return requestAt(index); },
            [this](std::size_t index, const std::optional<HashResult>& result) {
                judge(index, result);
                printReadyLines();
            },
            progress);
        return m_tally;
    }

private:
    // Each file is opened once, here, and its problem kept for its verdict: the run reads the
    // descriptor the checks were made on.
    [[nodiscard]] std::optional<InputRun> requestAt(std::size_t index)
    {
        const ListedFile& file = m_sums.files[index];
        InputOpening opening = openInput(file.name);
        m_prechecks[index] = std::move(opening.problem);
        if (m_prechecks[index]) {
            return std::nullopt;
        }
        return InputRun{
            checkRequestFor(m_options, file.name, file.selection), std::move(opening.file)};
    }

    // The outcome of every line that names the file.
    void judge(std::size_t index, const std::optional<HashResult>& result)
    {
        const ListedFile& file = m_sums.files[index];
        const std::optional<InputProblem>& precheck = m_prechecks[index];
        std::optional<std::string> problem;
        if (precheck) {
            problem = precheck->message;
        } else if (result->status != HashResult::Status::Completed) {
            problem = result->message;
        }
        const bool ignored = precheck && precheck->missing && m_options.ignoreMissing;
        for (const std::size_t valueIndex : file.values) {
            LineOutcome& outcome = m_outcomes[valueIndex];
            if (ignored) {
                outcome = LineOutcome::Ignored;
            } else if (problem) {
                outcome = LineOutcome::Unreadable;
            } else {
                const ListedValue& listed = m_sums.values[valueIndex];
                const std::string* value = result->valueOf(listed.kind);
                // No value is no mismatch: the file may well have the listed one.
                if (value == nullptr || value->empty()) {
                    outcome = LineOutcome::NotComputed;
                } else {
                    outcome = valuesAgree(listed.kind, *value, listed.value) ? LineOutcome::Ok
                                                                             : LineOutcome::Failed;
                }
            }
        }
        m_problems[index] = std::move(problem);
    }

    void printReadyLines()
    {
        for (; m_nextLine < m_outcomes.size(); ++m_nextLine) {
            const LineOutcome outcome = m_outcomes[m_nextLine];
            if (outcome == LineOutcome::Pending) {
                return;
            }
            const ListedValue& listed = m_sums.values[m_nextLine];
            const std::string name = escapedNameField(listed.fileName);
            switch (outcome) {
            case LineOutcome::Pending:
            case LineOutcome::Ignored: break;
            case LineOutcome::Unreadable:
                ++m_tally.unreadable;
                m_console.error(*m_problems[listed.file]);
                printVerdict(name + ": FAILED open or read");
                break;
            case LineOutcome::NotComputed:
                ++m_tally.notComputed;
                printVerdict(name + ": not computed");
                break;
            case LineOutcome::Ok:
                ++m_tally.verified;
                if (!m_options.quiet) {
                    printVerdict(name + ": OK");
                }
                break;
            case LineOutcome::Failed:
                ++m_tally.verified;
                ++m_tally.mismatches;
                printVerdict(name + ": FAILED");
                break;
            }
        }
    }

    void printVerdict(const std::string& line)
    {
        if (!m_options.status) {
            m_console.out(line + '\n');
        }
    }

    const Options& m_options;
    Console& m_console;
    const SumList& m_sums;
    std::vector<std::optional<InputProblem>> m_prechecks; // by listed file, once it is opened
    std::vector<std::optional<std::string>> m_problems; // by listed file, once it is judged
    std::vector<LineOutcome> m_outcomes; // by line
    std::size_t m_nextLine = 0; // the first line whose verdict is not printed yet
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
    if (tally.notComputed > 0) {
        console.error("WARNING: " +
            plural(tally.notComputed, "listed value could not be computed",
                "listed values could not be computed"));
    }
    if (tally.mismatches > 0) {
        console.error("WARNING: " +
            plural(tally.mismatches, "computed checksum did NOT match",
                "computed checksums did NOT match"));
    }
}

// What the reading of a list says on standard error: the types taken by convention (unless
// --status), each line not understood (with --warn) and a value whose type cannot be told.
void tellWhatTheReadingFound(
    const Options& options, Console& console, const std::string& shown, const ListLine& line)
{
    if (line.assumed && !options.status) {
        const std::size_t digits = line.value.size();
        console.error(shown + ": values of " + std::to_string(digits) + " digits taken for " +
            displayNameList({*line.assumed}) +
            ", as neither -a nor the file's name gives their type");
    }
    if (line.kind == ListLine::Kind::Ambiguous) {
        console.error(shown + ": " + std::to_string(line.number) + ": a value of " +
            std::to_string(line.value.size()) + " digits can be " +
            displayNameList(line.candidates) + ": name its type with -a");
    } else if (line.kind == ListLine::Kind::NotUnderstood && options.warn) {
        console.error(
            shown + ": " + std::to_string(line.number) + ": improperly formatted checksum line");
    }
}

int checkSumFile(const std::string& name, const Options& options, const ListTypes& types,
    Console& console, ProgressLine& progress)
{
    const std::string shown = name == "-" ? "standard input" : escapedNameField(name);
    std::string error;
    const std::optional<std::string> content = readSumFile(name, error);
    if (!content) {
        console.error(shown + ": " + error);
        return ExitFailed;
    }
    // A clearsigned list is read from the text its signature covers.
    std::string signedText;
    const ListSignature signature = checkListSignature(name, *content, signedText);
    if (const std::optional<std::string> said = signatureMessage(shown, signature);
        said && !options.status) {
        console.error(*said);
    }
    const std::string_view listText = signature.clearsigned ? signedText : *content;
    SumListReader reader(types, name);
    const SumList sums = readSumList(listText, reader,
        [&](const ListLine& line) { tellWhatTheReadingFound(options, console, shown, line); });
    if (sums.needsType) {
        return ExitBadInput;
    }
    if (sums.values.empty()) {
        console.error(shown + ": no properly formatted checksum lines found");
        return ExitFailed;
    }
    const CheckTally tally = ListCheck(options, console, sums).run(progress);
    printSummary(options, console, sums, tally);
    if (!signature.allowsVerification()) {
        if (!options.status) {
            console.error(badSignatureWarning());
        }
        return ExitFailed;
    }
    // A check that verified nothing has not passed, whatever it skipped.
    if ((options.ignoreMissing || tally.notComputed > 0) && tally.verified == 0 &&
        tally.unreadable == 0) {
        console.error(shown + ": no file was verified");
        return ExitFailed;
    }
    const bool passed =
        tally.mismatches == 0 && tally.unreadable == 0 && !(options.strict && sums.malformed > 0);
    return passed ? ExitCompleted : ExitFailed;
}

} // namespace

int runCheckMode(const Options& given, Console& console, ProgressLine& progress)
{
    std::optional<HashSelection> typeList;
    if (given.typeList) {
        std::string problem;
        typeList = parseTypeList(*given.typeList, InputMode::File, given.hmac(), problem);
        if (!typeList) {
            console.error(problem);
            return ExitBadInput;
        }
    }
    Options options = given; // a key file's key taken in its place
    if (!takeKeyFile(options, console)) {
        return ExitBadInput;
    }
    const ListTypes types{options.hmac(), typeList};
    int status = ExitCompleted;
    for (const std::string& name : options.operands) {
        status = worseStatus(status, checkSumFile(name, options, types, console, progress));
    }
    return status;
}

} // namespace talvex::cli
