#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvex {
namespace {

TEST(Catalogue, ListsTheTypesInKindOrderFromMd2ToCrc32)
{
    const auto& all = HashCatalogue::all();
    EXPECT_EQ(all.front().displayName, "MD2");
    EXPECT_EQ(all.back().displayName, "CRC-32");
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(HashCatalogue::kindAt(i), all[i].kind);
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
        EXPECT_EQ(row.reportLabel.substr(row.reportLabel.size() - 2), ": ") << row.displayName;
    }
}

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
    int library = 0;
    int keyed = 0;
    int fileOnly = 0;
    int ownPass = 0;
    for (const HashInfo& row : HashCatalogue::all()) {
        library += HashCatalogue::isLibraryDigest(row.kind) ? 1 : 0;
        keyed += HashCatalogue::isKeyed(row.kind) ? 1 : 0;
        fileOnly += HashCatalogue::isFileOnly(row.kind) ? 1 : 0;
        ownPass += HashCatalogue::isOwnPassType(row.kind) ? 1 : 0;
        const bool isLink = row.kind == HashKind::Ed2kLink || row.kind == HashKind::Ed2kHtmlLink;
        EXPECT_EQ(row.comparable, !isLink) << row.displayName;
        if (row.keyed) {
            EXPECT_TRUE(HashCatalogue::isLibraryDigest(row.kind)) << row.displayName;
        }
    }
    EXPECT_EQ(library, 17);
    EXPECT_EQ(keyed, 14);
    EXPECT_EQ(fileOnly, 9);
    EXPECT_EQ(ownPass, 8);
    EXPECT_FALSE(HashCatalogue::isKeyed(HashKind::MD2));
    EXPECT_FALSE(HashCatalogue::isKeyed(HashKind::Adler32));
    EXPECT_FALSE(HashCatalogue::isKeyed(HashKind::CRC32));
}

