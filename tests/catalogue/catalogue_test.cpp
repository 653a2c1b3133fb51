/*
 * Pins down the static table of hash types and what is derived from it: the rows with their labels
 * and flags, the orders in which types are shown, delivered and reported, the lookups by name and
 * by length, and the set type that holds a selection of kinds. The tests share no state and can
 * run in any order; they read the table through HashCatalogue's static functions or through the
 * order constants. The expected values are written out here instead of being computed from the
 * catalogue, so a moved row, a changed label or a new type fails until the lists and counts below
 * follow. Several counts depend on each other, so adding a type touches more than one test.
 */
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvex {
namespace {

// A row's index has to equal the number of its HashKind, because the enum value is used as an
// index into the table. CRC-32 shows it: row 27 is reached both by the plain number and by casting
// HashKind::CRC32.
TEST(Catalogue, ListsTheTypesInKindOrderFromMd2ToCrc32ThenTheAddedOnes)
{
    const auto& all = HashCatalogue::all();
    EXPECT_EQ(all.front().displayName, "MD2");
    EXPECT_EQ(all[27].displayName, "CRC-32");
    EXPECT_EQ(all[static_cast<std::size_t>(HashKind::CRC32)].displayName, "CRC-32");
    // kindAt and the rows have to agree at every index, or code that walks by index would pair a
    // kind with another type's row.
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(HashCatalogue::kindAt(i), all[i].kind);
    }
    // The types added after the first 28, each after the one before, so that an earlier kind
    // keeps its index (and its settings section its place).
    const char* const added[] = {"SHA-224", "SHA-512/256", "SHA3-224", "SHA3-256", "SHA3-384",
        "SHA3-512", "BLAKE2b-512", "BLAKE2s-256", "BLAKE3", "XXH64", "XXH3-64", "XXH3-128",
        "CRC-32C", "Streebog-256", "Streebog-512"};
    // ASSERT stops the test here on a wrong size, since the loop below indexes up to 28 + 14 = 42
    // and would read past the end of a shorter table.
    ASSERT_EQ(all.size(), 28 + std::size(added));
    for (std::size_t i = 0; i < std::size(added); ++i) {
        EXPECT_EQ(all[28 + i].displayName, added[i]);
    }
}

TEST(Catalogue, Ed2kTypesAreSpelledAsInSettingsAndTheReport)
{
    const HashInfo& hash = HashCatalogue::info(HashKind::Ed2kHash);
    EXPECT_EQ(hash.displayName, "Ed2k Hash");
    EXPECT_EQ(hash.reportLabel, "Ed2k Hash: ");

    const HashInfo& html = HashCatalogue::info(HashKind::Ed2kHtmlLink);
    EXPECT_EQ(html.displayName, "Ed2k HTML Link");
    EXPECT_EQ(html.reportLabel, "Ed2k HTML Link: ");
}

TEST(Catalogue, ReportLabelsEndInAColonAndABlank)
{
    for (const HashInfo& row : HashCatalogue::all()) {
        // A label of fewer than two characters makes the subtraction wrap around, and substr then
        // throws, so such a label fails the test as well.
        EXPECT_EQ(row.reportLabel.substr(row.reportLabel.size() - 2), ": ") << row.displayName;
    }
}

// Checks the labels from both sides: the listed types must have exactly these labels, and the
// unlisted ones their display name and ": ". CRC-32 is therefore reported as "CRC32: ", while
// CRC-32C, which is not listed, keeps "CRC-32C: ".
TEST(Catalogue, ReportLabelsThatDifferFromDisplayNames)
{
    struct Case {
        HashKind kind;
        const char* label;
    };
    const Case cases[] = {
        {HashKind::SHA1, "SHA1: "},
        {HashKind::SHA256, "SHA256: "},
        {HashKind::SHA384, "SHA384: "},
        {HashKind::SHA512, "SHA512: "},
        {HashKind::GOST, "GOST Hash: "},
        {HashKind::CRC16, "CRC16: "},
        {HashKind::CRC16CCITT, "CRC16-CCITT: "},
        {HashKind::CRC32, "CRC32: "},
    };
    // Filled while the cases are checked, so the second loop leaves out just the types whose
    // labels were compared above.
    std::set<HashKind> differing;
    for (const Case& c : cases) {
        EXPECT_EQ(HashCatalogue::info(c.kind).reportLabel, c.label);
        differing.insert(c.kind);
    }
    // Every other type is labelled with its display name.
    for (const HashInfo& row : HashCatalogue::all()) {
        if (differing.count(row.kind) == 0) {
            EXPECT_EQ(row.reportLabel, std::string(row.displayName) + ": ") << row.displayName;
        }
    }
}

TEST(Catalogue, GroupsHaveTheirSizesAndOnlyTheLinksLackAComparison)
{
    // Tallies over the whole table, compared with the expected sizes after the loop. A type may
    // count in more than one group, as each keyed type is also a library digest.
    int library = 0;
    int keyed = 0;
    int fileOnly = 0;
    int ownPass = 0;
    for (const HashInfo& row : HashCatalogue::all()) {
        library += HashCatalogue::isLibraryDigest(row.kind) ? 1 : 0;
        keyed += HashCatalogue::isKeyed(row.kind) ? 1 : 0;
        fileOnly += HashCatalogue::isFileOnly(row.kind) ? 1 : 0;
        ownPass += HashCatalogue::isOwnPassType(row.kind) ? 1 : 0;
        // The two links are the only rows that may not be comparable; the ED2K hash itself still
        // is.
        const bool isLink = row.kind == HashKind::Ed2kLink || row.kind == HashKind::Ed2kHtmlLink;
        EXPECT_EQ(row.comparable, !isLink) << row.displayName;
        // Reads the row's own flag, where the tally above asks isKeyed. A keyed type outside the
        // library digests fails here by name, even if the totals happen to come out right.
        if (row.keyed) {
            EXPECT_TRUE(HashCatalogue::isLibraryDigest(row.kind)) << row.displayName;
        }
    }
    // The 17 library digests and 14 keyed types of the first 28, and the 15 added types, all
    // library digests in that face, of which SHA-224, SHA-512/256, the four SHA3s, the two
    // BLAKE2s and the two Streebogs have a keyed form.
    EXPECT_EQ(library, 17 + 15);
    EXPECT_EQ(keyed, 14 + 10);
    // These 9 are the difference between a file run and a text run without a key: 43 types less 9
    // leaves the 34 expected for text further down.
    EXPECT_EQ(fileOnly, 9);
    // The 32 library digests and these 8 make 40 of the 43 types; the remaining three are the ED2K
    // hash and its two links.
    EXPECT_EQ(ownPass, 8);
    // The library digests without a keyed form, all eight of them: 32 less the 24 keyed ones.
    for (const HashKind kind : {HashKind::MD2, HashKind::Adler32, HashKind::CRC32, HashKind::BLAKE3,
             HashKind::XXH64, HashKind::XXH3_64, HashKind::XXH3_128, HashKind::CRC32C}) {
        EXPECT_FALSE(HashCatalogue::isKeyed(kind)) << HashCatalogue::info(kind).displayName;
    }
    // The ten added types with a keyed form, by name, since the total of 24 alone would not notice
    // one type swapped for another.
    for (const HashKind kind : {HashKind::SHA224, HashKind::SHA512_256, HashKind::SHA3_224,
             HashKind::SHA3_256, HashKind::SHA3_384, HashKind::SHA3_512, HashKind::BLAKE2b,
             HashKind::BLAKE2s, HashKind::Streebog256, HashKind::Streebog512}) {
        EXPECT_TRUE(HashCatalogue::isKeyed(kind)) << HashCatalogue::info(kind).displayName;
    }
}

// Weak marks checksums and other short or fast hashes, not broken digests: MD2, MD4, MD5 and SHA-1
// stay outside the set although collisions are known for them. The comparison works both ways, so
// a flag missing from a listed type fails just as one set on an unlisted type does.
TEST(Catalogue, ChecksumsAreTheWeakTypes)
{
    using K = HashKind;
    const std::set<K> weak{K::GHash32_3, K::GHash32_5, K::FCS16, K::FCS32, K::SizeHash32,
        K::Adler32, K::CRC16, K::CRC16CCITT, K::CRC32, K::XXH64, K::XXH3_64, K::XXH3_128,
        K::CRC32C};
    for (const HashInfo& row : HashCatalogue::all()) {
        EXPECT_EQ(row.weak, weak.count(row.kind) == 1) << row.displayName;
    }
}

TEST(Catalogue, OrdersCoverEachTypeOnce)
{
    std::set<HashKind> report(ReportOrder.begin(), ReportOrder.end());
    // A set drops repeats, so its size reaches HashKindCount only if no kind is missing from the
    // report. Repeats are ruled out by the full list in the next test.
    EXPECT_EQ(report.size(), HashKindCount);
    EXPECT_EQ(ReportOrder.front(), HashKind::SHA1);
    // This loop and the two after it check membership only: a type in the wrong group fails, but
    // one left out of an order does not. The next test compares the complete lists.
    for (HashKind k : PlainDeliveryOrder) {
        EXPECT_TRUE(HashCatalogue::isLibraryDigest(k));
    }
    for (HashKind k : HmacDeliveryOrder) {
        EXPECT_TRUE(HashCatalogue::isKeyed(k));
    }
    for (HashKind k : OwnPassProgressOrder) {
        EXPECT_TRUE(HashCatalogue::isOwnPassType(k));
    }
}

// The orders written out as the window stacks its rows, the runs deliver their values and the
// report lists its lines, against the orders the catalogue derives from its places.
TEST(Catalogue, OrdersDerivedFromThePlacesAreTheKnownOnes)
{
    using K = HashKind;
    // The added types stand beside their families; they are delivered after the first ones.
    const std::vector<K> stack{K::MD2, K::MD4, K::MD5, K::SHA1, K::SHA224, K::SHA256, K::SHA384,
        K::SHA512, K::SHA512_256, K::SHA3_224, K::SHA3_256, K::SHA3_384, K::SHA3_512, K::BLAKE2b,
        K::BLAKE2s, K::BLAKE3, K::RIPEMD128, K::RIPEMD160, K::RIPEMD256, K::RIPEMD320, K::Whirlpool,
        K::Streebog256, K::Streebog512, K::HAVAL, K::Panama, K::Tiger, K::Adler32, K::CRC16,
        K::CRC16CCITT, K::CRC32, K::CRC32C, K::XXH64, K::XXH3_64, K::XXH3_128, K::GHash32_3,
        K::GHash32_5, K::FCS16, K::FCS32, K::GOST, K::SizeHash32, K::Ed2kHash, K::Ed2kLink,
        K::Ed2kHtmlLink};
    // The 17 library digests of the first 28 types, then the 15 added ones. SHA-224 thus comes
    // after CRC-32 here, though it stands beside SHA-256 in the stack and in the report.
    const std::vector<K> plain{K::MD2, K::MD4, K::MD5, K::SHA1, K::SHA256, K::SHA384, K::SHA512,
        K::HAVAL, K::Tiger, K::RIPEMD128, K::RIPEMD160, K::RIPEMD256, K::RIPEMD320, K::Whirlpool,
        K::Panama, K::Adler32, K::CRC32, K::SHA224, K::SHA512_256, K::SHA3_224, K::SHA3_256,
        K::SHA3_384, K::SHA3_512, K::BLAKE2b, K::BLAKE2s, K::BLAKE3, K::XXH64, K::XXH3_64,
        K::XXH3_128, K::CRC32C, K::Streebog256, K::Streebog512};
    // Not simply the plain order without its unkeyed types: the SHA types come before MD5 and MD4.
    // From HAVAL on, the two orders agree apart from the types that have no keyed form.
    const std::vector<K> keyed{K::SHA1, K::SHA256, K::SHA384, K::SHA512, K::MD5, K::MD4, K::HAVAL,
        K::Tiger, K::RIPEMD128, K::RIPEMD160, K::RIPEMD256, K::RIPEMD320, K::Whirlpool, K::Panama,
        K::SHA224, K::SHA512_256, K::SHA3_224, K::SHA3_256, K::SHA3_384, K::SHA3_512, K::BLAKE2b,
        K::BLAKE2s, K::Streebog256, K::Streebog512};
    // The same eight types appear in this list and the next two, each time in another order.
    // CRC-16 is fourth among the values, second among the comparisons and first among the steps,
    // so one list cannot stand in for another.
    const std::vector<K> ownValues{K::GOST, K::GHash32_3, K::GHash32_5, K::CRC16, K::CRC16CCITT,
        K::SizeHash32, K::FCS16, K::FCS32};
    const std::vector<K> ownComparisons{K::GOST, K::CRC16, K::CRC16CCITT, K::GHash32_3,
        K::GHash32_5, K::SizeHash32, K::FCS16, K::FCS32};
    const std::vector<K> ownSteps{K::CRC16, K::CRC16CCITT, K::GOST, K::SizeHash32, K::FCS16,
        K::FCS32, K::GHash32_3, K::GHash32_5};
    // Holds all 43 types, as the stack does, but begins with SHA-1 and puts the MD types after the
    // BLAKE ones.
    const std::vector<K> report{K::SHA1, K::SHA224, K::SHA256, K::SHA384, K::SHA512, K::SHA512_256,
        K::SHA3_224, K::SHA3_256, K::SHA3_384, K::SHA3_512, K::BLAKE2b, K::BLAKE2s, K::BLAKE3,
        K::MD2, K::MD4, K::MD5, K::HAVAL, K::Tiger, K::RIPEMD128, K::RIPEMD160, K::RIPEMD256,
        K::RIPEMD320, K::Whirlpool, K::Streebog256, K::Streebog512, K::Panama, K::CRC16,
        K::CRC16CCITT, K::CRC32, K::CRC32C, K::Adler32, K::XXH64, K::XXH3_64, K::XXH3_128, K::GOST,
        K::FCS16, K::FCS32, K::GHash32_3, K::GHash32_5, K::SizeHash32, K::Ed2kHash, K::Ed2kLink,
        K::Ed2kHtmlLink};
    // Copying each order into a vector lets orders of different lengths be compared the same way.
    // Vector equality covers the length and each position, so a missing, repeated or swapped type
    // fails.
    const auto asVector = [](const auto& order) {
        return std::vector<K>(order.begin(), order.end());
    };
    EXPECT_EQ(asVector(RowStackingOrder), stack);
    EXPECT_EQ(asVector(PlainDeliveryOrder), plain);
    EXPECT_EQ(asVector(HmacDeliveryOrder), keyed);
    EXPECT_EQ(asVector(OwnPassValueOrder), ownValues);
    EXPECT_EQ(asVector(OwnPassCompareOrder), ownComparisons);
    EXPECT_EQ(asVector(OwnPassProgressOrder), ownSteps);
    EXPECT_EQ(asVector(ReportOrder), report);
}

TEST(Catalogue, EachConventionalLengthHasItsType)
{
    struct Case {
        std::size_t length = 0;
        // Left empty for a length that has no usual type.
        std::optional<HashKind> kind;
    };
    // The usual reading of a bare value: md5sum, sha1sum, sha224sum, sha256sum, sha384sum,
    // sha512sum, cksfv's CRC-32 and xxhsum's default XXH64; no usual type for the other lengths.
    const Case cases[] = {
        {32, HashKind::MD5},
        {40, HashKind::SHA1},
        {56, HashKind::SHA224},
        {64, HashKind::SHA256},
        {96, HashKind::SHA384},
        {128, HashKind::SHA512},
        {8, HashKind::CRC32},
        {16, HashKind::XXH64},
        {4, std::nullopt},
        {48, std::nullopt},
        {80, std::nullopt},
        {0, std::nullopt},
        {33, std::nullopt},
    };
    // Lengths count hexadecimal digits, two to a byte, so 64 stands for a 32-byte value. An empty
    // answer does not mean that no type has that length: Tiger has 48 digits and RIPEMD-320 has
    // 80, yet neither is assumed for a bare value.
    for (const Case& c : cases) {
        EXPECT_EQ(HashCatalogue::conventionalTypeOf(c.length), c.kind) << c.length;
    }
}

TEST(Catalogue, TagLinesUseThePeersNamesAndOursOtherwise)
{
    struct Case {
        HashKind kind;
        const char* tag;
    };
    // coreutils' --tag names (b2sum's among them), xxhsum --tag's, shasum --tag's for
    // SHA-512/256, and rhash --bsd's for the types the others lack, as each tool writes them.
    const Case cases[] = {
        {HashKind::SHA224, "SHA224"},
        {HashKind::SHA512_256, "SHA512/256"},
        {HashKind::SHA3_224, "SHA3-224"},
        {HashKind::SHA3_256, "SHA3-256"},
        {HashKind::SHA3_384, "SHA3-384"},
        {HashKind::SHA3_512, "SHA3-512"},
        {HashKind::BLAKE2b, "BLAKE2b"},
        {HashKind::BLAKE2s, "BLAKE2s"},
        {HashKind::XXH64, "XXH64"},
        {HashKind::XXH3_64, "XXH3"},
        {HashKind::XXH3_128, "XXH128"},
        {HashKind::CRC32C, "CRC32C"},
        {HashKind::Streebog256, "GOST12-256"},
        {HashKind::Streebog512, "GOST12-512"},
        {HashKind::BLAKE3, "BLAKE3"}, // b3sum has no tag lines, rhash 1.4.3 no BLAKE3
        {HashKind::MD5, "MD5"},
        {HashKind::SHA1, "SHA1"},
        {HashKind::SHA256, "SHA256"},
        {HashKind::SHA384, "SHA384"},
        {HashKind::SHA512, "SHA512"},
        {HashKind::MD4, "MD4"},
        {HashKind::RIPEMD160, "RMD160"},
        {HashKind::Tiger, "TIGER"},
        {HashKind::Whirlpool, "WHIRLPOOL"},
        {HashKind::GOST, "GOST94"},
        {HashKind::Ed2kHash, "ED2K"},
        {HashKind::CRC32, "CRC32"},
        {HashKind::MD2, "MD2"},
        {HashKind::RIPEMD128, "RIPEMD-128"},
        {HashKind::GHash32_3, "GHash-32-3"},
        {HashKind::CRC16CCITT, "CRC-16-CCITT"},
    };
    for (const Case& c : cases) {
        // Where no tool's name is used, the tag is the catalogue's own name, as with RIPEMD-128 or
        // CRC-16-CCITT.
        EXPECT_EQ(HashCatalogue::tagNameOf(c.kind), c.tag);
        // A tag name reads back as its type, in any case.
        EXPECT_EQ(HashCatalogue::kindFromName(c.tag), c.kind) << c.tag;
    }
    // Letter case does not matter, and "ed2k" alone means the hash, not one of the links; the HTML
    // link needs its second word.
    EXPECT_EQ(HashCatalogue::kindFromName("rmd160"), HashKind::RIPEMD160);
    EXPECT_EQ(HashCatalogue::kindFromName("Gost94"), HashKind::GOST);
    EXPECT_EQ(HashCatalogue::kindFromName("ed2k"), HashKind::Ed2kHash);
    EXPECT_EQ(HashCatalogue::kindFromName("ED2K HTML"), HashKind::Ed2kHtmlLink);
    // The start of several names is not a name: "sha" and "crc" must give nothing instead of the
    // first type that begins so.
    EXPECT_EQ(HashCatalogue::kindFromName("sha"), std::nullopt);
    EXPECT_EQ(HashCatalogue::kindFromName("crc"), std::nullopt);
    // The names the peers' users type: b2sum's and b3sum's, xxhsum's, rhash's options.
    struct Spelling {
        const char* name;
        HashKind kind;
    };
    const Spelling spellings[] = {
        {"sha224", HashKind::SHA224},
        {"sha512-256", HashKind::SHA512_256},
        {"SHA2-512/256", HashKind::SHA512_256},
        {"sha3-256", HashKind::SHA3_256},
        {"sha3_512", HashKind::SHA3_512},
        {"blake2b", HashKind::BLAKE2b},
        {"b2", HashKind::BLAKE2b},
        {"blake2b-512", HashKind::BLAKE2b},
        {"blake2s", HashKind::BLAKE2s},
        {"blake3", HashKind::BLAKE3},
        {"b3", HashKind::BLAKE3},
        {"xxh64", HashKind::XXH64},
        {"xxh3", HashKind::XXH3_64},
        {"xxh128", HashKind::XXH3_128},
        {"crc32c", HashKind::CRC32C},
        {"streebog256", HashKind::Streebog256},
        {"gost12-256", HashKind::Streebog256},
        {"stribog512", HashKind::Streebog512},
        {"gost12-512", HashKind::Streebog512},
    };
    // These go one way only: the names are accepted on input, but tagNameOf need not write them.
    // Hyphen, underscore and slash all occur as separators, as in "sha512-256", "sha3_512" and
    // "SHA2-512/256".
    for (const Spelling& s : spellings) {
        EXPECT_EQ(HashCatalogue::kindFromName(s.name), s.kind) << s.name;
    }
    // SHA-512/256 is not SHA-512, nor XXH3's 64 bits its 128.
    EXPECT_EQ(HashCatalogue::kindFromName("sha512"), HashKind::SHA512);
    // A bare "xxh3" in the table above means the 64-bit form, so the longer name must not be cut
    // down to it.
    EXPECT_EQ(HashCatalogue::kindFromName("xxh3-128"), HashKind::XXH3_128);
}

TEST(Catalogue, RunsComputeEveryTypeTheTextTypesOrTheKeyedOnes)
{
    // The first 28 give 28, 19 and 14; each added type has a text form, ten a keyed one.
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::File, false), 28U + 15U);
    // 43 types less the 9 that are computed for files only.
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::Text, false), 19U + 15U);
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::File, true), 14U + 10U);
    // The same 24 as for a file: with a key, the input mode does not change the count.
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::Text, true), 14U + 10U);
}

