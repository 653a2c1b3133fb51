#include "app/cli/hash_mode.h"

#include "app/cli/console.h"
#include "app/cli/exit_status.h"
#include "app/cli/progress_line.h"
#include "app/cli/report_output.h"
#include "app/cli/request_building.h"
#include "app/cli/selection.h"
#include "engine/run/file_hasher.h"
#include "engine/run/likely_type.h"
#include "engine/run/ordered_hashing.h"
#include "engine/sources/ed2k_source.h"
#include "engine/text/name_escape.h"

#include <algorithm>

namespace talvex::cli {

namespace {

enum class Format { Report, Tag, Sum, Sfv };

// The choices that hold for every input of the run, and what the run has come to so far.
class HashModeRun final {
public:
    HashModeRun(const Options& options, Console& console)
        : m_options(options)
        , m_console(console)
        , m_mode(options.message ? InputMode::Text : InputMode::File)
        , m_format(options.tag  ? Format::Tag
                  : options.sum ? Format::Sum
                  : options.sfv ? Format::Sfv
                                : Format::Report)
    {
    }

    // Everything that can be refused before a file is read; false when something was.
    bool prepare()
    {
        const std::optional<HashSelection> selection =
            m_format == Format::Sfv ? sfvSelection() : hashSelection(m_options, m_mode, m_console);
        if (!selection || !sumFormFits(*selection)) {
            return false;
        }
        m_selection = *selection;
        if (const std::optional<InputProblem> problem = optionFileProblem(m_options)) {
            m_console.error(problem->message);
            return false;
        }
        if (!takeKeyFile(m_options, m_console)) {
            return false;
        }
        if (m_options.message) {
            m_inputs.push_back(*m_options.message);
        } else {
            m_inputs = expandedInputs(m_options, m_console, m_failed);
        }
        m_problems.resize(m_inputs.size());
        return true;
    }

    int run(ProgressLine& progress)
    {
        hashInOrder(
            m_inputs.size(), [this](std::size_t index) { return requestAt(index); },
            [this](std::size_t index, const std::optional<HashResult>& result) {
                deliver(index, result);
            },
            progress);
        return m_failed ? ExitBadInput : m_status;
    }

private:
    // --sum writes one value per file: a digest, or the bare ed2k link as rhash -L does.
    bool sumFormFits(const HashSelection& selection)
    {
        if (m_format != Format::Sum) {
            return true;
        }
        if (selectedCount(selection) != 1) {
            m_console.error("--sum lists one value per file: name exactly one type with -a");
            return false;
        }
        if (selection.has(HashKind::Ed2kHtmlLink)) {
            m_console.error(std::string(HashCatalogue::info(HashKind::Ed2kHtmlLink).displayName) +
                " is no digest to list as VALUE  FILE; use --tag for it");
            return false;
        }
        return true;
    }

    // An SFV list holds CRC-32 values and nothing else.
    std::optional<HashSelection> sfvSelection()
    {
        HashSelection crc;
        crc.set(HashKind::CRC32);
        if (m_options.typeList) {
            const std::optional<HashSelection> asked = hashSelection(m_options, m_mode, m_console);
            if (!asked) {
                return std::nullopt;
            }
            if (!(*asked == crc)) {
                m_console.error("--sfv lists CRC-32 values only: -a, if given, names CRC-32");
                return std::nullopt;
            }
        }
        return crc;
    }

    // No request for a file that cannot be hashed: its problem is told in its turn. A file is
    // opened once, here, and the run reads the descriptor its checks were made on.
    [[nodiscard]] std::optional<InputRun> requestAt(std::size_t index)
    {
        InputRun run{hashRequestFor(m_options, m_mode, m_selection, m_inputs[index]), {}};
        if (m_mode == InputMode::File) {
            InputOpening opening = openInput(m_inputs[index]);
            if (opening.problem) {
                m_problems[index] = std::move(opening.problem);
                return std::nullopt;
            }
            run.input = std::move(opening.file);
        }
        return run;
    }

