// Handing ed2k links and the help file to the desktop: what reaches the desktop, and the
// message boxes when nothing takes them.
#include "gui/desktop/desktop_launcher.h"
#include "gui_fixture.h"
#include "platform/platform_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace talvex {
namespace {

using test::MessageCatcher;

// The fields are the file name, its size of 9 bytes and its hash in 32 hexadecimal digits, so the
// link is complete and a refusal cannot come from its form.
const QString Ed2kLink =
    QStringLiteral("ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|");

// Replaces the desktop for one test and records what reached it.
class FakeDesktop final {
public:
    // Both openers keep a pointer to this object, so it has to stay at one address and live as
    // long as they are installed.
    explicit FakeDesktop(bool accepts) : m_accepts(accepts)
    {
        setLinkOpenerForTests([this](const QString& link) {
            links.append(link);
            return m_accepts;
        });
        setDesktopOpenerForTests([this](const QUrl& url) {
            urls.append(url);
            return m_accepts;
        });
    }
    // Takes the openers out, so that no later call reaches an object that is gone and the next
    // test starts without them.
    ~FakeDesktop()
    {
        setLinkOpenerForTests({});
        setDesktopOpenerForTests({});
    }
    // A copy would share the openers of the first object, and its destructor would take them out
    // while that object is still in use.
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // Links are kept as the exact text handed over, apart from the URLs, so a test can tell which
    // of the two ways was taken.
    QStringList links;
    QList<QUrl> urls;

private:
    // The answer of both openers: false plays a desktop where no program takes the request.
    bool m_accepts;
};

TEST(DesktopLaunch, NoProgramForTheLinkShowsTheLaunchError)
{
    FakeDesktop desktop(false);
    MessageCatcher catcher;
    QWidget window;
    launchEd2kLink(&window, Ed2kLink);

    // The link is offered once and unchanged, and only the refusal leads to the box.
    EXPECT_EQ(desktop.links, QStringList{Ed2kLink});
    ASSERT_EQ(catcher.seen().size(), 1U);
    const test::SeenMessage& box = catcher.seen().front();
    EXPECT_EQ(box.caption, QStringLiteral("Launch Error"));
    EXPECT_EQ(box.text,
        QStringLiteral("System could not find a program to accept ED2K Link.\n"
                       "Please install eDonkey compatible software to take advantage of this "
                       "feature."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Without a stand-in desktop: the handler the desktop has registered quotes the link into a
// shell script, so it is not used and the box says there is no program for the link.
TEST(DesktopLaunch, AShellWrappedHandlerCountsAsNoProgram)
{
    const test::XdgFolders folders;
    // The %u stands inside the quoted script, so the link's text would become part of what bash
    // reads. The program named there would run and succeed, so the box can only come from the
    // handler being passed over.
    folders.write(QStringLiteral("data/applications/mule.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\n"
                       "Exec=bash -c \"exec /bin/true %u\"\n"
                       "MimeType=x-scheme-handler/ed2k;\n"));
    MessageCatcher catcher;
    launchEd2kLink(nullptr, Ed2kLink);
    ASSERT_EQ(catcher.seen().size(), 1U);
    EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Launch Error"));
}

TEST(DesktopLaunch, AcceptedLinkShowsNothing)
{
    FakeDesktop desktop(true);
    MessageCatcher catcher;
    launchEd2kLink(nullptr, Ed2kLink);
    // Leaves time for a box that would come late, after the call has returned.
    QTest::qWait(30);
    EXPECT_EQ(desktop.links, QStringList{Ed2kLink});
    EXPECT_TRUE(catcher.seen().empty());
}

TEST(DesktopLaunch, OnlyEd2kLinksAreHandedOver)
{
    // This desktop takes everything, so a text handed over by mistake would show up in links and
    // would leave a box missing from the count.
    FakeDesktop desktop(true);
    MessageCatcher catcher;
    // An empty text, another scheme, and the body of a link without its ed2k scheme.
    for (const QString& text : {QString(), QStringLiteral("file:///etc/passwd"),
             QStringLiteral("|file|a.iso|9|2ae523785d0caf4d2fb557c12016185c|")}) {
        launchEd2kLink(nullptr, text);
    }
    EXPECT_TRUE(desktop.links.isEmpty());
    ASSERT_EQ(catcher.seen().size(), 3U);
    for (const test::SeenMessage& box : catcher.seen()) {
        EXPECT_EQ(box.caption, QStringLiteral("Launch Error"));
    }
}

TEST(DesktopHelp, MissingHelpFileShowsTheErrorBox)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The help file is looked for in the current folder. Declared after folder, this object is
    // destroyed first, while the temporary folder still exists.
    const test::CurrentFolder current(folder.path());
    FakeDesktop desktop(true);
    MessageCatcher catcher;

    const QString help = folder.filePath(QStringLiteral("Talvex Help.chm"));
    // The first of four calls: the folder is still empty.
    openHelpTopics(nullptr);
    // A folder of that name is no help file either.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Talvex Help.chm")));
    openHelpTopics(nullptr);
    // Nor a FIFO, which a program opening it would wait on, or a link to an endless device.
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("Talvex Help.chm")));
    {
        // The file stays behind when this block ends, so it is removed by hand below before the
        // link takes its name.
        const test::Fifo fifo(help.toStdString());
        openHelpTopics(nullptr);
        EXPECT_TRUE(fifo.intact());
    }
    ASSERT_TRUE(QFile::remove(help));
    // The link has the right name and can be opened, but what it leads to is a device and no
    // regular file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), help));
    openHelpTopics(nullptr);

    EXPECT_TRUE(desktop.urls.isEmpty());
    // One box for each of the four calls, all with the same text whatever stood in the file's
    // place.
    ASSERT_EQ(catcher.seen().size(), 4U);
    for (const test::SeenMessage& box : catcher.seen()) {
        EXPECT_EQ(box.caption, QStringLiteral("Error!"));
        EXPECT_EQ(box.text, QStringLiteral("Error, help file not found!"));
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

TEST(DesktopHelp, HelpFileOfTheCurrentFolderGoesToTheDesktop)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString help = folder.filePath(QStringLiteral("Talvex Help.chm"));
    // An empty file is enough: what counts is that a regular file of this name exists, not what it
    // holds.
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const test::CurrentFolder current(folder.path());

    {
        // Each block has its own desktop and catcher. The first pair is destroyed before the
        // second is made, so the records start empty and the openers do not overlap.
        FakeDesktop desktop(true);
        MessageCatcher catcher;
        openHelpTopics(nullptr);
        QTest::qWait(30);
        EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(help)});
        EXPECT_TRUE(catcher.seen().empty());
    }
    {
        FakeDesktop desktop(false);
        MessageCatcher catcher;
        openHelpTopics(nullptr);
        // The file is there but is refused, so the box differs from the one for a missing file and
        // gives the full path.
        ASSERT_EQ(catcher.seen().size(), 1U);
        EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Error!"));
        EXPECT_EQ(catcher.seen().front().text,
            QStringLiteral("Error, no program could open the help file!\nThe file is ") + help);
    }
}

