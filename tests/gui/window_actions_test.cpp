// The clipboard, the menus, the ED2K launch, help, About and "Save Data" through the real main
// window after real runs. Values: SHA-1 and MD5 of "abc" (FIPS 180, RFC 1321), of "abd"
// (sha1sum, md5sum) and the ED2K hash of "abc" (rhash --ed2k-link).
#include "gui_fixture.h"

#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

#include "gui/desktop/desktop_launcher.h"
#include "gui/dialogs/about_form.h"
#include "gui/rows/value_menu.h"

#include <QClipboard>
#include <QScrollArea>
#include <QToolButton>

namespace talvex {
namespace {

using test::DialogAnswer;
using test::MessageCatcher;
using test::WindowTest;

// Drives the application's main window as a user would and checks what leaves it: clipboard text,
// menu entries, links handed to an opener, help pages and saved report files. The window tests
// share one fixture class, whose helpers run the hashing over small files and open context menus
// by right click. A window test calls open() first, then fills the boxes, waits for the run and
// compares the result with the fixed digests below. Link and desktop openers are replaced by
// lambdas that record what they are given, so no outside program starts. One test needs no window
// and reads the user guide from disk.
constexpr const char* Sha1Abc = "a9993e364706816aba3e25717850c26c9cd0d89d";
constexpr const char* Md5Abc = "900150983cd24fb0d6963f7d28e17f72";
constexpr const char* Sha1Abd = "cb4cc28df0fdbe0ecf9d9662e294b118092a5735";
constexpr const char* Md5Abd = "4911e516e5aa21d327512e0c8b197616";
constexpr const char* Ed2kAbc = "a448017aaf21d8525fc10ae87aa6729d";
constexpr const char* Ed2kAbd = "c21041d9843243088343c54249944165";

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// A right click on `widget` at its centre, as the platform turns it into a context menu event.
void contextMenuEventOn(QWidget* widget)
{
    const QPoint pos = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &event);
}

// Closes each visible menu after reading it, so a second call lists only menus opened since the
// first. The texts are collected before the close and no menu may be expected to stay open
// afterwards.
QStringList shownMenuTexts()
{
    QStringList texts;
    // An open QMenu is a popup window of its own, so it turns up among the top-level widgets even
    // when it has a parent widget.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (menu == nullptr || !menu->isVisible()) {
            continue;
        }
        for (const QAction* action : menu->actions()) {
            texts.append(action->text());
        }
        menu->close();
    }
    return texts;
}

// Adds to the window fixture the lookups, right click and standard run that the tests below share.
// The paths of the last run and the items of the last menu stay in its fields, because the
// expected reports and menu checks are built from them.
class WindowActions : public WindowTest {
protected:
    QScrollArea* mainPanel() const { return find<QScrollArea>("MainPanel"); }
    // The rows share this one menu, and a right click refills it for the row that was hit. Its
    // actions therefore belong to the row clicked last, also after the menu has closed.
    ValueMenu* valueMenu() const { return find<ValueMenu>("valueMenu"); }
    RowAreaMenu* areaMenu() const { return find<RowAreaMenu>("rowAreaMenu"); }
    QPushButton* edButton(const char* name) const { return find<QPushButton>(name); }

    // A right click at `pos` of `widget` as the platform delivers it, scrolled into view
    // first; returns the menu it opened (closed again), if any.
    QMenu* rightClick(QWidget* widget, QPoint pos = QPoint(4, 4))
    {
        QWidget* area = m_window->rowArea();
        // Only widgets inside the row area can be scrolled out of sight. For others the scroll is
        // skipped, since mapTo() needs the area to be an ancestor of the widget.
        if (widget == area || area->isAncestorOf(widget)) {
            const QPoint inArea = widget->mapTo(area, pos);
            mainPanel()->ensureVisible(inArea.x(), inArea.y(), 8, 8);
        }
        // The click goes to the native window in window coordinates, not straight to the widget,
        // so Qt itself finds what lies under the point. That is why the spot must be scrolled into
        // view first, and why the window must already be open.
        QTest::mouseClick(
            m_window->windowHandle(), Qt::RightButton, {}, widget->mapTo(m_window.get(), pos));
        QMenu* opened = nullptr;
        if (valueMenu()->isVisible()) {
            opened = valueMenu();
        } else if (areaMenu()->isVisible()) {
            opened = areaMenu();
        }
        if (opened != nullptr) {
            // Replaced only when a menu opened. After a null result the list still holds the items
            // of an earlier menu, so check the returned pointer before reading it.
            m_lastItems.clear();
            for (const QAction* action : opened->actions()) {
                m_lastItems.append(action->text());
            }
            opened->close();
            // An open popup takes the mouse, so the next click would go to it and not to the
            // intended widget. Waiting until it is hidden keeps successive right clicks
            // independent.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !opened->isVisible(); }));
        }
        return opened;
    }