    void deliver(std::size_t index, const std::optional<HashResult>& computed)
    {
        if (!computed) {
            const std::optional<InputProblem>& problem = m_problems[index];
            m_console.error(problem ? problem->message : m_inputs[index] + ": cannot be hashed");
            m_failed = true;
            return;
        }
        const HashResult& result = *computed;
        if (result.status != HashResult::Status::Completed) {
            m_console.error(result.message);
            m_failed = true;
            return;
        }
        const HashRequest request = hashRequestFor(m_options, m_mode, m_selection, m_inputs[index]);
        tellWhatWasNotComputed(result, request);
        const char end = m_console.lineEnd();
        switch (m_format) {
        case Format::Report: printReport(result, request); break;
        case Format::Tag:
            m_console.out(valueLines(result, request, ValueLineForm::Tag, end));
            break;
        case Format::Sum:
            m_console.out(valueLines(result, request, ValueLineForm::Sum, end));
            break;
        case Format::Sfv:
            // SFV has no escaping, so a line end in a name would split its line in two.
            if (end == '\n' && m_inputs[index].find_first_of("\n\r") != std::string::npos) {
                m_console.error(escapedNameField(m_inputs[index]) +
                    ": a name holding a line end cannot be written in an SFV list (-z can)");
                m_failed = true;
                break;
            }
            m_console.out(valueLines(result, request, ValueLineForm::Sfv, end));
            break;
        }
    }

    // A value the run does not compute for this input (the ED2K values of an empty file) is
    // left out of the lines and said once on standard error, the three ED2K types in one
    // message. When nothing asked for could be computed, the input counts as not hashed,
    // unless it was compared: the comparison's verdict then says that nothing was compared.
    void tellWhatWasNotComputed(const HashResult& result, const HashRequest& request)
    {
        bool anyComputed = false;
        std::vector<std::string> told;
        // The types left out after the likely type was tried are named in the report's "Not
        // computed" line; they are no problem of the input.
        const std::optional<HashKind> likely =
            request.likelyTypeFirst ? likelyTypeOfLength(request.compareText.size()) : std::nullopt;
        const std::string leftOut = likely ? likelyTypeMatchedReason(*likely) : std::string();
        const std::string notAsked = likely ? likelyTypeMismatchedReason(*likely) : std::string();
        for (const HashKind kind : ReportOrder) {
            if (!request.selection.has(kind)) {
                continue;
            }
            if (const std::string* value = result.valueOf(kind);
                value != nullptr && !value->empty()) {
                anyComputed = true;
                continue;
            }
            if (likely && (result.reasonOf(kind) == leftOut || result.reasonOf(kind) == notAsked)) {
                continue;
            }
            const bool ed2k = kind == HashKind::Ed2kHash || kind == HashKind::Ed2kLink ||
                kind == HashKind::Ed2kHtmlLink;
            const std::string reason = result.reasonOf(kind);
            std::string message = escapedNameField(request.input) + ": " +
                (ed2k ? std::string("ED2K") : std::string(HashCatalogue::info(kind).displayName)) +
                " not computed";
            message += reason == Ed2kEmptyFileReason ? std::string(" for an empty file")
                : reason.empty()                     ? std::string()
                                                     : ": " + reason;
            if (std::find(told.begin(), told.end(), message) == told.end()) {
                m_console.error(message);
                told.push_back(std::move(message));
            }
        }
        if (!anyComputed && !told.empty() && !result.compareRequested) {
            m_failed = true;
        }
    }

    // The report block, separated from the one before by an empty line, and the comparison.
    void printReport(const HashResult& result, const HashRequest& request)
    {
        std::string out = m_firstBlock ? std::string() : std::string("\n");
        m_firstBlock = false;
        out += reportBlock(result, request);
        if (!result.compareRequested) {
            m_console.out(out);
            return;
        }
        const ComparisonVerdict verdict = comparisonVerdict(result);
        out += comparisonLines(result, request, verdict);
        m_console.out(out);
        if (const std::optional<std::string> warning =
                weakMatchWarning(verdict, request.compareMode)) {
            m_console.error(*warning);
        }
        if (!comparisonPassed(verdict, request.compareMode)) {
            m_status = ExitFailed;
        }
        // An --expect whose length no type has was explained before the run.
        if (!verdict.comparedAny && !request.selection.empty()) {
            m_console.error("no selected type could be compared");
        }
    }

    Options m_options; // a key file's key taken in its place
    Console& m_console;
    const InputMode m_mode;
    const Format m_format;
    HashSelection m_selection;
    std::vector<std::string> m_inputs; // paths ("-": standard input), or the one text
    // Why an input could not be hashed, as its opening found; by input.
    std::vector<std::optional<InputProblem>> m_problems;
    int m_status = ExitCompleted;
    bool m_failed = false; // an input could not be hashed
    bool m_firstBlock = true;
};

} // namespace

int runHashMode(const Options& options, Console& console, ProgressLine& progress)
{
    HashModeRun run(options, console);
    if (!run.prepare()) {
        return ExitBadInput;
    }
    return run.run(progress);
}

} // namespace talvex::cli
