// The saved report as a file: its bytes, replacing an earlier report only when the whole new
// one is written, the save dialog and the box that reports a failure, and the report read
// from the window's rows.
#include "gui/dialogs/report_file.h"
#include "gui_fixture.h"
#include "settings/settings_support.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace talvex {
namespace {

using test::DialogAnswer;
using test::FileSizeLimit;
using test::MessageCatcher;
using test::readBytes;
using test::RowSet;
using test::runningAsRoot;
using test::writeBytes;

// SHA-1 and MD5 of "abc" (FIPS 180, RFC 1321) and of the empty message.
ReportState comparisonState()
{
    ReportState state;
    // The compiler has to encode this literal as UTF-8, since the expected bytes further down
    // spell the two letters as C3 B6 and C3 9F.
    state.inputText = "/data/Größe.txt";
    state.compareText = "/data/empty.txt";
    state.compareRequested = true;
    // A row is its check mark and its values: value 0 belongs to the input and goes into the first
    // block of the report, value 1 to the comparison file and the second block. Rows are indexed
    // by hash kind, so the order of these two assignments does not affect the order of the lines.
    state.rows[static_cast<std::size_t>(HashKind::SHA1)] = {true,
        {"a9993e364706816aba3e25717850c26c9cd0d89d", "da39a3ee5e6b4b0d3255bfef95601890afd80709"}};
    state.rows[static_cast<std::size_t>(HashKind::MD5)] = {
        true, {"900150983cd24fb0d6963f7d28e17f72", "d41d8cd98f00b204e9800998ecf8427e"}};
    return state;
}

// The same report spelled out byte by byte: UTF-8 "ö" is C3 B6.
const QByteArray ComparisonBytes = QByteArray("File Name/Text: /data/Gr\xC3\xB6\xC3\x9F"
                                              "e.txt\r\n"
                                              "SHA1: a9993e364706816aba3e25717850c26c9cd0d89d\r\n"
                                              "MD5: 900150983cd24fb0d6963f7d28e17f72\r\n"
                                              "\r\n"
                                              "File Name/Text: /data/empty.txt\r\n"
                                              "SHA1: da39a3ee5e6b4b0d3255bfef95601890afd80709\r\n"
                                              "MD5: d41d8cd98f00b204e9800998ecf8427e");

TEST(ReportFile, BytesAreUtf8WithCrLfAndNothingAfterTheLastLine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    QString error;
    ASSERT_TRUE(writeReportFile(path, comparisonState(), &error)) << error.toStdString();
    const QByteArray bytes = readBytes(path);
    EXPECT_EQ(bytes, ComparisonBytes);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.endsWith('\n'));
    // Three lines of the first block, the blank line and the first two lines of the second block
    // end in CR LF: 3 + 1 + 2 = 6. The same count of plain LF shows that none stands without its
    // CR.
    EXPECT_EQ(bytes.count("\r\n"), 6);
    EXPECT_EQ(bytes.count('\n'), 6);
}

TEST(ReportFile, BeforeAnyRunOnlyTheFirstLine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    ReportState state;
    state.inputText = "/data/abc.txt";
    // The rows are checked but hold no values, as before a run. A check mark alone must not
    // produce a line, not even a label with nothing after it.
    for (ReportRow& row : state.rows) {
        row.checked = true;
    }
    QString error;
    ASSERT_TRUE(writeReportFile(path, state, &error));
    EXPECT_EQ(readBytes(path), QByteArray("File Name/Text: /data/abc.txt"));
}

TEST(ReportFile, ReplacesAnEarlierReport)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    // The earlier file is longer than the new report, so writing over its start without cutting it
    // off would leave a tail of x behind.
    writeBytes(path, QByteArray(4096, 'x'));
    QString error;
    ASSERT_TRUE(writeReportFile(path, comparisonState(), &error));
    EXPECT_EQ(readBytes(path), ComparisonBytes);
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("report.txt")});
}

TEST(ReportFile, MissingFolderIsReported)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/report.txt"));
    QString error;
    EXPECT_FALSE(writeReportFile(path, comparisonState(), &error));
    // The expected text comes from the same system call table as the error, so the check does not
    // depend on the wording or language of the system's messages. ENOENT also shows that the
    // writer does not create the folder.
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_FALSE(QFile::exists(path));
}

