// What the list tests share: a temporary folder of their own, and a sink that keeps every event
// of a job so that a test can look at its rows and results by index.
#pragma once

#include "engine/lists/list_events.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace talvex::testing {

namespace fs = std::filesystem;

// Known values, each from a tool of its own: sha256sum, md5sum, `rhash --crc32 --ed2k`.
namespace known {
inline const std::string AbcLf = "abc\n";
inline const std::string AbcLfSha256 =
    "edeaaff3f1774ad2888673770c6d64097e391bc362d7d6fb34982ddf0efd18cb";
inline const std::string Abc = "abc";
inline const std::string AbcSha256 =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
inline const std::string AbcMd5 = "900150983cd24fb0d6963f7d28e17f72";
inline const std::string Nine = "123456789";
inline const std::string NineSha256 =
    "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";
inline const std::string NineCrc32 = "cbf43926";
inline const std::string NineEd2k = "2ae523785d0caf4d2fb557c12016185c";
inline const std::string EmptySha256 =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
} // namespace known

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = ::testing::TempDir() + "lists-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_root = pattern;
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // Folders made unreadable by a test are opened again so that they can go.
        for (const fs::path& locked : m_locked) {
            fs::permissions(locked, fs::perms::owner_all, ignored);
        }
        fs::remove_all(m_root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const fs::path& root() const { return m_root; }
    [[nodiscard]] std::string path(const std::string& name) const
    {
        return (m_root / name).string();
    }
    std::string write(const std::string& name, const std::string& content) const
    {
        const fs::path file = m_root / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    void lock(const fs::path& path) { m_locked.push_back(path); }

private:
    fs::path m_root;
    std::vector<fs::path> m_locked;
};

inline std::string readAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every event of one job, kept.
struct JobRecord {
    std::vector<ListEventBody> events;
    std::vector<ListRow> rows; // by index
    std::map<std::size_t, RowResult> results; // by index
    std::vector<TextLine> lines;
    std::vector<ListProblem> problems;
    std::optional<ListSignature> signature;
    std::optional<ListSummary> summary; // from Finished
    std::size_t readings = 0;
    bool resultBeforeLastRows = false; // a Results event came before the last Rows event

    void take(ListEventBody body)
    {
        std::visit(
            [this](const auto& event) {
                using Event = std::decay_t<decltype(event)>;
                if constexpr (std::is_same_v<Event, list_event::Rows>) {
                    for (const ListRow& row : event.rows) {
                        EXPECT_EQ(row.index, rows.size()) << "rows come in index order";
                        rows.push_back(row);
                    }
                    if (!results.empty()) {
                        resultBeforeLastRows = true;
                    }
                } else if constexpr (std::is_same_v<Event, list_event::Results>) {
                    for (const RowResult& result : event.results) {
                        EXPECT_LT(result.index, rows.size()) << "a result follows its row";
                        EXPECT_TRUE(results.emplace(result.index, result).second)
                            << "one result per row";
                    }
                } else if constexpr (std::is_same_v<Event, list_event::LinesNotUnderstood>) {
                    lines.insert(lines.end(), event.lines.begin(), event.lines.end());
                } else if constexpr (std::is_same_v<Event, list_event::Problem>) {
                    problems.push_back(event.problem);
                } else if constexpr (std::is_same_v<Event, list_event::Signature>) {
                    signature = event.signature;
                } else if constexpr (std::is_same_v<Event, list_event::Reading>) {
                    ++readings;
                } else if constexpr (std::is_same_v<Event, list_event::Finished>) {
                    EXPECT_FALSE(summary.has_value()) << "one Finished";
                    summary = event.summary;
                }
            },
            body);
        EXPECT_FALSE(summary.has_value() && !std::holds_alternative<list_event::Finished>(body))
            << "nothing after Finished";
        events.push_back(std::move(body));
    }

    [[nodiscard]] ListSink sink()
    {
        return [this](ListEventBody body) {
            take(std::move(body));
            return true;
        };
    }

    // The row of a name and its result; fails the test when there is none.
    [[nodiscard]] const RowResult& resultOf(const std::string& name) const
    {
        for (const ListRow& row : rows) {
            if (row.name == name) {
                const auto found = results.find(row.index);
                if (found != results.end()) {
                    return found->second;
                }
            }
        }
        ADD_FAILURE() << "no result for " << name;
        static const RowResult none;
        return none;
    }
    [[nodiscard]] std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const ListRow& row : rows) {
            out.push_back(row.name);
        }
        return out;
    }
};

// The value of a type among a result's values; empty when it has none.
inline std::string valueOf(const RowResult& result, HashKind kind)
{
    for (const TypeValue& value : result.values) {
        if (value.kind == kind) {
            return value.value;
        }
    }
    return {};
}

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Runs a tool of this machine in `folder`; its exit status (-1 when it could not be run).
inline int toolStatus(const fs::path& folder, const std::string& commandLine)
{
    const std::string command =
        "cd '" + folder.string() + "' && " + commandLine + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return status == -1 ? -1 : WEXITSTATUS(status);
}

} // namespace talvex::testing
