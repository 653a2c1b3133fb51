#include "app/cli/request_building.h"

#include "app/cli/console.h"
#include "app/cli/key_file_check.h"
#include "app/cli/selection.h"
#include "engine/lists/sum_list.h"
#include "engine/run/execute_run.h"
#include "engine/text/name_escape.h"
#include "platform/file_walk.h"
#include "platform/system_text.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex::cli {

namespace {

bool isFolder(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void setKey(HashRequest& request, const Options& options)
{
    request.hmac = options.hmac();
    request.keySource = options.hmacKeyFile ? KeySource::File : KeySource::Text;
    request.hmacText =
        options.hmacKeyFile ? *options.hmacKeyFile : options.hmacKey.value_or(std::string());
}

std::optional<std::string> refusedKind(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return std::string(systemErrorText(EISDIR));
    }
    if (S_ISCHR(mode)) {
        return std::string("is a character device, not a file or a stream");
    }
    if (S_ISBLK(mode)) {
        return std::string("is a block device, not a file or a stream");
    }
    if (S_ISSOCK(mode)) {
        return std::string("is a socket, not a file or a stream");
    }
    return std::nullopt;
}

} // namespace

std::optional<InputProblem> inputProblem(const std::string& path)
{
    if (path == "-") {
        if (standardInputReadable()) {
            return std::nullopt;
        }
        return InputProblem{std::string("standard input: ") + systemErrorText(EBADF), false};
    }
    const std::string shown = escapedNameField(path);
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        return InputProblem{shown + ": " + systemErrorText(error), error == ENOENT};
    }
    if (const std::optional<std::string> kind = refusedKind(info.st_mode)) {
        return InputProblem{shown + ": " + *kind, false};
    }
    if (::access(path.c_str(), R_OK) != 0) {
        return InputProblem{shown + ": " + systemErrorText(errno), false};
    }
    return std::nullopt;
}

InputOpening openInput(const std::string& path)
{
    InputOpening opening;
    if (path == "-") {
        opening.problem = inputProblem(path);
        return opening;
    }
    // The open makes the checks a look at the path would: a missing file, a folder on the
    // way, a file that may not be read all fail it. Only then is the path looked at again,
    // which costs nothing on the way every readable file takes.
    std::string error;
    opening.file = OpenedFile::open(path, &error, true);
    if (!opening.file) {
        opening.problem = inputProblem(path);
    }
    return opening;
}

std::optional<InputProblem> optionFileProblem(const Options& options)
{
    for (const std::optional<std::string>& file : {options.compareFile, options.hmacKeyFile}) {
        if (file) {
            if (std::optional<InputProblem> problem = inputProblem(*file)) {
                return problem;
            }
        }
    }
    return std::nullopt;
}

std::optional<HashSelection> hashSelection(const Options& options, InputMode mode, Console& console)
{
    const bool hmac = options.hmac();
    if (options.typeList) {
        std::string problem;
        std::optional<HashSelection> selection =
            parseTypeList(*options.typeList, mode, hmac, problem);
        if (!selection) {
            console.error(problem);
        }
        return selection;
    }
    if (options.expectValue) {
        // Without -a, only the types whose values are as long as the expected value: a
        // 64-digit value then costs SHA-256, RIPEMD-256, HAVAL, Panama and GOST, not the whole
        // catalogue with MD2 among it.
        const HashSelection selection = comparableOfLength(options.expectValue->size(), hmac);
        if (selection.empty()) {
            console.error("no type has values of " + std::to_string(options.expectValue->size()) +
                " characters, so the expected value can match none");
        }
        return selection;
    }
    return everythingComputable(mode, hmac);
}

std::vector<std::string> expandedInputs(const Options& options, Console& console, bool& failed)
{
    std::vector<std::string> inputs;
    for (const std::string& operand : options.operands) {
        if (!options.recursive || operand == "-" || !isFolder(operand)) {
            inputs.push_back(operand);
            continue;
        }
        const auto onError = [&console, &failed](
                                 const std::string& path, const std::string& error) {
            console.error(escapedNameField(path) + ": " + error);
            failed = true;
        };
        std::vector<std::string> files = regularFilesUnder(operand, onError);
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

HashRequest hashRequestFor(const Options& options, InputMode mode, const HashSelection& selection,
    const std::string& input)
{
    HashRequest request;
    // A pipe or FIFO is hashed as it streams in, and "-" stands for standard input.
    request.allowStreams = true;
    request.inputMode = mode;
    request.input = input;
    // -m '' asks for the values of the empty string, as `printf '' | talvexsum -` gives them.
    request.allowEmptyText = true;
    request.selection = selection;
    setKey(request, options);
    if (options.compareFile) {
        request.compareMode = CompareMode::File;
        request.compareText = *options.compareFile;
    } else if (options.expectValue) {
        request.compareMode = CompareMode::HashValue;
        request.compareText = *options.expectValue;
        // Of the types an expected value's length allows, the one such a value usually is
        // goes first and alone: a mismatch costs what a match does. The others are computed
        // when it does not match only if the user asked for them.
        request.likelyTypeFirst = !options.typeList;
        request.likelyTypeAlone = !options.allOfLength;
    }
    return request;
}

HashRequest checkRequestFor(
    const Options& options, const std::string& file, const HashSelection& selection)
{
    HashRequest request;
    // A pipe or FIFO is hashed as it streams in, and "-" stands for standard input.
    request.allowStreams = true;
    request.input = file;
    request.selection = selection;
    setKey(request, options);
    return request;
}

bool takeKeyFile(Options& options, Console& console)
{
    if (!options.hmacKeyFile) {
        return true;
    }
    const std::string path = *options.hmacKeyFile;
    const auto isStandardInput = [](const std::string& name) { return name == "-"; };
    if (path == "-" &&
        (std::any_of(options.operands.begin(), options.operands.end(), isStandardInput) ||
            options.compareFile == "-")) {
        console.error("-: standard input can be read for one file only");
        return false;
    }
    RunParameters key;
    key.hmac = true;
    key.keySource = KeySource::File;
    key.keyAnsi = path;
    if (path == "-") {
        key.keyFile = OpenedFile::standardInput();
    } else {
        // Opened without waiting: a FIFO's writer may come before or after, its bytes are
        // read as they come.
        std::string error;
        key.keyFile = OpenedFile::open(path, &error, true);
        if (!key.keyFile) {
            const std::optional<InputProblem> problem = inputProblem(path);
            console.error(problem ? problem->message : escapedNameField(path) + ": " + error);
            return false;
        }
    }
    RunKey read = readRunKey(std::move(key));
    if (read.failure) {
        event::Failed failure = *read.failure;
        failure.path = escapedNameField(path);
        console.error(describeFailure(failure));
        return false;
    }
    if (const std::optional<std::string> warning = keyFileWarning(path, read.content)) {
        console.error(*warning);
    }
    options.hmacKey = std::move(read.key);
    options.hmacKeyFile.reset();
    return true;
}

} // namespace talvex::cli
