// The one request of a hashing run, as the window and the command line both build it, and the
// checks it passes before any worker starts: prepareRun either refuses it, naming the input
// that is wrong and why, or opens every file the run will read (input, comparison, key) once
// and hands them to the run with their descriptors. The engine knows no boxes: the window maps
// the refused input to its box, the command line to "path: message".
#pragma once

#include "engine/catalogue.h"
#include "engine/run/run_parameters.h"
#include "platform/thread_priority.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace talvex {

inline constexpr std::string_view EnterTextMessage = "---> Enter Text To Hash <---";
inline constexpr std::string_view InvalidFileNameMessage = "Invalid File Name!";
inline constexpr std::string_view SameFileMessage = "Same file selected.";
inline constexpr std::string_view InvalidHmacFileMessage = "Invalid HMAC File!";

// Everything a run is asked for, as narrow text.
struct HashRequest {
    InputMode inputMode = InputMode::File;
    std::string input; // a path (File mode) or the text to hash
    std::string compareText; // a path or an expected value; empty: no comparison
    CompareMode compareMode = CompareMode::HashValue;
    bool hmac = false;
    KeySource keySource = KeySource::Text;
    std::string hmacText; // the key itself or the key file path
    HashSelection selection;
    ThreadPriority priority = ThreadPriority::Normal;
    // Command line only: a FIFO or pipe is read as a stream, and "-" is standard input.
    bool allowStreams = false;
    // Command line only: see RunParameters::likelyTypeFirst.
    bool likelyTypeFirst = false;
    // Command line only: see RunParameters::likelyTypeAlone.
    bool likelyTypeAlone = false;
    // Command line only: an empty text is a message to hash (the empty string), not an empty
    // box the window asks to fill.
    bool allowEmptyText = false;
};

// Which input of the request a refusal is about.
enum class RequestInput : std::uint8_t { Input, Comparison, Key };

struct Refusal {
    RequestInput input = RequestInput::Input;
    // True: `message` is one of the fixed input messages above, which the window writes in
    // place of the input's text. False: the file exists but could not be opened, and `message`
    // is the system's reason.
    bool fixedMessage = true;
    std::string message;
    // The file the message is about; empty when it is about no single path (a text to hash,
    // the same file given twice).
    std::string path;
    // The input's size when it was opened before a later check refused the request.
    std::optional<std::uint64_t> inputBytes;

    // "path: message", or the message alone when it is about no single path.
    [[nodiscard]] std::string describe() const;
};

struct PreparedRun {
    RunParameters parameters; // with the opened files
    // For the size labels: bytes in File mode, characters in Text mode.
    std::optional<std::uint64_t> inputBytes;
    std::optional<std::uint64_t> compareBytes;
    std::optional<std::uint64_t> textChars;
};

using Preparation = std::variant<PreparedRun, Refusal>;

// The checks of a request in their order; the first failing check is the only one reported.
// A refused request closes whatever it had opened.
[[nodiscard]] Preparation prepareRun(const HashRequest& request);
// The same with the input (File mode) already opened by the caller from `request.input`: the
// command line opens each file once and tells its kind and size from that descriptor, and the
// run reads it rather than opening the path again.
[[nodiscard]] Preparation prepareRun(const HashRequest& request, OpenedFile openedInput);

// A regular file, or a link to one; folders, FIFOs, devices and sockets are not files.
[[nodiscard]] bool isExistingFile(const std::string& path);

// What a path names, links followed: nothing (an empty path, a dangling link, no access to
// the folder), a folder, something else that is not a regular file (a FIFO, a device, a
// socket), or a regular file. It says why a path was refused; nothing is read through it.
enum class PathKind : std::uint8_t { Nothing, Folder, NotRegular, RegularFile };
[[nodiscard]] PathKind pathKindOf(const std::string& path);

// Characters of a UTF-8 text, the way the size label counts them.
[[nodiscard]] std::uint64_t characterCount(std::string_view utf8);

// Lower-cases the ASCII letters; a typed hash value is compared without regard to case.
[[nodiscard]] std::string lowerCaseAscii(std::string_view text);

} // namespace talvex
