// Inputs beyond one named file: standard input, FIFOs and folders walked with -r.

#include "app/cli/console.h"
#include "cli_support.h"

#include <sys/eventfd.h>
#include <sys/stat.h>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliInputs = testing::CliTest;

TEST_F(CliInputs, StandardInputIsReadForDashOrForNoFile)
{
    testing::RunSetup setup;
    setup.standardInput = write("input", Nine);
    const std::string expected = joinedLines({"File Name/Text: -", "MD5: " + NineMd5,
        "Ed2k Hash: " + NineEd2k, "Ed2k Link: ed2k://|file|-|9|" + NineEd2k + "|"});
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"-a", "md5,ed2k,ed2k-link", "-"}, {"-a", "md5,ed2k,ed2k-link"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments, setup);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, expected);
    }
    // Standard input among files, and a comparison against it.
    write("abc.txt", "abc");
    const Outcome mixed = run({"--sum", "-a", "md5", "abc.txt", "-"}, setup);
    EXPECT_EQ(mixed.out, AbcMd5 + "  abc.txt\n" + NineMd5 + "  -\n");
    const std::string copy = write("copy", Nine);
    const Outcome compared = run({"-a", "md5,sha256", "--compare", copy, "-"}, setup);
    EXPECT_EQ(compared.status, 0) << compared.out << compared.err;
    EXPECT_TRUE(contains(compared.out, "SHA256: match\nMD5: match\n")) << compared.out;
}

TEST_F(CliInputs, AFifoIsReadAsAStream)
{
    const std::string stream = fifo("stream");
    {
        // The writer opens only after talvexsum has started, as in `talvexsum f & cmd > f`.
        const testing::FifoFeeder feeder(stream, Nine, std::chrono::milliseconds(100));
        const Outcome outcome = run({"-a", "md5,ed2k,ed2k-link", stream});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // The ED2K values of a stream, its size known only at the end, equal those of a file.
        EXPECT_EQ(outcome.out,
            joinedLines({"File Name/Text: " + stream, "MD5: " + NineMd5, "Ed2k Hash: " + NineEd2k,
                "Ed2k Link: ed2k://|file|stream|9|" + NineEd2k + "|"}));
    }
    {
        const testing::FifoFeeder feeder(stream, std::string());
        const Outcome empty = run({"-a", "md5", stream});
        EXPECT_EQ(empty.out, joinedLines({"File Name/Text: " + stream, "MD5: " + EmptyMd5}));
    }
}

// A FIFO as the input, the comparison file or the key file, its writer opening before
// talvexsum does or well after it, and giving its bytes once with no second writer to wake a
// program that waits for one: each run ends with the values of the bytes written. Key and
// message: RFC 4231 test case 2 (HMAC-SHA-256 of "what do ya want for nothing?" under "Jefe").
TEST_F(CliInputs, AFifosWriterMayComeBeforeOrAfterTheOpen)
{
    const std::string rfcSha256 =
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843";
    const std::string message = write("message", "what do ya want for nothing?");
    const std::string abc = write("abc.txt", "abc");
    struct Case {
        const char* what;
        std::vector<std::string> arguments; // "FIFO" stands for the FIFO
        std::string written;
        std::string expected;
    };
    const Case cases[] = {
        {"input", {"-a", "sha256", "FIFO"}, "abc",
            joinedLines({"File Name/Text: FIFO", "SHA256: " + AbcSha256})},
        {"comparison", {"-a", "md5", "--compare", "FIFO", abc}, "abc",
            joinedLines({"File Name/Text: " + abc, "MD5: " + AbcMd5, "", "File Name/Text: FIFO",
                "MD5: " + AbcMd5, "", "MD5: match"})},
        {"key", {"-a", "sha256", "--hmac-key-file", "FIFO", message}, "4a656665\n",
            joinedLines({"File Name/Text: " + message, "SHA256: " + rfcSha256})},
    };
    testing::RunSetup setup;
    setup.timeout = std::chrono::seconds(30); // a run that waits for a second writer waits on
    for (const Case& c : cases) {
        for (const bool writerFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (writerFirst ? ", writer first" : ", writer later"));
            const std::string stream =
                fifo(std::string("stream-") + c.what + (writerFirst ? "-first" : "-later"));
            const auto named = [&stream](std::string text) {
                for (std::size_t at; (at = text.find("FIFO")) != std::string::npos;) {
                    text.replace(at, 4, stream);
                }
                return text;
            };
            std::vector<std::string> arguments;
            for (const std::string& argument : c.arguments) {
                arguments.push_back(named(argument));
            }
            testing::FifoWriting writing;
            writing.openAfter = std::chrono::milliseconds(writerFirst ? 0 : 300);
            writing.emptyWritersAfter = false;
            const testing::FifoFeeder feeder(stream, c.written, writing);
            const Outcome outcome = run(arguments, setup);
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_EQ(outcome.out, named(c.expected));
            EXPECT_EQ(outcome.err, "");
        }
    }
}

