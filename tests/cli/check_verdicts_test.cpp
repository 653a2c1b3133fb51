// What talvexsum --check says: damaged, missing and unreadable files, malformed lines, and the
// options that change what is reported.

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

using CliCheckVerdicts = testing::CliTest;

// Runs the real program with -c on lists and files laid out in a temporary folder, then compares
// exit status, standard output and standard error separately. Verdicts go to standard output,
// reasons and totals to standard error, so a change in wording, order or stream shows up here. The
// lists can name files relatively because run() starts the program inside the test's folder. A
// list has to describe files as they were before a test damages or removes them, so the order of
// the steps matters.
TEST_F(CliCheckVerdicts, DamagedAndMissingFilesFail)
{
    write("good", "abc");
    write("damaged", "abc");
    write("gone", "abc");
    // Sums are taken while all three files still hold "abc"; the damage and the removal must come
    // after this, or the list would record the damaged content.
    makeSums("sums", {"--tag", "-a", "md5,sha1", "good", "damaged", "gone"});
    // Same length as before, so only the digest can give the change away, not the size.
    write("damaged", "abd");
    fs::remove(path("gone"));

    const Outcome outcome = run({"-c", "sums"});
    EXPECT_EQ(outcome.status, 1);
    // Two lines, MD5 and SHA-1, for each file.
    EXPECT_EQ(outcome.out,
        joinedLines({"good: OK", "good: OK", "damaged: FAILED", "damaged: FAILED",
            "gone: FAILED open or read", "gone: FAILED open or read"}));
    // Totals count list lines, not files: one missing file under two types gives 2 unread, and one
    // damaged file under two types gives 2 mismatches. An unread file is not counted as a mismatch
    // as well.
    EXPECT_EQ(outcome.err,
        joinedLines({"talvexsum: gone: No such file or directory",
            "talvexsum: gone: No such file or directory",
            "talvexsum: WARNING: 2 listed files could not be read",
            "talvexsum: WARNING: 2 computed checksums did NOT match"}));

    // The missing file now leaves no trace in the verdicts, the messages or the totals. The status
    // stays 1 because of the damaged file alone.
    const Outcome ignoring = run({"-c", "--ignore-missing", "sums"});
    EXPECT_EQ(ignoring.status, 1);
    EXPECT_EQ(
        ignoring.out, joinedLines({"good: OK", "good: OK", "damaged: FAILED", "damaged: FAILED"}));
    EXPECT_EQ(ignoring.err, "talvexsum: WARNING: 2 computed checksums did NOT match\n");

    const std::string onlyGone = write("gone.sums", "MD5 (gone) = " + AbcMd5 + "\n");
    // With its only entry skipped, the list has verified nothing, and that must fail: otherwise a
    // check run in the wrong folder would pass.
    const Outcome nothing = run({"-c", "--ignore-missing", onlyGone});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.out, "");
    EXPECT_EQ(nothing.err, "talvexsum: " + onlyGone + ": no file was verified\n");

    // A folder is no file to verify.
    fs::create_directory(path("folder"));
    // The digest is only there to make the line well formed; a folder gives no bytes to compare
    // with it.
    const std::string folder = write("folder.sums", "MD5 (folder) = " + AbcMd5 + "\n");
    const Outcome isFolder = run({"-c", folder});
    EXPECT_EQ(isFolder.status, 1);
    EXPECT_EQ(isFolder.out, "folder: FAILED open or read\n");
    EXPECT_TRUE(contains(isFolder.err, "talvexsum: folder: Is a directory")) << isFolder.err;

    // Here the list itself is missing, so there are no verdicts and no totals, just the reason.
    const Outcome noSums = run({"-c", "nosuch.sums"});
    EXPECT_EQ(noSums.status, 1);
    EXPECT_EQ(noSums.err, "talvexsum: nosuch.sums: No such file or directory\n");
}

