// What the jobs over many files tell whoever shows them (a list window, a test): the rows they
// set out to fill, what became of each, how far they have come, and how they ended. As with a
// run's events (engine/run/run_events.h) these are facts, not screen changes, in a variant of
// small structs, each event with the identity of its job, so that the receiving side can drop
// what a stopped job had already issued.
//
// The order of one job's events: Signature first (a list's check only), then Rows in the
// order of their indexes, each row's Result after its Rows, Reading while a large file's read
// goes on, LinesNotUnderstood and Problem as they are found, Progress now and then, and
// Finished last, unless the job was stopped (nothing more comes once the stop was asked) or
// could not go on (memory ran out): the worker's jobEnded then comes without a Finished.
#pragma once

#include "engine/catalogue.h"
#include "engine/lists/list_signature.h"
#include "engine/lists/list_writer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace talvex {

// What became of a row.
enum class RowOutcome : std::uint8_t {
    Hashed, // its values were computed
    Agrees, // the listed value is the file's
    Disagrees, // the listed value is not the file's
    AgreesWithBadList, // the values agree, but the list's signature is bad: it proves nothing
    NotComputed, // the file has no value of the listed type (the ED2K values of an empty file)
    Missing, // no file under the name
    Unreadable, // it could not be opened or read, or changed while it was read: `reason`
    NotAFile, // a folder, FIFO, device, socket or link to a folder, never read: `reason`
    Same, // both folders hold it, with the same content
    Differs, // both folders hold it, with different content
    OnlyInFirst,
    OnlyInSecond,
};
inline constexpr std::size_t RowOutcomeCount = 12;

// A row: one file to hash, one line of a list to verify, or one name of two folders.
struct ListRow {
    std::size_t index = 0; // 0, 1, 2... in the order rows are announced
    std::string name; // relative to the common folder, as the list names it, or to both folders
    std::string path; // what is opened; the first folder's for a comparison
    std::string otherPath; // the second folder's (a comparison)
    std::uint64_t lineNumber = 0; // a list's line
    std::optional<HashKind> listedType; // a list's line
    std::string listedValue;
};

struct RowResult {
    std::size_t index = 0;
    RowOutcome outcome = RowOutcome::Hashed;
    std::string reason; // why it was not read or has no value
    std::optional<std::uint64_t> size; // bytes, when the file was opened or looked at
    std::vector<TypeValue> values; // what was computed (the first folder's for a comparison)
    std::optional<std::uint64_t> otherSize; // a comparison's second file
    std::vector<TypeValue> otherValues;
};

// A line of a list that is no checksum line: counted, never hashed, kept to be shown.
struct TextLine {
    std::uint64_t number = 0;
    std::string text; // its first bytes (ListStreamLimits::keptText), as they are
    bool cut = false; // the line goes on beyond `text`
};

// Something of the job as a whole.
struct ListProblem {
    enum class Kind : std::uint8_t {
        CannotRead, // the list (or a folder) cannot be opened or read on: `reason`
        Binary, // the list holds binary data (a NUL byte) before any checksum line
        Utf16, // the list is UTF-16 text, which no checksum tool writes for others to read
        LineTooLong, // a line longer than any checksum line can be, before any checksum line
        AmbiguousType, // a value's length fits several types and nothing names one: `line`,
                       // `candidates`; the list is not read on
        NoChecksumLines, // the list has no checksum line at all
    };
    Kind kind = Kind::CannotRead;
    std::string path; // the list or folder it is about
    std::string reason;
    std::uint64_t line = 0;
    std::vector<HashKind> candidates;

    // One line for a message or a log: "a.sums: no checksum lines found".
    [[nodiscard]] std::string describe() const;
};

// The counts of a job so far.
struct ListSummary {
    std::array<std::size_t, RowOutcomeCount> outcomes{}; // by RowOutcome
    std::size_t rows = 0;
    std::size_t linesNotUnderstood = 0;
    std::size_t problems = 0;
    ListSignature::State signature = ListSignature::State::NotSigned;

    [[nodiscard]] std::size_t count(RowOutcome outcome) const
    {
        return outcomes[static_cast<std::size_t>(outcome)];
    }
    void add(RowOutcome outcome) { ++outcomes[static_cast<std::size_t>(outcome)]; }
};

namespace list_event {

struct Signature {
    ListSignature signature;
};
struct Rows {
    std::vector<ListRow> rows;
};
struct Results {
    std::vector<RowResult> results;
};
// A large file's read, about ten times a second; small files are read too fast to tell.
struct Reading {
    std::size_t index = 0;
    std::uint64_t done = 0;
    std::uint64_t total = 0; // 0: the size is known at the end only
};
struct LinesNotUnderstood {
    std::vector<TextLine> lines;
};
// The bytes and files read so far and known so far; `complete` once every row is known (a list
// read to its end, a walk finished), so that the totals no longer grow.
struct Progress {
    std::uint64_t bytesDone = 0;
    std::uint64_t bytesTotal = 0;
    std::size_t filesDone = 0;
    std::size_t filesTotal = 0;
    bool complete = false;
};
struct Problem {
    ListProblem problem;
};
struct Finished {
    ListSummary summary;
};

} // namespace list_event

using ListEventBody = std::variant<list_event::Signature, list_event::Rows, list_event::Results,
    list_event::Reading, list_event::LinesNotUnderstood, list_event::Progress, list_event::Problem,
    list_event::Finished>;

struct ListEvent {
    std::uint64_t jobId = 0;
    ListEventBody body;
};

// Where a job's events go as it issues them, on the job's thread; false asks the job to end
// (it then issues nothing more).
using ListSink = std::function<bool(ListEventBody)>;

class ListObserver {
public:
    virtual ~ListObserver() = default;
    // Events of one job arrive from one thread, in issue order; nothing of a job arrives after
    // ListWorker::stop() has returned. What this throws ends the job.
    virtual void listEvent(ListEvent event) = 0;
    // The job's thread has ended and closed its files; issued after a stop as well.
    virtual void jobEnded(std::uint64_t jobId) = 0;
};

} // namespace talvex