TEST_F(CliInputs, RecursiveWalkIsSortedAndFollowsNoLinkToAFolder)
{
    write("tree/b.txt", "abc");
    write("tree/a/z.txt", Nine);
    write("tree/a/inner/x", "abc");
    write("tree/C", "abc"); // capitals sort before small letters, byte by byte
    write("outside.txt", Nine);
    fs::create_directory_symlink("..", path("tree/a/loop")); // back up the tree: a loop
    fs::create_directory_symlink(path("."), path("tree/elsewhere"));
    fs::create_symlink("../outside.txt", path("tree/link.txt")); // a link to a file is a file
    fs::create_symlink("nothing-here", path("tree/dangling"));
    ASSERT_EQ(::mkfifo(path("tree/pipe").c_str(), 0600), 0); // not a regular file: left alone

    const Outcome outcome = run({"-r", "--sum", "-a", "md5", "tree"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
        joinedLines({AbcMd5 + "  tree/C", AbcMd5 + "  tree/a/inner/x", NineMd5 + "  tree/a/z.txt",
            AbcMd5 + "  tree/b.txt", NineMd5 + "  tree/link.txt"}));

    // A file named beside the folder is hashed too; without -r a folder is refused.
    const Outcome mixed = run({"--recursive", "--sum", "-a", "md5", "outside.txt", "tree/a/"});
    EXPECT_EQ(mixed.out,
        joinedLines(
            {NineMd5 + "  outside.txt", AbcMd5 + "  tree/a/inner/x", NineMd5 + "  tree/a/z.txt"}));
    const Outcome folder = run({"--sum", "-a", "md5", "tree"});
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "talvexsum: tree: Is a directory\n");
}

TEST_F(CliInputs, ClosedStandardDescriptorsFailWithoutHanging)
{
    // A descriptor the program opens for itself must never stand in for a closed standard one.
    const std::string nine = write("nine.bin", Nine);
    const std::string badInput = "talvexsum: standard input: Bad file descriptor\n";
    testing::RunSetup noInput;
    noInput.closeInput = true;
    noInput.timeout = std::chrono::seconds(20);
    testing::RunSetup noOutput;
    noOutput.closeOutput = true;
    noOutput.timeout = std::chrono::seconds(20);
    struct Case {
        std::vector<std::string> arguments;
        const testing::RunSetup& setup;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {{"-a", "md5", "--sum", "-"}, noInput, 2, "", badInput},
        {{"-a", "md5", "--sum"}, noInput, 2, "", badInput},
        {{"--tag", "-"}, noInput, 2, "", badInput},
        {{"-a", "md5", "-"}, noInput, 2, "", badInput},
        {{"-c", "-"}, noInput, 1, "", badInput},
        {{"-c"}, noInput, 1, "", badInput},
        // Standard input is not needed here: the file is read as usual.
        {{"-a", "md5", "--sum", nine}, noInput, 0, NineMd5 + "  " + nine + "\n", ""},
        {{"-a", "md5", "--sum", "-", nine}, noInput, 2, NineMd5 + "  " + nine + "\n", badInput},
        {{"-a", "md5", "--sum", nine}, noOutput, 2, "",
            "talvexsum: cannot write to standard output: Bad file descriptor\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Outcome outcome = run(c.arguments, c.setup);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST(CliStandardDescriptors, NoDescriptorOfTheProgramTakesAClosedStandardOne)
{
    // In a child with 0, 1 and 2 closed: after the hold, the program's own descriptors (a
    // file, an eventfd) are 3 and above, and the held ones fail as closed ones would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(0);
        ::close(1);
        ::close(2);
        cli::holdStandardDescriptors();
        const int file = ::open("/dev/null", O_RDONLY);
        const int event = ::eventfd(0, EFD_CLOEXEC);
        char byte = 0;
        const bool readFails = ::read(0, &byte, 1) < 0 && errno == EBADF;
        const bool writeFails = ::write(1, "x", 1) < 0 && errno == EBADF;
        const bool readableSaysNo = !cli::standardInputReadable();
        ::_exit(file >= 3 && event >= 3 && readFails && writeFails && readableSaysNo ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // With them open, nothing changes.
    const pid_t open = ::fork();
    ASSERT_GE(open, 0);
    if (open == 0) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0 || ::dup2(pipeEnds[0], 0) != 0) {
            ::_exit(2);
        }
        struct stat before { };
        struct stat after { };
        ::fstat(0, &before);
        cli::holdStandardDescriptors();
        ::fstat(0, &after);
        ::_exit(before.st_ino == after.st_ino && ::open("/dev/null", O_RDONLY) >= 3 ? 0 : 1);
    }
    ASSERT_EQ(::waitpid(open, &status, 0), open);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace talvex
