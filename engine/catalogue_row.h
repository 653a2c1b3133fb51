// What the catalogue says of each hash type, field by field: the kinds themselves, the modes a run
// is shaped by, and the row the catalogue (catalogue.h) holds for each kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    // Added after the first 28, so that each earlier kind keeps its index.
    SHA224,
    SHA512_256,
    SHA3_224,
    SHA3_256,
    SHA3_384,
    SHA3_512,
    BLAKE2b,
    BLAKE2s,
    BLAKE3,
    XXH64,
    XXH3_64,
    XXH3_128,
    CRC32C,
    Streebog256,
    Streebog512,
};

inline constexpr std::size_t HashKindCount = 43;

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
    Library, // a digest in Crypto++'s HashTransformation face: a library's, or ours in that face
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

// A type's place in each of the orders in which the program goes through the types. Each place
// is a key: the types of an order stand by increasing key, and 0 leaves a type out of it. The
// keys leave gaps, so that a new type takes its place between two others without moving them.
struct Places {
    std::uint16_t stack = 0; // the main window's rows, top to bottom
    std::uint16_t plain = 0; // a plain run's library digests, delivered one by one
    std::uint16_t keyed = 0; // a keyed run's digests
    std::uint16_t ownValue = 0; // the own pass delivers its types' values in this order,
    std::uint16_t ownCompare = 0; // then compares them in this one,
    std::uint16_t ownStep = 0; // and then makes their progress steps in this one
    std::uint16_t report = 0; // the lines of a report
};

struct HashInfo {
    HashKind kind;
    // The type's name: its settings section, its item in the configuration list, and how
    // talvexsum names it in messages.
    std::string_view displayName;
    std::string_view reportLabel; // written before the value in a report
    // The name other tools write in a tag line ("SHA256 (FILE) = ..."): coreutils' (b2sum's
    // "BLAKE2b" among them) for the types it has, xxhsum's for the XXH family, shasum's for
    // SHA-512/256, rhash's --bsd names for the others it has. Empty where none has the type; a
    // tag line then takes the display name.
    std::string_view tagName;
    // Spellings besides the display name and the tag name, as people and other tools write
    // them (RMD128, SHA2-256, Panama-LE), our own report labels (GOST Hash, CRC16-CCITT) and
    // the short ED2K HTML. Bare "sha" and "crc" are left out on purpose: other tools use them
    // for SHA-0 and for the POSIX cksum CRC, which are other values. Empty entries are unused.
    std::array<std::string_view, MaxAliases> aliases;
    ValueFormat format;
    // Whether this is the type most tools mean by a value of its length when nothing names the
    // type: MD5 for 32 digits, SHA-1 for 40, SHA-224 for 56, SHA-256 for 64, SHA-384 for 96,
    // SHA-512 for 128, CRC-32 for 8 and XXH64 (xxhsum's default) for 16. At most one type of
    // each length is.
    bool conventional;
    InputModes inputModes;
    bool keyed; // whether an HMAC run computes it
    bool comparable; // whether it gets a comparison value and a verdict
    // A checksum that no one should take for proof that two files are the same: the CRCs, FCS,
    // Adler32, GHash, SizeHash and the XXH family.
    bool weak;
    Producer producer;
    // The kind whose source serves this one too: one GHash computation gives both GHash values
    // and one ED2K computation the three ED2K ones. Every other type is a group of its own.
    HashKind sourceGroup;
    // Rough single-core cost in nanoseconds per byte, measured with bench/throughput (the
    // CRC-16s, GHash and Adler32 in the forms a processor with PCLMULQDQ and AVX2 takes; the
    // types added later in a run of their own, scaled by the types both runs measured). Only
    // the proportions matter: the pass serves the costliest first and cuts work into slices of
    // about the same time, so a stop is seen promptly even by the slowest type.
    double costPerByte;
    Places places;
};

} // namespace talvex
