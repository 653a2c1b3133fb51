// The single table of the hash types: what each type is (its names, its value, where and how it
// is computed, its place in each order), one row per HashKind. Every other part of Talvex reads
// these facts from here; how a front end shows a type is that front end's own business.
#pragma once

#include "engine/catalogue_row.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talvex {

namespace catalogue_detail {

constexpr ValueFormat lower(std::uint8_t digits)
{
    return {digits, LetterCase::Lower, false};
}
constexpr ValueFormat upper(std::uint8_t digits)
{
    return {digits, LetterCase::Upper, false};
}
constexpr ValueFormat crc16Format()
{
    return {4, LetterCase::Upper, true};
}
constexpr ValueFormat linkFormat()
{
    return {0, LetterCase::NotHex, false};
}

// The flags of a row, named so that a row reads as what it says.
constexpr bool Usual = true; // conventional
constexpr bool NotUsual = false;
constexpr bool Hmac = true; // keyed
constexpr bool NoHmac = false;
constexpr bool Compared = true; // comparable
constexpr bool NotCompared = false;
constexpr bool Checksum = true; // weak
constexpr bool Digest = false;

using K = HashKind;
using P = Producer;

// Each row: kind, display name, report label, tag name, aliases, value format, conventional;
// input modes, keyed, comparable, weak, producer, source group, cost per byte; places.
// clang-format off
inline constexpr std::array<HashInfo, HashKindCount> rows{{
    {K::MD2, "MD2", "MD2: ", "", {}, lower(32), NotUsual,
        FileAndText, NoHmac, Compared, Digest, P::Library, K::MD2, 115.0,
        {.stack = 10, .plain = 10, .report = 50}},
    {K::MD4, "MD4", "MD4: ", "MD4", {}, lower(32), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::MD4, 0.9,
        {.stack = 20, .plain = 20, .keyed = 60, .report = 60}},
    {K::MD5, "MD5", "MD5: ", "MD5", {}, lower(32), Usual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::MD5, 1.5,
        {.stack = 30, .plain = 30, .keyed = 50, .report = 70}},
    {K::SHA1, "SHA-1", "SHA1: ", "SHA1", {}, lower(40), Usual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA1, 0.67,
        {.stack = 40, .plain = 40, .keyed = 10, .report = 10}},
    {K::SHA256, "SHA-256", "SHA256: ", "SHA256", {"sha2-256"}, lower(64), Usual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA256, 0.67,
        {.stack = 50, .plain = 50, .keyed = 20, .report = 20}},
    {K::SHA384, "SHA-384", "SHA384: ", "SHA384", {"sha2-384"}, lower(96), Usual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA384, 1.45,
        {.stack = 60, .plain = 60, .keyed = 30, .report = 30}},
    {K::SHA512, "SHA-512", "SHA512: ", "SHA512", {"sha2-512"}, lower(128), Usual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA512, 1.45,
        {.stack = 70, .plain = 70, .keyed = 40, .report = 40}},
    {K::GHash32_3, "GHash-32-3", "GHash-32-3: ", "", {}, upper(8), NotUsual,
        FileOnly, NoHmac, Compared, Checksum, P::OwnPass, K::GHash32_3, 0.11,
        {.stack = 200, .ownValue = 20, .ownCompare = 40, .ownStep = 70, .report = 230}},
    {K::GHash32_5, "GHash-32-5", "GHash-32-5: ", "", {}, upper(8), NotUsual,
        FileOnly, NoHmac, Compared, Checksum, P::OwnPass, K::GHash32_3, 0.11,
        {.stack = 210, .ownValue = 30, .ownCompare = 50, .ownStep = 80, .report = 240}},
    {K::FCS16, "FCS-16", "FCS-16: ", "", {}, upper(4), NotUsual,
        FileOnly, NoHmac, Compared, Checksum, P::OwnPass, K::FCS16, 0.14,
        {.stack = 220, .ownValue = 70, .ownCompare = 70, .ownStep = 50, .report = 210}},
    {K::FCS32, "FCS-32", "FCS-32: ", "", {}, upper(8), NotUsual,
        FileOnly, NoHmac, Compared, Checksum, P::OwnPass, K::FCS32, 0.11,
        {.stack = 230, .ownValue = 80, .ownCompare = 80, .ownStep = 60, .report = 220}},
    {K::RIPEMD128, "RIPEMD-128", "RIPEMD-128: ", "", {"rmd128"}, lower(32), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::RIPEMD128, 1.6,
        {.stack = 80, .plain = 100, .keyed = 90, .report = 100}},
    {K::RIPEMD160, "RIPEMD-160", "RIPEMD-160: ", "RMD160", {}, lower(40), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::RIPEMD160, 2.25,
        {.stack = 90, .plain = 110, .keyed = 100, .report = 110}},
    {K::RIPEMD256, "RIPEMD-256", "RIPEMD-256: ", "", {"rmd256"}, lower(64), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::RIPEMD256, 1.6,
        {.stack = 100, .plain = 120, .keyed = 110, .report = 120}},
    {K::RIPEMD320, "RIPEMD-320", "RIPEMD-320: ", "", {"rmd320"}, lower(80), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::RIPEMD320, 2.45,
        {.stack = 110, .plain = 130, .keyed = 120, .report = 130}},
    {K::Whirlpool, "Whirlpool", "Whirlpool: ", "WHIRLPOOL", {}, lower(128), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::Whirlpool, 4.9,
        {.stack = 120, .plain = 140, .keyed = 130, .report = 140}},
    {K::HAVAL, "HAVAL", "HAVAL: ", "", {"haval-256-3"}, lower(64), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::HAVAL, 1.4,
        {.stack = 130, .plain = 80, .keyed = 70, .report = 80}},
    {K::Panama, "Panama", "Panama: ", "", {"panama-le"}, lower(64), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::Panama, 0.64,
        {.stack = 140, .plain = 150, .keyed = 140, .report = 150}},
    {K::Tiger, "Tiger", "Tiger: ", "TIGER", {"tiger192"}, lower(48), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::Tiger, 1.85,
        {.stack = 150, .plain = 90, .keyed = 80, .report = 90}},
    {K::GOST, "GOST", "GOST Hash: ", "GOST94", {"gost hash", "gost-r-34.11-94"}, upper(64), NotUsual,
        FileOnly, NoHmac, Compared, Digest, P::OwnPass, K::GOST, 5.3,
        {.stack = 240, .ownValue = 10, .ownCompare = 10, .ownStep = 30, .report = 200}},
    {K::SizeHash32, "SizeHash-32", "SizeHash-32: ", "", {"sizehash"}, upper(8), NotUsual,
        FileOnly, NoHmac, Compared, Checksum, P::OwnPass, K::SizeHash32, 0.01,
        {.stack = 250, .ownValue = 60, .ownCompare = 60, .ownStep = 40, .report = 250}},
    {K::Adler32, "Adler32", "Adler32: ", "", {"adler", "adler-32"}, lower(8), NotUsual,
        FileAndText, NoHmac, Compared, Checksum, P::Library, K::Adler32, 0.10,
        {.stack = 160, .plain = 160, .report = 190}},
    {K::Ed2kHash, "Ed2k Hash", "Ed2k Hash: ", "ED2K", {}, lower(32), NotUsual,
        FileOnly, NoHmac, Compared, Digest, P::Ed2k, K::Ed2kHash, 0.95,
        {.stack = 260, .report = 260}},
    {K::Ed2kLink, "Ed2k Link", "Ed2k Link: ", "", {"ed2k-link"}, linkFormat(), NotUsual,
        FileOnly, NoHmac, NotCompared, Digest, P::Ed2k, K::Ed2kHash, 0.95,
        {.stack = 270, .report = 270}},
    {K::Ed2kHtmlLink, "Ed2k HTML Link", "Ed2k HTML Link: ", "", {"ed2k html", "ed2k-html"}, linkFormat(), NotUsual,
        FileOnly, NoHmac, NotCompared, Digest, P::Ed2k, K::Ed2kHash, 0.95,
        {.stack = 280, .report = 280}},
    {K::CRC16, "CRC-16", "CRC16: ", "", {}, crc16Format(), NotUsual,
        FileAndText, NoHmac, Compared, Checksum, P::TextCrcOrOwnPass, K::CRC16, 0.14,
        {.stack = 170, .ownValue = 40, .ownCompare = 20, .ownStep = 10, .report = 160}},
    {K::CRC16CCITT, "CRC-16-CCITT", "CRC16-CCITT: ", "", {"crc16-ccitt"}, crc16Format(), NotUsual,
        FileAndText, NoHmac, Compared, Checksum, P::TextCrcOrOwnPass, K::CRC16CCITT, 0.12,
        {.stack = 180, .ownValue = 50, .ownCompare = 30, .ownStep = 20, .report = 170}},
    {K::CRC32, "CRC-32", "CRC32: ", "CRC32", {}, lower(8), Usual,
        FileAndText, NoHmac, Compared, Checksum, P::Library, K::CRC32, 0.11,
        {.stack = 190, .plain = 170, .report = 180}},
    {K::SHA224, "SHA-224", "SHA-224: ", "SHA224", {"sha2-224"}, lower(56), Usual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA224, 0.67,
        {.stack = 45, .plain = 180, .keyed = 150, .report = 15}},
    {K::SHA512_256, "SHA-512/256", "SHA-512/256: ", "SHA512/256", {"sha512-256", "sha2-512/256", "sha512t256"}, lower(64), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA512_256, 1.45,
        {.stack = 72, .plain = 190, .keyed = 160, .report = 42}},
    {K::SHA3_224, "SHA3-224", "SHA3-224: ", "SHA3-224", {}, lower(56), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA3_224, 2.1,
        {.stack = 73, .plain = 200, .keyed = 170, .report = 43}},
    {K::SHA3_256, "SHA3-256", "SHA3-256: ", "SHA3-256", {}, lower(64), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA3_256, 2.25,
        {.stack = 74, .plain = 210, .keyed = 180, .report = 44}},
    {K::SHA3_384, "SHA3-384", "SHA3-384: ", "SHA3-384", {}, lower(96), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA3_384, 2.95,
        {.stack = 75, .plain = 220, .keyed = 190, .report = 45}},
    {K::SHA3_512, "SHA3-512", "SHA3-512: ", "SHA3-512", {}, lower(128), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::SHA3_512, 4.3,
        {.stack = 76, .plain = 230, .keyed = 200, .report = 46}},
    {K::BLAKE2b, "BLAKE2b-512", "BLAKE2b-512: ", "BLAKE2b", {"b2"}, lower(128), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::BLAKE2b, 1.05,
        {.stack = 77, .plain = 240, .keyed = 210, .report = 47}},
    {K::BLAKE2s, "BLAKE2s-256", "BLAKE2s-256: ", "BLAKE2s", {}, lower(64), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::BLAKE2s, 1.7,
        {.stack = 78, .plain = 250, .keyed = 220, .report = 48}},
    {K::BLAKE3, "BLAKE3", "BLAKE3: ", "", {"b3"}, lower(64), NotUsual,
        FileAndText, NoHmac, Compared, Digest, P::Library, K::BLAKE3, 0.29,
        {.stack = 79, .plain = 260, .report = 49}},
    {K::XXH64, "XXH64", "XXH64: ", "XXH64", {}, lower(16), Usual,
        FileAndText, NoHmac, Compared, Checksum, P::Library, K::XXH64, 0.07,
        {.stack = 194, .plain = 270, .report = 193}},
    {K::XXH3_64, "XXH3-64", "XXH3-64: ", "XXH3", {}, lower(16), NotUsual,
        FileAndText, NoHmac, Compared, Checksum, P::Library, K::XXH3_64, 0.06,
        {.stack = 196, .plain = 280, .report = 195}},
    {K::XXH3_128, "XXH3-128", "XXH3-128: ", "XXH128", {}, lower(32), NotUsual,
        FileAndText, NoHmac, Compared, Checksum, P::Library, K::XXH3_128, 0.06,
        {.stack = 198, .plain = 290, .report = 197}},
    {K::CRC32C, "CRC-32C", "CRC-32C: ", "CRC32C", {}, lower(8), NotUsual,
        FileAndText, NoHmac, Compared, Checksum, P::Library, K::CRC32C, 0.10,
        {.stack = 192, .plain = 300, .report = 183}},
    {K::Streebog256, "Streebog-256", "Streebog-256: ", "GOST12-256", {"stribog256", "gost-r-34.11-2012-256"}, lower(64), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::Streebog256, 6.3,
        {.stack = 123, .plain = 310, .keyed = 230, .report = 143}},
    {K::Streebog512, "Streebog-512", "Streebog-512: ", "GOST12-512", {"stribog512", "gost-r-34.11-2012-512"}, lower(128), NotUsual,
        FileAndText, Hmac, Compared, Digest, P::Library, K::Streebog512, 6.3,
        {.stack = 126, .plain = 320, .keyed = 240, .report = 146}},
}};
// clang-format on

constexpr bool rowsInKindOrder()
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rows.size() == HashKindCount);
static_assert(rowsInKindOrder(), "row i of the catalogue must describe HashKind i");

} // namespace catalogue_detail

