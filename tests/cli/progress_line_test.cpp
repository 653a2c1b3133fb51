// The progress line that long reads show on standard error: its text, and when it shows.

#include "app/cli/progress_line.h"
#include "cli_support.h"

#include <csignal>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliProgress = testing::CliTest;

TEST_F(CliProgress, LineShowsNameBytesShareAndSpeed)
{
    using cli::ProgressLine;
    EXPECT_EQ(ProgressLine::format("big.iso", 4'000'000, 8'000'000, 2.0, 80),
        "big.iso  4.0 MB of 8.0 MB   50%  2.0 MB/s");
    EXPECT_EQ(ProgressLine::format("-", 512, 0, 0.5, 80), "-  512 B  0.0 MB/s");
    EXPECT_EQ(ProgressLine::format("f", 1'500'000'000, 3'000'000'000, 1.0, 80),
        "f  1.5 GB of 3.0 GB   50%  1500.0 MB/s");
    // A long name loses its beginning to keep the figures on one line of the terminal.
    const std::string line = ProgressLine::format(std::string(100, 'n') + ".iso", 0, 10, 1.0, 40);
    EXPECT_EQ(line, "...nnn.iso  0 B of 10 B    0%  0.0 MB/s");
    // A name cannot move the cursor or break the line.
    EXPECT_EQ(ProgressLine::format("a\x1b]0;x\a\nb", 0, 0, 0.0, 80), "\\a?]0;x?\\nb  0 B");
}

TEST_F(CliProgress, LineOnTheTerminalOnly)
{
    // A stream that pauses halfway takes long enough for the line to show.
    const std::string stream = fifo("slow");
    const std::string content(3'000'000, 'x');
    testing::RunSetup terminal;
    terminal.errorIsTerminal = true;
    // The name, the bytes so far and the speed; a stream has no percentage.
    const std::regex streamLine("\rslow  [0-9.]+ (B|kB|MB)  [0-9.]+ MB/s");
    {
        const testing::FifoFeeder feeder(stream, content, std::chrono::milliseconds(650));
        const Outcome outcome = run({"-a", "md5", "slow"}, terminal);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(linesOf(outcome.out).size(), 2U);
        EXPECT_TRUE(std::regex_search(outcome.err, streamLine)) << outcome.err;
        EXPECT_FALSE(contains(outcome.err, "%")) << outcome.err;
        // Blanked out again at the end.
        ASSERT_FALSE(outcome.err.empty());
        EXPECT_EQ(outcome.err.back(), '\r') << outcome.err;
        EXPECT_EQ(
            outcome.err.find_first_not_of(" \r", outcome.err.rfind("MB/s") + 4), std::string::npos);
    }
    {
        const testing::FifoFeeder feeder(stream, content, std::chrono::milliseconds(650));
        const Outcome quiet = run({"--no-progress", "-a", "md5", "slow"}, terminal);
        EXPECT_EQ(quiet.err, "");
    }
    {
        // Not a terminal: nothing, unless asked for.
        const testing::FifoFeeder feeder(stream, content, std::chrono::milliseconds(250));
        EXPECT_EQ(run({"-a", "md5", "slow"}).err, "");
    }
    {
        const testing::FifoFeeder feeder(stream, content, std::chrono::milliseconds(250));
        const Outcome forced = run({"--progress", "-a", "md5", "slow"});
        EXPECT_TRUE(std::regex_search(forced.err, streamLine)) << forced.err;
    }
}

// Ctrl+C while the line shows: the line is blanked out before the program ends, and it ends
// by the signal, as a shell expects of an interrupted command.
TEST_F(CliProgress, InterruptErasesTheLineFirst)
{
    const std::string stream = fifo("slow");
    const std::string errPath = path("interrupted.err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> arguments{TALVEXSUM_PATH, "--progress", "-a", "md5", stream};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // A stream that trickles until the line shows, then stops: the program waits for more with
    // its line on show.
    const int writer = ::open(stream.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const std::string piece(100'000, 'x');
    const auto errors = [&] {
        std::ifstream in(errPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!contains(errors(), "MB/s") && std::chrono::steady_clock::now() < deadline) {
        ASSERT_EQ(::write(writer, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(contains(errors(), "MB/s")) << "the line never showed";
    ::kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(writer);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    const std::string err = errors();
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.back(), '\r') << err;
    // After the line's last figures: blanks it may have been padded with, then the line
    // blanked out between two carriage returns.
    const std::string tail = err.substr(err.rfind("MB/s") + 4);
    EXPECT_TRUE(std::regex_match(tail, std::regex(" *\r +\r"))) << tail;
}

} // namespace
} // namespace talvex
