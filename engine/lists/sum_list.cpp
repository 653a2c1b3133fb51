/*
 * Turns the text lines of a checksum list into values to verify, and groups those by the file they
 * name. A SumListReader is built from the allowed types and the list's name, then takes the lines
 * one by one, in order, through next() or skip(), because it numbers them and remembers what it
 * settled for a value length. The functions that judge a list's name set up the reader, and can
 * also be called on their own. The ListLine that comes out goes to SumList::add, where an index
 * from name to entry lets repeated names share one ListedFile.
 */
#include "engine/lists/sum_list.h"

#include "engine/lists/ed2k_link_line.h"
#include "engine/run/likely_type.h"

#include <algorithm>
#include <array>

namespace talvex {

namespace {

// ASCII letters only and independent of the locale: 'S' gives 's', while digits and the bytes of
// UTF-8 sequences come back as they are.
char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    // Without this test the subtraction below would wrap for a text shorter than `end`, and substr
    // would throw.
    if (text.size() < end.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (lowered(tail[i]) != lowered(end[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// A type is taken when it passes three tests: comparable, of this value length, and computable for
// a file with or without a key as `hmac` says. A length that no type has gives an empty selection,
// which the reader turns into a line not understood.
HashSelection comparableOfLength(std::size_t length, bool hmac)
{
    HashSelection selection;
    for (const HashInfo& row : HashCatalogue::all()) {
        if (row.comparable && HashCatalogue::valueLength(row.kind) == length &&
            HashCatalogue::computedFor(row.kind, InputMode::File, hmac)) {
            selection.set(row.kind);
        }
    }
    return selection;
}

namespace {

// The words of a list's name that may name its type, in the order they are looked at: "SHA256"
// of "SHA256SUMS", "sha256" of "x.sha256" and of "x.sha256sum".
std::vector<std::string_view> typeWordsOfListName(std::string_view path)
{
    std::vector<std::string_view> words;
    if (path == "-") {
        return words;
    }
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    // "SHA256SUMS" has 10 characters and gives its first 6. A list called just "SUMS" would give
    // an empty word, hence the length test.
    if (endsWithIgnoringCase(name, "SUMS") && name.size() > 4) {
        words.push_back(name.substr(0, name.size() - 4));
    }
    const std::size_t dot = name.rfind('.');
    // A leading dot marks a hidden file, not an extension, so ".sha256" names no type here. The
    // words may already hold the one found before "SUMS".
    if (dot == std::string_view::npos || dot == 0) {
        return words;
    }
    std::string_view extension = name.substr(dot + 1);
    // "sha256sum" loses its last 3 characters and gives "sha256"; an extension that is exactly
    // "sum" stays whole rather than becoming empty.
    if (endsWithIgnoringCase(extension, "sum") && extension.size() > 3) {
        extension.remove_suffix(3);
    }
    words.push_back(extension);
    return words;
}

// Types that rhash, coreutils and xxhsum compute and Talvex does not, as they spell them. Only
// a list's name is matched against them: a tag line of an unknown type is malformed whatever
// it is called. A type Talvex gains leaves this table (the list tests check that none of
// these names a type of the catalogue).
constexpr std::array<std::string_view, 11> ForeignTypes{"TTH", "BTIH", "AICH", "HAS-160",
    "GOST94-CryptoPro", "EDON-R256", "EDON-R512", "SNEFRU-128", "SNEFRU-256", "XXH32", "SM3"};

} // namespace

std::span<const std::string_view> foreignTypeNames()
{
    return ForeignTypes;
}

// The first word that the catalogue knows wins, so the part before "SUMS" comes ahead of the
// extension.
std::optional<HashKind> typeOfListName(std::string_view path)
{
    for (const std::string_view word : typeWordsOfListName(path)) {
        if (std::optional<HashKind> kind = HashCatalogue::kindFromName(word)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> foreignTypeOfListName(std::string_view path)
{
    // A type of the catalogue takes precedence: a name with one word of each sort is not foreign.
    if (typeOfListName(path)) {
        return std::nullopt;
    }
    for (const std::string_view word : typeWordsOfListName(path)) {
        for (const std::string_view foreign : ForeignTypes) {
            if (HashCatalogue::sameName(word, foreign)) {
                // This is the table's spelling and not the word from `path`, so the view stays
                // valid after the caller's path is gone.
                return foreign;
            }
        }
    }
    return std::nullopt;
}

bool isSfvListName(std::string_view path)
{
    return path != "-" && endsWithIgnoringCase(path, ".sfv");
}

bool isChecksumListName(std::string_view path)
{
    if (path == "-") {
        return false;
    }
    return typeOfListName(path).has_value() || isSfvListName(path) ||
        endsWithIgnoringCase(path, "CHECKSUM") || endsWithIgnoringCase(path, "CHECKSUMS");
}

// The name is used during construction only and no view of it is kept. Without an SFV name the
// form starts as Unknown, and m_form then goes to parseSumFileLine with each line.
SumListReader::SumListReader(ListTypes types, std::string_view listName)
    : m_types(types)
    , m_namedType(typeOfListName(listName))
    , m_form(isSfvListName(listName) ? ListForm::Sfv : ListForm::Unknown)
{
}

// An explicit choice of types overrides the list's name, even where the two disagree. An empty
// result means that nothing allowed has this length, as for a 64-digit value in a list named
// "MD5SUMS".
std::vector<HashKind> SumListReader::typesForLength(std::size_t length, bool& assumed) const
{
    assumed = false;
    const HashSelection ofLength = comparableOfLength(length, m_types.hmac);
    std::vector<HashKind> kinds;
    for (const HashInfo& row : HashCatalogue::all()) {
        const bool allowed = m_types.only ? m_types.only->has(row.kind)
            : m_namedType                 ? row.kind == *m_namedType
                                          : true;
        if (ofLength.has(row.kind) && allowed) {
            kinds.push_back(row.kind);
        }
    }
    // Convention decides only where neither the caller nor the name narrowed the types. Two chosen
    // types of one length therefore both stay, and the line becomes Ambiguous.
    if (kinds.size() > 1 && !m_types.only && !m_namedType) {
        // The conventional type must itself be one this run can compute, keyed or not; otherwise
        // all the candidates are returned.
        if (const std::optional<HashKind> usual = HashCatalogue::conventionalTypeOf(length);
            usual && ofLength.has(*usual)) {
            assumed = true;
            return {*usual};
        }
    }
    return kinds;
}

// The allowed types and the list's name play no part here, since next() asks only for a length
// whose type was assumed, and that happens only when neither is set.
std::vector<HashKind> SumListReader::alternativesTo(HashKind usual, std::size_t length) const
{
    const HashSelection ofLength = comparableOfLength(length, m_types.hmac);
    const std::span<const HashKind> same = sameValueTypesOf(usual);
    std::vector<HashKind> others;
    for (const HashInfo& row : HashCatalogue::all()) {
        if (ofLength.has(row.kind) && row.kind != usual &&
            std::find(same.begin(), same.end(), row.kind) == same.end()) {
            others.push_back(row.kind);
        }
    }
    return others;
}

// Whether a named type and its value can be checked by this run.
bool SumListReader::usable(HashKind kind, bool keyed, const std::string& value) const
{
    // A keyed tag in a plain run and a plain tag in a keyed run are both refused: comparing them
    // would set an HMAC against a plain digest.
    if (keyed != m_types.hmac || !HashCatalogue::computedFor(kind, InputMode::File, keyed)) {
        return false;
    }
    // The two link types are checked by parsing the link, as `value` then holds the whole link and
    // not a run of digits.
    if (kind == HashKind::Ed2kLink) {
        return parseEd2kLink(value).has_value();
    }
    if (kind == HashKind::Ed2kHtmlLink) {
        return parseEd2kHtml(value).has_value();
    }
    return value.size() == HashCatalogue::valueLength(kind) && isHexText(value);
}

ListLine SumListReader::next(std::string_view text)
{
    ListLine line;
    // Counted before the line is parsed, so comments and empty lines advance the number too.
    line.number = ++m_lineNumber;
    SumFileLine parsed = parseSumFileLine(text, m_form);
    bool wellFormed = false;
    switch (parsed.form) {
    case SumFileLine::Form::Ignored: return line;
    case SumFileLine::Form::Malformed: break;
    case SumFileLine::Form::Gnu: {
        // What a length allows is the same on every line: it is worked out once per length.
        auto known = m_typesByLength.find(parsed.value.size());
        if (known == m_typesByLength.end()) {
            LengthTypes types;
            types.kinds = typesForLength(parsed.value.size(), types.assumed);
            if (types.assumed) {
                // front() exists here: typesForLength sets `assumed` only when it returns exactly
                // one type.
                types.alternatives = alternativesTo(types.kinds.front(), parsed.value.size());
            }
            known = m_typesByLength.emplace(parsed.value.size(), std::move(types)).first;
        }
        const bool assumed = known->second.assumed;
        // A copy, because an ambiguous line moves its candidates out below, which would empty the
        // cached entry for later lines of this length.
        std::vector<HashKind> kinds = known->second.kinds;
        if (assumed) {
            line.alternatives = known->second.alternatives;
            // For three 64-digit lines taken as SHA-256 by convention, only the first gets
            // `assumed`, while all three carry the alternatives.
            if (std::find(m_toldLengths.begin(), m_toldLengths.end(), parsed.value.size()) ==
                m_toldLengths.end()) {
                m_toldLengths.push_back(parsed.value.size());
                line.assumed = kinds.front();
            }
        }
        if (kinds.size() > 1) {
            line.kind = ListLine::Kind::Ambiguous;
            line.value = std::move(parsed.value);
            line.candidates = std::move(kinds);
            return line;
        }
        // With no type at all for the length, `wellFormed` stays false and the line ends as
        // NotUnderstood.
        if (kinds.size() == 1) {
            parsed.kind = kinds.front();
            wellFormed = true;
        }
        break;
    }
    case SumFileLine::Form::Tag:
        wellFormed = usable(*parsed.kind, parsed.keyed, parsed.value);
        break;
    case SumFileLine::Form::Link:
    // Neither form carries a key, so `false` is passed and a keyed run refuses these lines.
    case SumFileLine::Form::Sfv: wellFormed = usable(*parsed.kind, false, parsed.value); break;
    }
    if (!wellFormed) {
        line.kind = ListLine::Kind::NotUnderstood;
        return line;
    }
    line.kind = ListLine::Kind::Value;
    line.type = *parsed.kind;
    line.fileName = std::move(parsed.fileName);
    line.value = std::move(parsed.value);
    return line;
}

// Must be called in place of next() for such a line, or the numbers of all later lines would be
// too low.
ListLine SumListReader::skip()
{
    ListLine line;
    line.number = ++m_lineNumber;
    line.kind = ListLine::Kind::NotUnderstood;
    return line;
}

void SumList::add(ListLine line)
{
    switch (line.kind) {
    case ListLine::Kind::Ignored: return;
    case ListLine::Kind::NotUnderstood: ++malformed; return;
    case ListLine::Kind::Ambiguous: needsType = true; return;
    case ListLine::Kind::Value: break;
    }
    const std::size_t valueIndex = values.size();
    // files.size() is the index a new entry will get; for a name already present, emplace changes
    // nothing and `found` gives the earlier index. Lines naming a, b, a give files a (0) and b
    // (1), and a's values are 0 and 2.
    auto [found, inserted] = m_fileIndex.emplace(line.fileName, files.size());
    if (inserted) {
        files.push_back({line.fileName, {}, {}});
    }
    ListedFile& file = files[found->second];
    file.selection.set(line.type);
    file.values.push_back(valueIndex);
    // The name is moved out last, after the index and the new file entry have taken their copies.
    values.push_back({line.type, std::move(line.fileName), std::move(line.value), found->second,
        line.number, std::move(line.alternatives)});
}

void forEachLine(std::string_view text, const std::function<bool(std::string_view)>& line)
{
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view piece = text.substr(start, end - start);
        // Stepping past the line end means "a\nb\n" gives two lines and no empty third: `start`
        // reaches 4, the size. For a last line without a line end it goes one beyond the size,
        // which ends the loop as well.
        start = end + 1;
        if (piece.ends_with('\r')) {
            piece.remove_suffix(1);
        }
        if (!line(piece)) {
            return;
        }
    }
}

} // namespace talvex
