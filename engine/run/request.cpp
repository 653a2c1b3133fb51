#include "engine/run/request.h"

#include <sys/stat.h>
#include <utility>

namespace talvex {

bool isExistingFile(const std::string& path)
{
    struct stat info { };
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

PathKind pathKindOf(const std::string& path)
{
    struct stat info { };
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return PathKind::Nothing;
    }
    if (S_ISREG(info.st_mode)) {
        return PathKind::RegularFile;
    }
    return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::NotRegular;
}

std::uint64_t characterCount(std::string_view utf8)
{
    std::uint64_t count = 0;
    for (const char c : utf8) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

std::string lowerCaseAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string Refusal::describe() const
{
    return path.empty() ? message : path + ": " + message;
}

namespace {

// One file of the request, opened for the run. A path that names no file gets the input's
// fixed message; a file that exists but cannot be opened refuses the request with the
// system's text.
struct Opening {
    std::optional<OpenedFile> file;
    bool notAFile = false;
    std::string error; // set when the file exists but could not be opened
};

Opening openForRun(const std::string& path, bool allowStreams)
{
    Opening opening;
    if (allowStreams && path == "-") {
        opening.file = OpenedFile::standardInput();
        return opening;
    }
    std::string error;
    opening.file = OpenedFile::open(path, &error, allowStreams);
    if (!opening.file) {
        // This look at the path only chooses the message; nothing is read through it.
        if (isExistingFile(path)) {
            opening.error = std::move(error);
        } else {
            opening.notAFile = true;
        }
    }
    return opening;
}

Refusal fixed(RequestInput input, std::string_view message, std::string path = {})
{
    return Refusal{input, true, std::string(message), std::move(path), std::nullopt};
}

Refusal cannotOpen(RequestInput input, std::string path, std::string reason)
{
    return Refusal{input, false, std::move(reason), std::move(path), std::nullopt};
}

// The key file check: a refusal, or nothing when the request may go on.
std::optional<Refusal> openKeyFile(const HashRequest& request, PreparedRun& run)
{
    if (!request.hmac || request.keySource != KeySource::File) {
        return std::nullopt;
    }
    if (request.allowStreams && request.hmacText == "-" &&
        (request.input == "-" || request.compareText == "-")) {
        return cannotOpen(RequestInput::Key, "-", "standard input can be read for one file only");
    }
    Opening key = openForRun(request.hmacText, request.allowStreams);
    if (key.notAFile) {
        return fixed(RequestInput::Key, InvalidHmacFileMessage, request.hmacText);
    }
    if (!key.file) {
        return cannotOpen(RequestInput::Key, request.hmacText, std::move(key.error));
    }
    run.parameters.keyFile = std::move(key.file);
    return std::nullopt;
}

// The parameters every run takes from its request as they are.
void takeRequest(const HashRequest& request, RunParameters& parameters)
{
    parameters.inputMode = request.inputMode;
    parameters.selection = request.selection;
    parameters.compareMode = request.compareMode;
    parameters.inputAnsi = request.input;
    parameters.hmac = request.hmac;
    parameters.keySource = request.keySource;
    parameters.keyAnsi = request.hmacText;
    parameters.priority = request.priority;
    parameters.likelyTypeFirst = request.likelyTypeFirst;
    parameters.likelyTypeAlone = request.likelyTypeAlone;
}

} // namespace

namespace {

Preparation prepare(const HashRequest& request, std::optional<OpenedFile> openedInput)
{
    PreparedRun run;
    takeRequest(request, run.parameters);

    if (request.inputMode == InputMode::Text) {
        if (request.input.empty() && !request.allowEmptyText) {
            return fixed(RequestInput::Input, EnterTextMessage);
        }
        if (std::optional<Refusal> refusal = openKeyFile(request, run)) {
            return std::move(*refusal);
        }
        // A Text run never compares, whatever the comparison box holds.
        run.textChars = characterCount(request.input);
        return run;
    }

    Opening input;
    if (openedInput) {
        input.file = std::move(openedInput);
    } else {
        input = openForRun(request.input, request.allowStreams);
    }
    if (input.notAFile) {
        return fixed(RequestInput::Input, InvalidFileNameMessage, request.input);
    }
    if (!input.file) {
        return cannotOpen(RequestInput::Input, request.input, std::move(input.error));
    }
    run.inputBytes = input.file->size();
    run.parameters.inputFile = std::move(input.file);
    // Every refusal from here on still shows the size of the input that was opened.
    const auto withInputSize = [&run](Refusal refusal) {
        refusal.inputBytes = run.inputBytes;
        return refusal;
    };

    Opening comparison;
    if (!request.compareText.empty() && request.compareMode == CompareMode::File) {
        // The input is a file, so a comparison path equal to it is one too: the same-file check
        // can come first without changing which message a request gets.
        if (request.compareText == request.input) {
            return withInputSize(fixed(RequestInput::Comparison, SameFileMessage));
        }
        comparison = openForRun(request.compareText, request.allowStreams);
        if (comparison.notAFile) {
            return withInputSize(
                fixed(RequestInput::Comparison, InvalidFileNameMessage, request.compareText));
        }
    }
    if (std::optional<Refusal> refusal = openKeyFile(request, run)) {
        return withInputSize(std::move(*refusal));
    }
    if (!request.compareText.empty()) {
        if (request.compareMode == CompareMode::File) {
            if (!comparison.file) {
                return withInputSize(cannotOpen(
                    RequestInput::Comparison, request.compareText, std::move(comparison.error)));
            }
            run.compareBytes = comparison.file->size();
            run.parameters.compareFile = std::move(comparison.file);
            run.parameters.compareAnsi = request.compareText;
        } else {
            run.parameters.compareAnsi = lowerCaseAscii(request.compareText);
        }
        run.parameters.compareRequested = true;
    }
    return run;
}

} // namespace

Preparation prepareRun(const HashRequest& request)
{
    return prepare(request, std::nullopt);
}

Preparation prepareRun(const HashRequest& request, OpenedFile openedInput)
{
    return prepare(request, std::move(openedInput));
}

} // namespace talvex
