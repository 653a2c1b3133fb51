// The one-line forms a value takes outside the report, and their reading back for --check:
// the GNU form "VALUE  FILE", the BSD tag form "NAME (FILE) = VALUE" (with the names coreutils
// and rhash write; read with any spelling of the type) and bare ed2k links as the window's ED2K
// rows show them. A line whose name or value needs it is escaped as coreutils does
// (engine/text/name_escape.h).
#pragma once

#include "engine/catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex::cli {

// The name a tag line gives the type: the one sha256sum, md5sum and rhash -c read ("SHA256",
// "RMD160", "GOST94", "ED2K"), or the display name for a type none of them has.
[[nodiscard]] std::string_view tagName(HashKind kind);

// "SHA256 (a.iso) = VALUE"; a keyed value is named "HMAC-SHA256".
[[nodiscard]] std::string tagLine(
    HashKind kind, bool keyed, std::string_view fileName, std::string_view value);

// "VALUE  FILE", as sha256sum writes it.
[[nodiscard]] std::string sumLine(std::string_view value, std::string_view fileName);

// The parts of "ed2k://|file|NAME|SIZE|HASH|", the name with its bars back ("%7C" in a link).
struct Ed2kLinkParts {
    std::string fileName;
    std::uint64_t size = 0;
    std::string hash; // 32 hexadecimal digits as written
};
[[nodiscard]] std::optional<Ed2kLinkParts> parseEd2kLink(std::string_view text);
// The HTML form: <a href="LINK">NAME</a>, with the name HTML-escaped in both places.
[[nodiscard]] std::optional<Ed2kLinkParts> parseEd2kHtml(std::string_view text);

// One line of a sum file, its line end removed.
struct SumFileLine {
    enum class Form : std::uint8_t {
        Ignored, // empty or a comment
        Gnu, // VALUE  FILE: the type is not written; it comes from -a or from the value length
        Tag, // NAME (FILE) = VALUE
        Link, // a bare ed2k link (kind Ed2kLink) or its HTML anchor (kind Ed2kHtmlLink)
        Malformed,
    };
    Form form = Form::Malformed;
    std::optional<HashKind> kind; // Tag and Link
    bool keyed = false; // a Tag named "HMAC-..."
    std::string fileName; // unescaped
    std::string value; // unescaped; the whole link for Link
};
// How the GNU lines of one list separate the value from the name, told by its first such line
// as coreutils tells it: "VALUE  FILE" or "VALUE *FILE", or the `md5 -r` form "VALUE FILE"
// with a single blank. Once the list is known to be in the single-blank form, a name that
// begins with a blank or an asterisk is read whole.
enum class GnuSeparator : std::uint8_t { Unknown, ModeCharacter, SingleBlank };

// `separator` is that of the list so far; a GNU line of a list of unknown form settles it. A
// line that does not fit the form of the list is malformed, so that a renamed file with a
// leading blank cannot pass for another form.
[[nodiscard]] SumFileLine parseSumFileLine(std::string_view line, GnuSeparator& separator);
// For a line on its own.
[[nodiscard]] SumFileLine parseSumFileLine(std::string_view line);

// Whether a computed value agrees with the value a sum file holds for the type: hexadecimal
// digits in either case; links by name, size and hash.
[[nodiscard]] bool valuesAgree(HashKind kind, std::string_view computed, std::string_view listed);

// True when every character is a hexadecimal digit (and there is at least one).
[[nodiscard]] bool isHexText(std::string_view text);

} // namespace talvex::cli
