#include "engine/lists/sum_format.h"

#include "engine/lists/ed2k_link_line.h"
#include "engine/lists/link_tag_split.h"
#include "engine/text/name_escape.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace talvex {

namespace {

constexpr std::string_view KeyedPrefix = "HMAC-";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Where the first blank or tab is; find_first_of would look each character up in the set with
// a call of its own, which is most of what reading a long list costs.
std::size_t firstBlank(std::string_view text)
{
    return std::min(text.find(' '), text.find('\t'));
}

// Without a branch: the digits of a value are random, and a branch on each mispredicts half
// the time.
char lowered(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    const bool capital = static_cast<unsigned char>(byte - 'A') < 26U;
    return static_cast<char>(byte | (capital ? 0x20U : 0U));
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    unsigned differences = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differences |= static_cast<unsigned char>(lowered(a[i]) ^ lowered(b[i]));
    }
    return differences == 0;
}

std::string_view trimmedRight(std::string_view text)
{
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// "HMAC-SHA-256" or "SHA256" as a tag names it.
std::optional<HashKind> tagType(std::string_view name, bool& keyed)
{
    keyed = false;
    if (std::optional<HashKind> kind = HashCatalogue::kindFromName(name)) {
        return kind;
    }
    if (name.size() > KeyedPrefix.size() &&
        equalIgnoringCase(name.substr(0, KeyedPrefix.size()), KeyedPrefix)) {
        if (std::optional<HashKind> kind =
                HashCatalogue::kindFromName(name.substr(KeyedPrefix.size()))) {
            keyed = true;
            return kind;
        }
    }
    return std::nullopt;
}

// After a tag's closing parenthesis: blanks, "=", blanks, then the value. No value when the
// text does not have that shape.
std::optional<std::string_view> valueAfterParenthesis(std::string_view rest)
{
    std::size_t i = 0;
    while (i < rest.size() && isBlank(rest[i])) {
        ++i;
    }
    if (i == rest.size() || rest[i] != '=') {
        return std::nullopt;
    }
    ++i;
    while (i < rest.size() && isBlank(rest[i])) {
        ++i;
    }
    const std::string_view value = trimmedRight(rest.substr(i));
    if (value.empty()) {
        return std::nullopt;
    }
    return value;
}

SumFileLine malformed()
{
    return {};
}

bool unescapeInto(bool escaped, std::string_view text, std::string& out)
{
    if (!escaped) {
        out = std::string(text);
        return true;
    }
    std::optional<std::string> plain = unescapeNameBody(text);
    if (!plain) {
        return false;
    }
    out = std::move(*plain);
    return true;
}

std::optional<SumFileLine> parseTagLine(std::string_view text, bool escaped)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    SumFileLine line;
    line.kind = tagType(trimmedRight(text.substr(0, open)), line.keyed);
    if (!line.kind) {
        return std::nullopt;
    }
    line.form = SumFileLine::Form::Tag;
    const HashKind kind = *line.kind;
    const bool linkValue = kind == HashKind::Ed2kLink || kind == HashKind::Ed2kHtmlLink;

    // A link holds the name itself, and the name may hold ") = " and the start of a link of
    // its own: there the last parenthesis after which the rest of the line is a whole link
    // closes the name (link_tag_split.h). The link's own copy of the name cannot end it early,
    // as its bars are encoded (%7C) and an anchor's quotes and angle brackets escaped. No
    // parenthesis, blank or "=" stands for an escape or comes out of one, so the escapes of
    // the whole rest are undone first.
    if (linkValue) {
        std::string plain;
        if (!unescapeInto(escaped, text.substr(open + 1), plain)) {
            return malformed();
        }
        const std::optional<LinkTagSplit> split =
            splitLinkTag(plain, kind == HashKind::Ed2kHtmlLink);
        if (!split || split->close == 0) {
            return malformed();
        }
        line.fileName = plain.substr(0, split->close);
        line.value = std::string(split->value);
        return line;
    }
    // A digest holds no parenthesis, so the last one closes the name, whatever the name holds,
    // as coreutils reads it.
    std::optional<std::size_t> close;
    std::optional<std::string_view> value;
    const std::size_t at = text.rfind(')');
    if (at != std::string_view::npos && at > open) {
        value = valueAfterParenthesis(text.substr(at + 1));
        close = at;
    }
    if (!close || !value || *close == open + 1) {
        return malformed();
    }
    if (!unescapeInto(escaped, text.substr(open + 1, *close - open - 1), line.fileName) ||
        !unescapeInto(escaped, *value, line.value)) {
        return malformed();
    }
    return line;
}