// Read access to the table; iteration yields the kinds in catalogue order, from 0.
class HashCatalogue final {
public:
    static constexpr const HashInfo& info(HashKind kind)
    {
        return catalogue_detail::rows[static_cast<std::size_t>(kind)];
    }
    static constexpr const std::array<HashInfo, HashKindCount>& all()
    {
        return catalogue_detail::rows;
    }
    static constexpr HashKind kindAt(std::size_t index) { return static_cast<HashKind>(index); }

    static constexpr bool isLibraryDigest(HashKind kind)
    {
        return info(kind).producer == Producer::Library;
    }
    static constexpr bool isKeyed(HashKind kind) { return info(kind).keyed; }
    static constexpr bool isFileOnly(HashKind kind)
    {
        return !computedIn(info(kind).inputModes, InputMode::Text);
    }
    static constexpr bool isOwnPassType(HashKind kind)
    {
        const Producer p = info(kind).producer;
        return p == Producer::OwnPass || p == Producer::TextCrcOrOwnPass;
    }
    static constexpr bool isComparable(HashKind kind) { return info(kind).comparable; }
    static constexpr bool isWeak(HashKind kind) { return info(kind).weak; }
    // Number of characters of a type's value, 0 for the link texts.
    static constexpr std::size_t valueLength(HashKind kind) { return info(kind).format.digits; }
    static constexpr HashKind sourceGroupOf(HashKind kind) { return info(kind).sourceGroup; }

