// Which input a refused request names, with which message (the window writes it into that
// input's box, the command line prints "path: message"), and what a started run compares.
#include "run/run_support.h"

#include "engine/run/request.h"

#include <sys/stat.h>

namespace talvex {
namespace {

using test::TempDir;

// The cases here hand a HashRequest to prepareRun and look at which of two answers comes back: a
// Refusal, which names the input at fault, or a PreparedRun with the opened files and the
// parameters for the run. Two helpers unwrap the expected answer and fall back to a default-built
// one, so a wrong answer is reported as a test failure and the expectations after it still run. No
// hashing takes place. The last case leaves prepareRun aside and asks pathKindOf and
// isExistingFile directly about paths of several kinds.
struct RefusalCase {
    const char* name;
    HashRequest request;
    RequestInput input;
    std::string_view message;
    std::string described; // what the command line prints
};

// The refusal of a request that must be refused.
Refusal refusalOf(const HashRequest& request)
{
    // EXPECT does not leave the function, so the type is asked for a second time below: std::get
    // on the wrong alternative would throw and hide the failure just noted.
    Preparation prepared = prepareRun(request);
    EXPECT_TRUE(std::holds_alternative<Refusal>(prepared));
    return std::holds_alternative<Refusal>(prepared) ? std::get<Refusal>(std::move(prepared))
                                                     : Refusal{};
}

// The prepared run of a request that must start.
PreparedRun preparedOf(const HashRequest& request)
{
    // The run is moved out of the local variant, so what it holds, such as its input file, passes
    // on to the caller.
    Preparation prepared = prepareRun(request);
    EXPECT_TRUE(std::holds_alternative<PreparedRun>(prepared));
    return std::holds_alternative<PreparedRun>(prepared)
        ? std::get<PreparedRun>(std::move(prepared))
        : PreparedRun{};
}

TEST(Request, EachRefusalNamesItsInputWithItsMessage)
{
    // The two files hold the same bytes under different names. The key file case below pairs them
    // and gets past the comparison check, so equal content alone does not bring the same-file
    // message.
    const TempDir dir;
    const std::string input = dir.file("in.bin", "data");
    const std::string other = dir.file("other.bin", "data");
    const std::string missing = dir.path("missing.bin");
    // An empty name gives the temporary folder itself, a path that exists but is no file.
    const std::string folder = dir.path("");

    // Sets the three fields that the file cases vary and leaves the rest at their defaults, so a
    // refusal can come from nothing else.
    auto file = [&](std::string in, std::string compare, CompareMode mode) {
        HashRequest f;
        f.input = std::move(in);
        f.compareText = std::move(compare);
        f.compareMode = mode;
        return f;
    };
    HashRequest emptyText;
    emptyText.inputMode = InputMode::Text;
    // The text itself is valid, so the check goes on to the key file, which does not exist.
    HashRequest textKey;
    textKey.inputMode = InputMode::Text;
    textKey.input = "hello";
    textKey.hmac = true;
    textKey.keySource = KeySource::File;
    textKey.hmacText = missing;
    HashRequest fileKey = file(input, other, CompareMode::File);
    fileKey.hmac = true;
    fileKey.keySource = KeySource::File;
    fileKey.hmacText = missing;
    // The comparison checks come before the key file check.
    HashRequest sameBeforeKey = fileKey;
    // This request now has two faults, an equal path and a missing key file. The one that is named
    // shows which check comes first.
    sameBeforeKey.compareText = input;

    const std::string invalid(InvalidFileNameMessage);
    const std::string invalidKey(InvalidHmacFileMessage);
    const RefusalCase cases[] = {
        {"empty text", emptyText, RequestInput::Input, EnterTextMessage,
            std::string(EnterTextMessage)},
        {"empty path", file("", "", CompareMode::HashValue), RequestInput::Input,
            InvalidFileNameMessage, invalid},
        {"missing input", file(missing, "", CompareMode::HashValue), RequestInput::Input,
            InvalidFileNameMessage, missing + ": " + invalid},
        {"folder as input", file(folder, "", CompareMode::HashValue), RequestInput::Input,
            InvalidFileNameMessage, folder + ": " + invalid},
        {"missing comparison", file(input, missing, CompareMode::File), RequestInput::Comparison,
            InvalidFileNameMessage, missing + ": " + invalid},
        {"same path", file(input, input, CompareMode::File), RequestInput::Comparison,
            SameFileMessage, std::string(SameFileMessage)},
        {"key file, text mode", textKey, RequestInput::Key, InvalidHmacFileMessage,
            missing + ": " + invalidKey},
        {"key file, file mode", fileKey, RequestInput::Key, InvalidHmacFileMessage,
            missing + ": " + invalidKey},
        {"same path before key", sameBeforeKey, RequestInput::Comparison, SameFileMessage,
            std::string(SameFileMessage)},
    };
    // The message goes without a path, while describe() puts the path in front where one is at
    // fault: a missing input gives its path, a colon and the message, but an empty path or the
    // same file twice gives the message alone.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Refusal refusal = refusalOf(c.request);
        EXPECT_TRUE(refusal.fixedMessage);
        EXPECT_EQ(refusal.input, c.input);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.describe(), c.described);
    }
}

