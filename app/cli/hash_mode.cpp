#include "app/cli/hash_mode.h"

#include "app/cli/console.h"
#include "app/cli/file_hasher.h"
#include "app/cli/file_walk.h"
#include "app/cli/key_file_check.h"
#include "app/cli/ordered_hashing.h"
#include "app/cli/progress_line.h"
#include "app/cli/selection.h"
#include "app/cli/sum_format.h"
#include "app/cli/type_names.h"
#include "engine/text/name_escape.h"
#include "engine/text/report.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace talvex::cli {

namespace {

constexpr int ExitCompleted = 0;
constexpr int ExitComparisonFailed = 1;
constexpr int ExitBadInput = 2;

enum class Format { Report, Tag, Sum };

struct Plan {
    InputMode mode = InputMode::File;
    HashSelection selection;
    Format format = Format::Report;
    std::vector<std::string> inputs; // paths ("-": standard input), or the one text
};

std::optional<HashSelection> chooseSelection(
    const Options& options, InputMode mode, Console& console)
{
    const bool hmac = options.hmac();
    if (options.typeList) {
        std::string problem;
        std::optional<HashSelection> selection =
            parseTypeList(*options.typeList, mode, hmac, problem);
        if (!selection) {
            console.error(problem);
        }
        return selection;
    }
    if (options.expectValue) {
        // Without -a, only the types whose values are as long as the expected value: a
        // 64-digit value then costs SHA-256, RIPEMD-256, HAVAL, Panama and GOST, not the whole
        // catalogue with MD2 among it.
        const HashSelection selection = comparableOfLength(options.expectValue->size(), hmac);
        if (selection.empty()) {
            console.error("no type has values of " + std::to_string(options.expectValue->size()) +
                " characters, so the expected value can match none");
        }
        return selection;
    }
    return everythingComputable(mode, hmac);
}

bool isFolder(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The FILE arguments with every folder replaced by the files under it (-r).
std::vector<std::string> expandInputs(const Options& options, Console& console, bool& failed)
{
    std::vector<std::string> inputs;
    for (const std::string& operand : options.operands) {
        if (!options.recursive || operand == "-" || !isFolder(operand)) {
            inputs.push_back(operand);
            continue;
        }
        const auto onError = [&console, &failed](
                                 const std::string& path, const std::string& error) {
            console.error(escapedNameField(path) + ": " + error);
            failed = true;
        };
        std::vector<std::string> files = regularFilesUnder(operand, onError);
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

std::string reportOf(const HashResult& result, const HashRequest& request)
{
    ReportState state;
    state.inputText = request.input;
    state.compareText = result.compareText;
    state.inputMode = request.inputMode;
    state.compareRequested = result.compareRequested;
    for (const HashInfo& row : HashCatalogue::all()) {
        ReportRow& reportRow = state.rows[static_cast<std::size_t>(row.kind)];
        reportRow.checked = request.selection.has(row.kind);
        reportRow.entries = result.entriesOf(row.kind);
    }
    return buildReport(state, "\n");
}

struct Verdict {
    bool comparedAny = false;
    bool anyMismatch = false;
    std::vector<HashKind> matched; // in report order
};

Verdict verdictOf(const HashResult& result)
{
    Verdict verdict;
    for (HashKind kind : ReportOrder) {
        const std::optional<RowColour>& colour = result.colourOf(kind);
        if (!colour) {
            continue;
        }
        verdict.comparedAny = true;
        if (*colour == RowColour::Match) {
            verdict.matched.push_back(kind);
        } else {
            verdict.anyMismatch = true;
        }
    }
    return verdict;
}

// One line per selected type that can be compared. A row the run left without a colour had a
// value that could not be computed (the ED2K hash of an empty file): two of those do not
// agree, they were not compared at all.
std::string verdictLines(const HashResult& result, const HashSelection& selection)
{
    std::string out;
    for (HashKind kind : ReportOrder) {
        if (!selection.has(kind) || !HashCatalogue::isComparable(kind)) {
            continue;
        }
        out += HashCatalogue::info(kind).reportLabel;
        const std::optional<RowColour>& colour = result.colourOf(kind);
        out += !colour ? "not compared\n" : *colour == RowColour::Match ? "match\n" : "MISMATCH\n";
    }
    return out;
}

} // namespace

void warnAboutKeyFile(const std::string& path, Console& console)
{
    // A stream can be read once only, and that read belongs to the run.
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return;
    }
    const std::string content{
        std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (const std::optional<std::string> warning = keyFileWarning(path, content)) {
        console.error(*warning);
    }
}

void setKey(HashRequest& request, const Options& options)
{
    request.hmac = options.hmac();
    request.keySource = options.hmacKeyFile ? KeySource::File : KeySource::Text;
    request.hmacText =
        options.hmacKeyFile ? *options.hmacKeyFile : options.hmacKey.value_or(std::string());
}

int runHashMode(const Options& options, Console& console, ProgressLine& progress)
{
    Plan plan;
    plan.mode = options.text ? InputMode::Text : InputMode::File;
    plan.format = options.tag ? Format::Tag : options.sum ? Format::Sum : Format::Report;
    const std::optional<HashSelection> selection = chooseSelection(options, plan.mode, console);
    if (!selection) {
        return ExitBadInput;
    }
    plan.selection = *selection;
    if (plan.format == Format::Sum) {
        if (selectedCount(plan.selection) != 1) {
            console.error("--sum lists one value per file: name exactly one type with -a");
            return ExitBadInput;
        }
        for (const HashKind kind : {HashKind::Ed2kLink, HashKind::Ed2kHtmlLink}) {
            if (plan.selection.has(kind)) {
                console.error(std::string(HashCatalogue::info(kind).displayName) +
                    " is no digest to list as VALUE  FILE; use --tag for it");
                return ExitBadInput;
            }
        }
    }
    if (options.hmacKeyFile) {
        warnAboutKeyFile(*options.hmacKeyFile, console);
    }

    bool failed = false;
    if (options.text) {
        plan.inputs.push_back(*options.text);
    } else {
        plan.inputs = expandInputs(options, console, failed);
    }

    int status = ExitCompleted;
    bool firstBlock = true;
    const auto requestAt = [&](std::size_t index) -> std::optional<HashRequest> {
        HashRequest request;
        request.inputMode = plan.mode;
        request.input = plan.inputs[index];
        request.selection = plan.selection;
        setKey(request, options);
        if (options.compareFile) {
            request.compareMode = CompareMode::File;
            request.compareText = *options.compareFile;
        } else if (options.expectValue) {
            request.compareMode = CompareMode::HashValue;
            request.compareText = *options.expectValue;
        }
        return request;
    };
    const auto deliver = [&](std::size_t index, std::optional<HashResult> computed) {
        const HashRequest request = *requestAt(index);
        const std::string& input = request.input;
        const HashResult& result = *computed;
        if (result.status != HashResult::Status::Completed) {
            console.error(result.message);
            failed = true;
            return;
        }

        switch (plan.format) {
        case Format::Report: {
            std::string out = firstBlock ? std::string() : std::string("\n");
            out += reportOf(result, request);
            if (result.compareRequested) {
                out += '\n';
                out += verdictLines(result, request.selection);
                const Verdict verdict = verdictOf(result);
                if (request.compareMode == CompareMode::HashValue) {
                    out += "Matching types: " +
                        (verdict.matched.empty() ? std::string("none")
                                                 : displayNameList(verdict.matched, ", ")) +
                        '\n';
                    bool onlyWeak = !verdict.matched.empty();
                    for (HashKind kind : verdict.matched) {
                        onlyWeak = onlyWeak && HashCatalogue::isWeak(kind);
                    }
                    if (onlyWeak) {
                        console.out(out);
                        out.clear();
                        const bool one = verdict.matched.size() == 1;
                        console.error("warning: the value matched only " +
                            displayNameList(verdict.matched, " and ") +
                            (one ? ", a checksum and no digest: it catches"
                                 : ", checksums and no digests: they catch") +
                            " accidental damage, not a file altered on purpose");
                    }
                }
                // Against a second file every type must agree; an expected value is meant for
                // one type, so it is enough that some type has it. Nothing compared is no pass.
                const bool passed = request.compareMode == CompareMode::File
                    ? verdict.comparedAny && !verdict.anyMismatch
                    : !verdict.matched.empty();
                if (!passed) {
                    status = ExitComparisonFailed;
                }
                console.out(out);
                out.clear();
                // An --expect whose length no type has was explained before the run.
                if (!verdict.comparedAny && !request.selection.empty()) {
                    console.error("no selected type could be compared");
                }
            }
            console.out(out);
            break;
        }
        case Format::Tag:
        case Format::Sum: {
            std::string out;
            for (HashKind kind : ReportOrder) {
                const std::vector<std::string>& entries = result.entriesOf(kind);
                if (plan.selection.has(kind) && !entries.empty() && !entries.front().empty()) {
                    out += plan.format == Format::Tag
                        ? tagLine(kind, request.hmac, input, entries.front())
                        : sumLine(entries.front(), input);
                    out += '\n';
                }
            }
            console.out(out);
            break;
        }
        }
        firstBlock = false;
    };
    hashInOrder(plan.inputs.size(), requestAt, deliver, progress);
    return failed ? ExitBadInput : status;
}

} // namespace talvex::cli
