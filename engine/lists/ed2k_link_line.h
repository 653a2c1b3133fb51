// The ed2k links a checksum list holds, one a line: written as rhash -L writes them and read
// back in the bare form and the HTML anchor form the window's ED2K rows give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

inline constexpr std::string_view Ed2kLinkPrefix = "ed2k://|file|";
inline constexpr std::string_view Ed2kHtmlPrefix = "<a href=\"";
inline constexpr std::string_view Ed2kHtmlEnd = "</a>";

// A list's line for an ed2k link as the window's row shows it: the bare link as rhash -L writes
// it, "ed2k://|file|NAME|SIZE|HASH|/" with the name percent-encoded outside the unreserved
// characters (in lower-case hexadecimal, as rhash writes them), but without rhash's AICH part
// ("h=...|"), which Talvex does not compute. The link as it was for a text that is no such link.
[[nodiscard]] std::string linkLine(std::string_view shownLink);

// The parts of "ed2k://|file|NAME|SIZE|HASH|", the name with its bars back ("%7C" in a link).
struct Ed2kLinkParts {
    std::string fileName;
    std::uint64_t size = 0;
    std::string hash; // 32 hexadecimal digits as written
};
[[nodiscard]] std::optional<Ed2kLinkParts> parseEd2kLink(std::string_view text);
// The HTML form: <a href="LINK">NAME</a>, with the name HTML-escaped in both places.
[[nodiscard]] std::optional<Ed2kLinkParts> parseEd2kHtml(std::string_view text);

} // namespace talvex
