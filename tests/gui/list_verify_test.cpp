// The list window verifying checksum files as the tools write them: a SHA256SUMS with a
// damaged and a missing file, every list form talvexsum -c reads, names with a line end, lines
// that are no checksum lines, a binary file, a long list that shows rows as it is read, and
// the signature line above the list for lists signed with a throwaway key.
#include "list_fixture.h"

#include "gui/widgets/announce.h"
#include "lists/gnupg_home.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace talvex::test {
namespace {

using talvex::testing::GnupgHome;
using talvex::testing::GnupgHomeInUse;

// Has command line tools write checksum lists, opens them in a real list window and checks the
// verdict of each row, the summary and the signature line. listOf() makes three files and a list
// beside them; verify() opens a new window on a list and returns when its job has ended. open()
// replaces the pointer to the window without deleting the old one, so a test that verifies several
// times deletes its window between rounds. The signed tests add a throwaway key and choose which
// keyring is in use while the window checks.
class ListVerifying : public ListTest {
protected:
    // Three files in "files/" and the list `tool` writes of them there.
    QString listOf(const QString& listName, const QString& tool, const QStringList& options = {})
    {
        // The three contents differ, so a value matched to the wrong name would come out as
        // FAILED.
        file(QStringLiteral("files/a.txt"), "alpha\n");
        file(QStringLiteral("files/b.txt"), "bravo\n");
        file(QStringLiteral("files/c.txt"), "charlie\n");
        const QString folder = path(QStringLiteral("files"));
        // The tool runs inside the folder and gets bare names, so the list holds no folder part
        // and its names are found beside it.
        const QByteArray list = toolOutput(folder, tool,
            options +
                QStringList{
                    QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
        return file(QStringLiteral("files/") + listName, list);
    }

    void verify(const QString& list)
    {
        open();
        window().verifyList(bytes(list));
        // A failed ASSERT leaves just this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(waitIdle());
    }
};

TEST_F(ListVerifying, ASha256sumsWithOneDamagedAndOneMissingFile)
{
    const QString list = listOf(QStringLiteral("SHA256SUMS"), QStringLiteral("sha256sum"));
    // The new content is as long as the old one, so the size gives nothing away and the damage
    // shows in the hash alone.
    file(QStringLiteral("files/b.txt"), "bravO\n"); // damaged after the list was made
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("files/c.txt"))));
    QStringList announced;
    // The observer must be set before verify(), because the result is announced while that call
    // waits for the job.
    setAnnouncementObserverForTests(
        [&announced](QWidget* /*widget*/, const QString& text) { announced.append(text); });
    verify(list);
    // The observer holds a reference to the local list, so it is taken away before that list goes
    // out of scope.
    setAnnouncementObserverForTests({});
    // The screen reader is told how the check came out.
    EXPECT_EQ(announced, QStringList{QStringLiteral("1 OK, 1 FAILED, 1 missing")});

    EXPECT_EQ(shownRows(),
        (QStringList{QStringLiteral("a.txt | OK"), QStringLiteral("b.txt | FAILED"),
            QStringLiteral("c.txt | missing")}));
    EXPECT_EQ(summary(), QStringLiteral("1 OK, 1 FAILED, 1 missing"));
    EXPECT_EQ(model().headerData(ListModel::FirstTypeColumn, Qt::Horizontal, Qt::DisplayRole),
        QStringLiteral("SHA-256"));
    // The computed value is shown; the listed one is told beside it.
    const QString damaged =
        toolValue(QStringLiteral("sha256sum"), path(QStringLiteral("files/b.txt")));
    EXPECT_EQ(rowNamed(QStringLiteral("b.txt")).value(ListModel::FirstTypeColumn), damaged);
    // A verdict is a word, an icon and a colour.
    const QAbstractItemModel* shown = table()->model();
    // The three rows stand for OK, FAILED and missing, so each of these verdicts is checked for
    // its icon and colour.
    for (int r = 0; r < 3; ++r) {
        const QModelIndex state = shown->index(r, ListModel::StateColumn);
        EXPECT_FALSE(state.data(Qt::DecorationRole).value<QIcon>().isNull()) << r;
        EXPECT_TRUE(state.data(Qt::BackgroundRole).value<QColor>().isValid()) << r;
    }
    // The screen reader hears the verdict and what it is about.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table());
    QAccessibleInterface* cell = access->tableInterface()->cellAt(1, ListModel::StateColumn);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("FAILED"));
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("b.txt: FAILED"));
    QAccessibleInterface* value = access->tableInterface()->cellAt(1, ListModel::FirstTypeColumn);
    // The cell shows the computed value, so the value from the list has to reach the listener
    // through the description.
    EXPECT_TRUE(value->text(QAccessible::Description).contains(QStringLiteral("listed ")));

    window().form().filterList->setCurrentIndex(1);
    // A missing file is not counted among the failed ones; it has its own filter choice.
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("b.txt | FAILED")});
    window().form().filterList->setCurrentIndex(2);
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("c.txt | missing")});

    // Not signed, and said so above the list.
    EXPECT_TRUE(window().form().signatureBar->isVisible());
    EXPECT_TRUE(window().form().signatureLabel->text().startsWith(QStringLiteral("Not signed")));

    // Put right and checked again, the file is OK.
    window().form().filterList->setCurrentIndex(0);
    file(QStringLiteral("files/b.txt"), "bravo\n");
    table()->selectRow(1);
    window().form().checkAgainItem->trigger();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(
        rowNamed(QStringLiteral("b.txt")).value(ListModel::StateColumn), QStringLiteral("OK"));
    // Checking b.txt again moves it from FAILED to OK in the counts, while c.txt, which is still
    // gone, stays missing.
    EXPECT_EQ(summary(), QStringLiteral("2 OK, 1 missing"));
}

