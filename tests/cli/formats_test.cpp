// The forms talvexsum writes values in: the report for several files, --tag and --sum lines,
// names that could break a line, the type spellings, --list, and --expect narrowed to the
// types a value can be.

#include "cli_support.h"

#include <algorithm>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;

using namespace testing::values;

using Formats = testing::CliTest;

// Runs talvexsum through the fixture and compares its exit status and captured output with text
// spelled out here. Where a test hashes files, it writes them before the run and passes the same
// relative names on the command line, because those names reappear in the output. The expected
// values come largely from shared constants for the input Nine and the text abc, so the tests are
// about layout, names and the choice of types, not about hashing. Exit status 0 is success, 1 an
// expected value that matched nothing, and 2 a refused command line.
TEST_F(Formats, SeveralFilesGiveOneReportBlockEach)
{
    write("nine.bin", Nine);
    write("abc.txt", "abc");
    const Outcome outcome = run({"-a", "md5,sha256", "nine.bin", "abc.txt"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // The request was md5,sha256 but SHA256 comes first, since the report keeps its own order of
    // types. The empty element is the blank line between two blocks; none follows the last block.
    EXPECT_EQ(outcome.out,
        joinedLines({"File Name/Text: nine.bin", "SHA256: " + NineSha256, "MD5: " + NineMd5, "",
            "File Name/Text: abc.txt", "SHA256: " + AbcSha256, "MD5: " + AbcMd5}));
}

// Tag lines have their own labels, such as SHA-256 and CRC-32 where the report prints SHA256 and
// CRC32. Each line names its file, so no blank line separates the files.
TEST_F(Formats, TagLinesUseTheDisplayNamesInReportOrder)
{
    write("nine.bin", Nine);
    write("abc.txt", "abc");
    // Only commas separate types, which lets "ed2k link" with its blank be one type beside "ed2k".
    // As md5 is asked for first and printed second, the run also shows that the order of -a is
    // ignored.
    const Outcome outcome =
        run({"--tag", "-a", "md5,sha-256,ed2k,ed2k link,crc32", "nine.bin", "abc.txt"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
        joinedLines({
            "SHA-256 (nine.bin) = " + NineSha256,
            "MD5 (nine.bin) = " + NineMd5,
            "CRC-32 (nine.bin) = " + NineCrc32,
            "Ed2k Hash (nine.bin) = " + NineEd2k,
            "Ed2k Link (nine.bin) = ed2k://|file|nine.bin|9|" + NineEd2k + "|",
            "SHA-256 (abc.txt) = " + AbcSha256,
            "MD5 (abc.txt) = " + AbcMd5,
            // `printf abc | python3 -c 'import zlib,sys; print(hex(zlib.crc32(...)))'`, and
            // `rhash --ed2k` for the ED2K values of abc.
            "CRC-32 (abc.txt) = 352441c2",
            "Ed2k Hash (abc.txt) = a448017aaf21d8525fc10ae87aa6729d",
            "Ed2k Link (abc.txt) = ed2k://|file|abc.txt|3|a448017aaf21d8525fc10ae87aa6729d|",
        }));
}

// The prefix goes before the display name, so a keyed value cannot be taken for the plain SHA-256
// of the same file.
TEST_F(Formats, KeyedTagLinesSayHmac)
{
    // HMAC-SHA256 of the fox sentence with the key "key", as published with HMAC on Wikipedia.
    write("fox.txt", "The quick brown fox jumps over the lazy dog");
    const Outcome outcome = run({"--tag", "-a", "sha256", "--hmac-key", "key", "fox.txt"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
        "HMAC-SHA-256 (fox.txt) = "
        "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8\n");
}

// The expected text comes from the installed sha256sum and not from constants, so the test holds
// only where that tool exists and is skipped elsewhere.
TEST_F(Formats, SumLinesAreThoseOfSha256sumForEveryKindOfName)
{
    if (!haveTool("sha256sum")) {
        GTEST_SKIP() << "sha256sum is not installed";
    }
    // These are the names after C++ unescaping: a real line feed, single backslashes in the middle
    // and at the start, and a real carriage return. The name with blanks needs shell quotes in the
    // peer's command.
    const std::vector<std::string> names{
        "plain.bin", "with blanks .bin", "line\nend.bin", "back\\slash.bin", "\\lead", "cr\rx"};
    // Each file gets different bytes, "content 0" to "content 5", so values attached to the wrong
    // name would show up in the comparison.
    for (std::size_t i = 0; i < names.size(); ++i) {
        write(names[i], "content " + std::to_string(i));
    }
    std::vector<std::string> arguments{"--sum", "-a", "SHA256"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // The same names, in the same order, given to sha256sum.
    const std::optional<std::string> expected =
        tool("sha256sum plain.bin 'with blanks .bin' \"$(printf 'line\\nend.bin')\" "
             "'back\\slash.bin' '\\lead' \"$(printf 'cr\\rx')\"");
    // This has to stop the test when the tool failed, because the next line dereferences the
    // optional.
    ASSERT_TRUE(expected);
    EXPECT_EQ(outcome.out, *expected);
    // Six names must give six lines. A line feed printed raw from "line\nend.bin" would make a
    // seventh.
    EXPECT_EQ(linesOf(outcome.out).size(), names.size());
}

TEST_F(Formats, NamesThatCouldForgeALineAreEscapedInTheReport)
{
    // Without escaping, this name would print a second, fake SHA256 line.
    const std::string crafted = "x.bin\nSHA256: " + std::string(64, '0');
    // The crafted name has no slash and is 5 + 1 + 8 + 64 = 78 bytes long, so it can be created as
    // an ordinary file.
    write(crafted, Nine);
    write("back\\slash", Nine);
    const Outcome outcome = run({"-a", "sha256,ed2k-link", crafted, "back\\slash"});
    EXPECT_EQ(outcome.status, 0);
    // A backslash directly after the label marks an escaped name; in the name a line feed becomes
    // the two characters \n and a backslash is doubled. The link carries the name too, so it gets
    // its own mark, while its size and hash stay as they are. The SHA256 line holds no name and
    // has no mark.
    EXPECT_EQ(outcome.out,
        joinedLines({
            "File Name/Text: \\x.bin\\nSHA256: " + std::string(64, '0'),
            "SHA256: " + NineSha256,
            "Ed2k Link: \\ed2k://|file|x.bin\\nSHA256: " + std::string(64, '0') + "|9|" + NineEd2k +
                "|",
            "",
            "File Name/Text: \\back\\\\slash",
            "SHA256: " + NineSha256,
            "Ed2k Link: \\ed2k://|file|back\\\\slash|9|" + NineEd2k + "|",
        }));

    // --tag marks the whole line, as coreutils does.
    const Outcome tag = run({"--tag", "-a", "md5", crafted});
    // One mark stands at the start of the line, and the name inside the parentheses has none of
    // its own.
    EXPECT_EQ(tag.out, "\\MD5 (x.bin\\nSHA256: " + std::string(64, '0') + ") = " + NineMd5 + "\n");

    // A text is escaped only when it holds a line end, so that backslashes in it stay as typed.
    const Outcome text = run({"-a", "md5", "--text", "a\\b"});
    EXPECT_EQ(linesOf(text.out).front(), "File Name/Text: a\\b");
    // Once the line feed forces escaping, the backslash at the end is doubled as well; otherwise a
    // reader could not tell a typed backslash from an escape.
    const Outcome twoLines = run({"-a", "md5", "--text", "a\nb\\"});
    EXPECT_EQ(linesOf(twoLines.out).front(), "File Name/Text: \\a\\nb\\\\");
}

TEST_F(Formats, SumNeedsExactlyOneTypeWithAValueOfItsOwn)
{
    write("nine.bin", Nine);
    // A sum line holds a value and a name but no type, so one type must be settled beforehand. The
    // cases leave the choice to the defaults, name two types, and name the link.
    const std::vector<std::vector<std::string>> cases{
        {"--sum", "nine.bin"},
        {"--sum", "-a", "md5,sha1", "nine.bin"},
        {"--sum", "-a", "ed2k link", "nine.bin"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        // The refusal comes before any value is printed, so a redirected list does not end up with
        // partial content.
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(contains(outcome.err, "--sum") || contains(outcome.err, "--tag"))
            << outcome.err;
    }
}

// Case, blanks, hyphens and underscores do not matter in the spellings tried here, and some types
// have further names, such as RMD160 for RIPEMD-160.
TEST_F(Formats, TypesAreNamedTheWayUsersAndOtherToolsSpellThem)
{
    write("nine.bin", Nine);
    struct Case {
        std::string spelling;
        std::string line;
    };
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
        // The label does not follow the spelling: "Sha 256" and "SHA2-256" both print "SHA256: ".
        // The GOST value is expected in capital hex digits.
        EXPECT_EQ(outcome.out, joinedLines({"File Name/Text: nine.bin", c.line}));
    }
    // Two spellings that other tools use for other values are not taken for ours.
    for (const char* foreign : {"sha", "crc", "gost94-cryptopro"}) {
        SCOPED_TRACE(foreign);
        // An unknown spelling is refused as a usage error and not matched to the nearest type,
        // which would print a value of another algorithm.
        EXPECT_EQ(run({"-a", foreign, "nine.bin"}).status, 2);
    }
    // The GHash and CRC-16 types take their hyphens or leave them out.
    const Outcome ghash = run({"-a", "ghash-32-3,GHASH325,crc16ccitt", "nine.bin"});
    EXPECT_EQ(ghash.status, 0);
    const std::vector<std::string> lines = linesOf(ghash.out);
    // The name line and three values make four lines, and the count must hold before the lines are
    // indexed below.
    ASSERT_EQ(lines.size(), 4U) << ghash.out;
    // Calling rfind with position 0 tests only the start of the line. CRC16-CCITT was asked for
    // last and is printed first; the values themselves are not compared here.
    EXPECT_EQ(lines[1].rfind("CRC16-CCITT: ", 0), 0U);
    EXPECT_EQ(lines[2].rfind("GHash-32-3: ", 0), 0U);
    EXPECT_EQ(lines[3].rfind("GHash-32-5: ", 0), 0U);
}

TEST_F(Formats, ListShowsEveryTypeWithItsSpellings)
{
    const Outcome outcome = run({"--list"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    const std::vector<std::string> lines = linesOf(outcome.out);
    ASSERT_EQ(lines.size(), 31U) << outcome.out; // the matching rule, the heading, the 28 types
    // Each row pairs a display name with fragments its line must contain, so column widths and the
    // order of the fragments are left open.
    const std::pair<std::string, std::vector<std::string>> rows[] = {
        {"MD2", {"32 hex digits", "files, texts"}},
        {"SHA-256", {"64 hex digits", "HMAC", "sha256", "sha2-256"}},
        {"RIPEMD-160", {"40 hex digits", "ripemd160", "rmd160"}},
        {"GOST", {"64 hex digits", "gost94"}},
        {"Ed2k Hash", {"32 hex digits", "ed2khash", "ed2k"}},
        {"Ed2k HTML Link", {"link text", "ed2k html"}},
        {"GHash-32-3", {"8 hex digits", "ghash-32-3", "ghash323"}},
        {"CRC-32", {"8 hex digits", "crc32"}},
    };
    for (const auto& [name, parts] : rows) {
        SCOPED_TRACE(name);
        // The blank after the name keeps a longer name with the same beginning from being taken
        // for this one.
        const std::string start = name + " ";
        const auto line = std::find_if(lines.begin(), lines.end(),
            [&start](const std::string& l) { return l.rfind(start, 0) == 0; });
        // A missing type must end the test here, because the loop below dereferences the iterator.
        ASSERT_NE(line, lines.end());
        for (const std::string& part : parts) {
            EXPECT_TRUE(contains(*line, part)) << part << " in " << *line;
        }
    }
    EXPECT_EQ(lines.back().rfind("CRC-32 ", 0), 0U);
}

// The length of the value narrows the types: 64 digits leave five candidates, 40 leave two, 32
// leave five and 8 leave six.
TEST_F(Formats, ExpectWithoutTypesComputesOnlyThoseOfTheValuesLength)
{
    write("nine.bin", Nine);
    struct Case {
        std::string value;
        int status;
        std::vector<std::string> labels; // the types computed, in report order
        // The text after "Matching types: ", with several names joined by a comma and a blank, or
        // "none".
        std::string matching;
        // True where the matches are checksums only, which must bring a warning; where it is
        // false, standard error must be empty.
        bool weak;
    };
    const Case cases[] = {
        // A 64-digit value: never MD2, which would take minutes on a large download.
        {NineSha256, 0, {"SHA256: ", "HAVAL: ", "RIPEMD-256: ", "Panama: ", "GOST Hash: "},
            "SHA-256", false},
        {NineSha1, 0, {"SHA1: ", "RIPEMD-160: "}, "SHA-1", false},
        {NineMd5, 0, {"MD2: ", "MD4: ", "MD5: ", "RIPEMD-128: ", "Ed2k Hash: "}, "MD5", false},
        // FCS-32 is the same CRC as CRC-32 (RFC 1662 gives it the same check value).
        {NineCrc32, 0,
            {"CRC32: ", "Adler32: ", "FCS-32: ", "GHash-32-3: ", "GHash-32-5: ", "SizeHash-32: "},
            "CRC-32, FCS-32", true},
        // SizeHash-32 of nine bytes: the size, 00000009.
        {"00000009", 0,
            {"CRC32: ", "Adler32: ", "FCS-32: ", "GHash-32-3: ", "GHash-32-5: ", "SizeHash-32: "},
            "SizeHash-32", true},
        {std::string(64, 'f'), 1,
            {"SHA256: ", "HAVAL: ", "RIPEMD-256: ", "Panama: ", "GOST Hash: "}, "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Outcome outcome = run({"--expect", c.value, "nine.bin"});
        EXPECT_EQ(outcome.status, c.status);
        const std::vector<std::string> lines = linesOf(outcome.out);
        // With n types the output has a name line, n values, three more lines, another n lines and
        // the final summary. For the 40-digit value n is 2, giving 1 + 2 + 3 + 2 + 1 = 9 lines.
        ASSERT_EQ(lines.size(), 1 + c.labels.size() + 3 + c.labels.size() + 1) << outcome.out;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(lines[1 + i].rfind(c.labels[i], 0), 0U) << lines[1 + i];
        }
        EXPECT_EQ(lines.back(), "Matching types: " + c.matching);
        if (c.weak) {
            std::string named = c.matching;
            // In "CRC-32, FCS-32" the comma is at 6, and replacing two characters gives "CRC-32
            // and FCS-32". The position is kept because it also selects the plural wording below.
            // Only the first comma is replaced, so this handles at most two names.
            const std::size_t comma = named.find(", ");
            if (comma != std::string::npos) {
                named.replace(comma, 2, " and ");
            }
            EXPECT_TRUE(contains(outcome.err,
                "talvexsum: warning: the value matched only " + named + ", " +
                    (comma == std::string::npos ? "a checksum and no digest"
                                                : "checksums and no digests")))
                << outcome.err;
        } else {
            EXPECT_EQ(outcome.err, "");
        }
    }

    // A value no type can have: nothing is read, and nothing matches.
    const Outcome odd = run({"--expect", "abc1234", "nine.bin"});
    // An impossible length counts as a failed match with status 1, not as a usage error with
    // status 2, and the summary line is still printed.
    EXPECT_EQ(odd.status, 1);
    EXPECT_TRUE(contains(odd.err, "no type has values of 7 characters")) << odd.err;
    EXPECT_EQ(linesOf(odd.out).back(), "Matching types: none");
}

} // namespace
} // namespace talvex
