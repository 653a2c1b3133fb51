// The list window hashing files and folders, driven as a user drives it: values against the
// independent tools, names relative to the common folder, escaped names hashed by their bytes,
// a stop in the middle, the filter, the summary and what the screen reader is told.
#include "list_fixture.h"

#include "gui/list/row_state.h"

#include <QAccessible>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace talvex::test {
namespace {

// Drives a real list window over files made in a temporary folder and compares its table, summary,
// buttons and accessible text with outside tools or fixed strings. The tests make their files,
// call open() to pick the hash types, pass raw byte paths to hashPaths() and then wait, because
// hashing goes on after that call returns. Expectations read rows through the view's model, so a
// filter set in the window narrows what shownRows() and rowNamed() find, while model() reaches the
// window's own rows and headings.
class ListHashing : public ListTest {
protected:
    // A folder of known files: small ones, an empty one, one in a subfolder and one large
    // enough to be read on its own.
    QString knownFolder()
    {
        file(QStringLiteral("tree/abc.txt"), "abc");
        // A file of no bytes still has a hash value and must still get its own row.
        file(QStringLiteral("tree/empty"), QByteArray());
        file(QStringLiteral("tree/sub/hello.txt"), "hello\n");
        // The length is 3,145,745 bytes. The odd 17 leave a short last piece after power-of-two
        // blocks of 32 bytes or more, so the end of the file is tested too.
        QByteArray large(3 * 1024 * 1024 + 17, '\0');
        for (int i = 0; i < large.size(); ++i) {
            // The low byte of i * 131 repeats after 256 bytes and i >> 9 alters it from one
            // 512-byte stretch to the next, so the pattern comes round after 131,072 bytes. Small
            // blocks swapped or read twice therefore change the sums. The largest product, about
            // 412 million, still fits in an int.
            large[i] = static_cast<char>((i * 131) ^ (i >> 9));
        }
        file(QStringLiteral("tree/large.bin"), large);
        return path(QStringLiteral("tree"));
    }
};

TEST_F(ListHashing, AFolderOfKnownFilesAgainstSha256sumAndMd5sum)
{
    const QString folder = knownFolder();
    // open() turns the kinds into flags, so the order given here does not decide the order of the
    // columns.
    open({HashKind::MD5, HashKind::SHA256});
    window().hashPaths({bytes(folder)});
    ASSERT_TRUE(waitIdle());

    // The walk's order: each folder's names in byte order, depth first.
    EXPECT_EQ(shownRows(),
        (QStringList{QStringLiteral("abc.txt | done"), QStringLiteral("empty | done"),
            QStringLiteral("large.bin | done"), QStringLiteral("sub/hello.txt | done")}));
    for (const QString& name : {QStringLiteral("abc.txt"), QStringLiteral("empty"),
             QStringLiteral("large.bin"), QStringLiteral("sub/hello.txt")}) {
        const QString onDisk = folder + QLatin1Char('/') + name;
        const QStringList cells = rowNamed(name);
        // rowNamed() gives an empty list when no row has the name, so the size must be asserted
        // before cells are indexed. Five cells are name, size, state and one column for each of
        // the two hash types.
        ASSERT_EQ(cells.size(), 5) << name.toStdString();
        // The size is shown in the user's locale, with its digit grouping: 3,145,745 in an English
        // one.
        EXPECT_EQ(cells[1], QLocale().toString(QFileInfo(onDisk).size())) << name.toStdString();
        EXPECT_EQ(cells[3], toolValue(QStringLiteral("md5sum"), onDisk)) << name.toStdString();
        EXPECT_EQ(cells[4], toolValue(QStringLiteral("sha256sum"), onDisk)) << name.toStdString();
    }
    EXPECT_EQ(summary(), QStringLiteral("4 done"));
    EXPECT_EQ(window().form().progress->value(), window().form().progress->maximum());
    EXPECT_FALSE(window().form().stopButton->isEnabled());
    EXPECT_EQ(
        model().headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("MD5"));
    EXPECT_EQ(model().headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("SHA-256"));
}

TEST_F(ListHashing, FilesOfTwoFoldersAreNamedFromTheirCommonFolder)
{
    const QString a = file(QStringLiteral("x/one/a.txt"), "a");
    // This file lies one folder deeper than the other, so the shown names prove that the shared
    // folder x is cut off and not each file's own parent.
    const QString b = file(QStringLiteral("x/two/deeper/b.txt"), "b");
    open();
    window().hashPaths({bytes(a), bytes(b)});
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(shownRows(),
        (QStringList{QStringLiteral("one/a.txt | done"),
            QStringLiteral("deeper/b.txt | done").prepend(QStringLiteral("two/"))}));
    // With one hash type chosen, column 3 holds SHA-256; in the two-type test above the same
    // column holds MD5.
    EXPECT_EQ(
        rowNamed(QStringLiteral("one/a.txt")).value(3), toolValue(QStringLiteral("sha256sum"), a));
}

TEST_F(ListHashing, NamesWithALineEndOrBytesThatAreNotUtf8AreShownEscapedAndHashedByTheirBytes)
{
    const QByteArray folder = QFile::encodeName(path(QStringLiteral("odd")));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("odd"))));
    // These names stay std::string because a lone 0xE9 byte is not valid UTF-8 and could be
    // changed on its way through QString.
    const std::string lineEnd = folder.toStdString() + "/line\nend.txt";
    const std::string latin = folder.toStdString() + "/caf\xe9.txt";
    for (const std::string& name : {lineEnd, latin}) {
        FILE* out = std::fopen(name.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        // Each file holds its own full path as content, so the two values differ and a value shown
        // on the wrong row fails the test.
        std::fputs(name.c_str(), out);
        std::fclose(out);
    }
    open();
    window().hashPaths({folder.toStdString()});
    ASSERT_TRUE(waitIdle());
    const QString shownLatin = QStringLiteral("caf\\xE9.txt");
    const QString shownLineEnd = QStringLiteral("line\\nend.txt");
    EXPECT_EQ(shownRows(),
        (QStringList{
            shownLatin + QStringLiteral(" | done"), shownLineEnd + QStringLiteral(" | done")}));
    // sha256sum of the same bytes, fed on its standard input so that no name is involved.
    for (const auto& [shown, name] :
        {std::pair{shownLatin, latin}, std::pair{shownLineEnd, lineEnd}}) {
        QProcess tool;
        tool.start(QStringLiteral("sha256sum"), {});
        tool.write(QByteArray::fromStdString(name));
        // sha256sum reads its input until the end; without closing the channel it would go on
        // waiting and waitForFinished() would time out.
        tool.closeWriteChannel();
        ASSERT_TRUE(tool.waitForFinished(10000));
        const QString expected =
            QString::fromUtf8(tool.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(rowNamed(shown).value(3), expected) << shown.toStdString();
    }
}

TEST_F(ListHashing, FifosAndLinkLoopsAreListedWithTheReasonAndNeverRead)
{
    file(QStringLiteral("odd/plain.txt"), "plain");
    const std::string folder = bytes(path(QStringLiteral("odd")));
    // Opening a pipe for reading blocks until someone writes to it, and nobody does here. If the
    // window tried to read it, waitIdle() would run out of time.
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    // A link back up to the folder: following it would go round for ever.
    ASSERT_EQ(::symlink("..", (folder + "/loop").c_str()), 0);
    open();
    window().hashPaths({folder});
    ASSERT_TRUE(waitIdle());
    const QString pipe = rowNamed(QStringLiteral("pipe")).value(ListModel::StateColumn);
    const QString loop = rowNamed(QStringLiteral("loop")).value(ListModel::StateColumn);
    // Just the start of the text is compared, so the words after the colon may change without
    // breaking this test.
    EXPECT_TRUE(pipe.startsWith(QStringLiteral("not a regular file: "))) << pipe.toStdString();
    EXPECT_TRUE(loop.startsWith(QStringLiteral("not a regular file: "))) << loop.toStdString();
    EXPECT_EQ(rowNamed(QStringLiteral("plain.txt")).value(ListModel::StateColumn),
        QStringLiteral("done"));
    // The pipe, the link and the plain file make three rows; following the link would have listed
    // files again under loop/.
    EXPECT_EQ(model().totalRows(), 3U);
    EXPECT_EQ(summary(), QStringLiteral("2 not regular files, 1 done"));
}

TEST_F(ListHashing, StopInTheMiddleStopsAtOnceAndKeepsWhatWasDone)
{
    // The prefixes a, b and c fix the walk's order, so that one file comes before the big one and
    // one after it.
    file(QStringLiteral("stop/a-small.txt"), "small");
    // A large sparse file: reading it takes far longer than the test waits.
    QFile big(path(QStringLiteral("stop/b-big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The first factor is a qint64 so that the product, 68,719,476,736, is computed in 64 bits; it
    // would overflow an int.
    ASSERT_TRUE(big.resize(qint64{64} * 1024 * 1024 * 1024));
    big.close();
    file(QStringLiteral("stop/c-after.txt"), "after");
    open();
    window().hashPaths({bytes(path(QStringLiteral("stop")))});
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            // value(2) gives an empty string while the row does not exist yet, so polling can
            // begin before the folder has been walked.
            return rowNamed(QStringLiteral("b-big.bin"))
                .value(2)
                .startsWith(QStringLiteral("reading"));
        },
        20000));
    EXPECT_TRUE(window().form().stopButton->isEnabled());
    // A QProgressBar that has no value yet reports one less than its minimum, which is -1 for a
    // minimum of 0.
    EXPECT_GT(window().form().progress->value(), -1);
    QTest::mouseClick(window().form().stopButton, Qt::LeftButton);
    // At once: the window does not wait for the worker.
    EXPECT_FALSE(window().isRunning());
    EXPECT_FALSE(window().form().stopButton->isEnabled());
    EXPECT_EQ(rowNamed(QStringLiteral("a-small.txt")).value(2), QStringLiteral("done"));
    EXPECT_EQ(rowNamed(QStringLiteral("b-big.bin")).value(2), QStringLiteral("waiting"));
    EXPECT_EQ(rowNamed(QStringLiteral("c-after.txt")).value(2), QStringLiteral("waiting"));
    // A partly read file must not leave a value behind that could be taken for its hash.
    EXPECT_TRUE(rowNamed(QStringLiteral("b-big.bin")).value(3).isEmpty());
    // Nothing of the stopped job comes later.
    QTest::qWait(300);
    EXPECT_EQ(rowNamed(QStringLiteral("b-big.bin")).value(2), QStringLiteral("waiting"));
    EXPECT_EQ(summary(), QStringLiteral("1 done, 2 waiting"));
}

TEST_F(ListHashing, TheFilterShowsFailuresOrMissingFiles)
{
    const QString here = file(QStringLiteral("f/here.txt"), "here");
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("f/empty-folder"))));
    open();
    window().hashPaths({bytes(here), bytes(path(QStringLiteral("f/gone.txt"))),
        bytes(path(QStringLiteral("f/empty-folder")))});
    ASSERT_TRUE(waitIdle());
    auto* filter = window().form().filterList;
    filter->setCurrentIndex(2); // Missing
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("gone.txt | missing")});
    filter->setCurrentIndex(0);
    // Three paths make two rows, because the empty folder holds no file to list.
    EXPECT_EQ(shownRows().size(), 2);
    EXPECT_EQ(summary(), QStringLiteral("1 missing, 1 done"));
}

