// Two real folders compared: each of the four outcomes, files of different sizes told without
// a read, entries that are no files, and the report and summary a window saves.

#include "engine/lists/folder_compare.h"
#include "engine/lists/list_jobs.h"
#include "lists/list_support.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

using namespace testing::known;
using testing::JobRecord;
using testing::TempFolder;

// Joins the rows to their results by each row's own index, not by its place in the list, so the
// names keep the order in which the rows were told.
std::vector<ComparedName> comparedNames(const JobRecord& record)
{
    std::vector<ComparedName> names;
    for (const ListRow& row : record.rows) {
        const RowResult& result = record.results.at(row.index);
        names.push_back({row.name, result.outcome, result.reason});
    }
    return names;
}

TEST(FolderCompare, EachOutcomeAndTheReport)
{
    TempFolder folder;
    folder.write("one/same.txt", Nine);
    folder.write("two/same.txt", Nine);
    folder.write("one/sub/same too.txt", Abc);
    folder.write("two/sub/same too.txt", Abc);
    // Same size, other content: read and found to differ.
    folder.write("one/differs.txt", "abc");
    folder.write("two/differs.txt", "abd");
    // Three bytes against four: the sizes settle this pair, so no value is computed for it, as the
    // checks below require.
    folder.write("one/longer.txt", "abc");
    folder.write("two/longer.txt", "abcd");
    folder.write("one/only first.txt", Abc);
    // The folder itself is missing from the first side, yet the row names the file inside it, not
    // the folder.
    folder.write("two/only-second/x.txt", Abc);
    // A newline is a legal byte in a name; this pair is here for the report, which must still give
    // it one line.
    folder.write("one/line\nend", Abc);
    folder.write("two/line\nend", Abc);
    // One side is a FIFO and the other a regular file of the same name: the pair is not compared,
    // and the reason says which side is to blame.
    ASSERT_EQ(::mkfifo(folder.path("one/fifo").c_str(), 0600), 0);
    folder.write("two/fifo", Abc);

    JobRecord record;
    // The empty third member chooses no types; the SHA-256 value checked below is what such a
    // comparison still computes.
    compareFolders({folder.path("one"), folder.path("two"), {}}, record.sink());
    ASSERT_TRUE(record.summary.has_value());
    EXPECT_TRUE(record.problems.empty());
    // Both folders merge into one list in byte order, a name found in both giving one row. "only
    // first.txt" precedes "only-second/x.txt" because a space (0x20) sorts before a hyphen (0x2d).
    EXPECT_EQ(record.names(),
        (std::vector<std::string>{"differs.txt", "fifo", "line\nend", "longer.txt",
            "only first.txt", "only-second/x.txt", "same.txt", "sub/same too.txt"}));
    EXPECT_EQ(record.resultOf("same.txt").outcome, RowOutcome::Same);
    EXPECT_EQ(testing::valueOf(record.resultOf("same.txt"), HashKind::SHA256), NineSha256);
    EXPECT_EQ(record.resultOf("sub/same too.txt").outcome, RowOutcome::Same);
    EXPECT_EQ(record.resultOf("line\nend").outcome, RowOutcome::Same);
    EXPECT_EQ(record.resultOf("differs.txt").outcome, RowOutcome::Differs);
    EXPECT_EQ(record.resultOf("longer.txt").outcome, RowOutcome::Differs);
    EXPECT_TRUE(record.resultOf("longer.txt").values.empty()) << "told by the sizes alone";
    // The first folder's file gives size, the second's otherSize; swapping the folders would swap
    // them.
    EXPECT_EQ(record.resultOf("longer.txt").size, 3U);
    EXPECT_EQ(record.resultOf("longer.txt").otherSize, 4U);
    EXPECT_EQ(record.resultOf("only first.txt").outcome, RowOutcome::OnlyInFirst);
    EXPECT_EQ(record.resultOf("only-second/x.txt").outcome, RowOutcome::OnlyInSecond);
    EXPECT_EQ(record.resultOf("fifo").outcome, RowOutcome::NotAFile);
    EXPECT_EQ(record.resultOf("fifo").reason, "in the first folder: a FIFO");

    const std::vector<ComparedName> names = comparedNames(record);
    // The eight rows add up: same.txt, sub/same too.txt and the newline name are the 3 same,
    // differs.txt and longer.txt the 2 that differ, and one row falls to each other outcome.
    EXPECT_EQ(comparisonSummary(names),
        "3 same, 2 differs, 1 only in the first, 1 only in the second, 1 not compared");
    // The newline is written as a backslash and an n, with a backslash before the whole name to
    // mark it as escaped, the way sha256sum does. Unescaped, it would break the one line per row.
    EXPECT_EQ(comparisonReport(folder.path("one"), folder.path("two"), names),
        "Folders compared\nFirst: " + folder.path("one") + "\nSecond: " + folder.path("two") +
            "\n\n"
            "differs: differs.txt\n"
            "not compared: fifo: in the first folder: a FIFO\n"
            "same: \\line\\nend\n"
            "differs: longer.txt\n"
            "only in the first: only first.txt\n"
            "only in the second: only-second/x.txt\n"
            "same: same.txt\n"
            "same: sub/same too.txt\n"
            "\n3 same, 2 differs, 1 only in the first, 1 only in the second, 1 not compared\n");
}

