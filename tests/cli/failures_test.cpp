// Requests refused before a read, runs that fail on the way, and output that cannot be
// written: each names the problem and exits with 2.

#include "cli_support.h"

#include <sys/socket.h>
#include <sys/un.h>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliFailures = testing::NineFileTest;

TEST_F(CliFailures, RefusedRequestsNameTheProblem)
{
    // Each problem in the system's words (strerror), the same words --check uses; a device is
    // refused with its kind, as reading one would never end or mean nothing.
    const std::string missing = path("missing.bin");
    const std::string missingKey = path("key.txt");
    const std::string noEnt = ": No such file or directory\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{missing}, "talvexsum: " + missing + noEnt},
        {{m_dir.string()}, "talvexsum: " + m_dir.string() + ": Is a directory\n"},
        {{"/dev/null"}, "talvexsum: /dev/null: is a character device, not a file or a stream\n"},
        {{"--tag", "/dev/zero"},
            "talvexsum: /dev/zero: is a character device, not a file or a stream\n"},
        {{path("nine.bin/x")}, "talvexsum: " + path("nine.bin/x") + ": Not a directory\n"},
        {{"--compare", missing, m_nine}, "talvexsum: " + missing + noEnt},
        {{"--compare", m_dir.string(), m_nine},
            "talvexsum: " + m_dir.string() + ": Is a directory\n"},
        {{"--compare", m_nine, m_nine}, "talvexsum: Same file selected.\n"},
        {{"--hmac-key-file", missingKey, m_nine}, "talvexsum: " + missingKey + noEnt},
        {{"--hmac-key-file", missingKey, "--message", "abc"}, "talvexsum: " + missingKey + noEnt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.message);
    }

    // --check says the same of the files a list names.
    const std::string sums = write("sums",
        "MD5 (missing.bin) = " + AbcMd5 + "\nMD5 (/dev/null) = " + AbcMd5 + "\nMD5 (" +
            m_dir.string() + ") = " + AbcMd5 + "\n");
    const Outcome check = run({"-c", sums});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.err,
        joinedLines({"talvexsum: missing.bin: No such file or directory",
            "talvexsum: /dev/null: is a character device, not a file or a stream",
            "talvexsum: " + m_dir.string() + ": Is a directory",
            "talvexsum: WARNING: 3 listed files could not be read"}));
}

// A key file that gives no key (fewer than the two hexadecimal digits of one byte) would make
// a MAC anyone can compute; one over 16 MiB is no key file. Either is refused with one message
// and nothing else said before it (no warning of what the decoding skipped), whatever the mode
// and however many files would follow. Standard input cannot be the key and a file at once.
TEST_F(CliFailures, AKeyFileThatGivesNoKeyIsRefusedBeforeAnyRead)
{
    struct Case {
        const char* what;
        std::string content;
        std::string reason;
    };
    const Case cases[] = {
        {"empty", "", "it is empty, so it gives no HMAC key"},
        {"no hexadecimal digit", "xyz\n", "it holds no hexadecimal digit, so it gives no HMAC key"},
        {"a passphrase of one digit", "key\n",
            "it holds a single hexadecimal digit, and a key byte takes two"},
        // Its digits would give a key of 8 MiB, which nothing reads.
        {"over 16 MiB", std::string((std::size_t{16} << 20) + 1, '0'), "it is larger than 16 MiB"},
    };
    const std::string key = path("key.hex");
    const std::string sums = write("sums", "HMAC-MD5 (nine.bin) = " + AbcMd5 + "\n");
    const std::vector<std::vector<std::string>> invocations{
        {"--hmac-key-file", key, m_nine},
        {"--hmac-key-file", key, "-a", "sha256", m_nine, m_nine},
        {"--hmac-key-file", key, "--message", "abc"},
        {"--hmac-key-file", key, "-c", sums},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("key.hex", c.content);
        for (const std::vector<std::string>& arguments : invocations) {
            SCOPED_TRACE(::testing::PrintToString(arguments));
            const Outcome outcome = run(arguments);
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err, "talvexsum: Cannot use " + key + ": " + c.reason + "\n");
        }
    }
    // Standard input gives its key as a file does.
    testing::RunSetup empty;
    const Outcome fromInput = run({"--hmac-key-file", "-", m_nine}, empty);
    EXPECT_EQ(fromInput.status, 2);
    EXPECT_EQ(fromInput.err, "talvexsum: Cannot use -: it is empty, so it gives no HMAC key\n");
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--hmac-key-file", "-", "-"}, {"--hmac-key-file", "-", "--compare", "-", m_nine}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome both = run(arguments);
        EXPECT_EQ(both.status, 2);
        EXPECT_EQ(both.out, "");
        EXPECT_EQ(both.err, "talvexsum: -: standard input can be read for one file only\n");
    }
}

