#include "app/cli/report_output.h"

#include "app/cli/type_names.h"
#include "engine/lists/ed2k_link_line.h"
#include "engine/lists/list_writer.h"
#include "engine/run/likely_type.h"
#include "engine/text/report.h"

#include <algorithm>

namespace talvex::cli {

std::string reportBlock(const HashResult& result, const HashRequest& request)
{
    ReportState state;
    state.inputText = request.input;
    state.compareText = result.compareText;
    state.inputMode = request.inputMode;
    state.compareRequested = result.compareRequested;
    for (const HashInfo& row : HashCatalogue::all()) {
        // The report has a line for every value the run gave, an empty one for a value it
        // could not compute; the comparison's lines only where the input has one.
        ReportRow& reportRow = state.rows[static_cast<std::size_t>(row.kind)];
        reportRow.checked = request.selection.has(row.kind);
        const TypeResult& type = result.of(row.kind);
        if (type.input) {
            reportRow.entries.push_back(type.input->text);
            if (type.comparison) {
                reportRow.entries.push_back(type.comparison->text);
            }
        }
    }
    return buildReport(state, "\n");
}

ComparisonVerdict comparisonVerdict(const HashResult& result)
{
    ComparisonVerdict verdict;
    for (HashKind kind : ReportOrder) {
        const std::optional<bool> agrees = result.verdictOf(kind);
        if (!agrees) {
            continue;
        }
        verdict.comparedAny = true;
        if (*agrees) {
            verdict.matched.push_back(kind);
        } else {
            verdict.anyMismatch = true;
        }
    }
    return verdict;
}

namespace {

// The types left out after the usual type of an expected value's length did not have it can
// still be asked for.
std::string shownReason(const std::string& reason, const HashRequest& request)
{
    const std::optional<HashKind> likely =
        request.likelyTypeAlone ? likelyTypeOfLength(request.compareText.size()) : std::nullopt;
    if (likely && reason == likelyTypeMismatchedReason(*likely)) {
        return reason + "; --all-of-length computes the others too";
    }
    return reason;
}

} // namespace

std::string notComputedLines(const HashResult& result, const HashRequest& request)
{
    std::vector<std::string> reasons;
    for (HashKind kind : ReportOrder) {
        const std::string reason = result.reasonOf(kind);
        if (request.selection.has(kind) && !reason.empty() &&
            std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
            reasons.push_back(reason);
        }
    }
    std::string out;
    for (const std::string& reason : reasons) {
        std::vector<HashKind> kinds;
        for (HashKind kind : ReportOrder) {
            if (request.selection.has(kind) && result.reasonOf(kind) == reason) {
                kinds.push_back(kind);
            }
        }
        out += "Not computed: " + displayNameList(kinds, ", ") + " (" +
            shownReason(reason, request) + ")\n";
    }
    return out;
}

std::string comparisonLines(
    const HashResult& result, const HashRequest& request, const ComparisonVerdict& verdict)
{
    // A type the run gave no verdict had a value that could not be computed (the ED2K hash of
    // an empty file) or was left out: two of those do not agree, they were not compared at
    // all. Which were not computed, and why, comes first.
    std::string out = notComputedLines(result, request);
    out += "\n";
    for (HashKind kind : ReportOrder) {
        if (!request.selection.has(kind) || !HashCatalogue::isComparable(kind)) {
            continue;
        }
        out += HashCatalogue::info(kind).reportLabel;
        const std::optional<bool> agrees = result.verdictOf(kind);
        out += !agrees ? "not compared\n" : *agrees ? "match\n" : "MISMATCH\n";
    }
    if (request.compareMode == CompareMode::HashValue) {
        out += "Matching types: " +
            (verdict.matched.empty() ? std::string("none")
                                     : displayNameList(verdict.matched, ", ")) +
            '\n';
    }
    return out;
}

bool comparisonPassed(const ComparisonVerdict& verdict, CompareMode mode)
{
    return mode == CompareMode::File ? verdict.comparedAny && !verdict.anyMismatch
                                     : !verdict.matched.empty();
}

std::optional<std::string> weakMatchWarning(const ComparisonVerdict& verdict, CompareMode mode)
{
    if (mode != CompareMode::HashValue || verdict.matched.empty()) {
        return std::nullopt;
    }
    for (HashKind kind : verdict.matched) {
        if (!HashCatalogue::isWeak(kind)) {
            return std::nullopt;
        }
    }
    const bool one = verdict.matched.size() == 1;
    return "warning: the value matched only " + displayNameList(verdict.matched, " and ") +
        (one ? ", a checksum and no digest: it catches"
             : ", checksums and no digests: they catch") +
        " accidental damage, not a file altered on purpose";
}

std::string valueLines(
    const HashResult& result, const HashRequest& request, ValueLineForm form, char lineEnd)
{
    const NameEscaping escaping = lineEnd == '\0' ? NameEscaping::Never : NameEscaping::AsNeeded;
    // A message's lines name it as rhash names it.
    const std::string fileName =
        request.inputMode == InputMode::Text ? std::string(MessageName) : request.input;
    std::string out;
    for (HashKind kind : ReportOrder) {
        const std::string* found = result.valueOf(kind);
        if (!request.selection.has(kind) || found == nullptr || found->empty()) {
            continue;
        }
        const std::string& value = *found;
        switch (form) {
        case ValueLineForm::Tag:
            out += tagLine(kind, request.hmac, fileName, value, escaping);
            break;
        case ValueLineForm::Sum:
            out +=
                kind == HashKind::Ed2kLink ? linkLine(value) : sumLine(value, fileName, escaping);
            break;
        case ValueLineForm::Sfv: out += sfvLine(request.input, value); break;
        }
        out += lineEnd;
    }
    return out;
}

} // namespace talvex::cli
