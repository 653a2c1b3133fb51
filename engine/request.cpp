#include "engine/request.h"

#include <sys/stat.h>

namespace talvex {

bool isExistingFile(const std::string& path)
{
    struct stat info { };
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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

namespace {

// One file of the request, opened for the run. A path that names no file gets the box's
// message; a file that exists but cannot be opened refuses the request with the system's text.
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
            opening.error = path + ": " + error;
        } else {
            opening.notAFile = true;
        }
    }
    return opening;
}

// The key file check: true when the request may go on.
bool openKeyFile(const RequestForm& form, RequestDecision& decision)
{
    if (!form.hmac || form.keySource != KeySource::File) {
        return true;
    }
    if (form.allowStreams && form.hmacText == "-" &&
        (form.inputText == "-" || form.compareText == "-")) {
        decision.openFailure = "-: standard input can be read for one file only";
        return false;
    }
    Opening key = openForRun(form.hmacText, form.allowStreams);
    if (key.notAFile) {
        decision.hmacBoxMessage = std::string(InvalidHmacFileMessage);
        return false;
    }
    if (!key.file) {
        decision.openFailure = std::move(key.error);
        return false;
    }
    decision.keyFile = std::move(key.file);
    return true;
}

} // namespace

RequestDecision validateRequest(const RequestForm& form)
{
    RequestDecision decision;

    if (form.inputMode == InputMode::Text) {
        if (form.inputText.empty()) {
            decision.textBox1Message = std::string(EnterTextMessage);
            return decision;
        }
        if (!openKeyFile(form, decision)) {
            return decision;
        }
        // A Text run never compares, whatever the comparison box holds.
        decision.textChars = characterCount(form.inputText);
        decision.startRun = true;
        return decision;
    }

    Opening input = openForRun(form.inputText, form.allowStreams);
    if (input.notAFile) {
        decision.textBox1Message = std::string(InvalidFileNameMessage);
        return decision;
    }
    if (!input.file) {
        decision.openFailure = std::move(input.error);
        return decision;
    }
    decision.inputBytes = input.file->size();
    decision.inputFile = std::move(input.file);

    Opening comparison;
    if (!form.compareText.empty() && form.compareMode == CompareMode::File) {
        // The input is a file, so a comparison path equal to it is one too: the same-file check
        // can come first without changing which message a request gets.
        if (form.compareText == form.inputText) {
            decision.compareBoxMessage = std::string(SameFileMessage);
            return decision;
        }
        comparison = openForRun(form.compareText, form.allowStreams);
        if (comparison.notAFile) {
            decision.compareBoxMessage = std::string(InvalidFileNameMessage);
            return decision;
        }
    }
    if (!openKeyFile(form, decision)) {
        return decision;
    }
    if (!form.compareText.empty()) {
        if (form.compareMode == CompareMode::File) {
            if (!comparison.file) {
                decision.openFailure = std::move(comparison.error);
                return decision;
            }
            decision.compareBytes = comparison.file->size();
            decision.compareFile = std::move(comparison.file);
            decision.compareText = form.compareText;
        } else {
            decision.compareText = lowerCaseAscii(form.compareText);
        }
        decision.compareRequested = true;
    }
    decision.startRun = true;
    return decision;
}

RunParameters makeRunParameters(const RequestForm& form, RequestDecision&& decision,
    const HashSelection& selection, ThreadPriority priority)
{
    RunParameters parameters;
    parameters.inputMode = form.inputMode;
    parameters.selection = selection;
    parameters.compareMode = form.compareMode;
    parameters.compareRequested = decision.compareRequested;
    parameters.inputAnsi = form.inputText;
    if (decision.compareRequested) {
        parameters.compareAnsi = decision.compareText;
    }
    parameters.hmac = form.hmac;
    parameters.keySource = form.keySource;
    parameters.keyAnsi = form.hmacText;
    parameters.inputFile = std::move(decision.inputFile);
    parameters.compareFile = std::move(decision.compareFile);
    parameters.keyFile = std::move(decision.keyFile);
    parameters.priority = priority;
    return parameters;
}

} // namespace talvex