TEST_F(CliFailures, ASocketIsRefusedWithItsKind)
{
    // Opening a socket's path fails with "No such device or address", which says nothing of
    // what the path is: the message names the kind, in both modes.
    const std::string socketPath = path("sock");
    sockaddr_un address{};
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, socketPath.size());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string refused =
        "talvexsum: " + socketPath + ": is a socket, not a file or a stream";

    const Outcome named = run({"--sum", "-a", "md5", m_nine, socketPath});
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.out, NineMd5 + "  " + m_nine + "\n");
    EXPECT_EQ(named.err, refused + "\n");

    const std::string sums = write("sums", "MD5 (" + socketPath + ") = " + AbcMd5 + "\n");
    const Outcome check = run({"-c", sums});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, socketPath + ": FAILED open or read\n");
    EXPECT_EQ(
        check.err, joinedLines({refused, "talvexsum: WARNING: 1 listed file could not be read"}));
    ::close(listener);
}

TEST_F(CliFailures, ManyFilesUnderATightDescriptorLimitAreAllRead)
{
    // Files are opened ahead of their runs; with few descriptors allowed, no file may fail for
    // want of one. The values are md5sum's of the same bytes, run live.
    std::string names;
    for (int i = 0; i < 200; ++i) {
        const std::string name = std::string("f").append(std::to_string(i));
        write(name, std::to_string(i * 7919));
        names += " " + name;
    }
    testing::RunSetup shell;
    shell.program = "/bin/sh";
    const Outcome reference = run({"-c", "md5sum" + names + " > sums"}, shell);
    ASSERT_EQ(reference.status, 0) << reference.err;
    const std::string limited = "ulimit -n 24; exec '" + std::string(TALVEXSUM_PATH) + "' ";
    const Outcome check = run({"-c", limited + "-c --quiet -a md5 sums"}, shell);
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, "");
    const Outcome named = run({"-c", limited + "--sum -a md5" + names}, shell);
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, testing::readAll(path("sums")));
    EXPECT_EQ(named.err, "");
}

TEST_F(CliFailures, SeveralFilesGoOnPastOneThatFails)
{
    write("a", "abc");
    write("b", Nine);
    const Outcome outcome = run({"--sum", "-a", "md5", "a", "missing", "b"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, AbcMd5 + "  a\n" + NineMd5 + "  b\n");
    EXPECT_EQ(outcome.err, "talvexsum: missing: No such file or directory\n");
}

TEST_F(CliFailures, RunningOutOfMemoryIsAFailedRunWithAMessage)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitized program reserves more address space than any of the limits";
#endif
    // 20 MB of real bytes against the nine digits, under ever less address space: the threads
    // and the rings of the two sides stop fitting somewhere on the way.
    std::string bytes;
    bytes.resize(20000000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 2654435761U) >> 13);
    }
    const std::string big = write("big.bin", bytes);
    testing::RunSetup shell;
    shell.program = "/bin/sh";
    for (const int kib : {65536, 40000, 30000, 20000}) {
        SCOPED_TRACE(kib);
        const std::string script = "ulimit -v " + std::to_string(kib) + "; exec '" +
            TALVEXSUM_PATH + "' -a sha-512,whirlpool,gost,'ed2k hash',crc-32 --compare '" + big +
            "' '" + m_nine + "'";
        const Outcome outcome = run({"-c", script}, shell);
        // Never an abort: the run completes (the files differ: 1), or it fails and says why.
        ASSERT_NE(outcome.status, -1) << outcome.err;
        if (outcome.status == 1) {
            EXPECT_NE(outcome.out.find("SHA512: MISMATCH"), std::string::npos) << outcome.out;
            continue;
        }
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.err.starts_with("talvexsum: Cannot hash ")) << outcome.err;
        EXPECT_TRUE(outcome.err.ends_with(": out of memory\n") ||
            outcome.err.find(": cannot start a thread") != std::string::npos)
            << outcome.err;
        EXPECT_EQ(outcome.out, "") << "no values presented for a failed run";
    }
}

TEST_F(CliFailures, FailedWritesOfEveryOutputExitWithTwo)
{
    testing::RunSetup full;
    full.standardOutput = "/dev/full";
    const std::string sums = write("nine.sha1", NineSha1 + "  nine.bin\n");
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"--list"}, {m_nine},
            {"--tag", m_nine}, {"-c", "-a", "sha1", sums}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments, full);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(contains(outcome.err, "talvexsum: cannot write to standard output: No space"))
            << outcome.err;
    }
}

} // namespace
} // namespace talvex