TEST_F(ListVerifying, EveryFormTheToolsWrite)
{
    struct Form {
        QString listName;
        QString tool;
        QStringList options;
        QString type;
    };
    // The list names tags.txt and bsd.txt tell no hash type, so for them it has to come from the
    // lines, which name it. With -b, sha256sum puts a star before each file name, which must not
    // become part of the name.
    const std::vector<Form> forms{
        {QStringLiteral("SHA1SUMS"), QStringLiteral("sha1sum"), {}, QStringLiteral("SHA-1")},
        {QStringLiteral("binary.sha256"), QStringLiteral("sha256sum"), {QStringLiteral("-b")},
            QStringLiteral("SHA-256")},
        {QStringLiteral("tags.txt"), QStringLiteral("sha512sum"), {QStringLiteral("--tag")},
            QStringLiteral("SHA-512")},
        {QStringLiteral("MD5SUMS"), QStringLiteral("md5sum"), {}, QStringLiteral("MD5")},
        {QStringLiteral("rhash.sfv"), QStringLiteral("rhash"), {QStringLiteral("--sfv")},
            QStringLiteral("CRC-32")},
        {QStringLiteral("cksfv.sfv"), QStringLiteral("cksfv"), {QStringLiteral("-b")},
            QStringLiteral("CRC-32")},
        {QStringLiteral("links.ed2k"), QStringLiteral("rhash"), {QStringLiteral("--ed2k-link")},
            QStringLiteral("Ed2k Link")},
        {QStringLiteral("bsd.txt"), QStringLiteral("rhash"),
            {QStringLiteral("--bsd"), QStringLiteral("--sha1")}, QStringLiteral("SHA-1")},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.listName.toStdString());
        const QString list = listOf(form.listName, form.tool, form.options);
        verify(list);
        EXPECT_EQ(shownRows(),
            (QStringList{QStringLiteral("a.txt | OK"), QStringLiteral("b.txt | OK"),
                QStringLiteral("c.txt | OK")}));
        // The heading shows which type was recognised; three OK rows alone would not show that the
        // column is named correctly.
        EXPECT_EQ(model()
                      .headerData(ListModel::FirstTypeColumn, Qt::Horizontal, Qt::DisplayRole)
                      .toString(),
            form.type);
        EXPECT_EQ(summary(), QStringLiteral("3 OK"));
        // The next round's open() overwrites m_window, and TearDown deletes just the window it
        // finds there. Deleting it here also sets the QPointer to null.
        delete m_window.data();
    }
}

TEST_F(ListVerifying, NamesWithALineEndAsSha256sumEscapesThem)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("odd"))));
    const std::string folder = bytes(path(QStringLiteral("odd")));
    FILE* out = std::fopen((folder + "/line\nend.txt").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("two lines", out);
    std::fclose(out);
    const QByteArray list = toolOutput(path(QStringLiteral("odd")), QStringLiteral("sha256sum"),
        {QFile::decodeName("line\nend.txt")});
    ASSERT_TRUE(list.startsWith('\\')); // the tool's mark of an escaped name
    verify(file(QStringLiteral("odd/SHA256SUMS"), list));
    // The row shows the escaped form, yet the verdict is OK, so the name from the list was turned
    // back into a real line end to find the file.
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("line\\nend.txt | OK")});
}

