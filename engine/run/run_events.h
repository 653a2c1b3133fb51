// What a hashing run tells whoever shows it: what it set out to compute, how far its reads have
// come, each value or why a value could not be computed, the verdict of each comparison, when it
// is done with a type and how it ended. These are facts of the run, not changes of any screen:
// the window, the command line and the tests each decide what they look like. Each event
// carries the identity of its run, so the receiving side can drop what a stopped run had
// already issued. The events are a variant of small structs, so a receiver that forgets one
// fails to compile.
//
// The order of one run's events:
// - Started comes first, once.
// - Each type the run computes is delivered in one piece, in the run's delivery order: the
//   input's Value (or NotComputed), with a comparison file the comparison's, then the Verdict,
//   then TypeDone. The own-algorithm file pass gives all of its input values first, then each
//   type's comparison value and verdict, then its TypeDones, each in an order of its own.
// - A Verdict comes only when both sides have a value (or the input has one and a typed value
//   is compared); a type that was not computed on either side gets none.
// - BytesRead may come whenever a file is being read, before the values that read leads to.
// - Finished ends a run that delivered everything. Failed ends one early; another Failed may
//   follow it only when the other file read at the same time failed too.
// A stopped run issues nothing more once it is stopped (RunObserver), so no event says so: the
// one who stopped it knows.
#pragma once

#include "engine/catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace talvex {

// Which of the run's files an event is about. A value is the input's (the text's in Text mode)
// or the comparison file's; only a read or a failure can be the key file's.
enum class FileRole : std::uint8_t { Input, Comparison, Key };
// What went wrong with it: it could not be opened or read, it changed while it was read, the
// digest library failed, or memory ran out; or it was read but cannot serve (a key file that
// gives no key, or one over the limit of a key file).
enum class FailureKind : std::uint8_t { Open, Read, Changed, Compute, OutOfMemory, Unusable };

namespace event {

// The run has begun. `types` are the types it will deliver (a TypeDone follows for each
// unless the run ends early): the selected ones that have a form for the run's input and key.
struct Started {
    HashSelection types;
    // The bytes the run will read of the input (a file's size, or the narrow text's length) and
    // of the comparison file; none for a stream, whose size is known only at its end, and
    // none for a comparison without a file.
    std::optional<std::uint64_t> inputBytes;
    std::optional<std::uint64_t> comparisonBytes;
};
// How far the read of one file has come, at most about ten times a second per file. `total`
// is 0 when the size is known only at the end (a stream).
struct BytesRead {
    FileRole file{};
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};
// The value of a type for one side, as text in the type's format.
struct Value {
    HashKind kind{};
    FileRole side{};
    std::string text;
    std::string otherForm{}; // RowValue::otherForm
};
// A type that has no value for this side, and why (the ED2K hash of an empty file, a type left
// out because the likely type of a typed value had it). It is never compared.
struct NotComputed {
    HashKind kind{};
    FileRole side{};
    std::string reason;
};
// Whether the type's value agrees with the comparison: the comparison file's value of the same
// type, or the typed value regardless of letter case.
struct Verdict {
    HashKind kind{};
    bool agrees = false;
};
// Everything of this type has been delivered.
struct TypeDone {
    HashKind kind{};
};
// The run delivered every type and has closed its files.
struct Finished { };
// The run ends early. `reason` is the system's text (or the library's) for what went wrong.
struct Failed {
    FileRole file{};
    FailureKind failure{};
    std::string path;
    std::string reason;
};

} // namespace event

using RunEventBody = std::variant<event::Started, event::BytesRead, event::Value,
    event::NotComputed, event::Verdict, event::TypeDone, event::Finished, event::Failed>;

struct RunEvent {
    std::uint64_t runId = 0;
    RunEventBody body;
};

// One line for a message box or stderr, naming the file and the system's reason,
// e.g. "Cannot read /tmp/a.iso: Input/output error".
[[nodiscard]] std::string describeFailure(const event::Failed& failure);

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Events of one run arrive from one thread at a time, in issue order (the run's threads
    // take turns through one gate, so a receiver needs no lock of its own for them). Nothing of
    // a run arrives after HashWorker::stop() has returned. Exceptions thrown here are caught by
    // the run, which then ends.
    virtual void runEvent(RunEvent event) = 0;
    // The worker of run `runId` has ended and closed its files. Issued even after a stop, and
    // only by HashWorker (a synchronous executeRun has ended when it returns).
    virtual void workerEnded(std::uint64_t runId) = 0;
};

} // namespace talvex
