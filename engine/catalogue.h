// The single table of the hash types: what each type is (its names, its value, where and how it
// is computed, its place in each order), one row per HashKind. Every other part of Talvex reads
// these facts from here; how a front end shows a type is that front end's own business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talvex {

enum class HashKind : std::uint8_t {
    MD2,
    MD4,
    MD5,
    SHA1,
    SHA256,
    SHA384,
    SHA512,
    GHash32_3,
    GHash32_5,
    FCS16,
    FCS32,
    RIPEMD128,
    RIPEMD160,
    RIPEMD256,
    RIPEMD320,
    Whirlpool,
    HAVAL,
    Panama,
    Tiger,
    GOST,
    SizeHash32,
    Adler32,
    Ed2kHash,
    Ed2kLink,
    Ed2kHtmlLink,
    CRC16,
    CRC16CCITT,
    CRC32,
};

inline constexpr std::size_t HashKindCount = 28;

enum class InputMode : std::uint8_t { File, Text };
enum class CompareMode : std::uint8_t { HashValue, File };
enum class KeySource : std::uint8_t { Text, File };

// Input modes as a small bit set, so a row can say "File, Text" in one field.
enum InputModes : std::uint8_t { FileOnly = 1, FileAndText = 3 };

constexpr bool computedIn(InputModes modes, InputMode mode)
{
    return (modes & (mode == InputMode::File ? 1U : 2U)) != 0;
}

enum class Producer : std::uint8_t {
    Library, // a Crypto++ digest in the single library pass
    OwnPass, // one of our streams, fed by the own-algorithm file pass
    TextCrcOrOwnPass, // CRC-16 family: whole-text engine in Text mode, own pass in File mode
    Ed2k, // the ED2K module
};

enum class LetterCase : std::uint8_t { Lower, Upper, NotHex };

struct ValueFormat {
    std::uint8_t digits; // fixed number of hex digits; 0 for the link texts
    LetterCase letterCase;
    bool textModeWithoutLeadingZeros; // the Text-mode CRC-16 values
};

inline constexpr std::size_t MaxAliases = 3;

struct HashInfo {
    HashKind kind;
    // The type's name: its settings section, its item in the configuration list, and how
    // talvexsum names it in messages.
    std::string_view displayName;
    std::string_view reportLabel; // the text report's label before the value

    InputModes inputModes;
    bool keyed;
    bool comparable;
    Producer producer;
    ValueFormat format;
    // Rough single-core cost in nanoseconds per byte, measured with bench/throughput (the
    // CRC-16s, GHash and Adler32 in the forms a processor with PCLMULQDQ and AVX2 takes). Only
    // the proportions matter: the pass serves the costliest first and cuts work into slices of
    // about the same time, so a stop is seen promptly even by the slowest type.
    double costPerByte;
    // A checksum that no one should take for proof that two files are the same: the CRCs, FCS,
    // Adler32, GHash and SizeHash.
    bool weak;
    // Spellings besides the display name, each as people or other tools write it: coreutils
    // and BSD tags (SHA256, RMD160), rhash (GOST94, RIPEMD-160, TIGER, ED2K), OpenSSL
    // (SHA2-256), our own report labels (GOST Hash, CRC16-CCITT) and the short ED2K HTML. Bare
    // "sha" and "crc" are left out on purpose: other tools use them for SHA-0 and for the POSIX
    // cksum CRC, which are other values. Empty entries are unused.
    std::array<std::string_view, MaxAliases> aliases;
};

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

using K = HashKind;
using P = Producer;

