// talvexsum --check over the lists it reads: its own --tag and --sum output, mixed lists of
// every form, standard input, and keyed values.

#include "cli_support.h"

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliCheckLists = testing::CliTest;

TEST_F(CliCheckLists, TagOutputOfEveryTypeVerifies)
{
    // Names with blanks, line ends, backslashes, and an empty file (which has no ED2K value).
    const std::vector<std::string> names{
        "plain.bin", "two words.txt", "line\nend", "back\\slash", "cr\rname", "bar|name", "empty"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        write(names[i], names[i] == "empty" ? std::string() : "content " + std::to_string(i));
    }
    std::vector<std::string> arguments{"--tag"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    makeSums("all.tags", arguments);

    const Outcome outcome = run({"-c", "all.tags"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // One verdict per file, however many types it is listed under; names escaped as coreutils.
    EXPECT_EQ(outcome.out,
        joinedLines({"plain.bin: OK", "two words.txt: OK", "\\line\\nend: OK",
            "\\back\\\\slash: OK", "\\cr\\rname: OK", "bar|name: OK", "empty: OK"}));
}

TEST_F(CliCheckLists, SumOutputVerifiesWithTheSameType)
{
    write("a.bin", "abc");
    write("b c.bin", Nine);
    makeSums("sha1.sums", {"--sum", "-a", "sha1", "a.bin", "b c.bin"});
    makeSums("tiger.sums", {"--sum", "-a", "tiger", "a.bin", "b c.bin"});

    const Outcome typed = run({"-c", "-a", "sha1", "sha1.sums"});
    EXPECT_EQ(typed.status, 0);
    EXPECT_EQ(typed.out, "a.bin: OK\nb c.bin: OK\n");

    // 40 digits may be SHA-1 or RIPEMD-160: the user has to say which.
    const Outcome untyped = run({"-c", "sha1.sums"});
    EXPECT_EQ(untyped.status, 2);
    EXPECT_EQ(untyped.out, "");
    EXPECT_TRUE(contains(untyped.err,
        "talvexsum: sha1.sums: 1: a value of 40 digits can be SHA-1 or RIPEMD-160: name its type "
        "with -a"))
        << untyped.err;

    // Tiger alone has 48 digits.
    const Outcome guessed = run({"-c", "tiger.sums"});
    EXPECT_EQ(guessed.status, 0);
    EXPECT_EQ(guessed.out, "a.bin: OK\nb c.bin: OK\n");

    // A type of another length makes every line malformed.
    const Outcome wrongType = run({"-c", "-a", "md5", "sha1.sums"});
    EXPECT_EQ(wrongType.status, 1);
    EXPECT_EQ(wrongType.out, "");
    EXPECT_EQ(wrongType.err, "talvexsum: sha1.sums: no properly formatted checksum lines found\n");
}

TEST_F(CliCheckLists, MixedSumFilesVerifyLineByLine)
{
    write("nine.bin", Nine);
    write("abc.txt", "abc");
    write("a&b <c>.txt", "abc");
    write("x|y", "abc");
    const std::string sums = write("mixed",
        "# a comment, then an empty line\n"
        "\n"
        "SHA256 (nine.bin) = " +
            NineSha256 + "\n" + // coreutils
            "RMD160 (nine.bin) = " + NineRipemd160 + "\r\n" + // rhash, with a CR LF line end
            "MD5   (abc.txt) = " + AbcMd5 + "\n" + // rhash pads the names
            "Ed2k Hash (abc.txt) = " + AbcEd2k + "\n" + // ours
            "SHA1(abc.txt)= " + AbcSha1 + "\n" + // OpenSSL
            "ed2k://|file|nine.bin|9|" + NineEd2k + "|\n" + // the ED2K Link row
            "<a href=\"ed2k://|file|a&amp;b &lt;c&gt;.txt|3|" + AbcEd2k +
            "|\">a&amp;b &lt;c&gt;.txt</a>\n" + // the ED2K HTML row
            "ed2k://|file|x%7Cy|3|" + AbcEd2k + "|\n" + // a bar in a link's name
            AbcTiger + " *abc.txt\n" + // GNU, binary mark; Tiger alone has 48 digits
            "  " + AbcTiger + "  a&b <c>.txt\n"); // leading blanks are skipped
    const Outcome outcome = run({"-c", sums});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(
        outcome.out, joinedLines({"nine.bin: OK", "abc.txt: OK", "a&b <c>.txt: OK", "x|y: OK"}));

    // A wrong size in a link is a failure even with the right hash.
    const std::string badLink = write("bad.link", "ed2k://|file|nine.bin|10|" + NineEd2k + "|\n");
    const Outcome wrongSize = run({"-c", badLink});
    EXPECT_EQ(wrongSize.status, 1);
    EXPECT_EQ(wrongSize.out, "nine.bin: FAILED\n");
}

TEST_F(CliCheckLists, SumsFromStandardInput)
{
    write("abc.txt", "abc");
    const std::string sums = write("sums", "MD5 (abc.txt) = " + AbcMd5 + "\n");
    testing::RunSetup fromFile;
    fromFile.standardInput = sums;
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{"-c", "-"}, {"-c"}, {"--check"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments, fromFile);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "abc.txt: OK\n");
    }
    testing::RunSetup empty;
    const Outcome nothing = run({"-c", "-"}, empty);
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(
        nothing.err, "talvexsum: standard input: no properly formatted checksum lines found\n");
}

TEST_F(CliCheckLists, HmacValuesVerifyWithTheirKey)
{
    write("fox.txt", "The quick brown fox jumps over the lazy dog");
    makeSums("keyed", {"--tag", "-a", "sha1,sha256,md5", "--hmac-key", "key", "fox.txt"});
    EXPECT_EQ(run({"-c", "--hmac-key", "key", "keyed"}).out, "fox.txt: OK\n");
    const Outcome otherKey = run({"-c", "--hmac-key", "other", "keyed"});
    EXPECT_EQ(otherKey.status, 1);
    EXPECT_EQ(otherKey.out, "fox.txt: FAILED\n");
    // Without the key, the keyed lines cannot be checked at all.
    const Outcome noKey = run({"-c", "keyed"});
    EXPECT_EQ(noKey.status, 1);
    EXPECT_TRUE(contains(noKey.err, "no properly formatted checksum lines found")) << noKey.err;
}

} // namespace
} // namespace talvex