    // The name a tag line gives the type: the one other tools write, else the display name.
    static constexpr std::string_view tagNameOf(HashKind kind)
    {
        return info(kind).tagName.empty() ? info(kind).displayName : info(kind).tagName;
    }

    // The type most tools mean by a value of `characters` characters, if any.
    static constexpr std::optional<HashKind> conventionalTypeOf(std::size_t characters)
    {
        for (const HashInfo& row : all()) {
            if (row.conventional && row.format.digits == characters) {
                return row.kind;
            }
        }
        return std::nullopt;
    }

    // Whether a run in `mode`, keyed or not, computes the type: a keyed run computes the types
    // with a keyed form (in either mode), a plain run those whose input modes include `mode`.
    static constexpr bool computedFor(HashKind kind, InputMode mode, bool keyed)
    {
        return keyed ? info(kind).keyed : computedIn(info(kind).inputModes, mode);
    }

    // How many types such a run computes.
    static constexpr std::size_t countComputedFor(InputMode mode, bool keyed)
    {
        std::size_t n = 0;
        for (const HashInfo& row : all()) {
            n += computedFor(row.kind, mode, keyed) ? 1 : 0;
        }
        return n;
    }

    // Two spellings of a type's name are the same when they agree without regard to ASCII
    // case, blanks, tabs, hyphens or underscores ("SHA-256", "sha_256" and "Sha 256").
    static constexpr bool sameName(std::string_view a, std::string_view b)
    {
        std::size_t i = 0;
        std::size_t j = 0;
        for (;;) {
            while (i < a.size() && isNameSeparator(a[i])) {
                ++i;
            }
            while (j < b.size() && isNameSeparator(b[j])) {
                ++j;
            }
            if (i == a.size() || j == b.size()) {
                return i == a.size() && j == b.size();
            }
            if (lowerAscii(a[i]) != lowerAscii(b[j])) {
                return false;
            }
            ++i;
            ++j;
        }
    }