// A file its owner made read-only is refused by its mode bits, for root as well, whom the
// system's permission check would let through.
TEST(ReportFile, ReadOnlyFileIsReportedAndTheEarlierReportKept)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    writeBytes(path, "earlier report");
    QString error;

    // The folder itself stays writable, and there a rename over a read-only file would succeed.
    // The refusal therefore has to come from looking at the permissions of the target file.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    EXPECT_FALSE(writeReportFile(path, comparisonState(), &error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_EQ(readBytes(path), QByteArray("earlier report"));
}

TEST(ReportFile, ReadOnlyFolderIsReportedAndTheEarlierReportKept)
{
    if (runningAsRoot()) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    writeBytes(path, "earlier report");
    QString error;

    // Read and execute stay, so the earlier report can still be found and read back below. Without
    // write permission no entry can be created, renamed or removed in the folder, although the
    // report file itself is still writable.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(writeReportFile(path, comparisonState(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("earlier report"));
    // QTemporaryDir can delete the file inside only when the folder is writable again. The checks
    // above are EXPECTs, which do not leave the test, so this line is reached even when one of
    // them fails.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A write that fails half-way, as on a full disk: the file-size limit (FileSizeLimit) stops it
// after a few bytes, for every user.
TEST(ReportFile, FailedWriteLeavesTheEarlierReportIntact)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    writeBytes(path, "earlier report");
    QString error;
    // Starts as true, so that only the writer's own result can satisfy the check after the block.
    bool written = true;
    {
        // The report opens with "File Name/Text: ", which is 16 bytes, so a limit of 20 falls
        // inside the path that follows. The block ends the lifetime of the limit before the
        // results are read and compared.
        const FileSizeLimit limit(20);
        ASSERT_TRUE(limit.active());
        written = writeReportFile(path, comparisonState(), &error);
    }
    EXPECT_FALSE(written);
    // EFBIG is the error for passing the file-size limit; a disk that is really full reports
    // ENOSPC.
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(readBytes(path), QByteArray("earlier report"));
    // Hidden files are listed too, so a half-written temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("report.txt")});
}

