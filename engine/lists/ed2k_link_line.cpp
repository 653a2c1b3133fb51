#include "engine/lists/ed2k_link_line.h"

#include "engine/lists/link_tag_split.h"
#include "engine/lists/sum_format.h"
#include "engine/text/ed2k_link.h"

#include <charconv>
#include <vector>

namespace talvex {

std::string linkLine(std::string_view shownLink)
{
    std::optional<std::string> link = ed2kLinkForHandler(shownLink);
    if (!link) {
        return std::string(shownLink);
    }
    // Only the name holds escapes; the hash is in lower case already.
    for (std::size_t at = link->find('%'); at != std::string::npos; at = link->find('%', at + 1)) {
        for (std::size_t k = at + 1; k < at + 3 && k < link->size(); ++k) {
            const char c = (*link)[k];
            (*link)[k] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return *link + '/';
}

std::optional<Ed2kLinkParts> parseEd2kLink(std::string_view text)
{
    // ed2k://|file|NAME|SIZE|HASH| with any further parts (h=AICH|, p=...|, s=...|) and an
    // optional closing slash, as rhash -L and the file-sharing programs write it.
    if (!text.starts_with(Ed2kLinkPrefix)) {
        return std::nullopt;
    }
    std::string_view body = text.substr(Ed2kLinkPrefix.size());
    if (body.ends_with('/')) {
        body.remove_suffix(1);
    }
    if (!body.ends_with('|')) {
        return std::nullopt;
    }
    body.remove_suffix(1);
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t bar = body.find('|', start);
        fields.push_back(body.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    if (fields.size() < 3 || fields[0].empty()) {
        return std::nullopt;
    }
    Ed2kLinkParts parts;
    parts.hash = std::string(fields[2]);
    if (parts.hash.size() != 32 || !isHexText(parts.hash)) {
        return std::nullopt;
    }
    const std::string_view size = fields[1];
    const char* const end = size.data() + size.size();
    if (size.empty() || size.find_first_not_of("0123456789") != std::string_view::npos ||
        std::from_chars(size.data(), end, parts.size).ptr != end) {
        return std::nullopt;
    }
    for (std::size_t k = 3; k < fields.size(); ++k) {
        if (fields[k].empty()) {
            return std::nullopt;
        }
    }
    parts.fileName = decodedLinkName(fields[0]);
    if (parts.fileName.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return parts;
}

std::optional<Ed2kLinkParts> parseEd2kHtml(std::string_view text)
{
    if (!text.starts_with(Ed2kHtmlPrefix) || !text.ends_with(Ed2kHtmlEnd)) {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(
        Ed2kHtmlPrefix.size(), text.size() - Ed2kHtmlPrefix.size() - Ed2kHtmlEnd.size());
    // The attribute is HTML-escaped, so it holds no quote of its own: the first one ends it.
    const std::size_t close = inner.find("\">");
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> href = unescapeHtml(inner.substr(0, close));
    const std::optional<std::string> anchor = unescapeHtml(inner.substr(close + 2));
    if (!href || !anchor) {
        return std::nullopt;
    }
    std::optional<Ed2kLinkParts> parts = parseEd2kLink(*href);
    if (!parts || parts->fileName != *anchor) {
        return std::nullopt;
    }
    return parts;
}

} // namespace talvex