    // The items of the value menu of `kind`'s box, as a right click opens it.
    QStringList valueMenuItems(HashKind kind)
    {
        // The click goes to the viewport because a scroll area receives its mouse events there. An
        // empty list comes back both when no menu opened and when the row-area menu opened
        // instead.
        if (rightClick(m_window->row(kind)->valueBox()->viewport()) != valueMenu()) {
            return {};
        }
        return m_lastItems;
    }

    // A File run over abc.txt; with `comparison`, compared with abd.txt.
    void fileRun(bool comparison)
    {
        // These five types give two plain digests and the three ED2K forms. Types left out, such
        // as SHA-256, stay without a value, which the menu test relies on.
        select({HashKind::SHA1, HashKind::MD5, HashKind::Ed2kHash, HashKind::Ed2kLink,
            HashKind::Ed2kHtmlLink});
        m_input = file(QStringLiteral("abc.txt"), "abc");
        textBox1()->setText(m_input);
        // A plain run does not clear the comparison box or switch its mode back. In a test that
        // needs both kinds, fileRun(false) therefore has to come before fileRun(true).
        if (comparison) {
            // Chosen before the path is entered, so that the comparison box is read as a file to
            // hash. Without this step its text is taken as a typed hash value, as in the
            // typed-value test.
            menuItem("CompareFileItem")->trigger();
            m_compare = file(QStringLiteral("abd.txt"), "abd");
            compareBox()->setText(m_compare);
        }
        hashAndWait();
    }

    QString linkOfAbc() const
    {
        return QStringLiteral("ed2k://|file|abc.txt|3|") + latin(Ed2kAbc) + u'|';
    }

    // Item texts of the last menu that rightClick() opened, copied before it was closed.
    QStringList m_lastItems;
    // Full path of the last fileRun() input, needed because the report names the file by its path
    // in the temporary folder.
    QString m_input;
    // Path of the comparison file. Set only by fileRun(true) and left as it was by a plain run.
    QString m_compare;
};

TEST_F(WindowActions, ValueMenusBeforeAfterAPlainRunAndAfterAComparison)
{
    open();
    for (HashKind kind : {HashKind::SHA1, HashKind::Ed2kLink, HashKind::CRC16CCITT}) {
        // Without a value there is nothing to copy, so the right click must open neither the value
        // menu nor the row-area menu.
        EXPECT_EQ(rightClick(m_window->row(kind)->valueBox()->viewport()), nullptr);
    }

    fileRun(false);
    EXPECT_EQ(valueMenuItems(HashKind::SHA1), QStringList{QStringLiteral("Copy Original SHA-1")});
    EXPECT_EQ(
        valueMenuItems(HashKind::Ed2kLink), QStringList{QStringLiteral("Copy Original ED2K Link")});
    EXPECT_EQ(valueMenuItems(HashKind::Ed2kHtmlLink),
        QStringList{QStringLiteral("Copy Original ED2K HTML Link")});
    // SHA-256 was not part of the run, so its row behaves as it did before any run.
    EXPECT_EQ(rightClick(m_window->row(HashKind::SHA256)->valueBox()->viewport()), nullptr);

    fileRun(true);
    EXPECT_EQ(valueMenuItems(HashKind::SHA1),
        (QStringList{
            QStringLiteral("Copy Original SHA-1"), QStringLiteral("Copy Comparison SHA-1")}));
    EXPECT_EQ(valueMenuItems(HashKind::Ed2kHash),
        (QStringList{QStringLiteral("Copy Original ED2K Hash"),
            QStringLiteral("Copy Comparison ED2K Hash")}));
    // The run has a comparison file, yet the two link rows still offer one item: they hold the
    // link of the input only, unlike the hash rows above with two entries.
    EXPECT_EQ(
        valueMenuItems(HashKind::Ed2kLink), QStringList{QStringLiteral("Copy Original ED2K Link")});
    EXPECT_EQ(valueMenuItems(HashKind::Ed2kHtmlLink),
        QStringList{QStringLiteral("Copy Original ED2K HTML Link")});
}