TEST(ReportFile, StateIsReadFromTheRows)
{
    RowSet rows;
    HashRowPanel* sha1 = rows.row(HashKind::SHA1);
    HashRowPanel* md5 = rows.row(HashKind::MD5);
    HashRowPanel* link = rows.row(HashKind::Ed2kLink);
    HashRowPanel* crc = rows.row(HashKind::CRC32);
    sha1->checkBox()->setChecked(true);
    // The order of the calls matters: the first value appended belongs to the input, the second to
    // the comparison file.
    sha1->appendValue(QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    sha1->appendValue(QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    md5->checkBox()->setChecked(true);
    md5->appendValue(QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    md5->appendValue(QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    link->checkBox()->setChecked(true);
    // This row gets one value only, so the report further down has an Ed2k Link line in its first
    // block and none in the second.
    link->appendValue(QStringLiteral("ed2k://|file|Größe.txt|3|a448017aaf21d8525fc10ae87aa6729d|"));
    // Unchecked after the run: left out although it holds its values.
    crc->appendValue(QStringLiteral("352441c2"));
    crc->appendValue(QStringLiteral("00000000"));

    const ReportState state = reportStateOf(rows.rows(), QStringLiteral("/data/Größe.txt"),
        QStringLiteral("/data/empty.txt"), InputMode::File, true);
    // The literal is split because a hex escape takes in all hex digits that follow: \x9F directly
    // before the "e" would be read as \x9FE.
    EXPECT_EQ(state.inputText,
        "/data/Gr\xC3\xB6\xC3\x9F"
        "e.txt");
    EXPECT_EQ(state.compareText, "/data/empty.txt");
    EXPECT_EQ(state.inputMode, InputMode::File);
    EXPECT_TRUE(state.compareRequested);
    EXPECT_FALSE(state.rows[static_cast<std::size_t>(HashKind::CRC32)].checked);
    // The state keeps the values of an unchecked row; it is the writing of the report that leaves
    // them out.
    EXPECT_EQ(state.rows[static_cast<std::size_t>(HashKind::CRC32)].entries.size(), 2U);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    QString error;
    ASSERT_TRUE(writeReportFile(path, state, &error));
    EXPECT_EQ(readBytes(path),
        QByteArray("File Name/Text: /data/Gr\xC3\xB6\xC3\x9F"
                   "e.txt\r\n"
                   "SHA1: a9993e364706816aba3e25717850c26c9cd0d89d\r\n"
                   "MD5: 900150983cd24fb0d6963f7d28e17f72\r\n"
                   "Ed2k Link: ed2k://|file|Gr\xC3\xB6\xC3\x9F"
                   "e.txt|3|a448017aaf21d8525fc10ae87aa6729d|\r\n"
                   "\r\n"
                   "File Name/Text: /data/empty.txt\r\n"
                   "SHA1: da39a3ee5e6b4b0d3255bfef95601890afd80709\r\n"
                   "MD5: d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(SaveDataDialog, DialogSettingsAndTheDefaultSuffix)
{
    QTemporaryDir folder;
    QWidget window;
    window.show();
    MessageCatcher catcher;
    int stateReads = 0;
    const auto state = [&] {
        ++stateReads;
        return comparisonState();
    };
    QString written;
    {
        // The answer has to be in place before the save, which returns only after the dialog is
        // done. The name has no suffix, so the path returned below shows the default one being
        // added.
        DialogAnswer answer(folder.filePath(QStringLiteral("first")));
        written = saveReportWithDialog(&window, state);
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(answer.suffix(), QStringLiteral("txt"));
        EXPECT_EQ(answer.filters(),
            (QStringList{QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")}));
        EXPECT_EQ(answer.mode(), QFileDialog::AcceptSave);
        EXPECT_EQ(answer.objectName(), QStringLiteral("saveFileDialog1"));
    }
    EXPECT_EQ(written, folder.filePath(QStringLiteral("first.txt")));
    EXPECT_EQ(readBytes(written), ComparisonBytes);
    // The state is passed as a function and read once for a save; the cancel test below shows that
    // it is not read at all when nothing is chosen.
    EXPECT_EQ(stateReads, 1);
    EXPECT_TRUE(catcher.seen().empty());

    // The window keeps one dialog for all saves.
    {
        DialogAnswer answer(folder.filePath(QStringLiteral("second.txt")));
        written = saveReportWithDialog(&window, state);
    }
    EXPECT_EQ(written, folder.filePath(QStringLiteral("second.txt")));
    // The search covers the dialogs owned by the window, so a second one left behind by the second
    // save would make this 2.
    EXPECT_EQ(window.findChildren<QFileDialog*>().size(), 1);
}

TEST(SaveDataDialog, CancelWritesNothing)
{
    QTemporaryDir folder;
    QWidget window;
    window.show();
    MessageCatcher catcher;
    int stateReads = 0;
    // With parentheses in place of the braces this line would declare a function, not an object.
    DialogAnswer answer{QString()};
    const QString written = saveReportWithDialog(&window, [&] {
        ++stateReads;
        return comparisonState();
    });
    EXPECT_EQ(answer.answered(), 1);
    // An empty path is returned for a cancel and for a failed write alike. What tells them apart
    // for the user is the message box, which must not appear here.
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(stateReads, 0);
    EXPECT_TRUE(catcher.seen().empty());
}

TEST(SaveDataDialog, FailureIsShownWithTheFileAndTheReason)
{
    QTemporaryDir folder;
    QWidget window;
    window.show();
    const QString path = folder.filePath(QStringLiteral("report.txt"));

    MessageCatcher catcher;
    DialogAnswer answer(path);
    QString written;
    {
        // The write fails after a few bytes, as on a full disk.
        const FileSizeLimit limit(20);
        ASSERT_TRUE(limit.active());
        written = saveReportWithDialog(&window, comparisonState);
    }
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(written.isEmpty());
    // This has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(catcher.seen().size(), 1U);
    const test::SeenMessage& box = catcher.seen().front();
    EXPECT_EQ(box.caption, QStringLiteral("Save Error"));
    // Both values go into one arg() call, which fills the markers in a single pass, so a "%2"
    // inside the path would not be replaced by the reason.
    EXPECT_EQ(box.text,
        QStringLiteral("Cannot save the report to %1: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // No part of the report is left, and the window is still there and usable.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(window.isVisible());
    // A dialog or box that was still modal would keep input from reaching the window, even though
    // the window is visible.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace talvex
