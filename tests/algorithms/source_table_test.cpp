// The source table: every type has its source, keyed only where the catalogue gives a keyed
// form, in the modes the catalogue gives, and the rows that share a computation share it.
#include "algorithms/stream_driver.h"
#include "engine/sources/source_table.h"

#include <memory>
#include <string>

namespace talvex {
namespace {

TEST(SourceTable, EveryTypeHasASourceAndOnlyKeyedTypesAKeyedOne)
{
    for (const HashInfo& row : HashCatalogue::all()) {
        SCOPED_TRACE(std::string(row.displayName));
        SourceContext plain;
        EXPECT_NE(makeSource(row.kind, plain), nullptr);
        SourceContext keyed;
        keyed.keyed = true;
        keyed.key = "key";
        EXPECT_EQ(makeSource(row.kind, keyed) != nullptr, row.keyed);
        SourceContext text;
        text.mode = InputMode::Text;
        EXPECT_EQ(makeSource(row.kind, text) != nullptr,
            HashCatalogue::computedFor(row.kind, InputMode::Text, false));
        // A library digest's text has as many digits as the catalogue says.
        if (HashCatalogue::isLibraryDigest(row.kind)) {
            EXPECT_EQ(sourceTextOf(row.kind, "abc").size(), row.format.digits);
        }
    }
}

TEST(SourceTable, KeyedSourceIsTheHmacOfTheKey)
{
    // RFC 2202 test case 2 (HMAC-MD5 and HMAC-SHA1, key "Jefe").
    SourceContext keyed;
    keyed.keyed = true;
    keyed.key = "Jefe";
    EXPECT_EQ(sourceTextOf(HashKind::MD5, "what do ya want for nothing?", keyed),
        "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(sourceTextOf(HashKind::SHA1, "what do ya want for nothing?", keyed),
        "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(SourceTable, GroupedRowsShareOneComputation)
{
    EXPECT_EQ(HashCatalogue::sourceGroupOf(HashKind::GHash32_5), HashKind::GHash32_3);
    EXPECT_EQ(HashCatalogue::sourceGroupOf(HashKind::GHash32_3), HashKind::GHash32_3);
    for (const HashKind kind : {HashKind::Ed2kHash, HashKind::Ed2kLink, HashKind::Ed2kHtmlLink}) {
        EXPECT_EQ(HashCatalogue::sourceGroupOf(kind), HashKind::Ed2kHash);
    }
    for (const HashInfo& row : HashCatalogue::all()) {
        const HashKind group = HashCatalogue::sourceGroupOf(row.kind);
        if (group != row.kind) {
            EXPECT_TRUE(row.kind == HashKind::GHash32_5 || row.kind == HashKind::Ed2kLink ||
                row.kind == HashKind::Ed2kHtmlLink)
                << row.displayName;
        }
    }
    // One GHash source gives both rows' texts (GHash-32-3 and -5 of "a": 0x61 both times).
    const std::unique_ptr<RowSource> ghash = makeSource(HashKind::GHash32_3, {});
    ghash->consume(test::bytesOf("a"), 1);
    ghash->finish();
    EXPECT_EQ(ghash->value(HashKind::GHash32_3).text, "00000061");
    EXPECT_EQ(ghash->value(HashKind::GHash32_5).text, "00000061");
}

// A source that restarts gives, for its next input, what a fresh source gives: no state of the
// input before it is left, whatever its length (a block and a half, then three bytes, then none).
TEST(SourceTable, ARestartedSourceGivesWhatAFreshOneGives)
{
    const std::string first(100, 'x');
    for (const bool keyed : {false, true}) {
        for (const HashInfo& row : HashCatalogue::all()) {
            if (!HashCatalogue::computedFor(row.kind, InputMode::File, keyed)) {
                continue;
            }
            SCOPED_TRACE(std::string(row.displayName) + (keyed ? ", keyed" : ""));
            SourceContext context;
            context.keyed = keyed;
            context.key = "key";
            context.path = "restart.bin";
            const std::unique_ptr<RowSource> source = makeSource(row.kind, context);
            ASSERT_NE(source, nullptr);
            source->consume(test::bytesOf(first), first.size());
            source->finish();
            EXPECT_EQ(source->value(row.kind).text, sourceTextOf(row.kind, first, context));
            if (!source->restart()) {
                // Only the ED2K source names its file, and is made anew for the next one.
                EXPECT_EQ(HashCatalogue::sourceGroupOf(row.kind), HashKind::Ed2kHash);
                continue;
            }
            for (const std::string& next : {std::string("abc"), std::string()}) {
                for (const char c : next) {
                    source->consume(test::bytesOf(std::string(1, c)), 1);
                }
                source->finish();
                EXPECT_EQ(source->value(row.kind).text, sourceTextOf(row.kind, next, context))
                    << next.size() << " bytes";
                ASSERT_TRUE(source->restart());
            }
        }
    }
}

TEST(SourceTable, TextModeCrc16ValuesComeFromTheTextEngine)
{
    // CRC-16/ARC and CRC-16/IBM-3740 check values, shown without leading zeros; in File mode
    // the same bytes give CRC-16/USB and CRC-16/GENIBUS (B4C8, D64E).
    SourceContext text;
    text.mode = InputMode::Text;
    EXPECT_EQ(sourceTextOf(HashKind::CRC16, "123456789", text), "BB3D");
    EXPECT_EQ(sourceTextOf(HashKind::CRC16CCITT, "123456789", text), "29B1");
    EXPECT_EQ(sourceTextOf(HashKind::CRC16, "123456789"), "B4C8");
    EXPECT_EQ(sourceTextOf(HashKind::CRC16CCITT, "123456789"), "D64E");
}

} // namespace
} // namespace talvex
