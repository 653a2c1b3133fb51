// Lists longer than the files talvexsum hashes ahead of the first verdict it has not printed,
// read from a file and from a pipe, with files of every kind it hashes in another way (a file
// past the size read whole, a large one read on its own, an empty one, a missing one, a
// folder), and a FIFO that lines far apart name, which can be read only once. The values and
// the verdicts are md5sum's, run live on the same files and lists.

#include "cli_support.h"

namespace talvex {
namespace {

using testing::Outcome;

using CliLongLists = testing::CliTest;

// The bytes of file `i`, different for each.
std::string contentOf(int i)
{
    return "file " + std::to_string(i * 7919) + std::string(static_cast<std::size_t>(i % 97), 'x');
}

TEST_F(CliLongLists, VerdictsOfALongListAreMd5sumsInLineOrder)
{
    if (!haveTool("md5sum")) {
        GTEST_SKIP() << "md5sum is not installed";
    }
    std::string names;
    for (int i = 0; i < 60; ++i) {
        const std::string name = std::string("f").append(std::to_string(i));
        write(name, contentOf(i));
        names += " " + name;
    }
    write("past-whole", std::string(std::size_t{300} << 10, 'p')); // more than one block
    write("large", std::string(std::size_t{3} << 20, 'l')); // more than the files that go alongside
    write("empty", "");
    names += " past-whole large empty";
    const std::optional<std::string> sums = tool("md5sum" + names);
    ASSERT_TRUE(sums);
    std::vector<std::string> lines = testing::linesOf(*sums);
    ASSERT_EQ(lines.size(), 63U);
    lines.push_back(std::string(32, '0') + "  f7"); // a damaged value
    lines.push_back(std::string(32, '1') + "  missing");
    // 2000 lines: the files again and again, each named on lines far apart.
    std::string list;
    for (std::size_t n = 0; n < 2000; ++n) {
        list += lines[(n * 37) % lines.size()] + "\n";
    }
    write("list", list);
    const std::optional<std::string> theirs = tool("(md5sum -c list; true)");
    ASSERT_TRUE(theirs);
    std::size_t failed = 0;
    std::size_t missing = 0;
    for (const std::string& verdict : testing::linesOf(*theirs)) {
        failed += verdict == "f7: FAILED" ? 1 : 0;
        missing += verdict == "missing: FAILED open or read" ? 1 : 0;
    }
    ASSERT_GT(failed, 0U);
    ASSERT_GT(missing, 0U);

    testing::RunSetup shell;
    shell.program = "/bin/sh";
    const std::string talvexsum = "'" + std::string(TALVEXSUM_PATH) + "'";
    for (const std::string& command :
        {talvexsum + " -c -a md5 list", "cat list | " + talvexsum + " -c -a md5 -"}) {
        SCOPED_TRACE(command);
        const Outcome outcome = run({"-c", command}, shell);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, *theirs);
        std::string err;
        for (std::size_t n = 0; n < missing; ++n) {
            err += "talvexsum: missing: No such file or directory\n";
        }
        err +=
            "talvexsum: WARNING: " + std::to_string(missing) + " listed files could not be read\n";
        err +=
            "talvexsum: WARNING: " + std::to_string(failed) + " computed checksums did NOT match\n";
        EXPECT_EQ(outcome.err, err);
    }
}

TEST_F(CliLongLists, AFileNamedOnLinesFarApartIsReadOnce)
{
    // A FIFO gives its bytes once: a second read of it would find nothing and fail the check.
    if (!haveTool("md5sum")) {
        GTEST_SKIP() << "md5sum is not installed";
    }
    write("nine", "123456789");
    const std::optional<std::string> nine = tool("md5sum nine");
    ASSERT_TRUE(nine);
    const std::string value = nine->substr(0, 32);
    std::string list = "MD5 (stream) = " + value + "\n";
    for (int n = 0; n < 1500; ++n) {
        list += value + "  nine\n";
    }
    list += "MD5 (stream) = " + value + "\n";
    const std::string sums = write("list.md5", list);
    const std::string stream = fifo("stream");
    const testing::FifoFeeder feeder(stream, "123456789");
    const Outcome outcome = run({"-c", "--quiet", sums});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(CliLongLists, TinyFilesOfEveryKindHaveMd5sumsVerdicts)
{
    // Files hashed whole from memory beside names that need escaping, a missing file, a device
    // (refused without being opened) and a FIFO (read as a stream, once): md5sum's verdicts for
    // the files it reads as files, the device and the FIFO as a run of ours tells them.
    if (!haveTool("md5sum")) {
        GTEST_SKIP() << "md5sum is not installed";
    }
    std::string names;
    for (int i = 0; i < 40; ++i) {
        const std::string name = std::string("t").append(std::to_string(i));
        write(name, contentOf(i));
        names += " " + name;
    }
    write("back\\slash", "a backslash");
    write("line\nend", "a line end");
    write("empty", "");
    names += " 'back\\slash' \"$(printf 'line\\nend')\" empty";
    const std::optional<std::string> sums = tool("md5sum" + names);
    ASSERT_TRUE(sums);
    std::string list = *sums;
    list += std::string(32, '1') + "  missing\n";
    list += std::string(32, '0') + "  t3\n"; // a damaged value
    write("list", list);
    const std::optional<std::string> theirs = tool("(md5sum -c list; true)");
    ASSERT_TRUE(theirs);
    ASSERT_NE(theirs->find("\\line\\nend: OK\n"), std::string::npos) << *theirs;
    ASSERT_NE(theirs->find("t3: FAILED\n"), std::string::npos) << *theirs;

    write("nine", "123456789");
    const std::optional<std::string> nine = tool("md5sum nine");
    ASSERT_TRUE(nine);
    const std::string stream = fifo("stream");
    const testing::FifoFeeder feeder(stream, "123456789");
    list += "d41d8cd98f00b204e9800998ecf8427e  /dev/null\n";
    list += nine->substr(0, 32) + "  stream\n";
    const std::string all = write("all", list);
    const Outcome outcome = run({"-c", "-a", "md5", all});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, *theirs + "/dev/null: FAILED open or read\nstream: OK\n");
    EXPECT_EQ(outcome.err,
        "talvexsum: missing: No such file or directory\n"
        "talvexsum: /dev/null: is a character device, not a file or a stream\n"
        "talvexsum: WARNING: 2 listed files could not be read\n"
        "talvexsum: WARNING: 1 computed checksum did NOT match\n");
}

} // namespace
} // namespace talvex
