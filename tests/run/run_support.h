// A recording observer and small file helpers shared by the run tests.
#pragma once

#include "engine/catalogue.h"
#include "engine/pass/opened_file.h"
#include "engine/run/execute_run.h"
#include "engine/run/hash_worker.h"
#include "engine/run/run_events.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace talvex::test {

template <class Body> const Body* bodyOf(const RunEvent& e)
{
    return std::get_if<Body>(&e.body);
}

// A type's verdict as Recorder::verdict gives it.
inline const std::optional<bool> Agrees{true};
inline const std::optional<bool> Differs{false};

class Recorder final : public RunObserver {
public:
    Recorder() = default;
    Recorder(const Recorder& other) : m_events(other.events()), m_ended(other.endedRuns()) { }
    Recorder& operator=(const Recorder& other)
    {
        if (this != &other) {
            auto copy = other.events();
            auto ended = other.endedRuns();
            const std::lock_guard lock(m_mutex);
            m_events = std::move(copy);
            m_ended = std::move(ended);
        }
        return *this;
    }
    ~Recorder() override = default;

    void runEvent(RunEvent event) override
    {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    void workerEnded(std::uint64_t runId) override
    {
        const std::lock_guard lock(m_mutex);
        m_ended.push_back(runId);
    }

    std::vector<RunEvent> events() const
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }
    std::vector<std::uint64_t> endedRuns() const
    {
        const std::lock_guard lock(m_mutex);
        return m_ended;
    }

    // The values a type received, the input's first and then the comparison's; an empty text
    // for one that was not computed.
    std::vector<std::string> values(HashKind kind) const
    {
        std::vector<std::string> out;
        const auto next = [&out, kind](FileRole side, const std::string& text) {
            const FileRole expected = out.empty() ? FileRole::Input : FileRole::Comparison;
            EXPECT_EQ(side, expected) << HashCatalogue::info(kind).displayName;
            EXPECT_LT(out.size(), 2U) << HashCatalogue::info(kind).displayName;
            out.push_back(text);
        };
        for (const RunEvent& e : events()) {
            if (const auto* v = bodyOf<event::Value>(e); v != nullptr && v->kind == kind) {
                next(v->side, v->text);
            } else if (const auto* n = bodyOf<event::NotComputed>(e);
                       n != nullptr && n->kind == kind) {
                next(n->side, {});
            }
        }
        return out;
    }

    // Why each value of a type was not computed, the input's first; empty for a computed one.
    std::vector<std::string> reasons(HashKind kind) const
    {
        std::vector<std::string> out;
        for (const RunEvent& e : events()) {
            if (const auto* v = bodyOf<event::Value>(e); v != nullptr && v->kind == kind) {
                out.emplace_back();
            } else if (const auto* n = bodyOf<event::NotComputed>(e);
                       n != nullptr && n->kind == kind) {
                EXPECT_FALSE(n->reason.empty()) << "a value not computed says why";
                out.push_back(n->reason);
            }
        }
        return out;
    }

    std::string value(HashKind kind) const
    {
        const auto all = values(kind);
        return all.empty() ? std::string("<none>") : all.front();
    }

    // The verdict of a type: agrees or not; none when it was not compared.
    std::optional<bool> verdict(HashKind kind) const
    {
        std::optional<bool> last;
        for (const RunEvent& e : events()) {
            if (const auto* v = bodyOf<event::Verdict>(e); v != nullptr && v->kind == kind) {
                EXPECT_FALSE(last.has_value()) << "one verdict a type";
                last = v->agrees;
            }
        }
        return last;
    }

    std::optional<event::Started> started() const
    {
        for (const RunEvent& e : events()) {
            if (const auto* s = bodyOf<event::Started>(e)) {
                return *s;
            }
        }
        return std::nullopt;
    }

    static int countOf(const HashSelection& types)
    {
        int count = 0;
        for (const HashInfo& row : HashCatalogue::all()) {
            count += types.has(row.kind) ? 1 : 0;
        }
        return count;
    }

    // How many types the run set out to deliver.
    std::optional<int> typeCount() const
    {
        const std::optional<event::Started> start = started();
        return start ? std::optional<int>(countOf(start->types)) : std::nullopt;
    }

