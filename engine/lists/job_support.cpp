#include "engine/lists/job_support.h"

#include "engine/run/ordered_hashing.h"
#include "platform/system_text.h"

#include <cerrno>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>

namespace talvex::lists_detail {

namespace {

constexpr std::size_t ResultsPerEvent = 256;
constexpr std::chrono::milliseconds FlushInterval{50};

// Why a path that did not open is not hashed, from a look at it.
ListedOpening problemOf(const std::string& path, const std::string& openError)
{
    ListedOpening opening;
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        opening.problem = error == ENOENT ? RowOutcome::Missing : RowOutcome::Unreadable;
        opening.reason = systemErrorText(error);
        return opening;
    }
    opening.problem = RowOutcome::NotAFile;
    if (S_ISDIR(info.st_mode)) {
        opening.reason = "a folder";
    } else if (S_ISFIFO(info.st_mode)) {
        opening.reason = "a FIFO";
    } else if (S_ISCHR(info.st_mode)) {
        opening.reason = "a character device";
    } else if (S_ISBLK(info.st_mode)) {
        opening.reason = "a block device";
    } else if (S_ISSOCK(info.st_mode)) {
        opening.reason = "a socket";
    } else {
        opening.problem = RowOutcome::Unreadable;
        opening.reason = openError;
    }
    return opening;
}

// The reading of a large file, shown on its row.
class WorkProgress final : public InputProgress {
public:
    WorkProgress(JobOutput& output, const std::vector<FileWork>& work) : m_output(output)
    {
        for (const FileWork& item : work) {
            m_rows.emplace(item.path, item.index);
        }
    }
    void begin(const std::string& name) override
    {
        const auto found = m_rows.find(name);
        m_current = found == m_rows.end() ? std::nullopt : std::optional(found->second);
    }
    void update(std::uint64_t done, std::uint64_t total) override
    {
        if (m_current) {
            m_output.reading(*m_current, done, total);
        }
    }
    void clear() override { m_current.reset(); }

private:
    JobOutput& m_output;
    std::unordered_map<std::string, std::size_t> m_rows;
    std::optional<std::size_t> m_current;
};

} // namespace

ListedOpening openListedFile(const std::string& path)
{
    std::string error;
    std::optional<OpenedFile> file = OpenedFile::open(path, &error, false);
    if (file) {
        ListedOpening opening;
        opening.file = std::move(file);
        return opening;
    }
    return problemOf(path, error);
}

JobOutput::JobOutput(const ListSink& sink, std::stop_token stop)
    : m_sink(sink), m_stop(std::move(stop)), m_lastFlush(std::chrono::steady_clock::now())
{
}

bool JobOutput::alive() const
{
    return !m_refused && !m_stop.stop_requested();
}

bool JobOutput::emit(ListEventBody body)
{
    if (!alive()) {
        return false;
    }
    if (!m_sink(std::move(body))) {
        m_refused = true;
    }
    return !m_refused;
}

void JobOutput::signature(const ListSignature& signature)
{
    m_summary.signature = signature.state;
    emit(list_event::Signature{signature});
}

std::size_t JobOutput::rows(std::vector<ListRow> rows)
{
    const std::size_t first = m_summary.rows;
    for (ListRow& row : rows) {
        row.index = m_summary.rows++;
    }
    m_progress.filesTotal += rows.size();
    if (!rows.empty()) {
        // Results waiting for rows announced before these go first: a result follows its row.
        flush();
        emit(list_event::Rows{std::move(rows)});
    }
    return first;
}

void JobOutput::planned(std::uint64_t bytes)
{
    m_progress.bytesTotal += bytes;
}

void JobOutput::complete()
{
    m_progress.complete = true;
}

void JobOutput::result(RowResult result, std::uint64_t bytesRead)
{
    m_summary.add(result.outcome);
    ++m_progress.filesDone;
    m_progress.bytesDone += bytesRead;
    m_readingDone = 0;
    m_results.push_back(std::move(result));
    flushIfDue();
}

void JobOutput::reading(std::size_t index, std::uint64_t done, std::uint64_t total)
{
    m_readingDone = done;
    emit(list_event::Reading{index, done, total});
    flushIfDue();
}

void JobOutput::notUnderstood(TextLine line)
{
    ++m_summary.linesNotUnderstood;
    m_lines.push_back(std::move(line));
    flushIfDue();
}

void JobOutput::problem(ListProblem problem)
{
    ++m_summary.problems;
    flush();
    emit(list_event::Problem{std::move(problem)});
}

void JobOutput::flushIfDue()
{
    if (m_results.size() + m_lines.size() >= ResultsPerEvent ||
        std::chrono::steady_clock::now() - m_lastFlush >= FlushInterval) {
        flush();
    }
}

void JobOutput::flush()
{
    m_lastFlush = std::chrono::steady_clock::now();
    if (!m_lines.empty()) {
        emit(list_event::LinesNotUnderstood{std::exchange(m_lines, {})});
    }
    if (!m_results.empty()) {
        emit(list_event::Results{std::exchange(m_results, {})});
    }
    list_event::Progress progress = m_progress;
    progress.bytesDone += m_readingDone;
    emit(progress);
}

void JobOutput::finish()
{
    flush();
    emit(list_event::Finished{m_summary});
}

std::vector<TypeValue> valuesOf(const HashResult& result, const HashSelection& types)
{
    std::vector<TypeValue> values;
    for (const HashKind kind : ReportOrder) {
        if (const std::string* value = result.valueOf(kind);
            types.has(kind) && value != nullptr && !value->empty()) {
            values.push_back({kind, *value});
        }
    }
    return values;
}

void hashWork(const std::vector<FileWork>& work, JobOutput& output,
    const std::function<void(std::size_t, const WorkDone&)>& done)
{
    std::vector<WorkDone> opened(work.size());
    WorkProgress progress(output, work);
    const auto requestAt = [&](std::size_t k) -> std::optional<InputRun> {
        ListedOpening opening = openListedFile(work[k].path);
        if (!opening.file) {
            opened[k].problem = opening.problem;
            opened[k].reason = std::move(opening.reason);
            return std::nullopt;
        }
        opened[k].size = opening.file->size();
        HashRequest request;
        request.input = work[k].path;
        request.selection = work[k].types;
        return InputRun{std::move(request), std::move(opening.file)};
    };
    const auto deliver = [&](std::size_t k, const std::optional<HashResult>& result) {
        WorkDone& item = opened[k];
        if (result) {
            if (result->status == HashResult::Status::Stopped) {
                return;
            }
            if (result->status != HashResult::Status::Completed) {
                item.problem = RowOutcome::Unreadable;
                item.reason = result->message;
            } else {
                item.result = &*result;
            }
        }
        done(k, item);
        item.result = nullptr;
    };
    hashInOrder(work.size(), requestAt, deliver, progress, output.stopToken());
}

} // namespace talvex::lists_detail
