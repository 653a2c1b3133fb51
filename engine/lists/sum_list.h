// A checksum list as a verification reads it: what each line is (a value to verify, a line that
// is none, one whose type cannot be told), and the lines it can verify grouped by the file they
// name, so that each file is read once for all of them. The reader says facts; the front end
// that shows them chooses their words.
#pragma once

#include "engine/catalogue.h"
#include "engine/lists/sum_format.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

// The comparable types a file run can compute whose values have `length` characters: the
// only types a value of that length can be.
[[nodiscard]] HashSelection comparableOfLength(std::size_t length, bool hmac);

// The type a list's name gives its lines, as the usual names do: "SHA256SUMS", "MD5SUMS",
// "x.sha256", "x.sha256sum", "x.md5"... None for "-" (standard input).
[[nodiscard]] std::optional<HashKind> typeOfListName(std::string_view path);
// The type a list's name gives, in the same way, when it is one that other tools compute and
// Talvex does not ("TTHSUMS", "x.xxh32", "x.has160"): its spelling. A list so named cannot be
// verified, and its values must not be taken for those of another type of their length.
[[nodiscard]] std::optional<std::string_view> foreignTypeOfListName(std::string_view path);
// Those types' spellings.
[[nodiscard]] std::span<const std::string_view> foreignTypeNames();
// "x.sfv": SFV lines cannot always be told from `md5 -r` ones, and the usual name settles it.
[[nodiscard]] bool isSfvListName(std::string_view path);
// Whether a file's name marks it as a checksum list, to be verified rather than hashed: a name
// that gives a type (above), an SFV list, or a name ending in CHECKSUM or CHECKSUMS, as
// Fedora's lists are named ("Fedora-Workstation-39-x86_64-CHECKSUM").
[[nodiscard]] bool isChecksumListName(std::string_view path);

// The types the lines of a list may be.
struct ListTypes {
    // The run is keyed: only HMAC tags ("HMAC-SHA256 (x) = ...") can be verified, and GNU
    // lines are taken for keyed values.
    bool hmac = false;
    // The only types a line may be (talvexsum -a); none: any, with the list's name or the
    // value's length telling a GNU line's type.
    std::optional<HashSelection> only;
};

// What the reader made of one line.
struct ListLine {
    enum class Kind : std::uint8_t {
        Ignored, // empty or a comment
        Value, // a value to verify: `kind`, `fileName`, `value`
        NotUnderstood, // no checksum line this run can verify: malformed, or of a type or a
                       // length it cannot verify; never hashed
        Ambiguous, // a GNU line whose value's length several types have, and nothing names one
                   // of them: `candidates`. The list cannot be read on.
    };
    Kind kind = Kind::Ignored;
    std::size_t number = 0; // 1 for the first line
    HashKind type{};
    std::string fileName; // unescaped
    std::string value; // as written; the whole link for the link types
    // Set on the first Value line of a length whose type only convention gave (MD5 for 32
    // digits, SHA-256 for 64...): the type taken, said once per list and length.
    std::optional<HashKind> assumed;
    // On every such line: the other types of its length, to try where the conventional one
    // does not match (types that compute the conventional one's function are left out).
    std::vector<HashKind> alternatives;
    std::vector<HashKind> candidates; // Ambiguous
};

// Reads one list's lines in order; it keeps what the earlier lines settled (the list's form,
// the lengths whose type was assumed already).
class SumListReader final {
public:
    // `listName` is the list's path ("-" for standard input), whose name may say the type of
    // its GNU lines.
    SumListReader(ListTypes types, std::string_view listName);

    // The next line, its line end ("\n", and a "\r" before it) taken off.
    [[nodiscard]] ListLine next(std::string_view line);
    // A line the caller knows to be none of a checksum list's (one too long to be read whole):
    // counted, and not understood.
    [[nodiscard]] ListLine skip();

private:
    // The types a GNU line's value of `length` digits can be: the allowed ones, else the one
    // the list's name says, else all of that length, or the one convention gives that length
    // (`assumed` then set).
    [[nodiscard]] std::vector<HashKind> typesForLength(std::size_t length, bool& assumed) const;
    [[nodiscard]] bool usable(HashKind kind, bool keyed, const std::string& value) const;
    // The types of a value of `length` digits but `usual` and those that compute its function.
    [[nodiscard]] std::vector<HashKind> alternativesTo(HashKind usual, std::size_t length) const;

    ListTypes m_types;
    std::optional<HashKind> m_namedType;
    ListForm m_form;
    std::vector<std::size_t> m_toldLengths; // the lengths whose type was assumed already
    // typesForLength and alternativesTo of each value length met so far.
    struct LengthTypes {
        std::vector<HashKind> kinds;
        bool assumed = false;
        std::vector<HashKind> alternatives;
    };
    std::map<std::size_t, LengthTypes> m_typesByLength;
    std::size_t m_lineNumber = 0;
};

// One line to verify.
struct ListedValue {
    HashKind kind{};
    std::string fileName;
    std::string value;
    std::size_t file = 0; // index into SumList::files
    std::size_t lineNumber = 0;
    std::vector<HashKind> alternatives; // ListLine::alternatives
};

// A listed file and every line that names it.
struct ListedFile {
    std::string name;
    HashSelection selection;
    std::vector<std::size_t> values; // indexes into SumList::values, in line order
};

// The values of a list (or of a stretch of it), grouped by file.
struct SumList {
    std::vector<ListedValue> values;
    std::vector<ListedFile> files; // in the order of their first line
    std::size_t malformed = 0; // lines not understood
    bool needsType = false; // a line's type cannot be told; reading stopped there

    // Adds a line to the values, or to the count of lines not understood.
    void add(ListLine line);

private:
    std::map<std::string, std::size_t> m_fileIndex;
};

// Calls `line` for each line of `text`, its line end taken off, until it returns false: lines
// end at "\n", a "\r" before it is dropped, and a last line without a line end counts.
void forEachLine(std::string_view text, const std::function<bool(std::string_view)>& line);

} // namespace talvex
