// The tag line of a link row, "Ed2k Link (NAME) = ed2k://|file|NAME|SIZE|HASH|", holds the file
// name twice, and the name may itself hold ") = " and the start of a link. The name ends at the
// last parenthesis after which "= " and a whole link (or anchor) follow. Trying each parenthesis
// with a parse of the rest would cost the square of the line's length on a crafted line of
// many such pieces; here one walk from the line's end settles every parenthesis in turn, so a
// line is read in time linear in its length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

// The inverse of the engine's HTML escaping of a file name (& < > "); none when an ampersand
// starts no entity of those four.
[[nodiscard]] std::optional<std::string> unescapeHtml(std::string_view text);

// A link's name with its percent-encoding undone: %7C for a bar, %25 for a percent sign, %20 for
// a blank... A percent sign that starts no pair of hexadecimal digits stands for itself.
[[nodiscard]] std::string decodedLinkName(std::string_view name);

struct LinkTagSplit {
    std::size_t close = 0; // the parenthesis that ends the name
    std::string_view value; // the link or anchor after it, blanks at its end left out
};

// `body` is the text after the tag's opening parenthesis, its escapes already undone; `anchor`
// asks for the HTML anchor form rather than the bare link. The rightmost parenthesis after which
// blanks, "=", blanks and a whole link follow (as parseEd2kLink or parseEd2kHtml take it), or
// none.
[[nodiscard]] std::optional<LinkTagSplit> splitLinkTag(std::string_view body, bool anchor);

} // namespace talvex