TEST_F(ListVerifying, LinesThatAreNoChecksumLinesAreCountedShownAndNeverHashed)
{
    const QString list = listOf(QStringLiteral("SHA256SUMS"), QStringLiteral("sha256sum"));
    QFile appended(list);
    ASSERT_TRUE(appended.open(QIODevice::Append));
    appended.write("this is no checksum line\n12345  short.txt\nanother one\n");
    appended.close();
    verify(list);
    EXPECT_EQ(summary(), QStringLiteral("3 OK, 3 lines not understood"));
    // The lines not understood are counted in the summary but get no rows of their own.
    EXPECT_EQ(model().totalRows(), 3U);
    ASSERT_TRUE(window().form().notUnderstoodItem->isEnabled());
    QStringList shownLines;
    // The timer is set before the dialog opens, because trigger() returns after the dialog is
    // closed. It fires in the dialog's own event loop, reads the text and closes it; otherwise the
    // test would hang.
    QTimer::singleShot(0, [&shownLines] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("LinesText"));
        ASSERT_NE(text, nullptr);
        shownLines = text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        dialog->close();
    });
    window().form().notUnderstoodItem->trigger();
    // Each line is shown with its number in the list, so the user can find it there.
    EXPECT_EQ(shownLines,
        (QStringList{QStringLiteral("4: this is no checksum line"),
            QStringLiteral("5: 12345  short.txt"), QStringLiteral("6: another one")}));
}

TEST_F(ListVerifying, ABinaryOrEmptyFileIsNoListAndMakesNoRows)
{
    struct Case {
        QString name;
        QByteArray content;
        QString said;
    };
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i) {
        // Since 7 is odd, the low byte runs through all 256 values, NUL among them, and starts
        // again after 256 bytes.
        binary[i] = static_cast<char>(i * 7);
    }
    const std::vector<Case> cases{
        {QStringLiteral("image.sha256"), binary, QStringLiteral("binary")},
        {QStringLiteral("prose.md5"), "Dear reader,\nthis is a letter.\n", QStringLiteral("no")},
        {QStringLiteral("empty.sha1"), QByteArray(), QStringLiteral("no")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Answered boxes are collected until cleared, so each round starts from none and the count
        // of 1 below belongs to this case.
        MessageBox::clearAnswered();
        // The message box does not block the wait, because the fixture's SetUp has set Ok as the
        // answer for every box.
        verify(file(c.name, c.content));
        EXPECT_EQ(model().totalRows(), 0U);
        ASSERT_EQ(MessageBox::answered().size(), 1U);
        EXPECT_TRUE(MessageBox::answered().front().text.contains(c.said))
            << MessageBox::answered().front().text.toStdString();
        delete m_window.data();
    }
}

TEST_F(ListVerifying, ALongListShowsItsRowsAsItIsRead)
{
    // 200,000 lines naming files that are not there: reading them is quick, and the rows come
    // while the list is still being read and checked.
    QByteArray text;
    text.reserve(qsizetype{200000} * 80);
    // A SHA-256 value is written as 64 hex digits, so each line is well formed. Its value does not
    // matter, because the files named do not exist.
    const QByteArray value(64, 'a');
    for (int i = 0; i < 200000; ++i) {
        // A line takes 80 to 85 bytes, depending on the digits of the number, which makes the list
        // almost 17 MB long.
        text += value + "  missing-" + QByteArray::number(i) + ".bin\n";
    }
    const QString list = file(QStringLiteral("long/SHA256SUMS"), text);
    open();
    // verify() would return after the job had ended, so the window is opened and started here by
    // hand to look at it midway.
    window().verifyList(bytes(list));
    ASSERT_TRUE(QTest::qWaitFor([this] { return model().shownRows() > 0; }, 30000));
    // Rows are there while the job still runs and the total is below 200,000, so they were added
    // in parts and not at the end.
    EXPECT_TRUE(window().isRunning());
    EXPECT_LT(model().totalRows(), 200000U);
    ASSERT_TRUE(waitIdle(120000));
    EXPECT_EQ(model().totalRows(), 200000U);
    EXPECT_EQ(summary(), QStringLiteral("200000 missing"));
}

// Gives each signed test a fresh GnuPG home with one new key, whose fingerprint the tests look for
// in the window's text.
class SignedLists : public ListVerifying {
protected:
    void SetUp() override
    {
        // The base class checks the temporary folder and sets the answer for message boxes, which
        // verify() relies on here as well.
        ListVerifying::SetUp();
        ASSERT_TRUE(m_home.ok());
        const std::optional<std::string> made = m_home.makeKey("List Signer <signer@example.org>");
        ASSERT_TRUE(made.has_value()) << "gpg could not make a key";
        m_fingerprint = QString::fromStdString(*made);
    }