TEST_F(WindowActions, MenuItemsCopyEntryZeroAndEntryOne)
{
    open();
    fileRun(true);
    // This right click is also what fills the menu for MD5. The assertion guards the two at()
    // calls below, which need both actions to exist.
    ASSERT_EQ(valueMenuItems(HashKind::MD5).size(), 2);
    QClipboard* clipboard = QGuiApplication::clipboard();
    ValueMenu* menu = valueMenu(); // still filled for the MD5 row
    // The comparison item is triggered first and the original second, so each trigger has to
    // change the clipboard. Item 0 stands for the input abc.txt and item 1 for abd.txt.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(clipboard->text(), latin(Md5Abd));
    menu->actions().at(0)->trigger();
    EXPECT_EQ(clipboard->text(), latin(Md5Abc));

    ASSERT_EQ(valueMenuItems(HashKind::Ed2kLink).size(), 1);
    valueMenu()->actions().at(0)->trigger();
    EXPECT_EQ(clipboard->text(), linkOfAbc());

    // The copy button still copies the input's value.
    clipboard->setText(QStringLiteral("x"));
    QTest::mouseClick(m_window->row(HashKind::SHA1)->copyButton(), Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), latin(Sha1Abc));
}

TEST_F(WindowActions, SelectAllInTextModeAndSelectNone)
{
    open();
    // Two rows are hidden to show that Select All passes over them. The flags take effect in the
    // window only with the LayoutRows() call that follows.
    rowVisibility()[static_cast<std::size_t>(HashKind::Tiger)] = false;
    rowVisibility()[static_cast<std::size_t>(HashKind::FCS16)] = false;
    m_window->LayoutRows();
    find<QRadioButton>("radioButton2")->setChecked(true); // Text mode

    // The row-area menu opens on the space around a row and on a disabled check box.
    QCheckBox* gost = check(HashKind::GOST);
    // A precondition: the right click below is meant to hit a disabled box, and Text mode has to
    // have disabled this one first.
    ASSERT_FALSE(gost->isEnabled());
    ASSERT_EQ(rightClick(gost), areaMenu());
    EXPECT_EQ(
        m_lastItems, (QStringList{QStringLiteral("Select All"), QStringLiteral("Select None")}));
    areaMenu()->actions().at(0)->trigger();
    for (const HashInfo& info : HashCatalogue::all()) {
        const bool shown = rowVisibility()[static_cast<std::size_t>(info.kind)];
        // Checked must equal shown: Tiger and FCS16 are hidden and stay unchecked, while the
        // visible types are all checked.
        EXPECT_EQ(check(info.kind)->isChecked(), shown) << info.displayName;
        // Select All also ticks types that work on files only, although Text mode keeps their
        // boxes disabled. Being checked here does not mean being usable.
        if (shown && HashCatalogue::isFileOnly(info.kind)) {
            EXPECT_FALSE(check(info.kind)->isEnabled()) << info.displayName;
        }
    }

    // The point (40, 3) lies on the row itself near its top edge, so the row-area menu opens
    // rather than a value menu.
    ASSERT_EQ(rightClick(m_window->row(HashKind::MD2), QPoint(40, 3)), areaMenu());
    areaMenu()->actions().at(1)->trigger();
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_FALSE(check(info.kind)->isChecked()) << info.displayName;
    }
}

