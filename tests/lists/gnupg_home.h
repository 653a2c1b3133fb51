// A throwaway gpg home for the signature tests: a key made with no passphrase, lists signed
// with it, and, at the end, its agent stopped and the folder removed. Nothing of the user's
// own keyring is read or changed: every gpg run is given this home, and so are the programs
// the tests start, through GNUPGHOME.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace talvex::testing {

class GnupgHome final {
public:
    GnupgHome()
    {
        std::string pattern = ::testing::TempDir() + "gnupg-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_home = pattern;
            ::chmod(m_home.c_str(), 0700);
        }
    }
    ~GnupgHome()
    {
        if (m_home.empty()) {
            return;
        }
        // The key's making started an agent in this home; it goes with the home.
        (void)gpg({"gpgconf", "--kill", "all"});
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }
    GnupgHome(const GnupgHome&) = delete;
    GnupgHome& operator=(const GnupgHome&) = delete;

    [[nodiscard]] const std::string& path() const { return m_home; }
    [[nodiscard]] bool ok() const { return !m_home.empty(); }

    // Makes a signing key for `userId`; its fingerprint as gpg lists it, or none.
    std::optional<std::string> makeKey(const std::string& userId) const
    {
        if (!gpg({"gpg", "--batch", "--passphrase", "", "--quick-gen-key", userId, "default",
                "sign", "never"})) {
            return std::nullopt;
        }
        std::string listing;
        if (!gpg({"gpg", "--batch", "--with-colons", "--fingerprint", userId}, &listing)) {
            return std::nullopt;
        }
        std::istringstream lines(listing);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("fpr:")) {
                // fpr:::::::::FINGERPRINT:
                const std::size_t end = line.rfind(':', line.size() - 2);
                return line.substr(end + 1, line.size() - end - 2);
            }
        }
        return std::nullopt;
    }

    // A detached signature of `file` in `signature`, armoured or binary.
    bool signDetached(const std::string& file, const std::string& signature, bool armour) const
    {
        std::vector<std::string> command{"gpg", "--batch", "--yes", "--detach-sign"};
        if (armour) {
            command.emplace_back("--armor");
        }
        command.insert(command.end(), {"--output", signature, file});
        return gpg(command);
    }

    // `file` clearsigned into `signedFile`.
    bool clearsign(const std::string& file, const std::string& signedFile) const
    {
        return gpg({"gpg", "--batch", "--yes", "--clearsign", "--output", signedFile, file});
    }

    // Runs a gpg tool with GNUPGHOME set to this home; its standard output in `out`.
    bool gpg(const std::vector<std::string>& command, std::string* out = nullptr) const
    {
        const std::string captured = m_home + "/.out";
        std::vector<std::string> environment{"GNUPGHOME=" + m_home};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (!std::string_view(*entry).starts_with("GNUPGHOME=")) {
                environment.emplace_back(*entry);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        std::vector<std::string> arguments = command;
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(
            &actions, 1, captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned =
            posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            return false;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (out != nullptr) {
            std::ifstream in(captured, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            *out = text.str();
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string m_home;
};

// Sets GNUPGHOME for this process (and what it starts) while it lives.
class GnupgHomeInUse final {
public:
    explicit GnupgHomeInUse(const std::string& home)
    {
        if (const char* given = std::getenv("GNUPGHOME")) {
            m_previous = given;
        }
        ::setenv("GNUPGHOME", home.c_str(), 1);
    }
    ~GnupgHomeInUse()
    {
        if (m_previous) {
            ::setenv("GNUPGHOME", m_previous->c_str(), 1);
        } else {
            ::unsetenv("GNUPGHOME");
        }
    }
    GnupgHomeInUse(const GnupgHomeInUse&) = delete;
    GnupgHomeInUse& operator=(const GnupgHomeInUse&) = delete;

private:
    std::optional<std::string> m_previous;
};

} // namespace talvex::testing