    // The type a name stands for: its display name, its tag name or one of its aliases. No
    // spelling stands for two types (catalogue.cpp checks it), so the first match is the one.
    static constexpr std::optional<HashKind> kindFromName(std::string_view name)
    {
        if (sameName(name, {})) {
            return std::nullopt;
        }
        for (const HashInfo& row : all()) {
            if (sameName(row.displayName, name) ||
                (!row.tagName.empty() && sameName(row.tagName, name))) {
                return row.kind;
            }
            for (const std::string_view alias : row.aliases) {
                if (!alias.empty() && sameName(alias, name)) {
                    return row.kind;
                }
            }
        }
        return std::nullopt;
    }

private:
    static constexpr bool isNameSeparator(char c)
    {
        return c == '-' || c == '_' || c == ' ' || c == '\t';
    }
    static constexpr char lowerAscii(char c)
    {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
};

namespace catalogue_detail {

using OrderColumn = std::uint16_t Places::*;

template <OrderColumn Column> constexpr std::size_t placedIn()
{
    std::size_t n = 0;
    for (const HashInfo& row : rows) {
        n += row.places.*Column != 0 ? 1 : 0;
    }
    return n;
}

// The kinds that have a place in an order, by increasing key.
template <OrderColumn Column> constexpr std::array<HashKind, placedIn<Column>()> orderOf()
{
    std::array<HashKind, placedIn<Column>()> order{};
    std::size_t placed = 0;
    for (const HashInfo& row : rows) {
        const std::uint16_t key = row.places.*Column;
        if (key == 0) {
            continue;
        }
        std::size_t at = placed++;
        for (; at > 0 && HashCatalogue::info(order[at - 1]).places.*Column > key; --at) {
            order[at] = order[at - 1];
        }
        order[at] = row.kind;
    }
    return order;
}

} // namespace catalogue_detail

// The order in which the rows stand in the row area, top to bottom. It is neither HashKind
// order nor the report's order. The button strip takes a slot of its own after ED2K Link.
inline constexpr auto RowStackingOrder = catalogue_detail::orderOf<&Places::stack>();
// The orders in which the run delivers values, the own pass makes its progress steps and a
// report lists its lines. They differ from catalogue order and from each other. The rules that
// hold the places together (distinct keys, places that fit the groups) are checked in
// catalogue.cpp.
inline constexpr auto PlainDeliveryOrder = catalogue_detail::orderOf<&Places::plain>();
inline constexpr auto HmacDeliveryOrder = catalogue_detail::orderOf<&Places::keyed>();
inline constexpr auto OwnPassValueOrder = catalogue_detail::orderOf<&Places::ownValue>();
inline constexpr auto OwnPassCompareOrder = catalogue_detail::orderOf<&Places::ownCompare>();
inline constexpr auto OwnPassProgressOrder = catalogue_detail::orderOf<&Places::ownStep>();
inline constexpr auto ReportOrder = catalogue_detail::orderOf<&Places::report>();

static_assert(RowStackingOrder.size() == HashKindCount && ReportOrder.size() == HashKindCount);

// A set of kinds, indexed by HashKind; the run's selection. One bit per kind in as many words
// as HashKindCount needs, so a new type never outgrows it.
class HashSelection final {
public:
    constexpr HashSelection() = default;
    static constexpr HashSelection everything()
    {
        HashSelection s;
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            s.set(HashCatalogue::kindAt(i));
        }
        return s;
    }
    constexpr void set(HashKind kind, bool on = true)
    {
        const auto index = static_cast<std::size_t>(kind);
        const Word bit = Word{1} << (index % WordBits);
        Word& word = m_words[index / WordBits];
        word = on ? (word | bit) : (word & ~bit);
    }
    [[nodiscard]] constexpr bool has(HashKind kind) const
    {
        const auto index = static_cast<std::size_t>(kind);
        return (m_words[index / WordBits] >> (index % WordBits) & 1U) != 0;
    }
    [[nodiscard]] constexpr bool empty() const
    {
        for (const Word word : m_words) {
            if (word != 0) {
                return false;
            }
        }
        return true;
    }
    // The number of kinds in the set.
    [[nodiscard]] constexpr std::size_t count() const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            n += has(HashCatalogue::kindAt(i)) ? 1 : 0;
        }
        return n;
    }
    constexpr bool operator==(const HashSelection&) const = default;

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WordBits = 64;
    // Bit i % 64 of word i / 64: HashKind i is selected. Bits past the last kind stay 0, so
    // two equal sets compare equal.
    std::array<Word, (HashKindCount + WordBits - 1) / WordBits> m_words{};
};

} // namespace talvex
