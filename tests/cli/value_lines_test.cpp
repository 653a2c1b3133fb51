// The one-line forms: --tag lines in report order, keyed tags, and --sum lines as sha256sum
// writes them.

#include "cli_support.h"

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

using CliValueLines = testing::CliTest;

TEST_F(CliValueLines, TagLinesUseThePeersNamesInReportOrder)
{
    write("nine.bin", Nine);
    write("abc.txt", "abc");
    const Outcome outcome =
        run({"--tag", "-a", "md5,sha-256,ed2k,ed2k link,crc32", "nine.bin", "abc.txt"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
        joinedLines({
            "SHA256 (nine.bin) = " + NineSha256,
            "MD5 (nine.bin) = " + NineMd5,
            "CRC32 (nine.bin) = " + NineCrc32,
            "ED2K (nine.bin) = " + NineEd2k,
            "Ed2k Link (nine.bin) = ed2k://|file|nine.bin|9|" + NineEd2k + "|",
            "SHA256 (abc.txt) = " + AbcSha256,
            "MD5 (abc.txt) = " + AbcMd5,
            // `printf abc | python3 -c 'import zlib,sys; print(hex(zlib.crc32(...)))'`, and
            // `rhash --ed2k` for the ED2K values of abc.
            "CRC32 (abc.txt) = 352441c2",
            "ED2K (abc.txt) = a448017aaf21d8525fc10ae87aa6729d",
            "Ed2k Link (abc.txt) = ed2k://|file|abc.txt|3|a448017aaf21d8525fc10ae87aa6729d|",
        }));
}

TEST_F(CliValueLines, EveryTypeIsTaggedWithTheNameThePeersRead)
{
    // coreutils' names (sha256sum --tag), then rhash --bsd's for the types coreutils lacks, and
    // the display name for the types neither tool has; in report order.
    write("nine.bin", Nine);
    const std::vector<std::string> names{"SHA1", "SHA256", "SHA384", "SHA512", "MD2", "MD4", "MD5",
        "HAVAL", "TIGER", "RIPEMD-128", "RMD160", "RIPEMD-256", "RIPEMD-320", "WHIRLPOOL", "Panama",
        "CRC-16", "CRC-16-CCITT", "CRC32", "Adler32", "GOST94", "FCS-16", "FCS-32", "GHash-32-3",
        "GHash-32-5", "SizeHash-32", "ED2K", "Ed2k Link", "Ed2k HTML Link"};
    const Outcome outcome = run({"--tag", "nine.bin"});
    EXPECT_EQ(outcome.status, 0);
    const std::vector<std::string> lines = linesOf(outcome.out);
    ASSERT_EQ(lines.size(), names.size()) << outcome.out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, lines[i].find(" (")), names[i]) << lines[i];
    }
    // Keyed, the same names after "HMAC-".
    const Outcome keyed = run({"--tag", "-a", "sha1,rmd160,tiger", "--hmac-key", "k", "nine.bin"});
    const std::vector<std::string> keyedLines = linesOf(keyed.out);
    ASSERT_EQ(keyedLines.size(), 3U) << keyed.out;
    EXPECT_TRUE(keyedLines[0].starts_with("HMAC-SHA1 (nine.bin) = "));
    EXPECT_TRUE(keyedLines[1].starts_with("HMAC-TIGER (nine.bin) = "));
    EXPECT_TRUE(keyedLines[2].starts_with("HMAC-RMD160 (nine.bin) = "));
}