TEST_F(ListHashing, AnUnreadableFileSaysWhy)
{
    // The permission bits taken away below do not stop root from reading, so the expected failure
    // would not happen.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    const QString locked = file(QStringLiteral("locked.txt"), "secret");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    open();
    // The second, readable file shows that one failure does not end the job and gives the filter a
    // row to hide.
    window().hashPaths({bytes(locked), bytes(file(QStringLiteral("open.txt"), "x"))});
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(rowNamed(QStringLiteral("locked.txt")).value(2),
        QStringLiteral("not readable: Permission denied"));
    // This choice also covers files that could not be read, not just those whose hash came out
    // wrong.
    window().form().filterList->setCurrentIndex(1); // Failed
    EXPECT_EQ(
        shownRows(), QStringList{QStringLiteral("locked.txt | not readable: Permission denied")});
}

TEST_F(ListHashing, TheScreenReaderGetsEachCellsTextAndADescription)
{
    const QString a = file(QStringLiteral("s/a.txt"), "abc");
    open({HashKind::SHA256});
    window().hashPaths({bytes(a)});
    ASSERT_TRUE(waitIdle());
    QAccessibleInterface* tableAccess = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(tableAccess, nullptr);
    QAccessibleTableInterface* cells = tableAccess->tableInterface();
    ASSERT_NE(cells, nullptr);
    QAccessibleInterface* state = cells->cellAt(0, ListModel::StateColumn);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->text(QAccessible::Name), QStringLiteral("done"));
    // The cell's name alone says "done" without telling of which file, so the description puts the
    // file name before it.
    EXPECT_EQ(state->text(QAccessible::Description), QStringLiteral("a.txt: done"));
    QAccessibleInterface* value = cells->cellAt(0, ListModel::FirstTypeColumn);
    ASSERT_NE(value, nullptr);
    const QString sha = toolValue(QStringLiteral("sha256sum"), a);
    EXPECT_EQ(value->text(QAccessible::Name), sha);
    // A value's description is the state's description followed by the hash type and the value, so
    // a listener knows which column the digits belong to.
    EXPECT_EQ(value->text(QAccessible::Description), QStringLiteral("a.txt: done; SHA-256 ") + sha);
}

} // namespace
} // namespace talvex::test
