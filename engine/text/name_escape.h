// File names in line-oriented output. A name may hold a line end, so printing it as it is would
// let a crafted name add a line of its own ("x.bin\nSHA256: 000..." forging a result). Names are
// written the way GNU coreutils writes them: a backslash in front marks the text as escaped, and
// in it a backslash stands as "\\", a line feed as "\n" and a carriage return as "\r". Sum-file
// lines carry the mark at the start of the line; a labelled field carries it at the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvex {

// A name that holds a backslash, a line feed or a carriage return.
[[nodiscard]] bool nameNeedsEscape(std::string_view name);

// A text that holds a line feed or a carriage return: free text (a hashed string, a typed value)
// is escaped only when it could break its line, so that backslashes in it stay readable.
[[nodiscard]] bool textNeedsEscape(std::string_view text);

// The name with backslash, line feed and carriage return replaced; without the leading mark.
[[nodiscard]] std::string escapeNameBody(std::string_view name);

// The inverse of escapeNameBody; no value when a backslash is followed by anything other than
// a backslash, 'n' or 'r', or ends the text.
[[nodiscard]] std::optional<std::string> unescapeNameBody(std::string_view escaped);

// A file name as one field: the name itself when it needs nothing, else the mark and the body.
[[nodiscard]] std::string escapedNameField(std::string_view name);

// Free text as one field: escaped in the same way, but only when it holds a line end.
[[nodiscard]] std::string escapedTextField(std::string_view text);

} // namespace talvex
