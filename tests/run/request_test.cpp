// Which box a refused request writes to, with which text, and what a started run compares.
#include "run/run_support.h"

#include "engine/request.h"

#include <sys/stat.h>

namespace talvex {
namespace {

using test::TempDir;

struct Refusal {
    const char* name;
    RequestForm form;
    const char* box; // "textBox1", "CompareBox" or "HMACBox"
    std::string_view message;
};

TEST(Request, EachRefusalWritesItsMessageIntoItsBox)
{
    const TempDir dir;
    const std::string input = dir.file("in.bin", "data");
    const std::string other = dir.file("other.bin", "data");
    const std::string missing = dir.path("missing.bin");
    const std::string folder = dir.path("");

    auto file = [&](std::string in, std::string compare, CompareMode mode) {
        RequestForm f;
        f.inputText = std::move(in);
        f.compareText = std::move(compare);
        f.compareMode = mode;
        return f;
    };
    RequestForm emptyText;
    emptyText.inputMode = InputMode::Text;
    RequestForm textKey;
    textKey.inputMode = InputMode::Text;
    textKey.inputText = "hello";
    textKey.hmac = true;
    textKey.keySource = KeySource::File;
    textKey.hmacText = missing;
    RequestForm fileKey = file(input, other, CompareMode::File);
    fileKey.hmac = true;
    fileKey.keySource = KeySource::File;
    fileKey.hmacText = missing;
    // The comparison checks come before the key file check.
    RequestForm sameBeforeKey = fileKey;
    sameBeforeKey.compareText = input;

    const Refusal cases[] = {
        {"empty text", emptyText, "textBox1", EnterTextMessage},
        {"empty path", file("", "", CompareMode::HashValue), "textBox1", InvalidFileNameMessage},
        {"missing input", file(missing, "", CompareMode::HashValue), "textBox1",
            InvalidFileNameMessage},
        {"folder as input", file(folder, "", CompareMode::HashValue), "textBox1",
            InvalidFileNameMessage},
        {"missing comparison", file(input, missing, CompareMode::File), "CompareBox",
            InvalidFileNameMessage},
        {"same path", file(input, input, CompareMode::File), "CompareBox", SameFileMessage},
        {"key file, text mode", textKey, "HMACBox", InvalidHmacFileMessage},
        {"key file, file mode", fileKey, "HMACBox", InvalidHmacFileMessage},
        {"same path before key", sameBeforeKey, "CompareBox", SameFileMessage},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const RequestDecision d = validateRequest(c.form);
        EXPECT_FALSE(d.startRun);
        EXPECT_FALSE(d.compareRequested);
        const std::string box = c.box;
        EXPECT_EQ(d.textBox1Message.value_or(""), box == "textBox1" ? c.message : "");
        EXPECT_EQ(d.compareBoxMessage.value_or(""), box == "CompareBox" ? c.message : "");
        EXPECT_EQ(d.hmacBoxMessage.value_or(""), box == "HMACBox" ? c.message : "");
    }
}

TEST(Request, InputSizeIsShownEvenWhenALaterCheckRefuses)
{
    const TempDir dir;
    RequestForm f;
    f.inputText = dir.file("in.bin", std::string(1024, 'x'));
    f.compareText = f.inputText;
    f.compareMode = CompareMode::File;
    const RequestDecision d = validateRequest(f);
    EXPECT_FALSE(d.startRun);
    EXPECT_EQ(d.inputBytes, 1024U);
    EXPECT_FALSE(d.compareBytes.has_value());
}

TEST(Request, TypedValueIsLowerCasedAndComparedOnlyInFileMode)
{
    const TempDir dir;
    RequestForm f;
    f.inputText = dir.file("in.bin", "x");
    f.compareText = "ABCdef 12";
    const RequestDecision d = validateRequest(f);
    ASSERT_TRUE(d.startRun);
    EXPECT_TRUE(d.compareRequested);
    EXPECT_EQ(d.compareText, "abcdef 12");
    RequestDecision moved = validateRequest(f);
    const RunParameters p =
        makeRunParameters(f, std::move(moved), HashSelection::everything(), ThreadPriority::Lowest);
    EXPECT_EQ(p.compareAnsi, "abcdef 12");
    EXPECT_EQ(p.priority, ThreadPriority::Lowest);

    f.inputMode = InputMode::Text;
    f.inputText = "h\xC3\xA9llo"; // five characters, six bytes
    const RequestDecision text = validateRequest(f);
    ASSERT_TRUE(text.startRun);
    EXPECT_FALSE(text.compareRequested);
    EXPECT_EQ(text.textChars, 5U);
}

TEST(Request, ComparisonFileIsMeasuredAndAPathSpelledDifferentlyIsAccepted)
{
    const TempDir dir;
    RequestForm f;
    f.inputText = dir.file("in.bin", "abc");
    f.compareText = dir.path("") + "/./in.bin";
    f.compareMode = CompareMode::File;
    const RequestDecision d = validateRequest(f);
    ASSERT_TRUE(d.startRun);
    EXPECT_TRUE(d.compareRequested);
    EXPECT_EQ(d.compareBytes, 3U);
    EXPECT_EQ(d.compareText, f.compareText);
}

TEST(Request, ExistingFileThatCannotBeOpenedIsRefusedWithoutTouchingTheBoxes)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root opens any file";
    }
    const TempDir dir;
    RequestForm f;
    f.inputText = dir.file("locked.bin", "x");
    ::chmod(f.inputText.c_str(), 0);
    const RequestDecision d = validateRequest(f);
    EXPECT_FALSE(d.startRun);
    EXPECT_TRUE(d.openFailure.has_value());
    EXPECT_FALSE(d.textBox1Message.has_value());
}

} // namespace
} // namespace talvex