// clang-format off
inline constexpr std::array<HashInfo, HashKindCount> rows{{
    {K::MD2, "MD2", "MD2: ", FileAndText, false, true, P::Library, lower(32), 115.0, false, {}},
    {K::MD4, "MD4", "MD4: ", FileAndText, true, true, P::Library, lower(32), 0.9, false, {}},
    {K::MD5, "MD5", "MD5: ", FileAndText, true, true, P::Library, lower(32), 1.5, false, {}},
    {K::SHA1, "SHA-1", "SHA1: ", FileAndText, true, true, P::Library, lower(40), 0.67, false, {}},
    {K::SHA256, "SHA-256", "SHA256: ", FileAndText, true, true, P::Library, lower(64), 0.67, false, {"sha2-256"}},
    {K::SHA384, "SHA-384", "SHA384: ", FileAndText, true, true, P::Library, lower(96), 1.45, false, {"sha2-384"}},
    {K::SHA512, "SHA-512", "SHA512: ", FileAndText, true, true, P::Library, lower(128), 1.45, false, {"sha2-512"}},
    {K::GHash32_3, "GHash-32-3", "GHash-32-3: ", FileOnly, false, true, P::OwnPass, upper(8), 0.11, true, {}},
    {K::GHash32_5, "GHash-32-5", "GHash-32-5: ", FileOnly, false, true, P::OwnPass, upper(8), 0.11, true, {}},
    {K::FCS16, "FCS-16", "FCS-16: ", FileOnly, false, true, P::OwnPass, upper(4), 0.14, true, {}},
    {K::FCS32, "FCS-32", "FCS-32: ", FileOnly, false, true, P::OwnPass, upper(8), 0.11, true, {}},
    {K::RIPEMD128, "RIPEMD-128", "RIPEMD-128: ", FileAndText, true, true, P::Library, lower(32), 1.6, false, {"rmd128"}},
    {K::RIPEMD160, "RIPEMD-160", "RIPEMD-160: ", FileAndText, true, true, P::Library, lower(40), 2.25, false, {"rmd160"}},
    {K::RIPEMD256, "RIPEMD-256", "RIPEMD-256: ", FileAndText, true, true, P::Library, lower(64), 1.6, false, {"rmd256"}},
    {K::RIPEMD320, "RIPEMD-320", "RIPEMD-320: ", FileAndText, true, true, P::Library, lower(80), 2.45, false, {"rmd320"}},
    {K::Whirlpool, "Whirlpool", "Whirlpool: ", FileAndText, true, true, P::Library, lower(128), 4.9, false, {}},
    {K::HAVAL, "HAVAL", "HAVAL: ", FileAndText, true, true, P::Library, lower(64), 1.4, false, {"haval-256-3"}},
    {K::Panama, "Panama", "Panama: ", FileAndText, true, true, P::Library, lower(64), 0.64, false, {"panama-le"}},
    {K::Tiger, "Tiger", "Tiger: ", FileAndText, true, true, P::Library, lower(48), 1.85, false, {"tiger192"}},
    {K::GOST, "GOST", "GOST Hash: ", FileOnly, false, true, P::OwnPass, upper(64), 5.3, false, {"gost94", "gost hash", "gost-r-34.11-94"}},
    {K::SizeHash32, "SizeHash-32", "SizeHash-32: ", FileOnly, false, true, P::OwnPass, upper(8), 0.01, true, {"sizehash"}},
    {K::Adler32, "Adler32", "Adler32: ", FileAndText, false, true, P::Library, lower(8), 0.10, true, {"adler", "adler-32"}},
    {K::Ed2kHash, "Ed2k Hash", "Ed2k Hash: ", FileOnly, false, true, P::Ed2k, lower(32), 0.95, false, {"ed2k"}},
    {K::Ed2kLink, "Ed2k Link", "Ed2k Link: ", FileOnly, false, false, P::Ed2k, linkFormat(), 0.95, false, {"ed2k-link"}},
    {K::Ed2kHtmlLink, "Ed2k HTML Link", "Ed2k HTML Link: ", FileOnly, false, false, P::Ed2k, linkFormat(), 0.95, false, {"ed2k html", "ed2k-html"}},
    {K::CRC16, "CRC-16", "CRC16: ", FileAndText, false, true, P::TextCrcOrOwnPass, crc16Format(), 0.14, true, {}},
    {K::CRC16CCITT, "CRC-16-CCITT", "CRC16-CCITT: ", FileAndText, false, true, P::TextCrcOrOwnPass, crc16Format(), 0.12, true, {"crc16-ccitt"}},
    {K::CRC32, "CRC-32", "CRC32: ", FileAndText, false, true, P::Library, lower(8), 0.11, true, {}},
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

// Read access to the table; iteration yields the kinds in catalogue order, 0 to 27.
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

    // Whether a run in `mode`, keyed or not, computes the type: a keyed run computes the types
    // with a keyed form (in either mode), a plain run those whose input modes include `mode`.
    static constexpr bool computedFor(HashKind kind, InputMode mode, bool keyed)
    {
        return keyed ? info(kind).keyed : computedIn(info(kind).inputModes, mode);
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

    // The type a name stands for: its display name or one of its aliases.
    static constexpr std::optional<HashKind> kindFromName(std::string_view name)
    {
        if (sameName(name, {})) {
            return std::nullopt;
        }
        for (const HashInfo& row : all()) {
            if (sameName(row.displayName, name)) {
                return row.kind;
            }
        }
        for (const HashInfo& row : all()) {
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

// The order in which the rows stand in the row area, top to bottom. It is neither HashKind
// order nor the report's order. The button strip takes a slot of its own after ED2K Link.
inline constexpr std::array<HashKind, HashKindCount> RowStackingOrder{
    HashKind::MD2,
    HashKind::MD4,
    HashKind::MD5,
    HashKind::SHA1,
    HashKind::SHA256,
    HashKind::SHA384,
    HashKind::SHA512,
    HashKind::RIPEMD128,
    HashKind::RIPEMD160,
    HashKind::RIPEMD256,
    HashKind::RIPEMD320,
    HashKind::Whirlpool,
    HashKind::HAVAL,
    HashKind::Panama,
    HashKind::Tiger,
    HashKind::Adler32,
    HashKind::CRC16,
    HashKind::CRC16CCITT,
    HashKind::CRC32,
    HashKind::GHash32_3,
    HashKind::GHash32_5,
    HashKind::FCS16,
    HashKind::FCS32,
    HashKind::GOST,
    HashKind::SizeHash32,
    HashKind::Ed2kHash,
    HashKind::Ed2kLink,
    HashKind::Ed2kHtmlLink,
};

// The orders in which the run delivers values, the own pass makes its progress steps and the
// report lists its lines. They differ from catalogue order and from each other.
inline constexpr std::array<HashKind, 17> PlainDeliveryOrder{
    HashKind::MD2,
    HashKind::MD4,
    HashKind::MD5,
    HashKind::SHA1,
    HashKind::SHA256,
    HashKind::SHA384,
    HashKind::SHA512,
    HashKind::HAVAL,
    HashKind::Tiger,
    HashKind::RIPEMD128,
    HashKind::RIPEMD160,
    HashKind::RIPEMD256,
    HashKind::RIPEMD320,
    HashKind::Whirlpool,
    HashKind::Panama,
    HashKind::Adler32,
    HashKind::CRC32,
};

inline constexpr std::array<HashKind, 14> HmacDeliveryOrder{
    HashKind::SHA1,
    HashKind::SHA256,
    HashKind::SHA384,
    HashKind::SHA512,
    HashKind::MD5,
    HashKind::MD4,
    HashKind::HAVAL,
    HashKind::Tiger,
    HashKind::RIPEMD128,
    HashKind::RIPEMD160,
    HashKind::RIPEMD256,
    HashKind::RIPEMD320,
    HashKind::Whirlpool,
    HashKind::Panama,
};

inline constexpr std::array<HashKind, 8> OwnPassValueOrder{
    HashKind::GOST,
    HashKind::GHash32_3,
    HashKind::GHash32_5,
    HashKind::CRC16,
    HashKind::CRC16CCITT,
    HashKind::SizeHash32,
    HashKind::FCS16,
    HashKind::FCS32,
};

inline constexpr std::array<HashKind, 8> OwnPassCompareOrder{
    HashKind::GOST,
    HashKind::CRC16,
    HashKind::CRC16CCITT,
    HashKind::GHash32_3,
    HashKind::GHash32_5,
    HashKind::SizeHash32,
    HashKind::FCS16,
    HashKind::FCS32,
};

inline constexpr std::array<HashKind, 8> OwnPassProgressOrder{
    HashKind::CRC16,
    HashKind::CRC16CCITT,
    HashKind::GOST,
    HashKind::SizeHash32,
    HashKind::FCS16,
    HashKind::FCS32,
    HashKind::GHash32_3,
    HashKind::GHash32_5,
};

inline constexpr std::array<HashKind, HashKindCount> ReportOrder{
    HashKind::SHA1,
    HashKind::SHA256,
    HashKind::SHA384,
    HashKind::SHA512,
    HashKind::MD2,
    HashKind::MD4,
    HashKind::MD5,
    HashKind::HAVAL,
    HashKind::Tiger,
    HashKind::RIPEMD128,
    HashKind::RIPEMD160,
    HashKind::RIPEMD256,
    HashKind::RIPEMD320,
    HashKind::Whirlpool,
    HashKind::Panama,
    HashKind::CRC16,
    HashKind::CRC16CCITT,
    HashKind::CRC32,
    HashKind::Adler32,
    HashKind::GOST,
    HashKind::FCS16,
    HashKind::FCS32,
    HashKind::GHash32_3,
    HashKind::GHash32_5,
    HashKind::SizeHash32,
    HashKind::Ed2kHash,
    HashKind::Ed2kLink,
    HashKind::Ed2kHtmlLink,
};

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