TEST_F(CliCheckVerdicts, EachListedFileIsReadOnce)
{
    // A FIFO gives its bytes once: a second read of it would see nothing and fail the check.
    const std::string stream = fifo("stream");
    // Three lines and three types name one FIFO, so all three digests have to come out of a single
    // pass over the nine bytes.
    const std::string sums = write("sums",
        "SHA256 (stream) = " + NineSha256 + "\nRIPEMD-160 (stream) = " + NineRipemd160 +
            "\nEd2k Hash (stream) = " + NineEd2k + "\n");
    // The feeder must exist before run(), which blocks until the program ends. Its thread waits in
    // open() until the program opens the FIFO to read. Should the program open it a second time,
    // the feeder's empty writers give it an end of file, so the test fails instead of hanging.
    const testing::FifoFeeder feeder(stream, Nine);
    const Outcome outcome = run({"-c", sums});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "stream: OK\nstream: OK\nstream: OK\n");
}

TEST_F(CliCheckVerdicts, MalformedLinesAndTheReportingOptions)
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
    // --quiet drops only the OK verdicts and keeps the warnings; --status empties both streams; -w
    // adds one message per malformed line, numbered from 1, ahead of the totals. The status is 1
    // throughout because of the mismatch.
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
        // An empty vector joins to an empty string, so the --status case demands that standard
        // error is silent.
        EXPECT_EQ(outcome.err, joinedLines(c.err));
    }

    // Malformed lines alone do not fail a check, unless --strict says so.
    const std::string mostlyGood =
        write("mostly", "MD5 (good) = " + AbcMd5 + "\nthis is no checksum line\n");
    const Outcome lenient = run({"-c", mostlyGood});
    EXPECT_EQ(lenient.status, 0);
    EXPECT_EQ(lenient.out, "good: OK\n");
    EXPECT_EQ(lenient.err, "talvexsum: WARNING: 1 line is improperly formatted\n");
    // The verdicts are the same as without --strict; the one malformed line only turns the status
    // from 0 to 1.
    const Outcome strict = run({"-c", "--strict", mostlyGood});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.out, "good: OK\n");

    const Outcome status = run({"-c", "--status", "--strict", mostlyGood});
    EXPECT_EQ(status.status, 1);
    EXPECT_EQ(status.out + status.err, "");

    // With no usable line at all the check fails even without --strict, and this message stands in
    // place of the count of malformed lines.
    const std::string noLines = write("none", "just words\n\n# and a comment\n");
    const Outcome none = run({"-c", noLines});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "talvexsum: " + noLines + ": no properly formatted checksum lines found\n");
}

TEST_F(CliCheckVerdicts, IgnoreMissingHidesOnlyFilesThatDoNotExist)
{
    // Each of these exists but cannot be read, whoever runs the test: a folder, a link that
    // leads round in a loop, and a file whose read fails (the memory file of the checking
    // process itself, unmapped at offset 0). A file without read permission joins them when
    // the test does not run as root, who may read it anyway.
    fs::create_directory(path("folder"));
    // The target is relative to the link's own folder, so the link points at itself.
    fs::create_symlink("loop", path("loop"));
    struct Case {
        std::string name;
        std::string problem;
    };
    std::vector<Case> cases{
        {"folder", "talvexsum: folder: Is a directory"},
        {"loop", "talvexsum: loop: Too many levels of symbolic links"},
        {"/proc/self/mem", "Input/output error"},
    };
    if (::geteuid() != 0) {
        const std::string locked = write("locked", "abc");
        // Removing the file later needs permission on the folder, not on the file, so TearDown()
        // can still delete it.
        ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
        cases.push_back({"locked", "Permission denied"});
    } else {
        std::cout << "running as root: a file without read permission is not among the cases\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every list pairs a file that was never created with one that exists but cannot be read.
        // The total of 1 and the absence of "gone" below prove that only the first is skipped.
        std::string list = "MD5 (gone) = " + AbcMd5;
        list.append("\nMD5 (").append(c.name).append(") = ").append(AbcMd5).append("\n");
        const std::string sums = write("sums", list);
        const Outcome outcome = run({"-c", "--ignore-missing", sums});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, c.name + ": FAILED open or read\n");
        EXPECT_TRUE(contains(outcome.err, c.problem)) << outcome.err;
        EXPECT_TRUE(contains(outcome.err, "talvexsum: WARNING: 1 listed file could not be read"))
            << outcome.err;
        EXPECT_FALSE(contains(outcome.err, "gone")) << outcome.err;
    }
}

