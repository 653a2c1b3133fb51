/*
 * Words a ListProblem as one line: the path first, then a text picked by its kind, which draws on
 * the reason, the line number or the candidate types.
 */
#include "engine/lists/list_events.h"

#include "engine/text/name_escape.h"

namespace talvex {

std::string ListProblem::describe() const
{
    std::string shown = path == "-" ? std::string("standard input") : escapedNameField(path);
    switch (kind) {
    case Kind::CannotRead: return shown + ": " + reason;
    case Kind::Binary: return shown + ": holds binary data, not a checksum list";
    case Kind::Utf16:
        return shown + ": is UTF-16 text; a checksum list is read as UTF-8 (or another 8-bit text)";
    case Kind::LineTooLong: return shown + ": has a line longer than any checksum line";
    case Kind::AmbiguousType: {
        std::string types;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // The last candidate is joined by " or ", the ones between by ", ": three give "A, B
            // or C", two give "A or B".
            types += i == 0 ? "" : i + 1 == candidates.size() ? " or " : ", ";
            types += HashCatalogue::info(candidates[i]).displayName;
        }
        return shown + ": " + std::to_string(line) + ": the value can be " + types +
            ": name its type";
    }
    case Kind::NoChecksumLines: return shown + ": no properly formatted checksum lines found";
    }
    // Reached only when kind holds no listed enumerator.
    return shown;
}

} // namespace talvex