TEST_F(WindowActions, LaunchButtonsHandTheLinkOver)
{
    open();
    EXPECT_FALSE(edButton("edButton")->isEnabled());
    fileRun(false);
    ASSERT_TRUE(edButton("edButton")->isEnabled());
    // The second launch button stays off because the run had no comparison file.
    EXPECT_FALSE(edButton("edButton2")->isEnabled());

    QStringList handed;
    bool accepts = true;
    // The lambda holds references to the two locals, so a later change of accepts alters its
    // answer without a new opener. For the same reason the opener is taken out again before the
    // test ends.
    setLinkOpenerForTests([&](const QString& link) {
        handed.append(link);
        return accepts;
    });
    MessageCatcher catcher;
    mainPanel()->ensureWidgetVisible(edButton("edButton"));
    QTest::mouseClick(edButton("edButton"), Qt::LeftButton);
    EXPECT_TRUE(catcher.seen().empty());
    // No program registered for ed2k links.
    accepts = false;
    QTest::mouseClick(edButton("edButton"), Qt::LeftButton);
    setLinkOpenerForTests({});

    // Both clicks reached the opener with the same link. The refusal shows up only in the message
    // box, so the list has two entries but there is a single message.
    EXPECT_EQ(handed, (QStringList{linkOfAbc(), linkOfAbc()}));
    EXPECT_EQ(handed.first(), entries(HashKind::Ed2kLink).first());
    ASSERT_EQ(catcher.seen().size(), 1U);
    EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Launch Error"));
    EXPECT_EQ(catcher.seen().front().icon, QMessageBox::Critical);
    EXPECT_TRUE(catcher.seen().front().text.startsWith(
        QStringLiteral("System could not find a program to accept ED2K Link.\n")));
    // A failed launch must not leave the window in a busy or locked state.
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    EXPECT_TRUE(button1()->isEnabled());
}

// A name that a shell would read as commands: the row shows it as it is, the handler gets it
// percent-encoded.
TEST_F(WindowActions, LaunchButtonHandsOverTheNameEncoded)
{
    open();
    select({HashKind::Ed2kLink});
    textBox1()->setText(file(QStringLiteral("a;touch PWNED #.bin"), "abc"));
    hashAndWait();
    const QString hash = latin(Ed2kAbc);
    // Checks the raw form first, so that the encoding seen below can only come from the handover
    // and not from the row's own value.
    ASSERT_EQ(entries(HashKind::Ed2kLink),
        QStringList{QStringLiteral("ed2k://|file|a;touch PWNED #.bin|3|") + hash + u'|'});

    QStringList handed;
    setLinkOpenerForTests([&](const QString& link) {
        handed.append(link);
        return true;
    });
    mainPanel()->ensureWidgetVisible(edButton("edButton"));
    QTest::mouseClick(edButton("edButton"), Qt::LeftButton);
    setLinkOpenerForTests({});
    // Only the name is changed: the semicolon becomes %3B, each space %20 and the number sign %23.
    // The bars that separate the fields, the size 3 and the hash stay as they are.
    EXPECT_EQ(handed,
        QStringList{QStringLiteral("ed2k://|file|a%3Btouch%20PWNED%20%23.bin|3|") + hash + u'|'});
}

