// Hashing files and folders (list_jobs.h).
#include "engine/lists/job_support.h"
#include "engine/lists/list_jobs.h"
#include "platform/file_walk.h"

#include <filesystem>
#include <sys/stat.h>
#include <utility>

namespace talvex {

namespace {

using lists_detail::FileWork;
using lists_detail::JobOutput;
using lists_detail::WorkDone;

namespace fs = std::filesystem;

constexpr std::size_t RowsPerEvent = 512;

bool isFolder(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A regular file's size, for the progress totals; none for anything else.
std::optional<std::uint64_t> sizeOf(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

fs::path absoluteOf(const std::string& path)
{
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

// The rows of the walk, announced a few hundred at a time as they are found.
class RowGathering final {
public:
    RowGathering(JobOutput& output, std::string common)
        : m_output(output), m_common(std::move(common))
    {
    }

    // The folder the next entries are walked from: their names are its own, then the rest of
    // their paths. One look at the file system for the folder, none for each of its files.
    void walking(const std::string& folder)
    {
        if (folder.empty()) {
            m_walkRoot.clear();
            return;
        }
        m_walkRoot = folder.ends_with('/') ? folder : folder + '/';
        const std::string name = nameRelativeTo(m_common, folder);
        m_walkName = name == "." ? std::string() : name + '/';
    }

    void file(const std::string& path, std::optional<std::uint64_t> size)
    {
        const std::size_t index = add(path);
        m_work.push_back({path, {}, index});
        m_output.planned(size.value_or(0));
    }

    // An entry that is not read, with what became of it.
    void notRead(const std::string& path, RowOutcome outcome, std::string reason)
    {
        RowResult result;
        result.index = add(path);
        result.outcome = outcome;
        result.reason = std::move(reason);
        m_waiting.push_back(std::move(result));
    }

    // Announces what is gathered, then the results of the entries not read.
    void flush()
    {
        m_output.rows(std::exchange(m_rows, {}));
        for (RowResult& result : m_waiting) {
            m_output.result(std::move(result), 0);
        }
        m_waiting.clear();
    }

    std::vector<FileWork>& work() { return m_work; }

private:
    std::size_t add(const std::string& path)
    {
        if (m_rows.size() >= RowsPerEvent) {
            flush();
        }
        ListRow row;
        row.name = !m_walkRoot.empty() && path.starts_with(m_walkRoot)
            ? m_walkName + path.substr(m_walkRoot.size())
            : nameRelativeTo(m_common, path);
        row.path = path;
        m_rows.push_back(std::move(row));
        return m_output.rowCount() + m_rows.size() - 1;
    }

    JobOutput& m_output;
    const std::string m_common;
    std::string m_walkRoot; // the folder being walked, with a slash at its end
    std::string m_walkName; // its name below the common folder, with a slash, or nothing
    std::vector<ListRow> m_rows;
    std::vector<RowResult> m_waiting;
    std::vector<FileWork> m_work;
};

} // namespace

std::string commonFolder(const std::vector<std::string>& inputs)
{
    std::optional<fs::path> common;
    for (const std::string& input : inputs) {
        const fs::path path = absoluteOf(input);
        const fs::path folder = isFolder(input) ? path : path.parent_path();
        if (!common) {
            common = folder;
            continue;
        }
        fs::path shared;
        auto a = common->begin();
        auto b = folder.begin();
        for (; a != common->end() && b != folder.end() && *a == *b; ++a, ++b) {
            shared /= *a;
        }
        common = shared;
    }
    return common ? common->string() : std::string();
}

void hashFiles(const HashFilesJob& job, const ListSink& sink, std::stop_token stop)
{
    JobOutput output(sink, std::move(stop));
    RowGathering rows(output, commonFolder(job.inputs));
    for (const std::string& input : job.inputs) {
        if (!output.alive()) {
            break;
        }
        if (!isFolder(input)) {
            rows.walking({});
            rows.file(input, sizeOf(input));
            continue;
        }
        rows.walking(input);
        walkFolder(
            input,
            [&](const WalkEntry& entry) {
                switch (entry.kind) {
                case WalkEntry::Kind::File: rows.file(entry.path, entry.size); break;
                case WalkEntry::Kind::NotAFile:
                case WalkEntry::Kind::FolderLink:
                    rows.notRead(entry.path, RowOutcome::NotAFile, entry.reason);
                    break;
                case WalkEntry::Kind::Dangling:
                    rows.notRead(entry.path, RowOutcome::Missing, entry.reason);
                    break;
                case WalkEntry::Kind::Unreadable:
                    rows.notRead(entry.path, RowOutcome::Unreadable, entry.reason);
                    break;
                }
            },
            [&] { return !output.alive(); });
    }
    rows.flush();
    output.complete();
    std::vector<FileWork>& work = rows.work();
    for (FileWork& item : work) {
        item.types = job.types;
    }
    lists_detail::hashWork(work, output, [&](std::size_t k, const WorkDone& done) {
        RowResult result;
        result.index = work[k].index;
        result.size = done.size;
        if (done.problem) {
            result.outcome = *done.problem;
            result.reason = done.reason;
        } else {
            result.outcome = RowOutcome::Hashed;
            result.values = lists_detail::valuesOf(*done.result, job.types);
        }
        output.result(std::move(result), done.size.value_or(0));
    });
    output.finish();
}

} // namespace talvex