bool isDecimalText(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// `cksum` writes "CRC SIZE FILE" in decimal: a line of that shape is none of ours, whatever
// its value's length.
bool isCksumLine(std::string_view value, std::string_view rest)
{
    const std::size_t blank = rest.find(' ');
    return isDecimalText(value) && blank != std::string_view::npos &&
        isDecimalText(rest.substr(0, blank));
}

SumFileLine parseGnuLine(std::string_view text, bool escaped, ListForm& form)
{
    // The value ends at a blank or a tab, as coreutils reads it; a tab is no mode character.
    const std::size_t blank = firstBlank(text);
    if (blank == std::string_view::npos || blank == 0 || !isHexText(text.substr(0, blank))) {
        return malformed();
    }
    SumFileLine line;
    line.form = SumFileLine::Form::Gnu;
    line.value = std::string(text.substr(0, blank));
    std::size_t nameStart = blank + 1;
    if (nameStart >= text.size()) {
        return malformed();
    }
    // "VALUE  FILE" (text mode) and "VALUE *FILE" (binary mode) have a mode character after
    // the blank; `md5 -r` writes "VALUE FILE".
    const bool modeCharacter = text[nameStart] == ' ' || text[nameStart] == '*';
    if (!modeCharacter || form == ListForm::SingleBlank) {
        if (form == ListForm::ModeCharacter) {
            return malformed();
        }
        form = ListForm::SingleBlank;
    } else {
        form = ListForm::ModeCharacter;
        ++nameStart;
    }
    const std::string_view rest = text.substr(nameStart);
    if (rest.empty() || isCksumLine(line.value, text.substr(blank + 1)) ||
        !unescapeInto(escaped, rest, line.fileName)) {
        return malformed();
    }
    return line;
}

// "FILE CRC32": the name, one or more blanks and 8 hexadecimal digits. SFV knows no escaping,
// so the name is taken as it stands.
std::optional<SumFileLine> parseSfvLine(std::string_view text)
{
    text = trimmedRight(text);
    const std::size_t blank = text.find_last_of(" \t");
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view crc = text.substr(blank + 1);
    const std::string_view name = trimmedRight(text.substr(0, blank));
    if (crc.size() != 8 || !isHexText(crc) || name.empty()) {
        return std::nullopt;
    }
    SumFileLine line;
    line.form = SumFileLine::Form::Sfv;
    line.kind = HashKind::CRC32;
    line.fileName = std::string(name);
    line.value = std::string(crc);
    return line;
}

// Whether a GNU line could hold this value: hexadecimal digits as many as some type's value.
bool couldBeGnuValue(std::string_view text)
{
    const std::string_view value = text.substr(0, firstBlank(text));
    if (!isHexText(value)) {
        return false;
    }
    for (const HashInfo& row : HashCatalogue::all()) {
        if (HashCatalogue::valueLength(row.kind) == value.size()) {
            return true;
        }
    }
    return false;
}

bool isTagNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '/';
}

