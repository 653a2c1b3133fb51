/*
 * A single pass turns each special character into a backslash pair, and unescapeNameBody reverses
 * it. The two field functions differ only in the test that decides whether to escape; once it
 * holds, both put one mark before the result of escapeNameBody. The mark is no part of the body,
 * so it has to be taken off before unescaping.
 */
#include "engine/text/name_escape.h"

namespace talvex {

bool nameNeedsEscape(std::string_view name)
{
    return name.find_first_of("\\\n\r") != std::string_view::npos;
}

bool textNeedsEscape(std::string_view text)
{
    return text.find_first_of("\n\r") != std::string_view::npos;
}

std::string escapeNameBody(std::string_view name)
{
    std::string out;
    out.reserve(name.size() + 8);
    for (const char c : name) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<std::string> unescapeNameBody(std::string_view escaped)
{
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            out += escaped[i];
            continue;
        }
        // The pair is consumed whole: `\\n` reads as a backslash and then the letter n, not as a
        // line feed.
        if (++i == escaped.size()) {
            return std::nullopt;
        }
        switch (escaped[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

std::string escapedNameField(std::string_view name)
{
    if (!nameNeedsEscape(name)) {
        return std::string(name);
    }
    return '\\' + escapeNameBody(name);
}

std::string escapedTextField(std::string_view text)
{
    if (!textNeedsEscape(text)) {
        return std::string(text);
    }
    return '\\' + escapeNameBody(text);
}

} // namespace talvex
