// The checks a hash request makes before any worker starts: which box gets which message,
// which files are opened to show their sizes and whether the run compares. Kept apart from the
// window so that it can be tested, and shared by the command line. Every file the run will read
// (input, comparison, key) is opened here, once, and handed to the run with its descriptor.
#pragma once

#include "engine/catalogue.h"
#include "engine/opened_file.h"
#include "engine/run_parameters.h"
#include "platform/thread_priority.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

inline constexpr std::string_view EnterTextMessage = "---> Enter Text To Hash <---";
inline constexpr std::string_view InvalidFileNameMessage = "Invalid File Name!";
inline constexpr std::string_view SameFileMessage = "Same file selected.";
inline constexpr std::string_view InvalidHmacFileMessage = "Invalid HMAC File!";

// What the request reads of the window, as narrow text.
struct RequestForm {
    InputMode inputMode = InputMode::File;
    std::string inputText; // textBox1
    std::string compareText; // CompareBox
    CompareMode compareMode = CompareMode::HashValue;
    bool hmac = false;
    KeySource keySource = KeySource::Text;
    std::string hmacText; // HMACBox: the key itself or the key file path
    // Command line only: a FIFO or pipe is read as a stream, and "-" is standard input.
    bool allowStreams = false;
};

struct RequestDecision {
    bool startRun = false;
    // A refused request replaces the text of exactly one box with its message.
    std::optional<std::string> textBox1Message;
    std::optional<std::string> compareBoxMessage;
    std::optional<std::string> hmacBoxMessage;
    // A file that exists but cannot be opened refuses the request without touching any box.
    std::optional<std::string> openFailure;
    // sizeLabel and sizeLabel2: bytes in File mode, characters in Text mode.
    std::optional<std::uint64_t> inputBytes;
    std::optional<std::uint64_t> compareBytes;
    std::optional<std::uint64_t> textChars;
    bool compareRequested = false;
    // The comparison box text as the run uses it: lower-cased for a typed value.
    std::string compareText;
    // What the request opened; a request that ends without a run closes them again when the
    // decision is dropped. Move-only because of them.
    std::optional<OpenedFile> inputFile;
    std::optional<OpenedFile> compareFile;
    std::optional<OpenedFile> keyFile;
};

// A regular file, or a link to one; folders, FIFOs, devices and sockets are not files.
[[nodiscard]] bool isExistingFile(const std::string& path);

// Characters of a UTF-8 text, the way the size label counts them.
[[nodiscard]] std::uint64_t characterCount(std::string_view utf8);

// Lower-cases the ASCII letters; a typed hash value is compared without regard to case.
[[nodiscard]] std::string lowerCaseAscii(std::string_view text);

// The checks of a request in their order; the first failing check is the only one reported.
[[nodiscard]] RequestDecision validateRequest(const RequestForm& form);

// The parameters a started worker runs on, taken from the form and the decision, whose opened
// files move into them.
[[nodiscard]] RunParameters makeRunParameters(const RequestForm& form, RequestDecision&& decision,
    const HashSelection& selection, ThreadPriority priority);

} // namespace talvex
