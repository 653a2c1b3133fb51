// What a hashing run tells the window. The run knows nothing of widgets: every change it makes
// (running state, progress, row entries and colours, the ED2K launch button, the return to
// idle) is one event, issued in the order the window must apply them. Each event carries the
// identity of its run, so the receiving side can drop what a stopped run had already issued.
#pragma once

#include "engine/catalogue.h"
#include "platform/thread_priority.h"

#include <cstdint>
#include <string>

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

struct RunEvent {
    enum class Type : std::uint8_t {
        ShowRunning, // "WORKING", open buttons disabled, input boxes read-only
        SetProgressMaximum, // number: the maximum; the progress value becomes 0
        AppendValue, // kind, text: the next entry of the row's value box
        SetColour, // kind, colour
        EnableEd2kLaunch, // "Launch Original ED2K link."
        ProgressStep,
        ReturnToIdle, // the check: idle only once the progress value reaches the maximum
        Failed, // text: why the run ended early; the window fills the progress bar and goes idle
    };

    std::uint64_t runId = 0;
    Type type = Type::ShowRunning;
    HashKind kind = HashKind::MD2;
    RowColour colour = RowColour::Match;
    int number = 0;
    std::string text;
};

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Called on the worker's threads; an implementation hands the event to its own thread.
    virtual void runEvent(RunEvent event) = 0;
};

// Everything a worker works on, taken when it starts; later changes in the window apply to
// the next run.
struct RunParameters {
    InputMode inputMode = InputMode::File;
    HashSelection selection;
    CompareMode compareMode = CompareMode::HashValue;
    bool compareRequested = false;
    std::string inputAnsi; // the text to hash, or the input path
    std::string compareAnsi; // the lower-cased expected value, or the comparison path
    bool hmac = false;
    KeySource keySource = KeySource::Text;
    std::string keyAnsi; // the key text, or the key file path
    ThreadPriority priority = ThreadPriority::Normal;
    unsigned computeThreads = 0; // 0: as many as the cores this process may use
};

} // namespace talvex
