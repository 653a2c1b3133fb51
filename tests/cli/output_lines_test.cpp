// Every line talvexsum prints reaches its descriptor whole, in one write, so that runs sharing
// a pipe (`find | xargs -P4 talvexsum`) never tear each other's lines. Standard output and
// standard error are made datagram-like sockets here, where each write arrives as a record
// of its own, so that the test sees the writes themselves.

#include "cli_support.h"

#include "app/cli/console.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <climits>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;

// The records (writes) that arrived at one end of a SOCK_SEQPACKET pair until the other end
// was closed by every holder.
struct Written {
    std::vector<std::string> out;
    std::vector<std::string> err;
    int status = -1;
};

class CliOutputLines : public testing::CliTest {
protected:
    Written runIntoRecords(std::vector<std::string> arguments) const
    {
        int out[2];
        int err[2];
        Written written;
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, out) != 0 ||
            ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, err) != 0) {
            ADD_FAILURE() << "socketpair: " << std::strerror(errno);
            return written;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, m_dir.c_str());
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        std::string program = TALVEXSUM_PATH;
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        EXPECT_EQ(spawned, 0);
        if (spawned == 0) {
            collect(out[0], err[0], written);
            written.status = waitFor(pid, std::chrono::seconds(120));
            written.status = WIFEXITED(written.status) ? WEXITSTATUS(written.status) : -1;
        }
        ::close(out[0]);
        ::close(err[0]);
        return written;
    }

    // Every write holds whole lines only, and no more than a pipe writes at once unless it is
    // one line alone.
    static void expectWholeLines(
        const std::vector<std::string>& records, const char* stream, char lineEnd = '\n')
    {
        for (const std::string& record : records) {
            ASSERT_FALSE(record.empty()) << stream;
            EXPECT_EQ(record.back(), lineEnd)
                << stream << ": a write ends inside a line: " << record;
            EXPECT_TRUE(
                record.size() <= PIPE_BUF || std::count(record.begin(), record.end(), lineEnd) == 1)
                << stream << ": " << record.size() << " bytes in one write of several lines";
        }
    }

    static std::string joined(const std::vector<std::string>& records)
    {
        std::string text;
        for (const std::string& record : records) {
            text += record;
        }
        return text;
    }

private:
    static void collect(int out, int err, Written& written)
    {
        std::vector<char> buffer(1 << 20);
        pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
        std::vector<std::string>* sinks[2] = {&written.out, &written.err};
        int open = 2;
        while (open > 0) {
            if (::poll(fds, 2, 120000) <= 0) {
                ADD_FAILURE() << "no output for two minutes";
                return;
            }
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) {
                    continue;
                }
                const ssize_t n = ::recv(fds[i].fd, buffer.data(), buffer.size(), 0);
                if (n > 0) {
                    sinks[i]->emplace_back(buffer.data(), static_cast<std::size_t>(n));
                } else {
                    fds[i].fd = -1; // 0: every writer is gone
                    --open;
                }
            }
        }
    }
};

TEST_F(CliOutputLines, EveryLineReachesItsDescriptorInOneWrite)
{
    // Enough files, with long enough names, that the output of one run is many times what a
    // pipe takes in one write; some missing, for the messages on standard error.
    std::vector<std::string> names;
    std::string tags;
    for (int i = 0; i < 400; ++i) {
        const std::string name = "file-with-a-rather-long-name-to-fill-the-lines-" +
            std::to_string(i) + (i % 3 == 0 ? std::string(".bin") : std::string(".txt"));
        if (i % 50 != 7) {
            write(name, i % 2 == 0 ? Nine : "abc");
        }
        names.push_back(name);
        tags += "MD5 (" + name + ") = " + (i % 2 == 0 ? NineMd5 : AbcMd5) + "\n";
    }
    write("sums", tags);
    const auto withNames = [&names](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), names.begin(), names.end());
        return arguments;
    };
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool large = true; // more than a pipe takes in one write
        char lineEnd = '\n'; // of standard output
    };
    const Case cases[] = {
        {"sum lines", withNames({"--sum", "-a", "md5"})},
        {"NUL-ended sum lines", withNames({"--sum", "-z", "-a", "md5"}), true, '\0'},
        {"SFV lines", withNames({"--sfv"})},
        {"tag lines", withNames({"--tag", "-a", "md5,sha256,ed2k link"})},
        {"report lines", withNames({"-a", "md5,ed2k html"})},
        {"check verdicts", {"-c", "sums"}},
        {"help", {"--help"}},
        {"list", {"--list"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Written written = runIntoRecords(c.arguments);
        EXPECT_NE(written.status, -1);
        expectWholeLines(written.out, "standard output", c.lineEnd);
        expectWholeLines(written.err, "standard error");
        // The same text as a run into a file gives.
        const Outcome plain = run(c.arguments);
        EXPECT_EQ(joined(written.out), plain.out);
        EXPECT_EQ(joined(written.err), plain.err);
        if (c.large) {
            EXPECT_GT(plain.out.size(), static_cast<std::size_t>(PIPE_BUF));
        }
    }
}

TEST_F(CliOutputLines, WritesGatherWholeLinesUpToWhatAPipeTakesAtOnce)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
    struct Case {
        const char* name;
        std::vector<std::size_t> lineLengths; // with the line end
        char lineEnd;
        std::vector<std::size_t> writes; // the bytes of each write
    };
    const std::size_t pipeBuf = PIPE_BUF;
    const Case cases[] = {
        {"one short line", {10}, '\n', {10}},
        {"short lines fill one write", {100, 100, 100}, '\n', {300}},
        {"exactly a pipe's worth", {pipeBuf / 2, pipeBuf / 2}, '\n', {pipeBuf}},
        {"one byte more starts a write", {pipeBuf / 2, pipeBuf / 2, 1}, '\n', {pipeBuf, 1}},
        {"a long line alone", {10, 3 * pipeBuf, 10}, '\n', {10, 3 * pipeBuf, 10}},
        {"NUL line ends", {100, pipeBuf, 5}, '\0', {100, pipeBuf, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (const std::size_t length : c.lineLengths) {
            text += std::string(length - 1, 'x') + c.lineEnd;
        }
        ASSERT_EQ(cli::writeWholeLines(pair[0], text, c.lineEnd), 0);
        std::vector<std::size_t> writes;
        std::vector<char> buffer(1 << 16);
        std::size_t received = 0;
        while (received < text.size()) {
            const ssize_t n = ::recv(pair[1], buffer.data(), buffer.size(), 0);
            ASSERT_GT(n, 0);
            writes.push_back(static_cast<std::size_t>(n));
            received += static_cast<std::size_t>(n);
        }
        EXPECT_EQ(writes, c.writes);
    }
    ::close(pair[0]);
    ::close(pair[1]);
}

} // namespace
} // namespace talvex