TEST(FolderCompare, AFolderThatCannotBeWalkedIsAProblemAndNoRows)
{
    TempFolder folder;
    folder.write("one/a.txt", Abc);
    JobRecord record;
    compareFolders({folder.path("one"), folder.path("missing"), {}}, record.sink());
    // The first folder could be walked, but a.txt must not be told as only in the first when the
    // second was never seen.
    EXPECT_TRUE(record.rows.empty());
    ASSERT_EQ(record.problems.size(), 1U);
    EXPECT_EQ(
        record.problems.front().describe(), folder.path("missing") + ": No such file or directory");
    // A summary comes after a failure too, so its presence alone does not mean the folders were
    // compared.
    ASSERT_TRUE(record.summary.has_value());
}

TEST(FolderCompare, TheChosenTypesJudgeTheContent)
{
    TempFolder folder;
    folder.write("one/a.txt", Abc);
    folder.write("two/a.txt", Abc);
    HashSelection types;
    types.set(HashKind::MD5);
    types.set(HashKind::CRC32);
    JobRecord record;
    compareFolders({folder.path("one"), folder.path("two"), types}, record.sink());
    const RowResult& result = record.resultOf("a.txt");
    EXPECT_EQ(result.outcome, RowOutcome::Same);
    EXPECT_EQ(testing::valueOf(result, HashKind::MD5), AbcMd5);
    // Two types chosen, two values for the second folder's file: SHA-256 is not added to an
    // explicit choice.
    EXPECT_EQ(result.otherValues.size(), 2U);
    EXPECT_EQ(testing::valueOf(result, HashKind::SHA256), "");
}

TEST(FolderCompare, NoLinkLoopIsFollowedAndANameIsItsBytes)
{
    TempFolder folder;
    // Neither high byte is valid UTF-8 here: 0xe9 needs continuation bytes but a space follows,
    // and 0xff never occurs. The space and the dot also end the hex escapes; a hex digit there
    // would be taken into them.
    const std::string odd = "caf\xe9 \xff.bin";
    for (const char* side : {"one", "two"}) {
        folder.write(std::string(side) + "/" + odd, Abc);
        folder.write(std::string(side) + "/deep/a.txt", Nine);
        // A link back up in each: followed, either walk would go round for ever.
        std::filesystem::create_directory_symlink(
            "..", folder.path(std::string(side) + "/deep/up"));
    }
    std::filesystem::create_symlink("/dev/null", folder.path("two/device"));
    JobRecord record;
    compareFolders({folder.path("one"), folder.path("two"), {}}, record.sink());
    // Each link is one row and nothing below it is listed, so "deep/up" stands where a followed
    // link would have brought in the tree again.
    EXPECT_EQ(record.names(), (std::vector<std::string>{odd, "deep/a.txt", "deep/up", "device"}));
    EXPECT_EQ(record.resultOf(odd).outcome, RowOutcome::Same);
    EXPECT_EQ(testing::valueOf(record.resultOf(odd), HashKind::SHA256), AbcSha256);
    EXPECT_EQ(record.resultOf("deep/a.txt").outcome, RowOutcome::Same);
    EXPECT_EQ(record.resultOf("deep/up").outcome, RowOutcome::NotAFile);
    EXPECT_EQ(
        record.resultOf("deep/up").reason, "in the first folder: a link to a folder, not followed");
    // Being on one side only outranks being no file: the outcome is OnlyInSecond, and the kind of
    // entry is left to the reason, which here names no folder.
    EXPECT_EQ(record.resultOf("device").outcome, RowOutcome::OnlyInSecond);
    EXPECT_EQ(record.resultOf("device").reason, "a link to a character device");
}

} // namespace
} // namespace talvex
