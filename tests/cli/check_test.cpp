// talvexsum --check: sum files written by talvexsum itself and by coreutils and rhash on the
// same machine, damaged and missing files, mixed and malformed sum files, and the options that
// change what is reported.

#include "cli_support.h"

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;

class Check : public testing::CliTest {
protected:
    // Runs talvexsum to make a sum file in the test's folder.
    std::string makeSums(const std::string& name, const std::vector<std::string>& arguments) const
    {
        const Outcome made = run(arguments);
        EXPECT_EQ(made.status, 0) << made.err;
        return write(name, made.out);
    }
};

TEST_F(Check, TagOutputOfEveryTypeVerifies)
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

TEST_F(Check, SumOutputVerifiesWithTheSameType)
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

TEST_F(Check, DamagedAndMissingFilesFail)
{
    write("good", "abc");
    write("damaged", "abc");
    write("gone", "abc");
    makeSums("sums", {"--tag", "-a", "md5,sha1", "good", "damaged", "gone"});
    write("damaged", "abd");
    fs::remove(path("gone"));

    const Outcome outcome = run({"-c", "sums"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(
        outcome.out, joinedLines({"good: OK", "damaged: FAILED", "gone: FAILED open or read"}));
    EXPECT_EQ(outcome.err,
        joinedLines({"talvexsum: gone: No such file or directory",
            "talvexsum: WARNING: 1 listed file could not be read",
            "talvexsum: WARNING: 2 computed checksums did NOT match"}));

    const Outcome ignoring = run({"-c", "--ignore-missing", "sums"});
    EXPECT_EQ(ignoring.status, 1);
    EXPECT_EQ(ignoring.out, joinedLines({"good: OK", "damaged: FAILED"}));
    EXPECT_EQ(ignoring.err, "talvexsum: WARNING: 2 computed checksums did NOT match\n");

    const std::string onlyGone = write("gone.sums", "MD5 (gone) = " + AbcMd5 + "\n");
    const Outcome nothing = run({"-c", "--ignore-missing", onlyGone});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.out, "");
    EXPECT_EQ(nothing.err, "talvexsum: " + onlyGone + ": no file was verified\n");

    // A folder is no file to verify.
    fs::create_directory(path("folder"));
    const std::string folder = write("folder.sums", "MD5 (folder) = " + AbcMd5 + "\n");
    const Outcome isFolder = run({"-c", folder});
    EXPECT_EQ(isFolder.status, 1);
    EXPECT_EQ(isFolder.out, "folder: FAILED open or read\n");
    EXPECT_TRUE(contains(isFolder.err, "talvexsum: folder: Is a directory")) << isFolder.err;

    const Outcome noSums = run({"-c", "nosuch.sums"});
    EXPECT_EQ(noSums.status, 1);
    EXPECT_EQ(noSums.err, "talvexsum: nosuch.sums: No such file or directory\n");
}

TEST_F(Check, MixedSumFilesVerifyLineByLine)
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

TEST_F(Check, EachListedFileIsReadOnce)
{
    // A FIFO gives its bytes once: a second read of it would see nothing and fail the check.
    const std::string stream = fifo("stream");
    const std::string sums = write("sums",
        "SHA256 (stream) = " + NineSha256 + "\nRIPEMD-160 (stream) = " + NineRipemd160 +
            "\nEd2k Hash (stream) = " + NineEd2k + "\n");
    const testing::FifoFeeder feeder(stream, Nine);
    const Outcome outcome = run({"-c", sums});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "stream: OK\n");
}