// An empty file has no ED2K value: the rows say why, nothing is written to stderr, and there is
// no link to launch.
TEST_F(WindowActions, EmptyEd2kRowsSayWhyAndOfferNoLaunch)
{
    open();
    select({HashKind::Ed2kHash, HashKind::Ed2kLink, HashKind::Ed2kHtmlLink});
    const struct {
        QString path;
        QString why;
    } cases[] = {
        {file(QStringLiteral("empty.bin"), QByteArray()),
            QStringLiteral("not computed: an empty file has no ED2K hash")},
    };
    QStringList handed;
    setLinkOpenerForTests([&](const QString& link) {
        handed.append(link);
        return true;
    });
    for (const auto& c : cases) {
        QTemporaryFile errors;
        ASSERT_TRUE(errors.open());
        // Anything still buffered belongs to the real stderr, so it is flushed out before
        // descriptor 2 is pointed elsewhere.
        std::fflush(stderr);
        // dup2() closes the old descriptor 2, so a duplicate is kept to put the real stderr back
        // after the run. Otherwise the rest of the test process would go on writing to the
        // temporary file.
        const int savedStderr = ::dup(2);
        ::dup2(errors.handle(), 2);
        textBox1()->setText(c.path);
        hashAndWait();
        std::fflush(stderr);
        ::dup2(savedStderr, 2);
        ::close(savedStderr);
        const QByteArray written = errors.readAll();
        EXPECT_FALSE(written.contains("ERROR")) << written.toStdString();
        EXPECT_FALSE(written.toLower().contains("ed2k")) << written.toStdString();

        for (const HashKind kind :
            {HashKind::Ed2kHash, HashKind::Ed2kLink, HashKind::Ed2kHtmlLink}) {
            // Joining treats a row with no entries and a row with one empty entry alike. Both
            // count as showing no value.
            EXPECT_EQ(entries(kind).join(QString()), QString()) << c.path.toStdString();
            EXPECT_EQ(m_window->row(kind)->notComputedReason(), c.why);
            EXPECT_EQ(m_window->row(kind)->valueBox()->toolTip(), c.why);
        }
        EXPECT_FALSE(edButton("edButton")->isEnabled());
        EXPECT_FALSE(edButton("edButton2")->isEnabled());
        // click() does nothing on a disabled button, so the opener must not be called. The empty
        // list checked after the loop confirms it.
        m_window->findChild<QPushButton*>(QStringLiteral("edButton"))->click();
    }
    EXPECT_TRUE(handed.isEmpty());

    // A file with a value: the reasons are gone and the link can be launched.
    fileRun(false);
    EXPECT_TRUE(m_window->row(HashKind::Ed2kLink)->notComputedReason().isEmpty());
    EXPECT_TRUE(edButton("edButton")->isEnabled());
    setLinkOpenerForTests({});
}

TEST_F(WindowActions, HelpTopicsAndAbout)
{
    open();
    QTemporaryDir folder;
    // The process works from an empty folder, so no help file lies there by chance. Declared after
    // the folder, this object is destroyed before the folder is removed.
    const test::CurrentFolder current(folder.path());
    {
        MessageCatcher catcher;
        menuItem("HelpTopicsItem")->trigger();
        ASSERT_EQ(catcher.seen().size(), 1U);
        EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Error!"));
        EXPECT_EQ(catcher.seen().front().text, QStringLiteral("Error, help file not found!"));
    }

    menuItem("AboutItem")->trigger();
    menuItem("AboutItem")->trigger();
    const QList<AboutForm*> boxes = m_window->findChildren<AboutForm*>();
    // Each trigger makes a new box instead of raising the first one, so two exist at once.
    ASSERT_EQ(boxes.size(), 2);
    for (AboutForm* box : boxes) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About Talvex Suite 6.0.0"));
    }
    // The boxes must not be modal, or the run started below could not be operated from the main
    // window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The window goes on while they are open.
    fileRun(false);
    EXPECT_EQ(entries(HashKind::SHA1), QStringList{latin(Sha1Abc)});
    for (AboutForm* box : boxes) {
        box->close();
    }
}

// Without the help file the window opens the user guide installed in a data folder; the help
// file, when it is there, comes first.
TEST_F(WindowActions, HelpTopicsOpensTheInstalledUserGuide)
{
    open();
    QTemporaryDir folder;
    const test::CurrentFolder current(folder.path());
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("data/talvex/help"))));
    const QString guide = file(QStringLiteral("data/talvex/help/user-guide.html"), "<html/>");
    QList<QUrl> opened;
    bool opens = true;
    setDesktopOpenerForTests([&](const QUrl& url) {
        opened.append(url);
        return opens;
    });
    MessageCatcher catcher;
    menuItem("HelpTopicsItem")->trigger();
    // The working folder is still empty at this point, so the guide in the data folder is the one
    // chosen, and it is passed on as a local file URL.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(guide)});
    EXPECT_TRUE(catcher.seen().empty());

    opens = false;
    menuItem("HelpTopicsItem")->trigger();
    ASSERT_EQ(catcher.seen().size(), 1U);
    // The box says where the guide is, so it can be opened some other way.
    EXPECT_EQ(catcher.seen().front().text,
        QStringLiteral("Error, no program could open the help file!\nThe file is ") + guide);

    opens = true;
    // Cleared so that the count below covers only the third request, the one made with the help
    // file in place.
    opened.clear();
    QFile chm(QDir(folder.path()).filePath(QStringLiteral("Talvex Help.chm")));
    // An empty file is enough, because the replaced opener only records the URL and does not read
    // the content.
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    menuItem("HelpTopicsItem")->trigger();
    ASSERT_EQ(opened.size(), 1);
    // Only the file name is compared, which keeps the check independent of how the temporary
    // folder's path is spelled.
    EXPECT_EQ(opened.front().fileName(), QStringLiteral("Talvex Help.chm"));
    setDesktopOpenerForTests({});
}

