// Which types a run computes: -a with the names users and other tools spell, "all" for what
// the mode can compute, the errors for names that are unknown or not computable, and --list.

#include "cli_support.h"
#include "engine/catalogue.h"

#include <algorithm>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliTypeSelection = testing::NineFileTest;

// Runs the program once per mode and checks the labels by position, so a missing, extra or
// reordered type fails. The values themselves are not compared here.
TEST_F(CliTypeSelection, AllSelectsWhatTheModeCanCompute)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const std::vector<std::string>& labels;
    };
    // The first and third rows leave -a out, the second writes "ALL" and the fourth "all", so the
    // default and both spellings have to select the same thing. Both keyed rows expect one list,
    // because a key narrows a file and a text to the same types.
    const Case cases[] = {
        {"file", {m_nine}, FileLabels},
        {"text", {"-a", "ALL", "--message", Fox}, TextLabels},
        {"keyed text", {"--hmac-key", "key", "--message", Fox}, KeyedLabels},
        {"keyed file", {"--hmac-key", "key", "-a", "all", m_nine}, KeyedLabels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 0);
        const std::vector<std::string> lines = linesOf(outcome.out);
        // The 1 is the name line above the values. This has to be an ASSERT: the loop below reads
        // lines[i + 1] for each label and would run past the end of a shorter report.
        ASSERT_EQ(lines.size(), c.labels.size() + 1) << outcome.out;
        EXPECT_EQ(lines[0].rfind("File Name/Text: ", 0), 0U);
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(labelOf(lines[i + 1]), c.labels[i]);
            // A line no longer than its label is a label with nothing after it.
            EXPECT_GT(lines[i + 1].size(), c.labels[i].size()) << "no value: " << lines[i + 1];
        }
    }
}

TEST_F(CliTypeSelection, TypesAreNamedTheWayUsersAndOtherToolsSpellThem)
{
    // The runs below name the file without a directory, so the expected name line is the fixed
    // text "File Name/Text: nine.bin".
    write("nine.bin", Nine);
    struct Case {
        std::string spelling;
        std::string line;
    };
    // Case, blanks, hyphens and underscores vary here, while the expected label stays the report's
    // own: "RMD160" comes back as "RIPEMD-160: ".
    const Case cases[] = {
        {"sha256", "SHA256: " + NineSha256},
        {"SHA2-256", "SHA256: " + NineSha256},
        {"Sha 256", "SHA256: " + NineSha256},
        {"sha1", "SHA1: " + NineSha1},
        {"RMD160", "RIPEMD-160: " + NineRipemd160},
        {"ripemd160", "RIPEMD-160: " + NineRipemd160},
        {"TIGER", "Tiger: " + NineTiger},
        {"crc32", "CRC32: " + NineCrc32},
        {"ED2K", "Ed2k Hash: " + NineEd2k},
        {"ed2k_hash", "Ed2k Hash: " + NineEd2k},
        // `rhash --gost94`
        {"gost94", "GOST Hash: 264B4E433DEE474AEC465FA9C725FE963BC4B4ABC4FDAC63B7F73B671663AFC9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelling);
        const Outcome outcome = run({"-a", c.spelling, "nine.bin"});
        EXPECT_EQ(outcome.status, 0);
        // The whole output is compared, so a spelling that selected a second type as well would
        // fail by its extra line.
        EXPECT_EQ(outcome.out, joinedLines({"File Name/Text: nine.bin", c.line}));
    }
    // Two spellings that other tools use for other values are not taken for ours.
    for (const char* foreign : {"sha", "crc", "gost94-cryptopro"}) {
        SCOPED_TRACE(foreign);
        // Status 2 means the name is refused; "sha" is not completed to SHA1, for example.
        EXPECT_EQ(run({"-a", foreign, "nine.bin"}).status, 2);
    }
    // The GHash and CRC-16 types take their hyphens or leave them out.
    const Outcome ghash = run({"-a", "ghash-32-3,GHASH325,crc16ccitt", "nine.bin"});
    EXPECT_EQ(ghash.status, 0);
    const std::vector<std::string> lines = linesOf(ghash.out);
    ASSERT_EQ(lines.size(), 4U) << ghash.out;
    // CRC16-CCITT was asked for last but comes first, since the lines follow the report's order
    // and not the list's.
    EXPECT_EQ(lines[1].rfind("CRC16-CCITT: ", 0), 0U);
    EXPECT_EQ(lines[2].rfind("GHash-32-3: ", 0), 0U);
    EXPECT_EQ(lines[3].rfind("GHash-32-5: ", 0), 0U);
}

TEST_F(CliTypeSelection, TypeListErrorsNameTheType)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
        bool listsValidNames;
    };
    // The first row holds an unknown name, which is quoted as typed. The others are known types
    // that the mode cannot compute, and the message gives their display name: "gost" is reported
    // as GOST. The search is case-sensitive, so echoing the typed spelling would not pass.
    const Case cases[] = {
        {{"-a", "md5,nosuch", m_nine}, "'nosuch'", true},
        {{"-a", "gost", "--message", "abc"}, "GOST", false},
        {{"-a", "ed2k link", "--message", "abc"}, "Ed2k Link", false},
        {{"-a", "md2", "--hmac-key", "key", m_nine}, "MD2", false},
        {{"-a", "crc-32", "--hmac-key", "key", "--message", "abc"}, "CRC-32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        // One bad name refuses the whole list: the first row also asks for md5, yet no MD5 value
        // may appear.
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        if (c.listsValidNames) {
            for (const char* name :
                {"all", "MD2", "SHA-1", "Ed2k HTML Link", "CRC-16-CCITT", "GHash-32-5", "CRC-32"}) {
                EXPECT_NE(outcome.err.find(name), std::string::npos) << name;
            }
        }
    }
}

