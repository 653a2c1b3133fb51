// The one-line forms a value takes in a checksum list, and their reading back: the GNU form
// "VALUE  FILE", the BSD tag form "NAME (FILE) = VALUE" (with the names coreutils and rhash
// write; read with any spelling of the type), SFV lines and bare ed2k links as the window's ED2K
// rows show them. A line whose name or value needs it is escaped as coreutils does
// (engine/text/name_escape.h).
#pragma once

#include "engine/catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

// Whether a line may escape its name as coreutils does. Lines that end with a NUL (talvexsum
// -z) write a name as it is, line ends and backslashes included.
enum class NameEscaping : std::uint8_t { AsNeeded, Never };

// "SHA256 (a.iso) = VALUE"; a keyed value is named "HMAC-SHA256".
[[nodiscard]] std::string tagLine(HashKind kind, bool keyed, std::string_view fileName,
    std::string_view value, NameEscaping escaping = NameEscaping::AsNeeded);

// "VALUE  FILE", as sha256sum writes it.
[[nodiscard]] std::string sumLine(std::string_view value, std::string_view fileName,
    NameEscaping escaping = NameEscaping::AsNeeded);

// "FILE VALUE" with the CRC-32 in capitals, as rhash --sfv and cksfv write it. SFV knows no
// escaping: the caller keeps names with line ends out of newline-ended lists.
[[nodiscard]] std::string sfvLine(std::string_view fileName, std::string_view crc32);

// One line of a sum file, its line end removed.
struct SumFileLine {
    enum class Form : std::uint8_t {
        Ignored, // empty or a comment
        Gnu, // VALUE  FILE: the type is not written; the reader's types or the value length give it
        Tag, // NAME (FILE) = VALUE
        Link, // a bare ed2k link (kind Ed2kLink) or its HTML anchor (kind Ed2kHtmlLink)
        Sfv, // FILE CRC32, as SFV lists hold it (kind CRC32)
        Malformed,
    };
    Form form = Form::Malformed;
    std::optional<HashKind> kind; // Tag, Link and Sfv
    bool keyed = false; // a Tag named "HMAC-..."
    std::string fileName; // unescaped
    std::string value; // unescaped; the whole link for Link
};
// The form of a list's value-and-name lines, told by its first such line as coreutils tells
// it: "VALUE  FILE" or "VALUE *FILE", or the `md5 -r` form "VALUE FILE" with a single blank;
// or the SFV form "FILE CRC32", told by the list's name (*.sfv) or by a first line that is no
// GNU line. Once the list is known to be in the single-blank form, a name that begins with a
// blank or an asterisk is read whole. Tag lines and links may stand in any list but an SFV one.
enum class ListForm : std::uint8_t { Unknown, ModeCharacter, SingleBlank, Sfv };

// `form` is that of the list so far; a GNU or SFV line of a list of unknown form settles it. A
// line that does not fit the form of the list is malformed, so that a renamed file with a
// leading blank cannot pass for another form. Lines starting with "#" or ";" are comments.
[[nodiscard]] SumFileLine parseSumFileLine(std::string_view line, ListForm& form);
// For a line on its own.
[[nodiscard]] SumFileLine parseSumFileLine(std::string_view line);

// Whether a computed value agrees with the value a sum file holds for the type: hexadecimal
// digits in either case; links by name, size and hash.
[[nodiscard]] bool valuesAgree(HashKind kind, std::string_view computed, std::string_view listed);

// True when every character is a hexadecimal digit (and there is at least one).
[[nodiscard]] bool isHexText(std::string_view text);

} // namespace talvex