// The guide that is installed: every topic, every control, and the picture it shows.
TEST(UserGuide, CoversTheWindowAndItsPictureExists)
{
    // The path starts at the test data folder and goes up two levels to reach docs. cleanPath()
    // works out the dots in the text itself.
    const QDir docs(QDir::cleanPath(QStringLiteral(TALVEX_TEST_DATA "/../../docs")));
    QFile page(docs.filePath(QStringLiteral("user-guide.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    for (const char* topic : {"id=\"window\"", "id=\"compare\"", "id=\"hmac\"", "id=\"ed2k\"",
             "id=\"report\"", "id=\"settings\"", "id=\"keyboard\"", "id=\"cli\""}) {
        // This is a literal search in the page source, so an anchor must be written exactly this
        // way, double quotes included.
        EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
    }
    for (const char* control : {"Analyzing", "Compare To", "HMAC", "Hash It!", "Priority", "Status",
             "Hash Object", "Type Config", "Save Config", "Save Data", "Remember Window Position",
             "Select All", "Launch Original ED2K link.", "talvexsum"}) {
        EXPECT_TRUE(text.contains(QLatin1String(control))) << control;
    }
    for (const char* picture : {"screenshot.png", "screenshot-value.png"}) {
        // The page must refer to the picture by its bare name, for example src="screenshot.png",
        // and the file must lie next to the page. Either check alone would miss a broken picture.
        EXPECT_TRUE(text.contains(QStringLiteral("src=\"%1\"").arg(QLatin1String(picture))))
            << picture;
        EXPECT_TRUE(QFileInfo(docs.filePath(QLatin1String(picture))).isFile()) << picture;
    }
    // What the window says in words, and how the keyboard goes through it.
    for (const char* words : {"The summary line", "not this type", "fills by the bytes read",
             "the rows (one stop)", "Arrow keys in the rows", "[Type Here]"}) {
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    }
}

TEST_F(WindowActions, SaveDataWritesTheReportOfTheRows)
{
    open();
    const QString report = m_dir.filePath(QStringLiteral("report.txt"));
    {
        // Before any run: only the first line, whatever is checked.
        select({HashKind::SHA1, HashKind::MD5});
        textBox1()->setText(QStringLiteral("/nowhere/x"));
        MessageCatcher catcher;
        // The answer has to be in place before the menu item is triggered, since the dialog
        // appears during that call. It supplies the path that the report is written to.
        DialogAnswer answer(report);
        menuItem("SaveDataItem")->trigger();
        EXPECT_TRUE(catcher.seen().empty());
        ASSERT_EQ(answer.answered(), 1);
        QFile file(report);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("File Name/Text: /nowhere/x"));
    }

    fileRun(true);
    // Unchecked after the run: left out although its values are still shown.
    ASSERT_EQ(entries(HashKind::Ed2kHash), (QStringList{latin(Ed2kAbc), latin(Ed2kAbd)}));
    // Unchecking does not clear the row, so this shows that the report goes by the check boxes as
    // well as by the stored values.
    check(HashKind::Ed2kHash)->setChecked(false);
    const QString second = m_dir.filePath(QStringLiteral("second.txt"));
    {
        MessageCatcher catcher;
        DialogAnswer answer(second);
        menuItem("SaveDataItem")->trigger();
        ASSERT_EQ(answer.answered(), 1);
    }
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines end in CR LF, an empty line separates the input's block from the comparison's, and
    // nothing follows the last value. The comparison block has no link lines, as those rows hold
    // only the input's link, and the unchecked ED2K hash is missing from both blocks.
    const QByteArray expected = (QStringLiteral("File Name/Text: ") + m_input + "\r\n" +
        "SHA1: " + latin(Sha1Abc) + "\r\n" + "MD5: " + latin(Md5Abc) + "\r\n" +
        "Ed2k Link: " + linkOfAbc() + "\r\n" + "Ed2k HTML Link: <a href=\"" + linkOfAbc() +
        "\">abc.txt</a>\r\n" + "\r\n" + "File Name/Text: " + m_compare + "\r\n" +
        "SHA1: " + latin(Sha1Abd) + "\r\n" + "MD5: " + latin(Md5Abd))
                                    .toUtf8();
    EXPECT_EQ(file.readAll(), expected);
}

