// The texts of the ED2K rows: the ed2k link of a file and the HTML anchor around it, built from
// the file's name, size and ED2K hash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

// The text after the last '/', or the whole path.
[[nodiscard]] std::string ed2kFileNameOf(std::string_view path);
// The file name goes in as it is (blanks and non-ASCII pass through), except a vertical bar,
// which would end the name field of the link for every client: it is written %7C; and the
// percent sign, written %25, since readers decode %XX in the name: "p%7Cq" would read back as
// "p|q" otherwise.
[[nodiscard]] std::string makeEd2kLink(
    std::string_view fileName, std::uint64_t size, std::string_view hashText);
// The form of a shown link ("ed2k://|file|NAME|SIZE|HASH|", as makeEd2kLink writes it) that
// goes to another program: the name with every byte outside the unreserved characters
// (A-Z a-z 0-9 - . _ ~) percent-encoded, as rhash writes ed2k links and every client decodes
// them. A name then holds no blank, quote, semicolon or other syntax of a shell or interpreter
// that a handler might pass it through. No value for a text that is not such a link.
[[nodiscard]] std::optional<std::string> ed2kLinkForHandler(std::string_view shownLink);
// The link as an HTML anchor whose text is the file name. The link and the name are
// HTML-escaped (& < > ") so the name cannot end the attribute or inject markup; a browser
// decodes the href back to exactly the plain link, and the anchor text shows the name itself.
[[nodiscard]] std::string makeEd2kHtml(
    std::string_view fileName, std::uint64_t size, std::string_view hashText);

} // namespace talvex
