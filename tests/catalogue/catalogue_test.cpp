#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
