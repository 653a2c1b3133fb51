/*
 * Two link forms are built here from one name. makeEd2kLink writes the shown form, makeEd2kHtml
 * wraps it in an anchor, and ed2kLinkForHandler takes a shown link apart, checks its fields and
 * writes the name again with strict percent-encoding. That parser relies on the bars and percent
 * signs of the name having been escaped by makeEd2kLink, so the two must change together. The
 * functions work on their arguments alone and keep no state between calls.
 */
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

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~';
}

// An empty text fails too, so a link with nothing between the bars of its size field is refused.
bool allOf(std::string_view text, int (*digit)(char))
{
    for (const char c : text) {
        if (digit(c) < 0) {
            return false;
        }
    }
    return !text.empty();
}

int decimalDigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

} // namespace

// A path that ends in '/' gives an empty name; ed2kLinkForHandler refuses a link made from that.
std::string ed2kFileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string makeEd2kLink(std::string_view fileName, std::uint64_t size, std::string_view hashText)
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

std::optional<std::string> ed2kLinkForHandler(std::string_view shownLink)
{
    constexpr std::string_view Head = "ed2k://|file|";
    // The head is compared first, so back() is not reached on an empty text. The head alone passes
    // this test, since it ends with a bar itself: the length taken below then wraps to npos, the
    // fields come out empty and the name check refuses them.
    if (shownLink.substr(0, Head.size()) != Head || shownLink.back() != '|') {
        return std::nullopt;
    }
    // NAME|SIZE|HASH between the head and the closing bar; the name holds no bar of its own.
    const std::string_view fields =
        shownLink.substr(Head.size(), shownLink.size() - Head.size() - 1);
    const std::size_t nameEnd = fields.find('|');
    if (nameEnd == std::string_view::npos || nameEnd == 0) {
        return std::nullopt;
    }
    const std::string_view name = fields.substr(0, nameEnd);
    const std::string_view rest = fields.substr(nameEnd + 1);
    const std::size_t sizeEnd = rest.find('|');
    if (sizeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view size = rest.substr(0, sizeEnd);
    // The hash is all that follows the second bar, so a further field makes it fail below by
    // length or by digit.
    const std::string_view hash = rest.substr(sizeEnd + 1);
    if (!allOf(size, decimalDigitValue) || hash.size() != 32 || !allOf(hash, hexDigitValue)) {
        return std::nullopt;
    }

    // The shown name escapes only "|" and "%", so each %XX in it stands for one byte of the
    // file's name; those bytes are written again with everything but the unreserved
    // characters escaped.
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string link(Head);
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto byte = static_cast<unsigned char>(name[i]);
        // A '%' without two hex digits after it stands for itself and comes out as %25. "%41"
        // becomes a plain A, while "%7C" becomes the bar's byte and is written %7C again.
        if (byte == '%' && i + 2 < name.size() && hexDigitValue(name[i + 1]) >= 0 &&
            hexDigitValue(name[i + 2]) >= 0) {
            byte = static_cast<unsigned char>(
                hexDigitValue(name[i + 1]) * 16 + hexDigitValue(name[i + 2]));
            i += 2;
        }
        if (isUnreserved(byte)) {
            link += static_cast<char>(byte);
        } else {
            link += '%';
            link += Hex[byte >> 4];
            link += Hex[byte & 15];
        }
    }
    link += '|';
    link += size;
    link += '|';
    link += hash;
    link += '|';
    return link;
}

std::string makeEd2kHtml(std::string_view fileName, std::uint64_t size, std::string_view hashText)
{
    return "<a href=\"" + escapeHtml(makeEd2kLink(fileName, size, hashText)) + "\">" +
        escapeHtml(fileName) + "</a>";
}

} // namespace talvex