TEST_F(CliCheckVerdicts, OfQuietStatusAndWarnTheLastOneWins)
{
    // As in coreutils, each of the three clears the other two.
    write("good", "abc");
    write("bad", "abd");
    const std::string sums = write(
        "sums", "MD5 (good) = " + AbcMd5 + "\nno checksum line\nMD5 (bad) = " + AbcMd5 + "\n");
    const std::string lineWarning =
        "talvexsum: " + sums + ": 2: improperly formatted checksum line";
    const std::string malformed = "talvexsum: WARNING: 1 line is improperly formatted";
    const std::string mismatch = "talvexsum: WARNING: 1 computed checksum did NOT match";
    struct Case {
        std::vector<std::string> options;
        std::string out;
        std::vector<std::string> err;
    };
    // Read the pairs in both orders: --status then --warn prints everything, --warn then --status
    // prints nothing. After --quiet, a later --warn brings the OK lines back; after --warn, a
    // later --quiet removes the numbered message but keeps the totals.
    const Case cases[] = {
        {{"--status", "--warn"}, "good: OK\nbad: FAILED\n", {lineWarning, malformed, mismatch}},
        {{"--status", "-w"}, "good: OK\nbad: FAILED\n", {lineWarning, malformed, mismatch}},
        {{"--warn", "--status"}, "", {}},
        {{"-w", "--status"}, "", {}},
        {{"--status", "--quiet"}, "bad: FAILED\n", {malformed, mismatch}},
        {{"--quiet", "--status"}, "", {}},
        {{"--quiet", "--warn"}, "good: OK\nbad: FAILED\n", {lineWarning, malformed, mismatch}},
        {{"--warn", "--quiet"}, "bad: FAILED\n", {malformed, mismatch}},
        {{"--status", "--warn", "--quiet"}, "bad: FAILED\n", {malformed, mismatch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        std::vector<std::string> arguments{"-c"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(sums);
        const Outcome outcome = run(arguments);
        // The mismatch of "bad" sets the status, whichever option wins.
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, joinedLines(c.err));
    }
}

TEST_F(CliCheckVerdicts, OneVerdictPerLineInListOrder)
{
    // The verdicts md5sum -c prints for the same lists, and totals that count what was
    // printed. Each file is still read once.
    write("a", "abc");
    write("b", "abd");
    // It has the 32 digits of an MD5 value, so the line is well formed and counts as a mismatch
    // rather than as malformed.
    const std::string bad = std::string(32, '0');
    struct Case {
        const char* name;
        std::string list;
        std::string out;
        std::string err;
    };
    // The interleaved case lists a, b, a and expects OK, FAILED, OK: verdicts follow the list and
    // are not grouped by file, although a is read once.
    const Case cases[] = {
        {"the same line twice", AbcMd5 + "  a\n" + AbcMd5 + "  a\n", "a: OK\na: OK\n", ""},
        {"a failing line twice", bad + "  a\n" + bad + "  a\n", "a: FAILED\na: FAILED\n",
            "talvexsum: WARNING: 2 computed checksums did NOT match\n"},
        {"files interleaved", AbcMd5 + "  a\n" + AbcMd5 + "  b\n" + AbcMd5 + "  a\n",
            "a: OK\nb: FAILED\na: OK\n", "talvexsum: WARNING: 1 computed checksum did NOT match\n"},
        {"one good and one bad line of a file", AbcMd5 + "  a\n" + bad + "  a\n",
            "a: OK\na: FAILED\n", "talvexsum: WARNING: 1 computed checksum did NOT match\n"},
        {"a missing file twice", AbcMd5 + "  gone\n" + AbcMd5 + "  a\n" + AbcMd5 + "  gone\n",
            "gone: FAILED open or read\na: OK\ngone: FAILED open or read\n",
            "talvexsum: gone: No such file or directory\n"
            "talvexsum: gone: No such file or directory\n"
            "talvexsum: WARNING: 2 listed files could not be read\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string list = write("list", c.list);
        // These lines hold a bare value without a type name, so -a names the type.
        const Outcome outcome = run({"-c", "-a", "md5", list});
        // In these cases anything on standard error comes with a failure, so the expected status
        // follows from it.
        EXPECT_EQ(outcome.status, c.err.empty() ? 0 : 1);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
        if (haveTool("md5sum")) {
            // md5sum exits with an error on the failing lists, and tool() returns no value then,
            // hence the "true". The parentheses make the redirection that tool() appends cover
            // md5sum's output too, not just that of "true".
            const std::optional<std::string> theirs = tool("(md5sum -c list; true)");
            ASSERT_TRUE(theirs);
            EXPECT_EQ(outcome.out, *theirs);
        } else {
            std::cout << "skipped the comparison with md5sum -c: md5sum is not installed\n";
        }
    }
    // Two types of one file: one verdict for each.
    const std::string tags = write(
        "tags", "MD5 (a) = " + AbcMd5 + "\nSHA1 (a) = " + AbcSha1 + "\nMD5 (b) = " + AbcMd5 + "\n");
    const Outcome twoTypes = run({"-c", tags});
    EXPECT_EQ(twoTypes.out, "a: OK\na: OK\nb: FAILED\n");
    EXPECT_EQ(twoTypes.err, "talvexsum: WARNING: 1 computed checksum did NOT match\n");
}

TEST_F(CliCheckVerdicts, ValuesNotComputedAreNoMismatch)
{
    // rhash computes the ED2K hash of an empty file; talvexsum does not, so it cannot tell
    // whether the listed value is right: "not computed", neither OK nor FAILED.
    write("empty", "");
    write("nine.bin", Nine);
    // `rhash --ed2k` of no bytes, and md5sum's.
    const std::string emptyEd2k = "31d6cfe0d16ae931b73c59d7e0c089c0";
    // Four lines, two of them with an ED2K value of the empty file, once as a tagged line and once
    // as a link. Those two make up the total of 2 below, and the link gets its verdict in list
    // order like the others.
    const std::string list = write("list",
        "ED2K (empty) = " + emptyEd2k + "\nMD5 (empty) = " + EmptyMd5 +
            "\nED2K (nine.bin) = " + NineEd2k + "\ned2k://|file|empty|0|" + emptyEd2k + "|/\n");
    const Outcome outcome = run({"-c", list});
    // Values that could not be computed do not fail the check as long as something else was
    // verified, here the MD5 and nine.bin.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "empty: not computed\nempty: OK\nnine.bin: OK\nempty: not computed\n");
    EXPECT_EQ(outcome.err, "talvexsum: WARNING: 2 listed values could not be computed\n");

    // A damaged file still fails beside them.
    const Outcome damaged = run({"-c",
        write("damaged", "ED2K (empty) = " + emptyEd2k + "\nED2K (nine.bin) = " + AbcEd2k + "\n")});
    // The list gives nine.bin the value of "abc", a real mismatch that the uncomputed line must
    // not hide.
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.out, "empty: not computed\nnine.bin: FAILED\n");

    // Nothing verified at all is no pass.
    const Outcome nothing = run({"-c", write("only", "ED2K (empty) = " + emptyEd2k + "\n")});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.out, "empty: not computed\n");
    EXPECT_TRUE(contains(nothing.err, "no file was verified")) << nothing.err;
    // --status says nothing, and the status still tells.
    const Outcome silent = run({"-c", "--status", path("only")});
    // Reuses the list written just above, in which nothing can be verified.
    EXPECT_EQ(silent.status, 1);
    EXPECT_EQ(silent.out, "");
}

} // namespace
} // namespace talvex
