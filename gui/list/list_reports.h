// What a job's events do to the list: rows appended as a walk finds files or a checksum file
// is read, the type columns the checksum file needs, each row's size, read, values and
// verdict, and the bytes done for the progress bar. It holds the rows of the job in progress by
// the job's index, so that an event finds its row whatever the user has sorted or removed
// meanwhile.
#pragma once

#include "engine/lists/list_events.h"
#include "engine/lists/list_signature.h"
#include "gui/list/batch_progress.h"
#include "gui/list/list_row.h"

#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace talvex {

class ListModel;

// The row's state for what became of it, and back (none for a row still to be done).
[[nodiscard]] RowState stateOf(RowOutcome outcome);
[[nodiscard]] std::optional<RowOutcome> outcomeOf(RowState state);

// A problem of the job as a whole, in one line for its message box: "a.sums: no properly
// formatted checksum lines found".
[[nodiscard]] QString problemText(const ListProblem& problem);

class ListReports final {
public:
    enum class Job : std::uint8_t {
        None,
        Hash, // rows appended as found; values of the chosen types
        Verify, // rows appended as the list is read, each with its verdict
        Compare, // rows appended as the folders are walked, each with its outcome
        Recheck, // the rows given, hashed again: values, and a verdict where a list gives one
    };

    explicit ListReports(ListModel& model) : m_model(model) { }

    // A job; `rows` are a recheck's rows, by the job's index.
    void begin(Job job, std::vector<RowId> rows = {});
    [[nodiscard]] Job job() const { return m_job; }
    // The job is over (Finished came, or it was stopped): rows still being read wait again.
    void end();

    // Applies one event; true for Finished.
    bool apply(ListEventBody& event);

    // What the checksum file (or a folder) said, when it said it.
    [[nodiscard]] const std::optional<ListSignature>& signature() const { return m_signature; }
    [[nodiscard]] const std::vector<ListProblem>& problems() const { return m_problems; }
    [[nodiscard]] std::size_t notUnderstood() const { return m_notUnderstood; }
    [[nodiscard]] const std::vector<TextLine>& keptLines() const { return m_keptLines; }
    void forgetList();

    // The bar, the speed and the time left, as of now.
    void updateProgress();
    [[nodiscard]] const BatchProgress& progress() const { return m_progress; }

    // Called when the signature or a problem comes in.
    std::function<void()> listChanged;

private:
    void rows(std::vector<ListRow>& rows);
    void result(RowResult& result);
    void setValues(RowId id, std::vector<TypeValue>& values, bool other);
    [[nodiscard]] std::size_t columnOf(HashKind kind);

    ListModel& m_model;
    Job m_job = Job::None;
    std::vector<RowId> m_rows; // by the job's index
    // A hashing's rows by the hash of their path, made once per job: a file listed already
    // gets no second row. The paths themselves are the rows'.
    std::unordered_multimap<std::size_t, RowId> m_listed;
    [[nodiscard]] std::optional<RowId> listedAs(const std::string& path) const;
    std::uint64_t m_bytesDone = 0;
    std::uint64_t m_filesDone = 0;
    BatchProgress m_progress;
    QElapsedTimer m_clock;

    std::optional<ListSignature> m_signature;
    std::vector<ListProblem> m_problems;
    std::size_t m_notUnderstood = 0;
    std::vector<TextLine> m_keptLines;
};

} // namespace talvex
