// What a hashing run tells the window. The run knows nothing of widgets: every change it makes
// (running state, progress, row entries and colours, the ED2K launch button, the return to
// idle) is one event, issued in the order the window must apply them. Each event carries the
// identity of its run, so the receiving side can drop what a stopped run had already issued.
// The events are a variant of small structs, so a receiver that forgets one fails to compile.
#pragma once

#include "engine/catalogue.h"

#include <cstdint>
#include <string>
#include <variant>

namespace talvex {

enum class RowColour : std::uint8_t { Match, Mismatch };

// MatchColour and MismatchColour as red, green, blue.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
inline constexpr Rgb MatchColour{192, 255, 192};
inline constexpr Rgb MismatchColour{255, 192, 192};

// Which of the run's files an event is about.
enum class FileRole : std::uint8_t { Input, Comparison, Key };
// What went wrong with it: it could not be opened or read, it changed while it was read, the
// digest library failed, or memory ran out; or it was read but cannot serve (a key file that
// gives no key, or one over the limit of a key file).
enum class FailureKind : std::uint8_t { Open, Read, Changed, Compute, OutOfMemory, Unusable };

namespace event {

// "WORKING", open buttons disabled, input and comparison boxes read-only.
struct ShowRunning { };
// The progress maximum; the progress value becomes 0.
struct SetProgressMaximum {
    int maximum = 0;
};
// The next entry of the row's value box: 0 the original value, 1 the comparison value.
// A value that could not be computed comes with an empty text and `reason` says why (the
// ED2K rows of an empty file); a computed one has no reason.
struct AppendValue {
    HashKind kind{};
    int entry = 0;
    std::string text;
    std::string reason;
};
struct SetColour {
    HashKind kind{};
    RowColour colour{};
};
// "Launch Original ED2K link." becomes enabled.
struct EnableEd2kLaunch { };
struct ProgressStep { };
// The check: the window becomes idle only once the progress value equals the maximum.
struct ReturnToIdle { };
// How far the read of one file has come, at most about ten times a second per file; it does not
// touch the progress bar. `total` is 0 when the size is known only at the end (a stream).
struct BytesRead {
    FileRole file{};
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};
// The run ends early: the window fills the progress bar and goes idle. `reason` is the
// system's text (or the library's) for what went wrong.
struct Failed {
    FileRole file{};
    FailureKind failure{};
    std::string path;
    std::string reason;
};

} // namespace event

using RunEventBody = std::variant<event::ShowRunning, event::SetProgressMaximum, event::AppendValue,
    event::SetColour, event::EnableEd2kLaunch, event::ProgressStep, event::ReturnToIdle,
    event::BytesRead, event::Failed>;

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
