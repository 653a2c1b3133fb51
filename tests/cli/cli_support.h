// Running the real talvexsum as a process, with files of its own, and looking at what a user or
// a script sees: standard output, standard error and the exit status. Standard input can be a
// file, a terminal or nothing; standard error can be a terminal too, to see the progress line.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace talvex::testing {

namespace fs = std::filesystem;

// Known values of the usual check inputs, each from a tool of its own: sha256sum, sha1sum and
// md5sum; `rhash --ed2k --ripemd160 --tiger`; and the CRC-32 check value of the CRC catalogue.
namespace values {
inline const std::string Nine = "123456789";
inline const std::string NineSha256 =
    "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";
inline const std::string NineSha1 = "f7c3bc1d808e04732adf679965ccc34ca7ae3441";
inline const std::string NineMd5 = "25f9e794323b453885f5181f1b624d0b";
inline const std::string NineEd2k = "2ae523785d0caf4d2fb557c12016185c";
inline const std::string NineRipemd160 = "d3d0379126c1e5e0ba70ad6e5e53ff6aeab9f4fa";
inline const std::string NineTiger = "0672665140a491bb35040aa9943d769a47be83fef2126e50";
inline const std::string NineCrc32 = "cbf43926";
inline const std::string AbcSha256 =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
inline const std::string AbcSha1 = "a9993e364706816aba3e25717850c26c9cd0d89d";
inline const std::string AbcMd5 = "900150983cd24fb0d6963f7d28e17f72";
inline const std::string AbcEd2k = "a448017aaf21d8525fc10ae87aa6729d";
inline const std::string AbcTiger = "2aab1484e8c158f2bfb8c5ff41b57a525129131c957b5f93";
// md5sum of no bytes.
inline const std::string EmptyMd5 = "d41d8cd98f00b204e9800998ecf8427e";
// `rhash --gost94` of Nine.
inline const std::string NineGost =
    "264B4E433DEE474AEC465FA9C725FE963BC4B4ABC4FDAC63B7F73B671663AFC9";
inline const std::string Fox = "The quick brown fox jumps over the lazy dog";
} // namespace values

// The report's labels, in the order the report lists them.
namespace labels {
inline const std::vector<std::string> FileLabels{
    "SHA1: ",
    "SHA-224: ",
    "SHA256: ",
    "SHA384: ",
    "SHA512: ",
    "SHA-512/256: ",
    "SHA3-224: ",
    "SHA3-256: ",
    "SHA3-384: ",
    "SHA3-512: ",
    "BLAKE2b-512: ",
    "BLAKE2s-256: ",
    "BLAKE3: ",
    "MD2: ",
    "MD4: ",
    "MD5: ",
    "HAVAL: ",
    "Tiger: ",
    "RIPEMD-128: ",
    "RIPEMD-160: ",
    "RIPEMD-256: ",
    "RIPEMD-320: ",
    "Whirlpool: ",
    "Streebog-256: ",
    "Streebog-512: ",
    "Panama: ",
    "CRC16: ",
    "CRC16-CCITT: ",
    "CRC32: ",
    "CRC-32C: ",
    "Adler32: ",
    "XXH64: ",
    "XXH3-64: ",
    "XXH3-128: ",
    "GOST Hash: ",
    "FCS-16: ",
    "FCS-32: ",
    "GHash-32-3: ",
    "GHash-32-5: ",
    "SizeHash-32: ",
    "Ed2k Hash: ",
    "Ed2k Link: ",
    "Ed2k HTML Link: ",
};
// A text has no value for the file-only types, which are the last nine of the report.
inline const std::vector<std::string> TextLabels(FileLabels.begin(), FileLabels.end() - 9);
inline const std::vector<std::string> KeyedLabels{
    "SHA1: ",
    "SHA-224: ",
    "SHA256: ",
    "SHA384: ",
    "SHA512: ",
    "SHA-512/256: ",
    "SHA3-224: ",
    "SHA3-256: ",
    "SHA3-384: ",
    "SHA3-512: ",
    "BLAKE2b-512: ",
    "BLAKE2s-256: ",
    "MD4: ",
    "MD5: ",
    "HAVAL: ",
    "Tiger: ",
    "RIPEMD-128: ",
    "RIPEMD-160: ",
    "RIPEMD-256: ",
    "RIPEMD-320: ",
    "Whirlpool: ",
    "Streebog-256: ",
    "Streebog-512: ",
    "Panama: ",
};
// All but the two link types, which are never compared.
inline const std::vector<std::string> ComparedLabels(FileLabels.begin(), FileLabels.end() - 2);

// "SHA1: " of "SHA1: f7c3...".
inline std::string labelOf(const std::string& line)
{
    return line.substr(0, line.find(": ") + 2);
}
} // namespace labels