TEST_F(CliTypeSelection, ListShowsEveryTypeWithItsSpellings)
{
    const Outcome outcome = run({"--list"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    const std::vector<std::string> lines = linesOf(outcome.out);
    // The matching rule, a blank line, the heading and a line per type.
    ASSERT_EQ(lines.size(), 3 + HashKindCount) << outcome.out;
    // Each part must occur somewhere in the type's line; column positions and the order of the
    // parts are not checked.
    const std::pair<std::string, std::vector<std::string>> rows[] = {
        {"MD2", {"32 hex digits", "files, texts"}},
        {"SHA-256", {"64 hex digits", "HMAC", "sha256", "sha2-256"}},
        {"RIPEMD-160", {"40 hex digits", "ripemd160", "rmd160"}},
        {"GOST", {"64 hex digits", "gost94"}},
        {"Ed2k Hash", {"32 hex digits", "ed2khash", "ed2k"}},
        {"Ed2k HTML Link", {"link text", "ed2k html"}},
        {"GHash-32-3", {"8 hex digits", "ghash-32-3", "ghash323"}},
        {"CRC-32", {"8 hex digits", "crc32"}},
        {"SHA-512/256", {"64 hex digits", "HMAC", "sha512-256", "sha2-512/256"}},
        {"SHA3-256", {"64 hex digits", "HMAC", "sha3-256"}},
        {"BLAKE2b-512", {"128 hex digits", "HMAC", "blake2b", "b2"}},
        {"BLAKE3", {"64 hex digits", "files, texts", "b3"}},
        {"XXH3-64", {"16 hex digits", "xxh3"}},
        {"XXH3-128", {"32 hex digits", "xxh128"}},
        {"CRC-32C", {"8 hex digits", "crc32c"}},
        {"Streebog-256", {"64 hex digits", "HMAC", "gost12-256"}},
    };
    for (const auto& [name, parts] : rows) {
        SCOPED_TRACE(name);
        // The blank ends the name, so "CRC-32 " cannot find the line of CRC-32C.
        const std::string start = name + " ";
        const auto line = std::find_if(lines.begin(), lines.end(),
            [&start](const std::string& l) { return l.rfind(start, 0) == 0; });
        // Stops the test before the loop below dereferences an end iterator.
        ASSERT_NE(line, lines.end());
        for (const std::string& part : parts) {
            EXPECT_TRUE(contains(*line, part)) << part << " in " << *line;
        }
    }
    // Together with the line count, this shows that nothing follows the last type.
    EXPECT_EQ(lines.back().rfind("Streebog-512 ", 0), 0U);
    // The checksums and BLAKE3 have no keyed form.
    for (const std::string name : {"BLAKE3 ", "XXH64 ", "CRC-32C "}) {
        const auto line = std::find_if(lines.begin(), lines.end(),
            [&name](const std::string& l) { return l.rfind(name, 0) == 0; });
        ASSERT_NE(line, lines.end()) << name;
        // The rows above can only show that HMAC is present where expected; this covers its
        // absence.
        EXPECT_FALSE(contains(*line, "HMAC")) << *line;
    }
}

} // namespace
} // namespace talvex
