#include "engine/text/ed2k_link.h"

namespace talvex {

namespace {

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::string ed2kFileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string makeEd2kLink(std::string_view fileName, std::uint32_t size, std::string_view hashText)
{
    std::string link = "ed2k://|file|";
    for (const char c : fileName) {
        if (c == '|') {
            link += "%7C";
        } else if (c == '%') {
            link += "%25";
        } else {
            link += c;
        }
    }
    link += '|';
    link += std::to_string(size);
    link += '|';
    link += hashText;
    link += '|';
    return link;
}

std::string makeEd2kHtml(std::string_view fileName, std::uint32_t size, std::string_view hashText)
{
    return "<a href=\"" + escapeHtml(makeEd2kLink(fileName, size, hashText)) + "\">" +
        escapeHtml(fileName) + "</a>";
}

} // namespace talvex
