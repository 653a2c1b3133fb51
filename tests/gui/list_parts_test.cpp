// The list window's parts that need no window: how names are shown, the summary line, the
// progress bar's measure and texts, and which window the command line opens.
#include "engine/lists/sum_list.h"
#include "gui/list/batch_progress.h"
#include "gui/list/launch_request.h"
#include "gui/list/list_paths.h"
#include "gui/list/list_summary.h"
#include "gui/list/shown_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace talvex::test {
namespace {

// Checks the functions and the progress measure behind the list window directly, without opening a
// window. The name, summary and path tests feed in fixed values and compare the exact result,
// since users read these texts as they stand. BatchProgress keeps state between calls, so its
// tests call begin() first and then update() with growing amounts. The test that chooses a window
// makes real files, because the choice depends on what exists on disk as well as on the arguments.
TEST(ShownName, EscapesWhatIsNotPlainUtf8)
{
    struct Case {
        std::string bytes;
        QString shown;
    };
    // One entry gives its length, 5, because a std::string made from the bare literal would end at
    // the NUL byte. A lone 0xE9 announces a three-byte sequence, so the plain letter after it
    // makes it invalid, and that byte alone is escaped.
    const std::vector<Case> cases{
        {"plain.txt", QStringLiteral("plain.txt")},
        {"caf\xc3\xa9.txt", QString::fromUtf8("caf\xc3\xa9.txt")}, // valid UTF-8 stays
        {"back\\slash", QStringLiteral("back\\\\slash")}, // a backslash always doubles
        {"line\nend.txt", QStringLiteral("line\\nend.txt")},
        {"cr\r.txt", QStringLiteral("cr\\r.txt")},
        {"tab\t\\x", QStringLiteral("tab\\t\\\\x")}, // escaped: the backslash doubles
        {"\xff\xfe.bin", QStringLiteral("\\xFF\\xFE.bin")}, // not UTF-8
        {"lat\xe9n.txt", QStringLiteral("lat\\xE9n.txt")}, // Latin-1, cut sequence
        {"\xc0\xaf", QStringLiteral("\\xC0\\xAF")}, // overlong "/"
        {"\xed\xa0\x80", QStringLiteral("\\xED\\xA0\\x80")}, // a surrogate
        {std::string("nul\0x", 5), QStringLiteral("nul\\x00x")},
        {"bell\x07", QStringLiteral("bell\\x07")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownName(c.bytes), c.shown) << c.bytes;
        // nameIsEscaped() must be true exactly when the shown text differs from a plain UTF-8
        // decoding. A name with a single backslash therefore counts as escaped, because it is
        // shown doubled.
        EXPECT_EQ(nameIsEscaped(c.bytes),
            c.shown != QString::fromUtf8(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())))
            << c.bytes;
    }
}

TEST(ShownName, TwoNamesThatDifferNeverLookAlike)
{
    // The escaped form of one name is not the plain form of another.
    EXPECT_NE(shownName("a\nb"), shownName("a\\nb"));
    EXPECT_NE(shownName("\xff"), shownName("\\xFF"));
}

TEST(ListSummary, CountsEachStateInItsOrder)
{
    StateCounts counts{};
    EXPECT_EQ(summaryText(counts, 0), QStringLiteral("No files"));
    counts[static_cast<std::size_t>(RowState::Ok)] = 998;
    counts[static_cast<std::size_t>(RowState::Failed)] = 2;
    counts[static_cast<std::size_t>(RowState::Missing)] = 1;
    // The second argument is the number of lines not understood. It comes last in the text, and 1
    // takes the singular.
    EXPECT_EQ(summaryText(counts, 3),
        QStringLiteral("998 OK, 2 FAILED, 1 missing, 3 lines not understood"));
    EXPECT_EQ(summaryText(counts, 1),
        QStringLiteral("998 OK, 2 FAILED, 1 missing, 1 line not understood"));
    // The counts are set in a different order from the text below, which shows that summaryText()
    // follows its own order of states. States with a count of zero are left out.
    StateCounts other{};
    other[static_cast<std::size_t>(RowState::NotRegular)] = 1;
    other[static_cast<std::size_t>(RowState::Differs)] = 2;
    other[static_cast<std::size_t>(RowState::Waiting)] = 4;
    EXPECT_EQ(summaryText(other, 0), QStringLiteral("2 differ, 1 not a regular file, 4 waiting"));
}

TEST(BatchProgress, FillsByBytesAndTellsSpeedAndTimeLeft)
{
    BatchProgress progress;
    progress.begin(100'000'000, 4);
    EXPECT_EQ(progress.barValue(), 0);
    EXPECT_TRUE(progress.rateText().isEmpty());
    progress.update(0, 0, 0);
    progress.update(20'000'000, 1, 1000); // 20 MB in one second
    // 20 of 100 million bytes is a fifth of the bar's 1000 steps. Counting files, 1 of 4, would
    // have given 250.
    EXPECT_EQ(progress.barValue(), 200);
    // The 80 MB still to read at 20 MB/s take 4 seconds; a megabyte is a million bytes here.
    EXPECT_EQ(progress.rateText(), QStringLiteral("20.0 MB/s, 4 s left"));
    progress.update(100'000'000, 4, 5000);
    EXPECT_EQ(progress.barValue(), BatchProgress::BarMaximum);
    EXPECT_EQ(progress.rateText(), QStringLiteral("20.0 MB/s"));
    EXPECT_EQ(progress.amountText(), QStringLiteral("100.0 MB of 100.0 MB, 4 of 4 files"));
}