TEST(Catalogue, OrdersCoverEachTypeOnce)
{
    std::set<HashKind> report(ReportOrder.begin(), ReportOrder.end());
    EXPECT_EQ(report.size(), HashKindCount);
    EXPECT_EQ(ReportOrder.front(), HashKind::SHA1);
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
    const std::vector<K> stack{K::MD2, K::MD4, K::MD5, K::SHA1, K::SHA256, K::SHA384, K::SHA512,
        K::RIPEMD128, K::RIPEMD160, K::RIPEMD256, K::RIPEMD320, K::Whirlpool, K::HAVAL, K::Panama,
        K::Tiger, K::Adler32, K::CRC16, K::CRC16CCITT, K::CRC32, K::GHash32_3, K::GHash32_5,
        K::FCS16, K::FCS32, K::GOST, K::SizeHash32, K::Ed2kHash, K::Ed2kLink, K::Ed2kHtmlLink};
    const std::vector<K> plain{K::MD2, K::MD4, K::MD5, K::SHA1, K::SHA256, K::SHA384, K::SHA512,
        K::HAVAL, K::Tiger, K::RIPEMD128, K::RIPEMD160, K::RIPEMD256, K::RIPEMD320, K::Whirlpool,
        K::Panama, K::Adler32, K::CRC32};
    const std::vector<K> keyed{K::SHA1, K::SHA256, K::SHA384, K::SHA512, K::MD5, K::MD4, K::HAVAL,
        K::Tiger, K::RIPEMD128, K::RIPEMD160, K::RIPEMD256, K::RIPEMD320, K::Whirlpool, K::Panama};
    const std::vector<K> ownValues{K::GOST, K::GHash32_3, K::GHash32_5, K::CRC16, K::CRC16CCITT,
        K::SizeHash32, K::FCS16, K::FCS32};
    const std::vector<K> ownComparisons{K::GOST, K::CRC16, K::CRC16CCITT, K::GHash32_3,
        K::GHash32_5, K::SizeHash32, K::FCS16, K::FCS32};
    const std::vector<K> ownSteps{K::CRC16, K::CRC16CCITT, K::GOST, K::SizeHash32, K::FCS16,
        K::FCS32, K::GHash32_3, K::GHash32_5};
    const std::vector<K> report{K::SHA1, K::SHA256, K::SHA384, K::SHA512, K::MD2, K::MD4, K::MD5,
        K::HAVAL, K::Tiger, K::RIPEMD128, K::RIPEMD160, K::RIPEMD256, K::RIPEMD320, K::Whirlpool,
        K::Panama, K::CRC16, K::CRC16CCITT, K::CRC32, K::Adler32, K::GOST, K::FCS16, K::FCS32,
        K::GHash32_3, K::GHash32_5, K::SizeHash32, K::Ed2kHash, K::Ed2kLink, K::Ed2kHtmlLink};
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
        std::optional<HashKind> kind;
    };
    // The usual reading of a bare value: md5sum, sha1sum, sha256sum, sha384sum, sha512sum and
    // cksfv's CRC-32; no usual type for the other lengths.
    const Case cases[] = {
        {32, HashKind::MD5},
        {40, HashKind::SHA1},
        {64, HashKind::SHA256},
        {96, HashKind::SHA384},
        {128, HashKind::SHA512},
        {8, HashKind::CRC32},
        {4, std::nullopt},
        {48, std::nullopt},
        {80, std::nullopt},
        {0, std::nullopt},
        {33, std::nullopt},
    };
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
    // coreutils' --tag names, and rhash --bsd's for the types coreutils lacks.
    const Case cases[] = {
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
        EXPECT_EQ(HashCatalogue::tagNameOf(c.kind), c.tag);
        // A tag name reads back as its type, in any case.
        EXPECT_EQ(HashCatalogue::kindFromName(c.tag), c.kind) << c.tag;
    }
    EXPECT_EQ(HashCatalogue::kindFromName("rmd160"), HashKind::RIPEMD160);
    EXPECT_EQ(HashCatalogue::kindFromName("Gost94"), HashKind::GOST);
    EXPECT_EQ(HashCatalogue::kindFromName("ed2k"), HashKind::Ed2kHash);
    EXPECT_EQ(HashCatalogue::kindFromName("ED2K HTML"), HashKind::Ed2kHtmlLink);
    EXPECT_EQ(HashCatalogue::kindFromName("sha"), std::nullopt);
    EXPECT_EQ(HashCatalogue::kindFromName("crc"), std::nullopt);
}

TEST(Catalogue, RunsComputeTwentyEightNineteenOrFourteenTypes)
{
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::File, false), 28U);
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::Text, false), 19U);
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::File, true), 14U);
    EXPECT_EQ(HashCatalogue::countComputedFor(InputMode::Text, true), 14U);
}

TEST(Catalogue, Crc16IsTheOnlyFormatWithoutLeadingZerosInText)
{
    for (const HashInfo& row : HashCatalogue::all()) {
        const bool crc16 = row.kind == HashKind::CRC16 || row.kind == HashKind::CRC16CCITT;
        EXPECT_EQ(row.format.textModeWithoutLeadingZeros, crc16) << row.displayName;
        EXPECT_EQ(row.format.letterCase == LetterCase::Upper,
            crc16 || (row.producer == Producer::OwnPass))
            << row.displayName;
    }
}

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
        for (const HashInfo& other : HashCatalogue::all()) {
            EXPECT_EQ(one.has(other.kind), other.kind == row.kind) << row.displayName;
        }
        HashSelection allButOne = all;
        allButOne.set(row.kind, false);
        EXPECT_FALSE(allButOne.has(row.kind)) << row.displayName;
        EXPECT_EQ(allButOne.count(), HashKindCount - 1) << row.displayName;
        EXPECT_NE(allButOne, all) << row.displayName;
        allButOne.set(row.kind);
        EXPECT_EQ(allButOne, all) << row.displayName;
        one.set(row.kind, false);
        EXPECT_EQ(one, HashSelection{}) << row.displayName;
    }
}

} // namespace
} // namespace talvex
