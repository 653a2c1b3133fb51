// A recording observer and small file helpers shared by the run tests.
#pragma once

#include "engine/catalogue.h"
#include "engine/hash_run.h"
#include "engine/run_events.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace talvex::test {

class Recorder final : public RunObserver {
public:
    Recorder() = default;
    Recorder(const Recorder& other) : m_events(other.events()) { }
    Recorder& operator=(const Recorder& other)
    {
        if (this != &other) {
            auto copy = other.events();
            const std::lock_guard lock(m_mutex);
            m_events = std::move(copy);
        }
        return *this;
    }
    ~Recorder() override = default;

    void runEvent(RunEvent event) override
    {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
    }

    std::vector<RunEvent> events() const
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

    // The values a row received, entry 0 first.
    std::vector<std::string> values(HashKind kind) const
    {
        std::vector<std::string> out;
        for (const RunEvent& e : events()) {
            if (e.type == RunEvent::Type::AppendValue && e.kind == kind) {
                out.push_back(e.text);
            }
        }
        return out;
    }

    std::string value(HashKind kind) const
    {
        const auto all = values(kind);
        return all.empty() ? std::string("<none>") : all.front();
    }

    std::optional<RowColour> colour(HashKind kind) const
    {
        std::optional<RowColour> last;
        for (const RunEvent& e : events()) {
            if (e.type == RunEvent::Type::SetColour && e.kind == kind) {
                last = e.colour;
            }
        }
        return last;
    }

    // The whole sequence as words: run, max:N, +Name, green:Name, red:Name, launch, step,
    // idle, failed.
    std::string trace() const
    {
        std::string out;
        for (const RunEvent& e : events()) {
            if (!out.empty()) {
                out += ' ';
            }
            const std::string name(HashCatalogue::info(e.kind).displayName);
            switch (e.type) {
            case RunEvent::Type::ShowRunning: out += "run"; break;
            case RunEvent::Type::SetProgressMaximum:
                out += "max:" + std::to_string(e.number);
                break;
            case RunEvent::Type::AppendValue: out += "+" + name; break;
            case RunEvent::Type::SetColour:
                out += (e.colour == RowColour::Match ? "green:" : "red:") + name;
                break;
            case RunEvent::Type::EnableEd2kLaunch: out += "launch"; break;
            case RunEvent::Type::ProgressStep: out += "step"; break;
            case RunEvent::Type::ReturnToIdle: out += "idle"; break;
            case RunEvent::Type::Failed: out += "failed"; break;
            }
        }
        return out;
    }

    bool failed() const
    {
        for (const RunEvent& e : events()) {
            if (e.type == RunEvent::Type::Failed) {
                return true;
            }
        }
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<RunEvent> m_events;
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

inline Recorder runToEnd(const RunParameters& parameters)
{
    Recorder recorder;
    const std::atomic<bool> stop{false};
    executeRun(parameters, recorder, stop, 1);
    return recorder;
}

} // namespace talvex::test