    // The whole sequence as words: start:N (the number of types), +Name (the input's value),
    // +cmp:Name (the comparison file's), -Name and -cmp:Name (not computed), agrees:Name,
    // differs:Name, done:Name, finished, failed. BytesRead depends on timing and is left out.
    std::string trace() const
    {
        std::string out;
        for (const RunEvent& e : events()) {
            // Appended, not "+" + name: GCC 12 warns on that.
            const auto named = [](const char* word, HashKind kind) {
                std::string text = word;
                text += HashCatalogue::info(kind).displayName;
                return text;
            };
            std::string word = std::visit(
                [&named](const auto& body) -> std::string {
                    using Body = std::decay_t<decltype(body)>;
                    if constexpr (std::is_same_v<Body, event::Started>) {
                        return "start:" + std::to_string(countOf(body.types));
                    } else if constexpr (std::is_same_v<Body, event::Value>) {
                        return named(body.side == FileRole::Input ? "+" : "+cmp:", body.kind);
                    } else if constexpr (std::is_same_v<Body, event::NotComputed>) {
                        return named(body.side == FileRole::Input ? "-" : "-cmp:", body.kind);
                    } else if constexpr (std::is_same_v<Body, event::Verdict>) {
                        return named(body.agrees ? "agrees:" : "differs:", body.kind);
                    } else if constexpr (std::is_same_v<Body, event::TypeDone>) {
                        return named("done:", body.kind);
                    } else if constexpr (std::is_same_v<Body, event::Finished>) {
                        return "finished";
                    } else if constexpr (std::is_same_v<Body, event::BytesRead>) {
                        return {};
                    } else {
                        static_assert(std::is_same_v<Body, event::Failed>);
                        return "failed";
                    }
                },
                e.body);
            if (word.empty()) {
                continue;
            }
            if (!out.empty()) {
                out += ' ';
            }
            out += word;
        }
        return out;
    }

    std::optional<event::Failed> failure() const
    {
        for (const RunEvent& e : events()) {
            if (const auto* f = bodyOf<event::Failed>(e)) {
                return *f;
            }
        }
        return std::nullopt;
    }
    bool failed() const { return failure().has_value(); }

private:
    mutable std::mutex m_mutex;
    std::vector<RunEvent> m_events;
    std::vector<std::uint64_t> m_ended;
};

class TempDir {
public:
    TempDir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "talvex-run-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name, const std::string& content) const
    {
        const std::string path = (m_path / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline HashSelection selectionOf(std::initializer_list<HashKind> kinds)
{
    HashSelection s;
    for (HashKind k : kinds) {
        s.set(k);
    }
    return s;
}

// Writes over one byte of a file where it stands, as a program editing it in place would: its
// size stays, its contents and status-change time do not, nor its modification time unless
// `keepModificationTime` puts it back as some tools do. The write waits until the clock the
// kernel stamps files with (a coarse one, a tick of a few milliseconds) has passed the file's
// times, so that the change shows in them.
inline void rewriteByteInPlace(
    const std::string& path, std::uint64_t offset, bool keepModificationTime = false)
{
    struct stat before { };
    ASSERT_EQ(::stat(path.c_str(), &before), 0) << path;
    const auto later = [](const timespec& a, const timespec& b) {
        return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
    };
    for (timespec now{}; ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 &&
         !(later(now, before.st_mtim) && later(now, before.st_ctim));) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0) << path;
    unsigned char byte = 0;
    const bool read = ::pread(fd, &byte, 1, static_cast<off_t>(offset)) == 1;
    byte = static_cast<unsigned char>(~byte);
    const bool written = read && ::pwrite(fd, &byte, 1, static_cast<off_t>(offset)) == 1;
    ::close(fd);
    ASSERT_TRUE(written) << path << " at " << offset;
    if (keepModificationTime) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    }
}

// Opens a file the way the request does; a test file that cannot be opened fails the test.
inline std::optional<OpenedFile> opened(const std::string& path)
{
    std::string error;
    std::optional<OpenedFile> file = OpenedFile::open(path, &error);
    EXPECT_TRUE(file.has_value()) << path << ": " << error;
    return file;
}

// Keeps the test's thread, and every thread it starts, on the core it runs on: the pass then
// reads and computes in that one thread.
class OnOneCore {
public:
    OnOneCore()
    {
        ::sched_getaffinity(0, sizeof(m_saved), &m_saved);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(::sched_getcpu(), &one);
        m_pinned = ::sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~OnOneCore() { ::sched_setaffinity(0, sizeof(m_saved), &m_saved); }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;
    [[nodiscard]] bool pinned() const { return m_pinned; }

private:
    cpu_set_t m_saved{};
    bool m_pinned = false;
};

inline RunParameters fileRun(const std::string& path, HashSelection selection)
{
    RunParameters p;
    p.inputMode = InputMode::File;
    p.inputAnsi = path;
    p.inputFile = opened(path);
    p.selection = selection;
    return p;
}

inline RunParameters textRun(const std::string& text, HashSelection selection)
{
    RunParameters p;
    p.inputMode = InputMode::Text;
    p.inputAnsi = text;
    p.selection = selection;
    return p;
}

// A comparison with a second file, opened here.
inline void compareWithFile(RunParameters& p, const std::string& path)
{
    p.compareRequested = true;
    p.compareMode = CompareMode::File;
    p.compareAnsi = path;
    p.compareFile = opened(path);
}

inline Recorder runToEnd(RunParameters parameters)
{
    Recorder recorder;
    executeRun(std::move(parameters), recorder, std::stop_token{}, 1);
    return recorder;
}

} // namespace talvex::test