// Whether a line has the shape of a tag of some type, named as tools name types ("XXH32",
// "HAS-160", "GOST94-CRYPTOPRO": a letter, then letters, digits and "-_./"), with a value of
// one word. Such a line of a type not known here is no SFV line for a file whose name ends in
// " =": no one names files so, and every tag line of rhash --bsd -a has that shape.
bool hasTagShape(std::string_view text)
{
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1) {
        return false;
    }
    const std::string_view name = trimmedRight(text.substr(0, open));
    if (name.empty() ||
        !((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        return false;
    }
    for (const char c : name) {
        if (!isTagNameCharacter(c)) {
            return false;
        }
    }
    const std::optional<std::string_view> value = valueAfterParenthesis(text.substr(close + 1));
    return value && firstBlank(*value) == std::string_view::npos;
}

SumFileLine parseAnyForm(std::string_view text, ListForm& form)
{
    if (text.empty() || text.front() == '#' || text.front() == ';') {
        SumFileLine ignored;
        ignored.form = SumFileLine::Form::Ignored;
        return ignored;
    }
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    if (form == ListForm::Sfv) {
        std::optional<SumFileLine> sfv = parseSfvLine(text);
        return sfv ? *sfv : malformed();
    }
    const std::string_view whole = text;
    const bool escaped = !text.empty() && text.front() == '\\';
    if (escaped) {
        text.remove_prefix(1);
    }

    if (text.starts_with(Ed2kLinkPrefix) || text.starts_with(Ed2kHtmlPrefix)) {
        const bool html = text.starts_with(Ed2kHtmlPrefix);
        SumFileLine line;
        std::string plain;
        if (!unescapeInto(escaped, trimmedRight(text), plain)) {
            return malformed();
        }
        const std::optional<Ed2kLinkParts> parts =
            html ? parseEd2kHtml(plain) : parseEd2kLink(plain);
        if (!parts) {
            return malformed();
        }
        line.form = SumFileLine::Form::Link;
        line.kind = html ? HashKind::Ed2kHtmlLink : HashKind::Ed2kLink;
        line.fileName = parts->fileName;
        line.value = std::move(plain);
        return line;
    }
    if (std::optional<SumFileLine> tag = parseTagLine(text, escaped)) {
        return *tag;
    }
    if (!couldBeGnuValue(text) && hasTagShape(text)) {
        return malformed();
    }
    // A line that no GNU reading fits but SFV does makes the list an SFV one ("NAME CRC32" as
    // rhash --sfv and cksfv write it); where both fit, the GNU reading wins, and only a list
    // named *.sfv is read as SFV from its first line on. The GNU reading looks past the
    // escape mark, so that an escaped GNU line whose name ends in a blank and 8 hexadecimal
    // digits (`\VALUE  \n 907e5c3a`, as sha256sum writes it) stays a GNU line.
    if (form == ListForm::Unknown && !couldBeGnuValue(text)) {
        if (std::optional<SumFileLine> sfv = parseSfvLine(whole)) {
            form = ListForm::Sfv;
            return *sfv;
        }
    }
    return parseGnuLine(text, escaped, form);
}

} // namespace

std::string tagLine(HashKind kind, bool keyed, std::string_view fileName, std::string_view value,
    NameEscaping escaping)
{
    const bool escape =
        escaping == NameEscaping::AsNeeded && (nameNeedsEscape(fileName) || nameNeedsEscape(value));
    std::string line;
    if (escape) {
        line += '\\';
    }
    if (keyed) {
        line += KeyedPrefix;
    }
    line += HashCatalogue::tagNameOf(kind);
    line += " (";
    line += escape ? escapeNameBody(fileName) : std::string(fileName);
    line += ") = ";
    line += escape ? escapeNameBody(value) : std::string(value);
    return line;
}

std::string sumLine(std::string_view value, std::string_view fileName, NameEscaping escaping)
{
    const bool escape = escaping == NameEscaping::AsNeeded && nameNeedsEscape(fileName);
    std::string line;
    if (escape) {
        line += '\\';
    }
    line += value;
    line += "  ";
    line += escape ? escapeNameBody(fileName) : std::string(fileName);
    return line;
}

std::string sfvLine(std::string_view fileName, std::string_view crc32)
{
    std::string line(fileName);
    line += ' ';
    for (const char c : crc32) {
        line += (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return line;
}

SumFileLine parseSumFileLine(std::string_view text)
{
    ListForm form = ListForm::Unknown;
    return parseSumFileLine(text, form);
}

SumFileLine parseSumFileLine(std::string_view text, ListForm& form)
{
    SumFileLine line = parseAnyForm(text, form);
    // A name is opened as a C string: a NUL in it would open another file than the one named.
    if (line.fileName.find('\0') != std::string::npos) {
        return malformed();
    }
    return line;
}

bool valuesAgree(HashKind kind, std::string_view computed, std::string_view listed)
{
    if (kind == HashKind::Ed2kLink || kind == HashKind::Ed2kHtmlLink) {
        const auto parse = kind == HashKind::Ed2kLink ? parseEd2kLink : parseEd2kHtml;
        const std::optional<Ed2kLinkParts> mine = parse(computed);
        const std::optional<Ed2kLinkParts> theirs = parse(listed);
        return mine && theirs && mine->fileName == theirs->fileName && mine->size == theirs->size &&
            equalIgnoringCase(mine->hash, theirs->hash);
    }
    return !computed.empty() && equalIgnoringCase(computed, listed);
}

bool isHexText(std::string_view text)
{
    // A table, as find_first_not_of with a set of digits would look each character up in the
    // set with a call of its own: most of what reading a long list costs.
    static constexpr std::array<bool, 256> HexDigit = [] {
        std::array<bool, 256> digit{};
        for (const char c : std::string_view("0123456789abcdefABCDEF")) {
            digit[static_cast<unsigned char>(c)] = true;
        }
        return digit;
    }();
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return HexDigit[static_cast<unsigned char>(c)];
    });
}

} // namespace talvex
