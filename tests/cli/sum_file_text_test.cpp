// A sum file read a piece at a time gives the lines the whole text gives, split at each line
// feed, across the pieces and past a line longer than a piece, and the same lines again from
// its start; so does one read from memory, from a pipe and from a text already read.

#include "cli_support.h"

#include "app/cli/sum_file_text.h"
#include "engine/lists/sum_list.h"

#include <filesystem>
#include <tuple>

namespace talvex {
namespace {

using CliSumFileText = testing::CliTest;

// The lines of a text as the reading of a whole list gives them: split at each "\n", a "\r"
// before it dropped, with no line after a final one.
std::vector<std::string> wholeTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    forEachLine(text, [&](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

std::vector<std::string> readLines(cli::SumFileText& text)
{
    std::vector<std::string> lines;
    while (const std::optional<cli::SumFileText::Line> line = text.next()) {
        EXPECT_FALSE(line->tooLong);
        lines.emplace_back(line->text);
    }
    return lines;
}

TEST_F(CliSumFileText, PiecesGiveTheLinesOfTheWholeTextTwice)
{
    std::string many;
    for (int i = 0; i < 20000; ++i) {
        many +=
            std::to_string(i * 7919) + "  file" + std::to_string(i) + (i % 3 == 0 ? "\r\n" : "\n");
    }
    const std::string longLine(200000, 'v');
    const std::vector<std::string> texts = {"", "a", "a\n", "a\n\n", "\n", "a\r\nb", "\n\nc", many,
        many + "last without its end", longLine + "\nb\n" + longLine, "x\n" + longLine};
    for (const std::string& content : texts) {
        SCOPED_TRACE(content.size());
        const std::string name = write("list", content);
        const std::vector<std::string> expected = wholeTextLines(content);
        std::string error;
        const std::unique_ptr<cli::SumFileText> file = cli::SumFileText::open(name, error);
        ASSERT_NE(file, nullptr) << error;
        // A FIFO gives its bytes once: they are kept for the second reading.
        const std::string stream = fifo("stream");
        const testing::FifoFeeder feeder(stream, content);
        const std::unique_ptr<cli::SumFileText> piped = cli::SumFileText::open(stream, error);
        ASSERT_NE(piped, nullptr) << error;
        const std::unique_ptr<cli::SumFileText> kept = cli::SumFileText::fromMemory(content);
        for (cli::SumFileText* text : {file.get(), piped.get(), kept.get()}) {
            EXPECT_EQ(readLines(*text), expected);
            EXPECT_EQ(text->error(), "");
            ASSERT_TRUE(text->rewind());
            EXPECT_EQ(readLines(*text), expected) << "read again";
            EXPECT_EQ(text->wholeText(), content);
        }
        EXPECT_EQ(file->startOfText(5), content.substr(0, 5));
        std::filesystem::remove(stream);
    }
}

TEST_F(CliSumFileText, ALineLongerThanAnyChecksumLineIsGivenAsItsStart)
{
    const std::string longest(ListStreamLimits{}.longestLine, 'w');
    const std::string content = "a\n" + longest + std::string(2 * longest.size(), 't') + "\nb\n";
    const std::string name = write("list", content);
    std::string error;
    const std::unique_ptr<cli::SumFileText> file = cli::SumFileText::open(name, error);
    ASSERT_NE(file, nullptr) << error;
    const std::unique_ptr<cli::SumFileText> kept = cli::SumFileText::fromMemory(content);
    for (cli::SumFileText* text : {file.get(), kept.get()}) {
        // Each line's length, whether it is only its start, and whether it is what it should be.
        std::vector<std::tuple<std::size_t, bool, bool>> lines;
        const std::vector<std::string> texts = {"a", longest, "b"};
        while (const std::optional<cli::SumFileText::Line> line = text->next()) {
            lines.emplace_back(line->text.size(), line->tooLong,
                lines.size() < texts.size() && line->text == texts[lines.size()]);
        }
        const std::vector<std::tuple<std::size_t, bool, bool>> expected = {
            {1, false, true}, {longest.size(), true, true}, {1, false, true}};
        EXPECT_EQ(lines, expected);
    }
}

// Whether a line is only its start depends on its length alone, not on where the blocks of
// the read fell: just over the longest, with its end in the block of its start or at the end
// of the file, it is cut as a far longer one is; a list kept in memory cuts it alike.
TEST_F(CliSumFileText, ALineJustOverTheLongestIsCutWhereverItEnds)
{
    const std::size_t longest = ListStreamLimits{}.longestLine;
    struct Case {
        std::size_t length;
        const char* end;
        bool cut;
    };
    const Case cases[] = {{longest - 1, "\n", false}, {longest, "\n", false},
        {longest, "\r\n", false}, {longest + 1, "\n", true}, {longest + 10, "\n", true},
        {longest + 1, "", true}, {longest, "", false}, {longest + 1000, "", true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.length) + (*test.end == 0 ? " at the end" : ""));
        const std::string content = "a\n" + std::string(test.length, 'w') + test.end;
        const std::string name = write("list", content);
        std::string error;
        const std::unique_ptr<cli::SumFileText> file = cli::SumFileText::open(name, error);
        ASSERT_NE(file, nullptr) << error;
        // Kept in memory, as a list from a pipe is, the same.
        const std::unique_ptr<cli::SumFileText> kept = cli::SumFileText::fromMemory(content);
        for (cli::SumFileText* text : {file.get(), kept.get()}) {
            ASSERT_TRUE(text->next());
            const std::optional<cli::SumFileText::Line> line = text->next();
            ASSERT_TRUE(line);
            EXPECT_EQ(line->tooLong, test.cut);
            EXPECT_EQ(line->text, std::string(test.cut ? longest : test.length, 'w'));
            EXPECT_FALSE(text->next());
        }
    }
}

TEST_F(CliSumFileText, WhatCannotBeReadSaysWhy)
{
    std::string error;
    EXPECT_EQ(cli::SumFileText::open(path("missing"), error), nullptr);
    EXPECT_EQ(error, "No such file or directory");
    // A folder opens, and its read fails.
    write("folder/inside", "");
    const std::unique_ptr<cli::SumFileText> folder = cli::SumFileText::open(path("folder"), error);
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->next());
    EXPECT_EQ(folder->error(), "Is a directory");
    EXPECT_FALSE(folder->rewind());
}

} // namespace
} // namespace talvex