TEST(BatchProgress, EmptyFilesAreCountedByFiles)
{
    BatchProgress progress;
    // With a total of zero bytes there is nothing to divide by, so the bar goes by files: 1 of 4
    // fills 250 of 1000.
    progress.begin(0, 4);
    progress.update(0, 1, 10);
    EXPECT_EQ(progress.barValue(), 250);
}

TEST(BatchProgress, Durations)
{
    EXPECT_EQ(durationText(0), QStringLiteral("0 s"));
    EXPECT_EQ(durationText(45), QStringLiteral("45 s"));
    EXPECT_EQ(durationText(200), QStringLiteral("3 min 20 s"));
    // 3720 seconds are one hour and two minutes. From an hour on the seconds are dropped and the
    // minutes take two digits.
    EXPECT_EQ(durationText(3720), QStringLiteral("1 h 02 min"));
}

TEST(ListPaths, CommonFolderOfFilesAndFolders)
{
    EXPECT_EQ(commonFolder({{"/a/b/x.txt", false}, {"/a/b/c/y.txt", false}}), "/a/b");
    // The flag marks a folder, and a folder given alone is its own common folder; a file would
    // give its parent.
    EXPECT_EQ(commonFolder({{"/a/b", true}}), "/a/b");
    // Both paths begin with the characters /a/b, but bc and b are different folders, so the
    // comparison must go by whole names.
    EXPECT_EQ(commonFolder({{"/a/bc/x", false}, {"/a/b/y", false}}), "/a");
    EXPECT_EQ(commonFolder({{"/x", false}, {"/y/z", false}}), "/");
    EXPECT_EQ(absolutePathOf("/a//b/./c/"), "/a/b/c");
    EXPECT_EQ(absolutePathOf("/a/../b"), "/a/../b"); // ".." is the file system's to resolve
    EXPECT_EQ(folderOf("/a/b"), "/a");
    EXPECT_EQ(folderOf("/b"), "/");
}

TEST(LaunchRequest, ChoosesTheWindowByTheArguments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files are left empty, so a window chosen for one of them can rest on its name but not on
    // its content.
    const auto make = [&dir](const QString& name) {
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        return QFile::encodeName(dir.filePath(name)).toStdString();
    };
    const std::string iso = make(QStringLiteral("disc.iso"));
    const std::string sums = make(QStringLiteral("SHA256SUMS"));
    const std::string md5 = make(QStringLiteral("album.md5"));
    const std::string sfv = make(QStringLiteral("album.sfv"));
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    using W = LaunchRequest::Window;

    EXPECT_EQ(launchRequestOf({}).window, W::Main);
    const LaunchRequest one = launchRequestOf({iso});
    EXPECT_EQ(one.window, W::Main);
    EXPECT_EQ(one.mainPath, iso);
    // A missing file stays the main window's, which starts nothing.
    EXPECT_EQ(launchRequestOf({folder + "/gone"}).window, W::Main);
    // So does a list name that names nothing.
    EXPECT_EQ(launchRequestOf({folder + "/MD5SUMS"}).window, W::Main);

    for (const std::string& list : {sums, md5, sfv}) {
        const LaunchRequest verify = launchRequestOf({list});
        EXPECT_EQ(verify.window, W::VerifyList) << list;
        EXPECT_EQ(verify.paths, std::vector<std::string>{list});
    }
    // With --verify even a name that does not look like a checksum list is opened as one.
    const LaunchRequest named = launchRequestOf({"--verify", iso});
    EXPECT_EQ(named.window, W::VerifyList);
    EXPECT_EQ(named.paths, std::vector<std::string>{iso});
    // The option takes exactly one path: none and two are both refused.
    EXPECT_EQ(launchRequestOf({"--verify"}).window, W::Refused);
    EXPECT_EQ(launchRequestOf({"--verify", iso, sums}).window, W::Refused);

    const LaunchRequest walked = launchRequestOf({folder});
    EXPECT_EQ(walked.window, W::HashList);
    // SHA256SUMS alone would be verified; together with another path it is just one more file to
    // hash.
    const LaunchRequest many = launchRequestOf({iso, sums});
    EXPECT_EQ(many.window, W::HashList);
    EXPECT_EQ(many.paths, (std::vector<std::string>{iso, sums}));
}

TEST(LaunchRequest, ChecksumListNames)
{
    // Upper and lower case both count, and a folder in front of the name does not matter.
    for (const char* name : {"SHA256SUMS", "MD5SUMS", "sha1sums", "x.sha256", "x.SHA512", "x.md5",
             "x.md5sum", "x.sha256sum", "album.sfv", "Fedora-40-CHECKSUM", "/some/folder/CHECKSUMS",
             "x.crc32"}) {
        EXPECT_TRUE(isChecksumListName(name)) << name;
    }
    // The ending must match whole, so .sha256x and .sha fail, and CHECKSUM must not be followed by
    // another extension.
    for (const char* name :
        {"disc.iso", "SUMS", "notes.txt", "sha256", ".sha256x", "x.sha", "CHECKSUM.pdf", "-"}) {
        EXPECT_FALSE(isChecksumListName(name)) << name;
    }
}

} // namespace
} // namespace talvex::test