TEST_F(WindowActions, SaveDataAfterATypedValueComparison)
{
    open();
    select({HashKind::SHA1, HashKind::MD5});
    const QString input = file(QStringLiteral("abc.txt"), "abc");
    textBox1()->setText(input);
    // Typed in capitals on purpose: the report below must show the value in lower case.
    compareBox()->setText(latin(Sha1Abc).toUpper());
    hashAndWait();

    const QString report = m_dir.filePath(QStringLiteral("typed"));
    {
        DialogAnswer answer(report);
        menuItem("SaveDataItem")->trigger();
        ASSERT_EQ(answer.answered(), 1);
    }
    QFile file(report + QStringLiteral(".txt")); // the default extension
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A typed value has no file behind it, so the second block consists of its first line only,
    // with the value in place of a name and no digests after it.
    EXPECT_EQ(file.readAll(),
        (QStringLiteral("File Name/Text: ") + input + "\r\nSHA1: " + latin(Sha1Abc) +
            "\r\nMD5: " + latin(Md5Abc) + "\r\n\r\nFile Name/Text: " + latin(Sha1Abc))
            .toUtf8());
}

// What the boxes hold after the run does not change whose values the report names.
TEST_F(WindowActions, SaveDataNamesTheInputsOfTheRunThatGaveTheValues)
{
    open();
    fileRun(true);
    // The boxes and the mode are changed after the run. None of these texts may appear in the
    // first report, which must still name m_input and m_compare.
    textBox1()->setText(m_dir.filePath(QStringLiteral("never-hashed.txt")));
    compareBox()->setText(QStringLiteral("typed later"));
    find<QRadioButton>("radioButton2")->click(); // "Text"
    const QString report = m_dir.filePath(QStringLiteral("report.txt"));
    {
        DialogAnswer answer(report);
        menuItem("SaveDataItem")->trigger();
        ASSERT_EQ(answer.answered(), 1);
    }
    // The ED2K rows are file-only: the Text mode has unchecked them.
    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(),
        (QStringLiteral("File Name/Text: ") + m_input + "\r\nSHA1: " + latin(Sha1Abc) +
            "\r\nMD5: " + latin(Md5Abc) + "\r\n\r\nFile Name/Text: " + m_compare +
            "\r\nSHA1: " + latin(Sha1Abd) + "\r\nMD5: " + latin(Md5Abd))
            .toUtf8());

    // A refused request leaves no values behind: the report names the box as it stands.
    find<QRadioButton>("radioButton1")->click();
    textBox1()->setText(QStringLiteral("/nowhere/y"));
    // The file does not exist, so the run is refused. The window then writes its message into the
    // input box itself, and the report below picks up that text as the name.
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_EQ(textBox1()->text(), QStringLiteral("Invalid File Name!"));
    const QString second = m_dir.filePath(QStringLiteral("second.txt"));
    {
        DialogAnswer answer(second);
        menuItem("SaveDataItem")->trigger();
        ASSERT_EQ(answer.answered(), 1);
    }
    QFile secondSaved(second);
    ASSERT_TRUE(secondSaved.open(QIODevice::ReadOnly));
    // One line only: the digests and the comparison block of the earlier run are gone as well.
    EXPECT_EQ(secondSaved.readAll(), QByteArray("File Name/Text: Invalid File Name!"));
}

