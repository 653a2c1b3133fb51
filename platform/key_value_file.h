// The one reader of "Name=Value" lines, the form of the registry file, desktop entries and
// mimeapps.list. The registry takes a line as it stands (its names hold blanks); the desktop's
// files group lines under "[Group]" headers, allow "#" comments and ignore blanks around the
// "=".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace talvex::keyvalue {

struct Line {
    std::string_view name;
    std::string_view value;
};

// The name and value of one line: before and after its first "=". A "\r" that ends the line
// (a file written with CR LF) belongs to neither. No value for a line without "=".
[[nodiscard]] std::optional<Line> splitLine(std::string_view line);

// The groups of a desktop key file: group name -> key -> value. Blank and "#" lines are
// skipped, blanks around keys and values dropped, a line before the first header or without a
// key ignored, and of keys given twice in a group the first one holds.
using Group = std::map<std::string, std::string, std::less<>>;
using Groups = std::map<std::string, Group, std::less<>>;
[[nodiscard]] Groups parseGroups(std::string_view text);

} // namespace talvex::keyvalue