TEST(Request, InputSizeIsShownEvenWhenALaterCheckRefuses)
{
    const TempDir dir;
    HashRequest f;
    // The input is good and 1024 bytes long. Comparing it with itself makes a later check fail,
    // after the size has been taken.
    f.input = dir.file("in.bin", std::string(1024, 'x'));
    f.compareText = f.input;
    f.compareMode = CompareMode::File;
    const Refusal refusal = refusalOf(f);
    EXPECT_EQ(refusal.input, RequestInput::Comparison);
    EXPECT_EQ(refusal.inputBytes, 1024U);
}

TEST(Request, TypedValueIsLowerCasedAndComparedOnlyInFileMode)
{
    const TempDir dir;
    HashRequest f;
    f.input = dir.file("in.bin", "x");
    // Mixed case with a space inside: only the letters change, so "ABCdef 12" becomes "abcdef 12"
    // with its space kept.
    f.compareText = "ABCdef 12";
    f.selection = HashSelection::everything();
    f.priority = ThreadPriority::Lowest;
    const PreparedRun run = preparedOf(f);
    EXPECT_TRUE(run.parameters.compareRequested);
    EXPECT_EQ(run.parameters.compareAnsi, "abcdef 12");
    EXPECT_EQ(run.parameters.priority, ThreadPriority::Lowest);
    EXPECT_EQ(run.parameters.selection, HashSelection::everything());
    EXPECT_EQ(run.inputBytes, 1U);
    EXPECT_TRUE(run.parameters.inputFile.has_value());

    // The same request is used again with its comparison text still set, so the empty result below
    // shows that text mode ignores it.
    f.inputMode = InputMode::Text;
    f.input = "h\xC3\xA9llo"; // five characters, six bytes
    const PreparedRun text = preparedOf(f);
    EXPECT_FALSE(text.parameters.compareRequested);
    EXPECT_EQ(text.parameters.compareAnsi, "");
    // Characters are counted, not bytes: the two bytes C3 A9 are one character in UTF-8, which
    // makes five out of six.
    EXPECT_EQ(text.textChars, 5U);
}

TEST(Request, ComparisonFileIsMeasuredAndAPathSpelledDifferentlyIsAccepted)
{
    const TempDir dir;
    HashRequest f;
    f.input = dir.file("in.bin", "abc");
    // This leads to the same file as the input but is another string. The same-file refusal goes
    // by the spelling of the path, so the request is accepted.
    f.compareText = dir.path("") + "/./in.bin";
    f.compareMode = CompareMode::File;
    const PreparedRun run = preparedOf(f);
    EXPECT_TRUE(run.parameters.compareRequested);
    EXPECT_EQ(run.compareBytes, 3U);
    EXPECT_EQ(run.parameters.compareAnsi, f.compareText);
    EXPECT_TRUE(run.parameters.compareFile.has_value());
}

TEST(Request, ExistingFileThatCannotBeOpenedIsRefusedWithTheSystemsReason)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root opens any file";
    }
    const TempDir dir;
    HashRequest f;
    f.input = dir.file("locked.bin", "x");
    ::chmod(f.input.c_str(), 0);
    // Looking up a file needs no permission on the file itself, so the path still counts as
    // existing. It is the opening that fails, with EACCES.
    const Refusal refusal = refusalOf(f);
    // Not one of the box messages: the window shows it in a message box instead.
    EXPECT_FALSE(refusal.fixedMessage);
    EXPECT_EQ(refusal.input, RequestInput::Input);
    EXPECT_EQ(refusal.describe(), f.input + ": Permission denied"); // glibc's strerror(EACCES)
}

// What a refused path names, which is what the window says about it.
TEST(Request, PathKindTellsFoldersAndOtherNonFilesApart)
{
    const TempDir dir;
    const std::string fifo = dir.path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The target of this link is never created, so following the link ends at nothing.
    const std::string dangling = dir.path("dangling");
    ASSERT_EQ(::symlink(dir.path("gone").c_str(), dangling.c_str()), 0);
    const std::string toFolder = dir.path("to-folder");
    ASSERT_EQ(::symlink(dir.path("").c_str(), toFolder.c_str()), 0);
    const std::string regular = dir.file("plain.txt", "abc");
    const std::string toFile = dir.path("to-file");
    ASSERT_EQ(::symlink(regular.c_str(), toFile.c_str()), 0);

    const struct {
        std::string path;
        PathKind kind;
    } cases[] = {
        {"", PathKind::Nothing},
        {dir.path("missing.bin"), PathKind::Nothing},
        {dangling, PathKind::Nothing},
        {dir.path(""), PathKind::Folder},
        {toFolder, PathKind::Folder},
        {fifo, PathKind::NotRegular},
        {"/dev/null", PathKind::NotRegular},
        {regular, PathKind::RegularFile},
        {toFile, PathKind::RegularFile},
    };
    // Links are judged by what they lead to: the dangling one counts as nothing, the other two as
    // a folder and a regular file. The pipe and /dev/null do exist, yet isExistingFile must say no
    // to them, as it accepts regular files alone.
    for (const auto& c : cases) {
        EXPECT_EQ(pathKindOf(c.path), c.kind) << c.path;
        EXPECT_EQ(isExistingFile(c.path), c.kind == PathKind::RegularFile) << c.path;
    }
}

} // namespace
} // namespace talvex
