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

#include <algorithm>
#include <map>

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

// Which value of the file a line's value is, when it is not the one its type first stands for:
// another type of its length, or the type's second form (ED2K with an empty last block).
struct Match {
    HashKind kind{};
    bool otherForm = false;
};

// The value of `kind` the run gave agrees with the listed one, in either of its forms.
std::optional<Match> matchIn(const HashResult& result, HashKind kind, std::string_view listed)
{
    const std::string* value = result.valueOf(kind);
    if (value != nullptr && valuesAgree(kind, *value, listed)) {
        return Match{kind, false};
    }
    const std::string_view other = result.otherFormOf(kind);
    if (!other.empty() && valuesAgree(kind, other, listed)) {
        return Match{kind, true};
    }
    return std::nullopt;
}

// What a verdict says of the value that matched, when it is not the one the line's type first
// stands for: " (SHA3-512)", " (Ed2k Hash with an empty last block)".
std::string matchNote(const ListedValue& listed, const std::optional<Match>& match)
{
    if (!match || (match->kind == listed.kind && !match->otherForm)) {
        return {};
    }
    std::string note = " (" + std::string(HashCatalogue::info(match->kind).displayName);
    if (match->otherForm) {
        note += " with an empty last block";
    }
    return note + ')';
}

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
        , m_matches(sums.values.size())
        , m_progress(nullptr)
    {
    }

    CheckTally run(ProgressLine& progress)
    {
        m_progress = &progress;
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
        // A file that can be read again is read for the conventional types first, and for the
        // others of their lengths only where they do not match; a stream, read once, feeds them
        // all. The type that matched last in place of the conventional one goes along at once:
        // a list is mostly of one type.
        const bool readOnce = !opening.file || opening.file->isStream();
        HashSelection selection = file.selection;
        for (const std::size_t valueIndex : file.values) {
            const ListedValue& listed = m_sums.values[valueIndex];
            const auto learned = m_learned.find(listed.value.size());
            for (const HashKind other : listed.alternatives) {
                if (readOnce || (learned != m_learned.end() && learned->second == other)) {
                    selection.set(other);
                }
            }
        }
        return InputRun{checkRequestFor(m_options, file.name, selection), std::move(opening.file)};
    }

    // The line's verdict from the first read of its file; Pending when the value is none of
    // those it gave and other types of its length are left to try.
    LineOutcome verdictOf(std::size_t valueIndex, const HashResult& result)
    {
        const ListedValue& listed = m_sums.values[valueIndex];
        const std::string* value = result.valueOf(listed.kind);
        // No value is no mismatch: the file may well have the listed one.
        if (value == nullptr || value->empty()) {
            return LineOutcome::NotComputed;
        }
        if (std::optional<Match> match = matchIn(result, listed.kind, listed.value)) {
            m_matches[valueIndex] = match;
            return LineOutcome::Ok;
        }
        bool untried = false;
        for (const HashKind other : listed.alternatives) {
            untried = untried || !result.of(other).input;
        }
        const LineOutcome outcome = otherTypeVerdict(valueIndex, result);
        return outcome == LineOutcome::Failed && untried ? LineOutcome::Pending : outcome;
    }

    // Whether the line's value is that of another type of its length, of those the run gave.
    LineOutcome otherTypeVerdict(std::size_t valueIndex, const HashResult& result)
    {
        const ListedValue& listed = m_sums.values[valueIndex];
        for (const HashKind other : listed.alternatives) {
            if (std::optional<Match> match = matchIn(result, other, listed.value)) {
                m_learned[listed.value.size()] = other;
                m_matches[valueIndex] = match;
                return LineOutcome::Ok;
            }
        }
        return LineOutcome::Failed;
    }

    // The file read again for the types of their lengths its lines have not been tried for.
    // Nothing agreed so far; what the second read gives is the last word, and a file that cannot
    // be read again has its lines told so.
    void tryTheOtherTypes(std::size_t index, std::optional<std::string>& problem)
    {
        const ListedFile& file = m_sums.files[index];
        HashSelection others;
        for (const std::size_t valueIndex : file.values) {
            if (m_outcomes[valueIndex] == LineOutcome::Pending) {
                for (const HashKind other : m_sums.values[valueIndex].alternatives) {
                    others.set(other);
                }
            }
        }
        if (others.empty()) {
            return;
        }
        InputOpening opening = openInput(file.name);
        std::optional<HashResult> again;
        if (opening.problem) {
            problem = opening.problem->message;
        } else {
            again = hashInput(
                InputRun{checkRequestFor(m_options, file.name, others), std::move(opening.file)},
                *m_progress);
            if (again->status != HashResult::Status::Completed) {
                problem = again->message;
            }
        }
        for (const std::size_t valueIndex : file.values) {
            LineOutcome& outcome = m_outcomes[valueIndex];
            if (outcome == LineOutcome::Pending) {
                outcome = problem ? LineOutcome::Unreadable : otherTypeVerdict(valueIndex, *again);
            }
        }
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
                outcome = verdictOf(valueIndex, *result);
            }
        }
        if (!problem && !ignored) {
            tryTheOtherTypes(index, problem);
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
            // As sha256sum -c 9.1 shows names: as they are unless they could break the line.
            const std::string name = escapedTextField(listed.fileName);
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
                    printVerdict(name + ": OK" + matchNote(listed, m_matches[m_nextLine]));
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
    std::vector<std::optional<Match>> m_matches; // by line, once it is OK
    // By value length: the type that last matched where the conventional one did not.
    std::map<std::size_t, HashKind> m_learned;
    ProgressLine* m_progress; // while run() goes on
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
// The lengths whose type was said to be assumed are said once per run, not once per list.
void tellWhatTheReadingFound(const Options& options, Console& console, const std::string& shown,
    const ListLine& line, std::vector<std::size_t>& toldLengths)
{
    const std::size_t digits = line.value.size();
    if (line.assumed && !options.status &&
        std::find(toldLengths.begin(), toldLengths.end(), digits) == toldLengths.end()) {
        toldLengths.push_back(digits);
        const std::string usual = displayNameList({*line.assumed});
        console.error(shown + ": values of " + std::to_string(digits) + " digits taken for " +
            usual +
            (line.alternatives.empty()
                    ? std::string()
                    : ", or for another type of that length where " + usual + " does not match") +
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
    Console& console, ProgressLine& progress, std::vector<std::size_t>& toldLengths)
{
    const std::string shown = name == "-" ? "standard input" : escapedNameField(name);
    // Its values would be taken for those of another type of their length, and every intact
    // file would fail.
    if (const std::optional<std::string_view> foreign = foreignTypeOfListName(name);
        foreign && !types.only) {
        console.error(shown + ": the list's name says its values are " + std::string(*foreign) +
            ", which talvexsum does not compute");
        return ExitBadInput;
    }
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
    const SumList sums = readSumList(listText, reader, [&](const ListLine& line) {
        tellWhatTheReadingFound(options, console, shown, line, toldLengths);
    });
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
    std::vector<std::size_t> toldLengths;
    for (const std::string& name : options.operands) {
        status =
            worseStatus(status, checkSumFile(name, options, types, console, progress, toldLengths));
    }
    return status;
}

} // namespace talvex::cli
