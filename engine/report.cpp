/*
 * Builds the text report from one set of rows: a block for the input and, if requested, one for
 * the comparison. Entry 0 of a row belongs to the input, entry 1 to the comparison. Rows follow
 * ReportOrder in both blocks.
 */
#include "engine/report.h"

namespace talvex {

namespace {

void writeBlock(std::string& out, const ReportState& state, const std::string& name,
    std::size_t entry, std::string_view lineEnd)
{
    out += "File Name/Text: ";
    out += name;
    out += lineEnd;
    for (HashKind kind : ReportOrder) {
        const ReportRow& row = state.rows[static_cast<std::size_t>(kind)];
        // A checked row with a single value appears in the input's block but not in the
        // comparison's.
        if (!row.checked || row.entries.size() <= entry) {
            continue;
        }
        if (state.inputMode == InputMode::Text && HashCatalogue::isFileOnly(kind)) {
            continue;
        }
        out += HashCatalogue::info(kind).reportLabel;
        out += row.entries[entry];
        out += lineEnd;
    }
}

} // namespace

std::string buildReport(
    const ReportState& state, std::string_view lineEnd, FinalLineEnd finalLineEnd)
{
    std::string out;
    writeBlock(out, state, state.inputText, 0, lineEnd);
    if (state.compareRequested) {
        out += lineEnd;
        writeBlock(out, state, state.compareText, 1, lineEnd);
    }
    // Every line was written with its end, the "File Name/Text: " line at least.
    if (finalLineEnd == FinalLineEnd::Omitted) {
        // Cuts exactly one line end, 2 characters for "\r\n".
        out.resize(out.size() - lineEnd.size());
    }
    return out;
}

} // namespace talvex