TEST_F(CliValueLines, KeyedTagLinesSayHmac)
{
    // HMAC-SHA256 of the fox sentence with the key "key", as published with HMAC on Wikipedia.
    write("fox.txt", "The quick brown fox jumps over the lazy dog");
    const Outcome outcome = run({"--tag", "-a", "sha256", "--hmac-key", "key", "fox.txt"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
        "HMAC-SHA256 (fox.txt) = "
        "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8\n");
}

TEST_F(CliValueLines, SumAndTagLinesAreThoseOfSha256sumForEveryKindOfName)
{
    if (!haveTool("sha256sum")) {
        GTEST_SKIP() << "sha256sum is not installed";
    }
    const std::vector<std::string> names{
        "plain.bin", "with blanks .bin", "line\nend.bin", "back\\slash.bin", "\\lead", "cr\rx"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        write(names[i], "content " + std::to_string(i));
    }
    // The same names, in the same order, given to sha256sum with the same options: escaped
    // names and line feeds, or with -z, names as they are and NUL line ends.
    const std::string quotedNames = " plain.bin 'with blanks .bin' \"$(printf 'line\\nend.bin')\" "
                                    "'back\\slash.bin' '\\lead' \"$(printf 'cr\\rx')\"";
    struct Case {
        std::vector<std::string> options;
        std::string peer;
    };
    const Case cases[] = {
        {{"--sum"}, "sha256sum"},
        {{"--sum", "-z"}, "sha256sum -z"},
        {{"--tag"}, "sha256sum --tag"},
        {{"--tag", "--zero"}, "sha256sum --tag --zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peer);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"-a", "SHA256"});
        arguments.insert(arguments.end(), names.begin(), names.end());
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        const std::optional<std::string> expected = tool(c.peer + quotedNames);
        ASSERT_TRUE(expected);
        EXPECT_EQ(outcome.out, *expected);
        const char end = c.peer.ends_with("z") || c.peer.ends_with("zero") ? '\0' : '\n';
        EXPECT_EQ(static_cast<std::size_t>(std::count(outcome.out.begin(), outcome.out.end(), end)),
            names.size());
    }
}

TEST_F(CliValueLines, SumNeedsExactlyOneTypeWithAValueOfItsOwn)
{
    write("nine.bin", Nine);
    const std::vector<std::vector<std::string>> cases{
        {"--sum", "nine.bin"},
        {"--sum", "-a", "md5,sha1", "nine.bin"},
        {"--sum", "-a", "ed2k html", "nine.bin"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(contains(outcome.err, "--sum") || contains(outcome.err, "--tag"))
            << outcome.err;
    }
}

TEST_F(CliValueLines, ValuesNotComputedAreSaidOnceAndLeftOut)
{
    // The ED2K values of an empty file are not computed (the window shows empty rows): no
    // empty value is printed, one message says so, and a file with none of its asked-for
    // values is a failure.
    write("empty", "");
    write("nine.bin", Nine);
    const std::string said = "talvexsum: empty: ED2K not computed for an empty file\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
        std::string err;
        int status;
    };
    const Case cases[] = {
        {{"--tag", "-a", "ed2k,md5", "empty"}, "MD5 (empty) = " + EmptyMd5 + "\n", said, 0},
        {{"--tag", "-a", "ed2k,ed2k link,ed2k html", "empty"}, "", said, 2},
        {{"--sum", "-a", "ed2k", "empty"}, "", said, 2},
        {{"-a", "ed2k", "empty"}, "File Name/Text: empty\nEd2k Hash: \n", said, 2},
        {{"--tag", "-a", "ed2k", "empty", "nine.bin"}, "ED2K (nine.bin) = " + NineEd2k + "\n", said,
            2},
        // An empty stream too.
        {{"--tag", "-a", "ed2k", "-"}, "", "talvexsum: -: ED2K not computed for an empty file\n",
            2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
    // Every type: the other 25 values, and the message once.
    const Outcome all = run({"--tag", "empty"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.err, said);
    EXPECT_EQ(linesOf(all.out).size(), 25U) << all.out;
    EXPECT_FALSE(contains(all.out, "ED2K") || contains(all.out, "Ed2k")) << all.out;
    EXPECT_FALSE(contains(all.out, "= \n")) << all.out;
}

} // namespace
} // namespace talvex