TEST_F(Check, MalformedLinesAndTheReportingOptions)
{
    write("good", "abc");
    write("bad", "abd");
    const std::string sums = write("sums",
        "MD5 (good) = " + AbcMd5 + "\nthis is no checksum line\nMD5 (bad) = " + AbcMd5 +
            "\nMD5 (good) = 123\nNOSUCHTYPE (good) = " + AbcMd5 + "\n");
    struct Case {
        std::vector<std::string> options;
        int status;
        std::string out;
        std::vector<std::string> err;
    };
    const std::string malformed = "talvexsum: WARNING: 3 lines are improperly formatted";
    const std::string mismatch = "talvexsum: WARNING: 1 computed checksum did NOT match";
    const Case cases[] = {
        {{}, 1, "good: OK\nbad: FAILED\n", {malformed, mismatch}},
        {{"--quiet"}, 1, "bad: FAILED\n", {malformed, mismatch}},
        {{"--status"}, 1, "", {}},
        {{"-w"}, 1, "good: OK\nbad: FAILED\n",
            {"talvexsum: " + sums + ": 2: improperly formatted checksum line",
                "talvexsum: " + sums + ": 4: improperly formatted checksum line",
                "talvexsum: " + sums + ": 5: improperly formatted checksum line", malformed,
                mismatch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        std::vector<std::string> arguments{"-c"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(sums);
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, joinedLines(c.err));
    }

    // Malformed lines alone do not fail a check, unless --strict says so.
    const std::string mostlyGood =
        write("mostly", "MD5 (good) = " + AbcMd5 + "\nthis is no checksum line\n");
    const Outcome lenient = run({"-c", mostlyGood});
    EXPECT_EQ(lenient.status, 0);
    EXPECT_EQ(lenient.out, "good: OK\n");
    EXPECT_EQ(lenient.err, "talvexsum: WARNING: 1 line is improperly formatted\n");
    const Outcome strict = run({"-c", "--strict", mostlyGood});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.out, "good: OK\n");

    const Outcome status = run({"-c", "--status", "--strict", mostlyGood});
    EXPECT_EQ(status.status, 1);
    EXPECT_EQ(status.out + status.err, "");

    const std::string noLines = write("none", "just words\n\n# and a comment\n");
    const Outcome none = run({"-c", noLines});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "talvexsum: " + noLines + ": no properly formatted checksum lines found\n");
}

TEST_F(Check, SumsFromStandardInput)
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

TEST_F(Check, HmacValuesVerifyWithTheirKey)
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

// Sum files other tools write on this machine, for a file with a blank in its name.
TEST_F(Check, SumFilesOfOtherToolsVerify)
{
    write("one file.bin", Nine);
    write("two.bin", "abc");
    struct Case {
        std::string tool;
        std::string commandLine;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"sha256sum", "sha256sum --tag 'one file.bin' two.bin", {}},
        {"sha256sum", "sha256sum 'one file.bin' two.bin", {"-a", "sha256"}},
        {"sha512sum", "sha512sum --tag 'one file.bin' two.bin", {}},
        {"md5sum", "md5sum 'one file.bin' two.bin", {"-a", "md5"}},
        {"md5sum", "md5sum --tag 'one file.bin' two.bin", {}},
        {"sha1sum", "sha1sum -b 'one file.bin' two.bin", {"-a", "SHA1"}},
        {"rhash",
            "rhash --bsd --crc32 --md4 --md5 --sha1 --tiger --ed2k --whirlpool --ripemd160 "
            "--gost94 --sha256 --sha384 --sha512 'one file.bin' two.bin",
            {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        if (!haveTool(c.tool)) {
            std::cout << "skipped: " << c.tool << " is not installed\n";
            continue;
        }
        const std::optional<std::string> sums = tool(c.commandLine);
        ASSERT_TRUE(sums);
        const std::string sumFile = write("tool.sums", *sums);
        std::vector<std::string> arguments{"-c"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(sumFile);
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0) << *sums << outcome.err;
        EXPECT_EQ(outcome.out, "one file.bin: OK\ntwo.bin: OK\n") << *sums;
    }

    // sha256sum escapes a name with a line end; its check and ours read it back alike.
    if (haveTool("sha256sum")) {
        write("line\nend", Nine);
        const std::optional<std::string> sums = tool("sha256sum \"$(printf 'line\\nend')\"");
        ASSERT_TRUE(sums);
        EXPECT_EQ(sums->front(), '\\');
        const Outcome outcome = run({"-c", "-a", "sha256", write("escaped.sums", *sums)});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "\\line\\nend: OK\n");
    }
}

} // namespace
} // namespace talvex
