// The list window comparing two folders (each of the four outcomes, the summary and the saved
// report), saving checksum files that the tools verify, the row actions from the keyboard, and
// the list's own settings.
#include "list_fixture.h"

#include "gui/desktop/desktop_launcher.h"
#include "gui/list/row_actions.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace talvex::test {
namespace {

// Answers the next save dialog: `filter` chosen (when given) and `name` typed.
void answerSaveDialog(const QString& name, const QString& filter = {})
{
    // The timer has to be started before the dialog opens, because the call that opens it returns
    // only after it is closed; the callback runs inside the dialog's own event loop. The texts are
    // captured by value, since this function has returned by then.
    QTimer::singleShot(10, qApp, [name, filter] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // No dialog is open yet, so the same answer is tried again 10 ms later.
        if (dialog == nullptr) {
            answerSaveDialog(name, filter);
            return;
        }
        // The filter comes before the name, so whatever a change of filter does to the name field
        // can't alter the name typed afterwards.
        if (!filter.isEmpty()) {
            dialog->selectNameFilter(filter);
        }
        // This is the object name of the name field in Qt's own file dialog. Where it isn't found,
        // selectFile sets the name instead.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            edit->setText(name);
        } else {
            dialog->selectFile(name);
        }
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        // Being queued, it runs after this callback has returned.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

// Adds nothing to ListTest: GoogleTest names a group of tests after its fixture class, so an empty
// subclass gives these tests a group of their own.
class ListComparing : public ListTest { };

// Builds two small trees in which each outcome occurs exactly once, compares them, and then checks
// the table, the summary and the saved report against the same four files.
TEST_F(ListComparing, TwoFoldersWithEachOfTheFourOutcomes)
{
    file(QStringLiteral("one/same.txt"), "same");
    file(QStringLiteral("two/same.txt"), "same");
    file(QStringLiteral("one/sub/differs.txt"), "left");
    file(QStringLiteral("two/sub/differs.txt"), "rite"); // the same size, other bytes
    file(QStringLiteral("one/first-only.txt"), "1");
    file(QStringLiteral("two/second-only.txt"), "2");
    open();
    window().compareFolders(bytes(path(QStringLiteral("one"))), bytes(path(QStringLiteral("two"))));
    ASSERT_TRUE(waitIdle());
    // The rows are sorted because their order in the table isn't what is tested. Names are
    // relative to the compared folders, so the file in the subfolder appears as sub/differs.txt.
    QStringList rows = shownRows();
    rows.sort();
    EXPECT_EQ(rows,
        (QStringList{QStringLiteral("first-only.txt | only in first"),
            QStringLiteral("same.txt | same"), QStringLiteral("second-only.txt | only in second"),
            QStringLiteral("sub/differs.txt | differs")}));
    EXPECT_EQ(summary(), QStringLiteral("1 same, 1 differs, 1 only in first, 1 only in second"));
    // The second folder's value is told beside the first's.
    const QString left =
        toolValue(QStringLiteral("sha256sum"), path(QStringLiteral("one/sub/differs.txt")));
    // The expected value comes from the sha256sum tool and belongs to the file with "left" in it,
    // so a row showing the second folder's value would fail.
    EXPECT_EQ(rowNamed(QStringLiteral("sub/differs.txt")).value(ListModel::FirstTypeColumn), left);

    ASSERT_TRUE(window().form().saveReportItem->isEnabled());
    // The answer is prepared before the item is triggered, since the dialog holds up the trigger
    // call until it is closed.
    answerSaveDialog(path(QStringLiteral("report.txt")));
    window().form().saveReportItem->trigger();
    QFile report(path(QStringLiteral("report.txt")));
    ASSERT_TRUE(QTest::qWaitFor([&report] { return report.exists(); }, 10000));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    // The report words the outcomes differently from the table: "only in the first" here, "only in
    // first" there.
    for (const char* line : {"same: same.txt", "differs: sub/differs.txt",
             "only in the first: first-only.txt", "only in the second: second-only.txt"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    }
    EXPECT_TRUE(text.contains(path(QStringLiteral("one"))));
    EXPECT_TRUE(text.contains(path(QStringLiteral("two"))));
}

class ListSaving : public ListTest { };

// Checks the saved files with the system's own tools instead of comparing their text, so the
// names, the separators and the values all have to be right together.
TEST_F(ListSaving, ASavedGnuListIsReadBackBySha256sum)
{
    file(QStringLiteral("set/a.txt"), "alpha");
    file(QStringLiteral("set/deeper/b.txt"), "bravo");
    // Both types are computed in one run, so the two saves below need no second hashing.
    open({HashKind::SHA256, HashKind::MD5});
    window().hashPaths({bytes(path(QStringLiteral("set")))});
    ASSERT_TRUE(waitIdle());
    // The chosen filter decides both the type and the format of what is written; the file name
    // plays no part in it here, as SHA256SUMS has no extension.
    answerSaveDialog(path(QStringLiteral("set/SHA256SUMS")),
        QStringLiteral("SHA-256 values, GNU form as sha256sum writes it (*)"));
    window().SaveChecksumFile();
    // The tool runs in the folder that holds the list, because the names in it are relative to
    // that place. The exact output also shows that the list contains these two files and nothing
    // else.
    const QByteArray checked = toolOutput(path(QStringLiteral("set")), QStringLiteral("sha256sum"),
        {QStringLiteral("-c"), QStringLiteral("SHA256SUMS")});
    EXPECT_EQ(checked, QByteArray("a.txt: OK\ndeeper/b.txt: OK\n"));
    EXPECT_EQ(window().saveFormat(), GnuFormat);

    // Saved one folder up, the names say where the files are from there.
    answerSaveDialog(path(QStringLiteral("MD5SUMS")),
        QStringLiteral("MD5 values, GNU form as sha256sum writes it (*)"));
    window().SaveChecksumFile();
    EXPECT_EQ(toolOutput(m_dir.path(), QStringLiteral("md5sum"),
                  {QStringLiteral("-c"), QStringLiteral("MD5SUMS")}),
        QByteArray("set/a.txt: OK\nset/deeper/b.txt: OK\n"));
}

TEST_F(ListSaving, TagsSfvAndLinksAreReadBackByTheTools)
{
    file(QStringLiteral("set/a.txt"), "alpha");
    file(QStringLiteral("set/b.txt"), "bravo");
    // Each type serves a format below: SHA-1 and CRC-32 go into the tags, CRC-32 into the SFV file
    // and the ed2k link into the link list.
    open({HashKind::SHA1, HashKind::CRC32, HashKind::Ed2kLink});
    window().hashPaths({bytes(path(QStringLiteral("set")))});
    ASSERT_TRUE(waitIdle());

    answerSaveDialog(path(QStringLiteral("set/tags.txt")),
        QStringLiteral("BSD tags, every digest and checksum (*)"));
    window().SaveChecksumFile();
    EXPECT_EQ(window().saveFormat(), BsdFormat);
    // sha1sum takes the SHA1 tag lines and names the other types' lines as not its own.
    QProcess sha1;
    // sha1sum is run directly and only its standard output is compared; its remarks on lines it
    // can't use go to standard error.
    sha1.setWorkingDirectory(path(QStringLiteral("set")));
    sha1.start(QStringLiteral("sha1sum"), {QStringLiteral("-c"), QStringLiteral("tags.txt")});
    ASSERT_TRUE(sha1.waitForFinished(10000));
    EXPECT_EQ(sha1.readAllStandardOutput(), QByteArray("a.txt: OK\nb.txt: OK\n"));
    // rhash checks every line, each of its own type, and exits 0 only when all agree.
    const QByteArray tagged = toolOutput(path(QStringLiteral("set")), QStringLiteral("rhash"),
        {QStringLiteral("-c"), QStringLiteral("tags.txt")});
    EXPECT_TRUE(tagged.contains("Everything OK")) << tagged.toStdString();

    answerSaveDialog(
        path(QStringLiteral("set/set.sfv")), QStringLiteral("SFV, CRC-32 values (*.sfv)"));
    window().SaveChecksumFile();
    // Each save replaces the remembered format, so this goes from BsdFormat to SfvFormat, and to
    // Ed2kFormat after the next one.
    EXPECT_EQ(window().saveFormat(), SfvFormat);
    toolOutput(path(QStringLiteral("set")), QStringLiteral("cksfv"),
        {QStringLiteral("-g"), QStringLiteral("set.sfv")}); // exits 0 only when every file agrees

    answerSaveDialog(path(QStringLiteral("set/set.ed2k")), QStringLiteral("ed2k links (*.ed2k)"));
    window().SaveChecksumFile();
    EXPECT_EQ(window().saveFormat(), Ed2kFormat);
    const QByteArray links = toolOutput(path(QStringLiteral("set")), QStringLiteral("rhash"),
        {QStringLiteral("-c"), QStringLiteral("set.ed2k")});
    EXPECT_TRUE(links.contains("Everything OK")) << links.toStdString();
}

// Saves the settings from one list window, closes it and opens a second one, which must start with
// the types and the format the first one kept.
TEST_F(ListSaving, TheTypesAndTheLastFormatAreKeptInSectionsOfTheirOwn)
{
    file(QStringLiteral("set/a.txt"), "alpha");
    // The main window's sections, which the list leaves as they are.
    file(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections><section name=\"md5\">"
        "<item key=\"checked\" value=\"True\"/><item key=\"visible\" value=\"True\"/></section>"
        "</sections>");
    // MD5 stands for the main window's selection. The types chosen on the next line differ from
    // it, so the second window shows which of the two it took.
    open({HashKind::MD5});
    window().chooseTypes({HashKind::SHA1, HashKind::CRC32});
    window().hashPaths({bytes(path(QStringLiteral("set")))});
    ASSERT_TRUE(waitIdle());
    answerSaveDialog(
        path(QStringLiteral("set/set.sfv")), QStringLiteral("SFV, CRC-32 values (*.sfv)"));
    window().SaveChecksumFile();
    // The settings are written after the checksum file has been saved, so that the SFV format is
    // already the last one used.
    window().form().saveConfigItem->trigger();
    QFile config(configPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(config.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<section name=\"md5\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<section name=\"list types\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<section name=\"list save\">")));
    // The first window is gone before the second is opened, so the values checked below have to
    // come from what was saved.
    delete m_window.data();

    // A new list starts with what was kept, not with the main window's selection.
    open({HashKind::MD5});
    // The vectors are compared in order, so the types must come back in the sequence in which they
    // were chosen.
    EXPECT_EQ(window().chosenTypes(), (std::vector<HashKind>{HashKind::SHA1, HashKind::CRC32}));
    EXPECT_EQ(window().saveFormat(), SfvFormat);
}

class ListActions : public ListTest { };

// Goes through the row actions in one sitting, and each step relies on the current cell the step
// before left behind: the copies and the folder use a.txt in row 0, checking again and removing
// use b.txt in row 1.
TEST_F(ListActions, EveryRowActionFromTheKeyboard)
{
    const QString a = file(QStringLiteral("k/a.txt"), "abc");
    const QString b = file(QStringLiteral("k/b.txt"), "b");
    open({HashKind::SHA256});
    window().hashPaths({bytes(path(QStringLiteral("k")))});
    ASSERT_TRUE(waitIdle());
    const QString sha = toolValue(QStringLiteral("sha256sum"), a);
    table()->setFocus();
    // Key presses reach the table's actions only while it has the focus, which can arrive a little
    // after it was asked for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return table()->hasFocus(); }));
    // Arrows move through the table; the value under the cursor is copied.
    QTest::keyClick(table(), Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Home has moved to the first cell of row 0; one press of Right for each column in front
    // of the types then lands on the SHA-256 value.
    for (int i = 0; i < ListModel::FirstTypeColumn; ++i) {
        QTest::keyClick(table(), Qt::Key_Right);
    }
    EXPECT_EQ(table()->currentIndex().column(), ListModel::FirstTypeColumn);
    EXPECT_EQ(table()->currentIndex().row(), 0);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), sha);
    // The row as a checksum line, as sha256sum writes it.
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Two spaces stand between the value and the name, which is relative to the hashed folder, and
    // the line ends with a line feed.
    EXPECT_EQ(QApplication::clipboard()->text(), sha + QStringLiteral("  a.txt\n"));
    // Every row.
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
        sha + QStringLiteral("  a.txt\n") + toolValue(QStringLiteral("sha256sum"), b) +
            QStringLiteral("  b.txt\n"));
    // The folder that holds it, through the desktop with a file URL.
    QUrl opened;
    // Takes the place of the desktop's opener: it records the URL and reports success, so no file
    // manager starts during the test.
    setDesktopOpenerForTests([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    QTest::keyClick(table(), Qt::Key_E, Qt::ControlModifier);
    // The opener is reset at once, because it holds a reference to a local variable of this test.
    setDesktopOpenerForTests({});
    EXPECT_EQ(opened, QUrl::fromLocalFile(path(QStringLiteral("k"))));
    // Check again, then remove.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_F5);
    // Hashing a file of one byte may be over before this line is reached, so a finished row is
    // accepted as well as a running check.
    EXPECT_TRUE(window().isRunning() ||
        rowNamed(QStringLiteral("b.txt")).value(2) == QStringLiteral("done"));
    // Delete is pressed only when the list is idle again, so the removal doesn't meet a running
    // check of the same row.
    ASSERT_TRUE(waitIdle());
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("a.txt | done")});
    EXPECT_EQ(summary(), QStringLiteral("1 done"));
    // The menu key opens the table's menu with the row actions.
    QStringList items;
    for (const QAction* action : table()->actions()) {
        // The ampersand only marks the shortcut letter in the text, so it is removed before the
        // names are compared.
        items.append(action->text().remove(QLatin1Char('&')));
    }
    // The comparison is exact, so a new, renamed or moved action has to be entered here too.
    EXPECT_EQ(items,
        (QStringList{QStringLiteral("Copy Value"), QStringLiteral("Copy as Checksum Line"),
            QStringLiteral("Copy All"), QStringLiteral("Open Containing Folder"),
            QStringLiteral("Remove from List"), QStringLiteral("Check Again")}));
}

} // namespace
} // namespace talvex::test
