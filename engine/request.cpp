#include "engine/request.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex {

bool isExistingFile(const std::string& path)
{
    struct stat info { };
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::uint64_t> openedFileSize(const std::string& path, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error != nullptr) {
            *error = std::strerror(errno);
        }
        return std::nullopt;
    }
    struct stat info { };
    const bool measured = ::fstat(fd, &info) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!measured) {
        if (error != nullptr) {
            *error = std::strerror(savedErrno);
        }
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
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

bool keyFileMissing(const RequestForm& form)
{
    return form.hmac && form.keySource == KeySource::File && !isExistingFile(form.hmacText);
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
        if (keyFileMissing(form)) {
            decision.hmacBoxMessage = std::string(InvalidHmacFileMessage);
            return decision;
        }
        // A Text run never compares, whatever the comparison box holds.
        decision.textChars = characterCount(form.inputText);
        decision.startRun = true;
        return decision;
    }

    if (!isExistingFile(form.inputText)) {
        decision.textBox1Message = std::string(InvalidFileNameMessage);
        return decision;
    }
    std::string error;
    decision.inputBytes = openedFileSize(form.inputText, &error);
    if (!decision.inputBytes) {
        decision.openFailure = form.inputText + ": " + error;
        return decision;
    }

    if (!form.compareText.empty() && form.compareMode == CompareMode::File) {
        if (!isExistingFile(form.compareText)) {
            decision.compareBoxMessage = std::string(InvalidFileNameMessage);
            return decision;
        }
        if (form.compareText == form.inputText) {
            decision.compareBoxMessage = std::string(SameFileMessage);
            return decision;
        }
    }
    if (keyFileMissing(form)) {
        decision.hmacBoxMessage = std::string(InvalidHmacFileMessage);
        return decision;
    }
    if (!form.compareText.empty()) {
        if (form.compareMode == CompareMode::File) {
            decision.compareBytes = openedFileSize(form.compareText, &error);
            if (!decision.compareBytes) {
                decision.openFailure = form.compareText + ": " + error;
                return decision;
            }
            decision.compareText = form.compareText;
        } else {
            decision.compareText = lowerCaseAscii(form.compareText);
        }
        decision.compareRequested = true;
    }
    decision.startRun = true;
    return decision;
}

RunParameters makeRunParameters(const RequestForm& form, const RequestDecision& decision,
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
    parameters.priority = priority;
    return parameters;
}

} // namespace talvex