// The report holds the rows and boxes as they show them: a backslash stays one backslash and
// the link is the row's value. Only a line end is escaped, so every entry keeps one line.
TEST_F(WindowActions, SaveDataWritesNamesAndLinksAsTheRowsHoldThem)
{
    open();
    select({HashKind::MD5, HashKind::Ed2kLink});
    const struct {
        QString name;
        QString reportedName;
    } cases[] = {
        {QStringLiteral("back\\slash.txt"), QStringLiteral("back\\slash.txt")},
        {QStringLiteral("two\nlines.txt"), QStringLiteral("two\\nlines.txt")},
    };
    int saved = 0;
    for (const auto& c : cases) {
        const QString input = file(c.name, "abc");
        textBox1()->setText(input);
        hashAndWait();
        const QString link = QStringLiteral("ed2k://|file|") + c.name + QStringLiteral("|3|") +
            latin(Ed2kAbc) + u'|';
        // The row keeps the real line break in the link. The escaping checked below is thus
        // applied when the report is written, not when the value is computed.
        ASSERT_EQ(entries(HashKind::Ed2kLink), QStringList{link});

        // The counter gives each case its own file, report1.txt and then report2.txt, so no case
        // reads the other's report.
        const QString report = m_dir.filePath(QStringLiteral("report%1.txt").arg(++saved));
        {
            DialogAnswer answer(report);
            menuItem("SaveDataItem")->trigger();
            ASSERT_EQ(answer.answered(), 1);
        }
        QFile out(report);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        const bool escaped = c.name.contains(QLatin1Char('\n'));
        const QString mark = escaped ? QStringLiteral("\\") : QString();
        const QString reportedLink = QStringLiteral("ed2k://|file|") + c.reportedName +
            QStringLiteral("|3|") + latin(Ed2kAbc) + u'|';
        EXPECT_EQ(QString::fromUtf8(out.readAll()),
            QStringLiteral("File Name/Text: ") + mark + m_dir.path() + u'/' + c.reportedName +
                QStringLiteral("\r\nMD5: ") + latin(Md5Abc) + QStringLiteral("\r\nEd2k Link: ") +
                mark + reportedLink)
            << c.name.toStdString();
    }
}

TEST_F(WindowActions, MenusOpenFromTheRows)
{
    open();
    menuItem("CompareFileItem")->trigger();
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    compareBox()->setText(file(QStringLiteral("b.txt"), "abd"));
    select({HashKind::SHA1});
    hashAndWait();

    // The event is sent directly to the viewport, with no mouse click and no scrolling, so this
    // covers the menu handling apart from rightClick().
    contextMenuEventOn(m_window->row(HashKind::SHA1)->valueBox()->viewport());
    EXPECT_EQ(shownMenuTexts(),
        (QStringList{
            QStringLiteral("Copy Original SHA-1"), QStringLiteral("Copy Comparison SHA-1")}));

    // Relies on shownMenuTexts() having closed the value menu. If it were still open, its items
    // would be listed here too.
    contextMenuEventOn(m_window->rowArea());
    EXPECT_EQ(shownMenuTexts(),
        (QStringList{QStringLiteral("Select All"), QStringLiteral("Select None")}));
    // Calls the window directly, without the menu. MD2 was not selected for the run, so its tick
    // can only come from this call.
    m_window->SetAllChecks(true);
    EXPECT_TRUE(check(HashKind::MD2)->isChecked());
}

TEST_F(WindowActions, SaveDataAfterAPlainRunWritesSha1BeforeMd5)
{
    open();
    const QString input = file(QStringLiteral("abc.txt"), "abc");
    textBox1()->setText(input);
    // MD5 is deliberately named first. The report must still list SHA1 first, so its order does
    // not depend on the order of selection.
    select({HashKind::MD5, HashKind::SHA1});
    hashAndWait();

    const QString report = m_dir.filePath(QStringLiteral("report.txt"));
    {
        DialogAnswer answer(report);
        menuItem("SaveDataItem")->trigger();
        ASSERT_EQ(answer.answered(), 1);
    }

    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(),
        ("File Name/Text: " + input.toUtf8() +
            "\r\nSHA1: a9993e364706816aba3e25717850c26c9cd0d89d"
            "\r\nMD5: 900150983cd24fb0d6963f7d28e17f72"));
}

} // namespace
} // namespace talvex
