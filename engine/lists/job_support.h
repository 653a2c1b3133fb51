// What the jobs over many files share: opening a file a list or a walk names, the batch that
// hashes them, and the output that gathers rows and results into events of a useful size.
#pragma once

#include "engine/lists/list_events.h"
#include "engine/pass/opened_file.h"
#include "engine/run/file_hasher.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace talvex::lists_detail {

// A file opened to be hashed, or why it was not: missing, not readable, not a regular file.
struct ListedOpening {
    std::optional<OpenedFile> file;
    std::optional<RowOutcome> problem;
    std::string reason;
};
// Opens `path` once without blocking; FIFOs, devices, sockets and folders are not opened.
[[nodiscard]] ListedOpening openListedFile(const std::string& path);

// A job's events as it issues them: rows as they are found, results gathered a few hundred
// at a time (or every 50 ms), so that a window with 100,000 rows gets a few hundred events, not
// 100,000; and the progress that goes with them.
class JobOutput final {
public:
    JobOutput(const ListSink& sink, std::stop_token stop);

    // False once the job was stopped or the receiver asked for no more.
    [[nodiscard]] bool alive() const;
    [[nodiscard]] const std::stop_token& stopToken() const { return m_stop; }

    void signature(const ListSignature& signature);
    // Announces rows; they get the next indexes. Returns the first one's index.
    std::size_t rows(std::vector<ListRow> rows);
    [[nodiscard]] std::size_t rowCount() const { return m_summary.rows; }
    // Sizes of files found but not yet read, for the progress totals.
    void planned(std::uint64_t bytes);
    // Every row is known now.
    void complete();
    // A row's result; `bytesRead` is what reading it cost, for the progress (0 for a row whose
    // file was read for an earlier row, or not at all).
    void result(RowResult result, std::uint64_t bytesRead);
    void reading(std::size_t index, std::uint64_t done, std::uint64_t total);
    void notUnderstood(TextLine line);
    void problem(ListProblem problem);
    // Sends what is gathered.
    void flush();
    // Sends the rest and Finished.
    void finish();

private:
    bool emit(ListEventBody body);
    void flushIfDue();

    const ListSink& m_sink;
    const std::stop_token m_stop;
    bool m_refused = false; // the sink asked for no more
    ListSummary m_summary;
    std::vector<RowResult> m_results;
    std::vector<TextLine> m_lines;
    list_event::Progress m_progress;
    std::uint64_t m_readingDone = 0; // of the large file being read
    std::chrono::steady_clock::time_point m_lastFlush;
};

// One file to hash with the types it needs; `index` is the row its reading is shown on.
struct FileWork {
    std::string path;
    HashSelection types;
    std::size_t index = 0;
};
// What became of one file of the work.
struct WorkDone {
    std::optional<RowOutcome> problem; // it was not hashed: `reason` says why
    std::string reason;
    std::optional<std::uint64_t> size;
    const HashResult* result = nullptr; // when it was hashed
};

// Hashes the files with the batch (each read once for all its types, small ones side by
// side); `done(k, what)` for every file k in order, on this thread, until the stop.
void hashWork(const std::vector<FileWork>& work, JobOutput& output,
    const std::function<void(std::size_t, const WorkDone&)>& done);

// The values a run computed of the types asked for, in report order.
[[nodiscard]] std::vector<TypeValue> valuesOf(const HashResult& result, const HashSelection& types);

} // namespace talvex::lists_detail
