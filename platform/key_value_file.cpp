/*
 * Reads "Name=Value" text through views of the caller's buffer, copying only what goes into the
 * maps. parseGroups() trims each line, then uses splitLine() and trims both halves, while
 * splitLine() alone keeps blanks; the Line it returns is valid only as long as the text it was cut
 * from.
 */
#include "platform/key_value_file.h"

namespace talvex::keyvalue {

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\f\v";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

std::optional<Line> splitLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return Line{line.substr(0, equals), line.substr(equals + 1)};
}

Groups parseGroups(std::string_view text)
{
    Groups groups;
    Group* group = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack a "\n"; then everything left is removed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // A lone "[" fails the second test, so the length minus 2 cannot wrap; "[]" opens a group
        // with an empty name.
        if (line.front() == '[' && line.back() == ']') {
            // A repeated header reopens its group, and the pointer stays good because map nodes do
            // not move.
            group = &groups[std::string(line.substr(1, line.size() - 2))];
            continue;
        }
        const std::optional<Line> split = splitLine(line);
        if (group == nullptr || !split) {
            continue;
        }
        const std::string_view key = trimmed(split->name);
        if (!key.empty()) {
            group->try_emplace(std::string(key), trimmed(split->value));
        }
    }
    return groups;
}

} // namespace talvex::keyvalue