TEST(Catalogue, Crc16IsTheOnlyFormatWithoutLeadingZerosInText)
{
    for (const HashInfo& row : HashCatalogue::all()) {
        const bool crc16 = row.kind == HashKind::CRC16 || row.kind == HashKind::CRC16CCITT;
        // With this flag the value 0ABC is written in full for a file but as ABC for a text.
        // Setting it on another type would change the number of digits its text values may have.
        EXPECT_EQ(row.format.textModeWithoutLeadingZeros, crc16) << row.displayName;
        // Upper case belongs to the CRC-16s and the types of the own pass; a library digest in
        // upper case fails here.
        EXPECT_EQ(row.format.letterCase == LetterCase::Upper,
            crc16 || (row.producer == Producer::OwnPass))
            << row.displayName;
    }
}

// Sets and clears each kind alone, starting from an empty selection and from a full one, so that
// no kind can depend on or disturb another.
TEST(Catalogue, SelectionHoldsEachKindOnItsOwn)
{
    const HashSelection all = HashSelection::everything();
    EXPECT_EQ(all.count(), HashKindCount);
    EXPECT_TRUE(HashSelection{}.empty());
    EXPECT_EQ(HashSelection{}.count(), 0U);
    for (const HashInfo& row : HashCatalogue::all()) {
        EXPECT_TRUE(all.has(row.kind)) << row.displayName;
        HashSelection one;
        one.set(row.kind);
        EXPECT_FALSE(one.empty()) << row.displayName;
        EXPECT_EQ(one.count(), 1U) << row.displayName;
        // Compares every pair of kinds. Two kinds sharing one place in the selection would show up
        // here, as they would if 43 kinds were folded into 32 bits and kind 32 landed on kind 0.
        for (const HashInfo& other : HashCatalogue::all()) {
            EXPECT_EQ(one.has(other.kind), other.kind == row.kind) << row.displayName;
        }
        // Works on a copy, so the full selection stays available for the comparisons below and for
        // the next kind.
        HashSelection allButOne = all;
        allButOne.set(row.kind, false);
        EXPECT_FALSE(allButOne.has(row.kind)) << row.displayName;
        EXPECT_EQ(allButOne.count(), HashKindCount - 1) << row.displayName;
        EXPECT_NE(allButOne, all) << row.displayName;
        // Setting the kind again must restore equality with the full selection: only the contents
        // count, not how they came about.
        allButOne.set(row.kind);
        EXPECT_EQ(allButOne, all) << row.displayName;
        one.set(row.kind, false);
        // Clearing the last kind must leave the same value as a new selection, with nothing of the
        // earlier set left over.
        EXPECT_EQ(one, HashSelection{}) << row.displayName;
    }
}

} // namespace
} // namespace talvex
