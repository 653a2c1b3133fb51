// Shared by the platform tests: environment variables, files and FIFOs set up for one test, and a
// private set of XDG folders so that a lookup sees only what a test puts there.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex::test {

namespace fs = std::filesystem;

// Sets (or, with no value, removes) environment variables for one test and restores them.
class Environment final {
public:
    void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (m_saved.find(name) == m_saved.end()) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old == nullptr ? std::nullopt : std::optional<std::string>(old);
        }
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

inline std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// A FIFO at `path` for one test. Code that opened it with a blocking open would wait for a
// writer for ever; while the FIFO lives, a helper thread plays that writer (it opens and at once
// closes the other end whenever a reader waits), so such code gets an empty read and returns,
// and the test fails on what it did instead of hanging.
class Fifo final {
public:
    explicit Fifo(fs::path path) : m_path(std::move(path))
    {
        EXPECT_EQ(::mkfifo(m_path.c_str(), 0600), 0) << m_path;
        m_writer = std::thread([this] {
            while (!m_done) {
                const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~Fifo()
    {
        m_done = true;
        m_writer.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    // True while the name is still the FIFO (nothing replaced it with a file).
    [[nodiscard]] bool intact() const
    {
        struct stat info { };
        return ::lstat(m_path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

private:
    fs::path m_path;
    std::atomic<bool> m_done{false};
    std::thread m_writer;
};

// A private set of XDG folders under a temporary root: config, etc (the system's config
// folders), data, and usr and opt (the system's data folders); no current desktop.
class XdgFolders final {
public:
    XdgFolders()
    {
        EXPECT_TRUE(m_root.isValid());
        m_environment.set("XDG_CONFIG_HOME", path("config").toStdString());
        m_environment.set("XDG_CONFIG_DIRS", path("etc").toStdString());
        m_environment.set("XDG_DATA_HOME", path("data").toStdString());
        m_environment.set("XDG_DATA_DIRS", (path("usr") + u':' + path("opt")).toStdString());
        m_environment.set("XDG_CURRENT_DESKTOP", std::nullopt);
    }
    XdgFolders(const XdgFolders&) = delete;
    XdgFolders& operator=(const XdgFolders&) = delete;

    [[nodiscard]] QString path(const QString& relative) const { return m_root.filePath(relative); }

    // Writes `text` to `relative` under the root, making its folders.
    QString write(const QString& relative, const QString& text) const
    {
        QString file = path(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        return file;
    }

private:
    QTemporaryDir m_root;
    Environment m_environment;
};

} // namespace talvex::test