    GnupgHome m_home;
    QString m_fingerprint;
};

TEST_F(SignedLists, GoodBadAndNoPublicKeyAreSaidAboveTheList)
{
    const QString list = listOf(QStringLiteral("SHA256SUMS"), QStringLiteral("sha256sum"));
    // The signature goes beside the list under the same name with .gpg added, which is where the
    // window finds it and what it names in its text.
    ASSERT_TRUE(m_home.signDetached(bytes(list), bytes(list + QStringLiteral(".gpg")), false));
    {
        // The home must stay in use until the check has ended. verify() waits for that, so the
        // scope can close right after it.
        const GnupgHomeInUse used(m_home.path());
        verify(list);
    }
    const QString good = window().form().signatureLabel->text();
    EXPECT_TRUE(
        good.startsWith(QStringLiteral("Good signature from List Signer <signer@example.org>")))
        << good.toStdString();
    EXPECT_TRUE(good.endsWith(QStringLiteral("(in SHA256SUMS.gpg)."))) << good.toStdString();
    QString grouped;
    // The window shows the fingerprint in groups of four characters with a space between them, so
    // the expected text is built the same way, with no space before the first group.
    for (qsizetype i = 0; i < m_fingerprint.size(); i += 4) {
        grouped += (i > 0 ? QStringLiteral(" ") : QString()) + m_fingerprint.mid(i, 4);
    }
    EXPECT_TRUE(good.contains(grouped)) << good.toStdString();
    EXPECT_EQ(summary(), QStringLiteral("3 OK"));
    delete m_window.data();

    // Not the key's: a keyring without it cannot tell who signed.
    GnupgHome stranger;
    {
        // This home has no key made in it, so the signature can be read but its signer cannot be
        // looked up.
        const GnupgHomeInUse used(stranger.path());
        verify(list);
    }
    const QString unknown = window().form().signatureLabel->text();
    EXPECT_TRUE(unknown.contains(QStringLiteral("no public key"))) << unknown.toStdString();
    // Without the key there is no name to show, so the last 16 characters of the fingerprint tell
    // the user which key is needed.
    EXPECT_TRUE(unknown.contains(m_fingerprint.right(16))) << unknown.toStdString();
    // A signature that cannot be checked does not hold back the files: their values are still
    // compared and come out OK.
    EXPECT_EQ(summary(), QStringLiteral("3 OK"));
    delete m_window.data();

    // A byte changed after signing: the signature is bad, and no line is shown as verified.
    QByteArray changed = toolOutput(path(QStringLiteral("files")), QStringLiteral("sha256sum"),
        {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    // The three checksum lines are made anew and still match their files; just the added note
    // differs from what was signed. The rows are therefore held back because of the signature, not
    // because of a wrong hash.
    changed.append("# a note\n");
    file(QStringLiteral("files/SHA256SUMS"), changed);
    {
        const GnupgHomeInUse used(m_home.path());
        verify(list);
    }
    const QString bad = window().form().signatureLabel->text();
    EXPECT_TRUE(bad.startsWith(QStringLiteral("BAD signature"))) << bad.toStdString();
    EXPECT_EQ(model().count(RowState::Ok), 0U);
    EXPECT_EQ(shownRows(),
        (QStringList{QStringLiteral("a.txt | not verified"), QStringLiteral("b.txt | not verified"),
            QStringLiteral("c.txt | not verified")}));
}

TEST_F(SignedLists, AClearsignedListIsReadFromItsSignedText)
{
    // The unsigned list gets a name of its own, so that the signed copy in the same folder is the
    // one the window opens.
    const QString list = listOf(QStringLiteral("plain"), QStringLiteral("sha256sum"));
    const QString signedList = path(QStringLiteral("files/CHECKSUM"));
    ASSERT_TRUE(m_home.clearsign(bytes(list), bytes(signedList)));
    {
        const GnupgHomeInUse used(m_home.path());
        verify(signedList);
    }
    const QString good = window().form().signatureLabel->text();
    EXPECT_TRUE(good.startsWith(QStringLiteral("Good signature from List Signer")))
        << good.toStdString();
    EXPECT_TRUE(good.endsWith(QStringLiteral("(clearsigned)."))) << good.toStdString();
    // The armour around the text is no line of the list.
    EXPECT_EQ(summary(), QStringLiteral("3 OK"));
}

} // namespace
} // namespace talvex::test