// Without a stand-in desktop the file goes to xdg-open, whose exit status tells whether a
// program took it: here a stand-in xdg-open on PATH records its argument and fails or not.
TEST(DesktopHelp, AHelpFileNoProgramTakesIsSaidWithItsPlace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString help = folder.filePath(QStringLiteral("Talvex Help.chm"));
    QFile(help).open(QIODevice::WriteOnly);
    const QString seen = folder.filePath(QStringLiteral("seen"));
    const QString opener = folder.filePath(QStringLiteral("xdg-open"));
    // The ASSERT inside returns without a value, so this lambda must not return anything.
    const auto writeOpener = [&](int status) {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only %1 and %2 are filled in; the %s belongs to the shell's printf and is left alone by
        // arg(). With status 3 the script stores its first argument in the seen file and ends with
        // "exit 3".
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(seen)
                         .arg(status)
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    };
    test::Environment environment;
    // The test's folder comes first, so its xdg-open is found before an installed one. The system
    // folders stay for the programs the script may need.
    environment.set("PATH", folder.path().toStdString() + ":/usr/bin:/bin");
    const test::CurrentFolder current(folder.path());

    writeOpener(3); // xdg-open's "no program for this file"
    {
        MessageCatcher catcher;
        openHelpTopics(nullptr);
        // The exit status arrives only after the script has ended, so the box comes some time
        // after the call has returned.
        ASSERT_TRUE(QTest::qWaitFor([&catcher] { return !catcher.seen().empty(); }, 10000));
        EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Error!"));
        EXPECT_EQ(catcher.seen().front().text,
            QStringLiteral("Error, no program could open the help file!\nThe file is ") + help);
        QFile argument(seen);
        ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
        // The argument is an encoded URL, with the space in the file name written as %20, so it is
        // decoded before it is compared.
        EXPECT_EQ(QUrl::fromEncoded(argument.readAll()), QUrl::fromLocalFile(help));
    }
    // The next block takes this file as the sign that the opener has run, so the one left by the
    // first run has to go.
    ASSERT_TRUE(QFile::remove(seen));
    writeOpener(0);
    {
        MessageCatcher catcher;
        openHelpTopics(nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&seen] { return QFile::exists(seen); }, 10000));
        // The record is written before the script exits. The extra wait lets the exit status come
        // in, so a box wrongly shown for it would be seen.
        QTest::qWait(200);
        EXPECT_TRUE(catcher.seen().empty());
    }
}

} // namespace
} // namespace talvex
