#include "engine/text/report.h"

#include "engine/text/name_escape.h"

namespace talvex {

namespace {

void writeBlock(std::string& out, const ReportState& state, const std::string& name,
    std::size_t entry, std::string_view lineEnd)
{
    // The report holds the names and values as they are, a backslash included. Only a name or
    // value with a line end is escaped (as coreutils escapes names), since it would otherwise
    // start a line of its own and could pass for a result.
    out += "File Name/Text: ";
    out += escapedTextField(name);
    out += lineEnd;
    for (HashKind kind : ReportOrder) {
        const ReportRow& row = state.rows[static_cast<std::size_t>(kind)];
        if (!row.checked || row.entries.size() <= entry) {
            continue;
        }
        if (state.inputMode == InputMode::Text && HashCatalogue::isFileOnly(kind)) {
            continue;
        }
        out += HashCatalogue::info(kind).reportLabel;
        out += escapedTextField(row.entries[entry]);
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
        out.resize(out.size() - lineEnd.size());
    }
    return out;
}

} // namespace talvex