struct Outcome {
    int status = -1; // exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

struct RunSetup {
    std::string standardInput = "/dev/null"; // a file to read standard input from
    bool inputIsTerminal = false; // a terminal instead
    bool errorIsTerminal = false; // standard error on a terminal; `err` holds what it showed
    std::string standardOutput; // empty: captured; else a path such as /dev/full
    std::string workingDirectory; // empty: the test's own folder
    std::string program; // empty: talvexsum; else this program, the arguments after its name
    bool closeInput = false; // standard input closed (`<&-`) instead
    bool closeOutput = false; // standard output closed (`>&-`) instead
    // A program still running after this long is killed, and the test fails at once instead
    // of hanging until ctest gives up on it.
    std::chrono::seconds timeout{120};
};

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

inline std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

inline std::string readAll(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A pseudo-terminal whose other side the test reads.
class Terminal {
public:
    Terminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0) {
            m_slave = ::ptsname(m_master);
        }
    }
    ~Terminal()
    {
        if (m_reader.joinable()) {
            m_reader.join();
        }
        if (m_master >= 0) {
            ::close(m_master);
        }
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    [[nodiscard]] bool ok() const { return !m_slave.empty(); }
    [[nodiscard]] const std::string& slavePath() const { return m_slave; }
    // Reads everything shown until the last user of the terminal has gone.
    void startReading()
    {
        m_reader = std::thread([this] {
            char buffer[4096];
            while (true) {
                const ssize_t n = ::read(m_master, buffer, sizeof buffer);
                if (n > 0) {
                    m_shown.append(buffer, static_cast<std::size_t>(n));
                } else if (n < 0 && errno == EINTR) {
                    continue;
                } else {
                    return; // EIO once no process holds the terminal
                }
            }
        });
    }
    std::string finish()
    {
        if (m_reader.joinable()) {
            m_reader.join();
        }
        return m_shown;
    }

private:
    int m_master = -1;
    std::string m_slave;
    std::thread m_reader;
    std::string m_shown;
};

// How a FifoFeeder writes: the pause halfway through the content, the time it waits before it
// opens its end (the program under test then opens first), and whether a program that waits
// for a second writer gets an empty one every second (a real writer gives none).
struct FifoWriting {
    std::chrono::milliseconds pause{0};
    std::chrono::milliseconds openAfter{0};
    bool emptyWritersAfter = true;
};

// Writes `content` into a FIFO from a thread of its own, the way another program at the other
// end of a pipe would, optionally pausing halfway. It never leaves the test hanging: a program
// that waits for a second writer gets an empty one every second (unless told otherwise), and
// the destructor takes the data itself when no program ever opened the FIFO.
class FifoFeeder {
public:
    FifoFeeder(std::string path, std::string content,
        std::chrono::milliseconds pause = std::chrono::milliseconds(0))
        : FifoFeeder(std::move(path), std::move(content), FifoWriting{pause})
    {
    }
    FifoFeeder(std::string path, std::string content, FifoWriting writing) : m_path(std::move(path))
    {
        m_thread = std::thread([this, content = std::move(content), writing] {
            const std::chrono::milliseconds pause = writing.pause;
            std::this_thread::sleep_for(writing.openAfter);
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                const std::size_t half = pause.count() > 0 ? content.size() / 2 : content.size();
                writeAll(fd, content.substr(0, half));
                std::this_thread::sleep_for(pause);
                writeAll(fd, content.substr(half));
                ::close(fd);
            }
            std::unique_lock lock(m_mutex);
            while (!m_stop) {
                if (m_wake.wait_for(lock, std::chrono::seconds(1)) == std::cv_status::timeout &&
                    writing.emptyWritersAfter) {
                    const int extra = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (extra >= 0) {
                        ::close(extra);
                    }
                }
            }
        });
    }
    ~FifoFeeder()
    {
        // A writer still waiting in open() for a reader is let through, then read out.
        const int reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
        if (reader >= 0) {
            ::close(reader);
        }
    }
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

private:
    static void writeAll(int fd, const std::string& data)
    {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
            if (n <= 0) {
                return;
            }
            done += static_cast<std::size_t>(n);
        }
    }

    std::string m_path;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "talvexsum-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    std::string write(const std::string& name, const std::string& content) const
    {
        const fs::path file = m_dir / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::string fifo(const std::string& name) const
    {
        const std::string file = path(name);
        EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0) << file;
        return file;
    }

    Outcome run(std::vector<std::string> arguments, const RunSetup& setup = {}) const
    {
        const std::string outPath = path(".stdout.captured");
        const std::string errPath = path(".stderr.captured");
        Terminal terminal;
        if (setup.inputIsTerminal || setup.errorIsTerminal) {
            EXPECT_TRUE(terminal.ok()) << "no pseudo-terminal";
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions,
            setup.workingDirectory.empty() ? m_dir.c_str() : setup.workingDirectory.c_str());
        if (setup.closeInput) {
            posix_spawn_file_actions_addclose(&actions, 0);
        } else if (setup.inputIsTerminal) {
            posix_spawn_file_actions_addopen(&actions, 0, terminal.slavePath().c_str(), O_RDWR, 0);
        } else {
            posix_spawn_file_actions_addopen(&actions, 0, setup.standardInput.c_str(), O_RDONLY, 0);
        }
        const std::string& out = setup.standardOutput.empty() ? outPath : setup.standardOutput;
        if (setup.closeOutput) {
            posix_spawn_file_actions_addclose(&actions, 1);
        } else {
            posix_spawn_file_actions_addopen(
                &actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        if (setup.errorIsTerminal) {
            posix_spawn_file_actions_addopen(&actions, 2, terminal.slavePath().c_str(), O_RDWR, 0);
        } else {
            posix_spawn_file_actions_addopen(
                &actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        std::string program = setup.program.empty() ? std::string(TALVEXSUM_PATH) : setup.program;
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        Outcome outcome;
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0) << "cannot start " << program;
        if (spawned != 0) {
            return outcome;
        }
        if (setup.inputIsTerminal || setup.errorIsTerminal) {
            terminal.startReading();
        }
        const int status = waitFor(pid, setup.timeout);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (setup.standardOutput.empty() && !setup.closeOutput) {
            outcome.out = readAll(outPath);
        }
        outcome.err = setup.errorIsTerminal ? terminal.finish() : readAll(errPath);
        return outcome;
    }

    // The wait status of a started program; one that overruns `timeout` is killed.
    static int waitFor(pid_t pid, std::chrono::seconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        for (;;) {
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                return status;
            }
            if (done < 0) {
                ADD_FAILURE() << "waitpid: " << std::strerror(errno);
                return -1;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the program did not end within " << timeout.count() << " s";
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Runs a tool of this machine (sha256sum, rhash...) in the test's folder; no value when it
    // is not installed.
    std::optional<std::string> tool(const std::string& commandLine) const
    {
        const std::string outPath = path(".tool.out");
        const std::string command =
            "cd '" + m_dir.string() + "' && " + commandLine + " > '" + outPath + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            return std::nullopt;
        }
        return readAll(outPath);
    }
    static bool haveTool(const std::string& name)
    {
        const std::string command = "command -v " + name + " > /dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    // Runs talvexsum to make a sum file in the test's folder.
    std::string makeSums(const std::string& name, const std::vector<std::string>& arguments) const
    {
        const Outcome made = run(arguments);
        EXPECT_EQ(made.status, 0) << made.err;
        return write(name, made.out);
    }

    fs::path m_dir;
};

// With a file "nine.bin" holding Nine, the usual input of the value tests.
class NineFileTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        m_nine = write("nine.bin", values::Nine);
    }

    std::string m_nine;
};

} // namespace talvex::testing
