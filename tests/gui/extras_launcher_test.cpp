// Handing ed2k links and the help file to the desktop: the message boxes when nothing takes
// them, the handler lookup in the desktop's MIME associations, and the command that starts the
// handler, with the link passed as one argument that nothing parses.
#include "gui/desktop_launcher.h"
#include "gui_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace talvex {
namespace {

using test::MessageCatcher;

const QString Ed2kLink =
    QStringLiteral("ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|");

// Replaces the desktop for one test and records what reached it.
class FakeDesktop final {
public:
    // Installs one opener for links and one for URLs. Both reach back into this object, so it must
    // outlive each call that can end up in them.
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
    // Passing an empty opener removes the one set in the constructor, before the lists it writes
    // to are destroyed.
    ~FakeDesktop()
    {
        setLinkOpenerForTests({});
        setDesktopOpenerForTests({});
    }
    // Not copyable, because the installed openers know only the first object and a copy's
    // destructor would remove them too early.
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    QStringList links;
    QList<QUrl> urls;

private:
    // What both openers answer: true for a desktop that takes the request, false for one that has
    // no program for it.
    bool m_accepts;
};

TEST(ExtrasLaunch, NoProgramForTheLinkShowsTheLaunchError)
{
    FakeDesktop desktop(false);
    MessageCatcher catcher;
    QWidget window;
    launchEd2kLink(&window, Ed2kLink);

    // Comparing the whole list also shows that the link was not offered a second time after the
    // refusal.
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

TEST(ExtrasLaunch, AcceptedLinkShowsNothing)
{
    FakeDesktop desktop(true);
    MessageCatcher catcher;
    launchEd2kLink(nullptr, Ed2kLink);
    // A box shown later from the event loop would be missed without this wait.
    QTest::qWait(30);
    EXPECT_EQ(desktop.links, QStringList{Ed2kLink});
    EXPECT_TRUE(catcher.seen().empty());
}

TEST(ExtrasLaunch, OnlyEd2kLinksAreHandedOver)
{
    FakeDesktop desktop(true);
    MessageCatcher catcher;
    // None of these begins with the ed2k scheme. The last has the fields of a link but lacks its
    // start, so looking for the fields alone would let it through.
    for (const QString& text : {QString(), QStringLiteral("file:///etc/passwd"),
             QStringLiteral("|file|a.iso|9|2ae523785d0caf4d2fb557c12016185c|")}) {
        launchEd2kLink(nullptr, text);
    }
    EXPECT_TRUE(desktop.links.isEmpty());
    // Each refused text gets its own box, the empty one included, so nothing is dropped in
    // silence.
    ASSERT_EQ(catcher.seen().size(), 3U);
    for (const test::SeenMessage& box : catcher.seen()) {
        EXPECT_EQ(box.caption, QStringLiteral("Launch Error"));
    }
}

TEST(ExtrasHelp, MissingHelpFileShowsTheErrorBox)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Sets where the help file is looked for. It is declared after the temporary folder and
    // therefore destroyed before it.
    const test::CurrentFolder current(folder.path());
    FakeDesktop desktop(true);
    MessageCatcher catcher;

    openHelpTopics(nullptr);
    // A folder of that name is no help file either.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Talvex Help.chm")));
    openHelpTopics(nullptr);

    // The desktop would have accepted the file, so an empty list shows that the check comes before
    // anything is handed over.
    EXPECT_TRUE(desktop.urls.isEmpty());
    ASSERT_EQ(catcher.seen().size(), 2U);
    for (const test::SeenMessage& box : catcher.seen()) {
        EXPECT_EQ(box.caption, QStringLiteral("Error!"));
        EXPECT_EQ(box.text, QStringLiteral("Error, help file not found!"));
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

TEST(ExtrasHelp, HelpFileOfTheCurrentFolderGoesToTheDesktop)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString help = folder.filePath(QStringLiteral("Talvex Help.chm"));
    // Opening for writing creates the file. It stays empty, as its content plays no part here.
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const test::CurrentFolder current(folder.path());

    {
        // The blocks keep the two desktops apart: this one is gone, and its openers with it,
        // before the refusing one is set up.
        FakeDesktop desktop(true);
        MessageCatcher catcher;
        openHelpTopics(nullptr);
        QTest::qWait(30);
        // The desktop gets a file URL with the full path, not the bare name that was looked up in
        // the current folder.
        EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(help)});
        EXPECT_TRUE(catcher.seen().empty());
    }
    {
        FakeDesktop desktop(false);
        MessageCatcher catcher;
        openHelpTopics(nullptr);
        ASSERT_EQ(catcher.seen().size(), 1U);
        EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Error!"));
        EXPECT_EQ(catcher.seen().front().text,
            QStringLiteral("Error, no program could open the help file!"));
    }
}

TEST(ExtrasLaunch, LinkScheme)
{
    EXPECT_EQ(xdg::linkScheme(Ed2kLink), QStringLiteral("ed2k"));
    EXPECT_EQ(xdg::linkScheme(QStringLiteral("ED2K://|file|")), QStringLiteral("ed2k"));
    // Digits are allowed after the first letter, and so are plus, minus and dot, as in the general
    // URL syntax.
    EXPECT_EQ(xdg::linkScheme(QStringLiteral("x-a.b+c:rest")), QStringLiteral("x-a.b+c"));
    // An empty result means no valid scheme. The cases are no text, nothing before the colon, a
    // digit in front, a space, a bar before the colon, and a letter outside ASCII.
    for (const QString& text : {QString(), QStringLiteral(":x"), QStringLiteral("1ed2k://x"),
             QStringLiteral("ed 2k://x"), QStringLiteral("|file|a:b"), QStringLiteral("éd:x")}) {
        EXPECT_TRUE(xdg::linkScheme(text).isEmpty()) << text.toStdString();
    }
}

// A private set of XDG folders, so the lookup sees only what a test puts there.
class XdgFolders final {
public:
    // Saves the old values first and only then sets its own, so the destructor can put back what
    // the process had. Each path lies under m_root, which is made before this body runs.
    XdgFolders()
    {
        EXPECT_TRUE(m_root.isValid());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                 "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"}) {
            // qgetenv gives an empty value both for a variable that is empty and for one that does
            // not exist, so whether it was set is kept apart.
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
        // The user's folders are config and data; etc, usr and opt play the system's. The tests
        // name their files by these short paths.
        qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", path("etc").toLocal8Bit());
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
        // Two system folders in one list parted by a colon, with usr searched before opt.
        qputenv("XDG_DATA_DIRS", (path("usr") + u':' + path("opt")).toLocal8Bit());
        // Without a current desktop no desktop's own list is read. The case that needs one sets
        // the variable itself, and the destructor still restores it because it is among the saved
        // ones.
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    // Runs before the members are destroyed, so the variables no longer point into the temporary
    // folder when that is deleted.
    ~XdgFolders()
    {
        for (const Saved& saved : m_saved) {
            if (saved.set) {
                qputenv(saved.name, saved.value);
            } else {
                // Setting an empty value here would not be the same: the variable would exist
                // where there was none before.
                qunsetenv(saved.name);
            }
        }
    }
    // A copy would put the environment back early, while the first object is still relied on.
    XdgFolders(const XdgFolders&) = delete;
    XdgFolders& operator=(const XdgFolders&) = delete;

    // Only joins the names. The file need not exist, so this also gives the path of one that a
    // handler will write later.
    [[nodiscard]] QString path(const QString& relative) const { return m_root.filePath(relative); }

    // Writes `text` to `relative` under the root, making its folders.
    QString write(const QString& relative, const QString& text) const
    {
        const QString file = path(relative);
        // mkpath also succeeds when the folders are already there, so several files can go into
        // one folder.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        // An existing file is replaced. The command test relies on this when it writes the same
        // entry anew for each case.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        // The full path, for callers that hand the file on. The text is on disk by then, since the
        // QFile closes as the function returns.
        return file;
    }

private:
    struct Saved {
        // Points at one of the string literals in the constructor, so it stays valid without a
        // copy.
        const char* name;
        QByteArray value;
        bool set;
    };
    // Deletes the whole tree at the end, with everything the tests and their handlers have put
    // there.
    QTemporaryDir m_root;
    std::vector<Saved> m_saved;
};

// A complete application entry to which a case adds its own lines. They land in the same group, so
// each must be a full line with its line break. With nothing added, the entry names no MIME type
// and can be found only through a mimeapps.list.
QString entryText(const QString& extra)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=/bin/true %u\n") +
        extra;
}

// The ed2k type stands second, so the lookup has to go through the list and not just compare its
// start.
const QString HandlesEd2k = QStringLiteral("MimeType=text/plain;x-scheme-handler/ed2k;\n");

// One arrangement of files and the entry that the lookup must find in it.
struct LookupCase {
    const char* name;
    // Runs once the private folders are in force, so it may also change the saved environment
    // variables.
    std::function<void(const XdgFolders&)> setUp;
    // Empty when no handler may be found.
    std::optional<QString> expected; // relative to the root
};

TEST(ExtrasXdg, SchemeHandlerLookup)
{
    const std::vector<LookupCase> cases{
        {"nothing registered", [](const XdgFolders&) {}, std::nullopt},
        {"an entry of the user's folder that lists the type",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("data/applications/mule.desktop"), entryText(HandlesEd2k));
            },
            QStringLiteral("data/applications/mule.desktop")},
        {"a system entry, type names compared without case",
            [](const XdgFolders& x) {
                // The folder is the last one searched, and the type list ends without a semicolon,
                // which must not matter.
                x.write(QStringLiteral("opt/applications/mule.desktop"),
                    entryText(QStringLiteral("MimeType=X-Scheme-Handler/ED2K\n")));
            },
            QStringLiteral("opt/applications/mule.desktop")},
        {"an entry for other types only",
            [](const XdgFolders& x) {
                // ed2kx begins with the wanted name, so a comparison by prefix would wrongly take
                // this entry.
                x.write(QStringLiteral("usr/applications/web.desktop"),
                    entryText(QStringLiteral("MimeType=x-scheme-handler/http;x-scheme-handler/"
                                             "ed2kx;\n")));
            },
            std::nullopt},
        {"a default application needs no MimeType line",
            [](const XdgFolders& x) {
                // The entry itself says nothing about ed2k. Being named as the default is enough.
                x.write(QStringLiteral("usr/applications/plain.desktop"), entryText({}));
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=plain.desktop\n"));
            },
            QStringLiteral("usr/applications/plain.desktop")},
        {"a default that is not installed falls back to the associations",
            [](const XdgFolders& x) {
                // The list names an entry that no folder holds, so the search has to go on to the
                // entries that list the type themselves.
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=gone.desktop;\n"));
                x.write(QStringLiteral("usr/applications/mule.desktop"), entryText(HandlesEd2k));
            },
            QStringLiteral("usr/applications/mule.desktop")},
        {"the default wins over an associated entry",
            [](const XdgFolders& x) {
                // The associated entry lies in the user's folder and the default is set only in
                // the system's list, yet the default wins: defaults are settled before
                // associations, wherever they stand.
                x.write(QStringLiteral("data/applications/mule.desktop"), entryText(HandlesEd2k));
                x.write(QStringLiteral("usr/applications/other.desktop"), entryText({}));
                x.write(QStringLiteral("etc/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=other.desktop\n"));
            },
            QStringLiteral("usr/applications/other.desktop")},
        {"the current desktop's list comes first",
            [](const XdgFolders& x) {
                // The value is a list. There is no file for ubuntu, so the next name counts, and
                // GNOME is written in lower case in gnome-mimeapps.list. The plain list names
                // a.desktop, so finding b.desktop shows which of the two was read first.
                qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
                x.write(QStringLiteral("usr/applications/a.desktop"), entryText({}));
                x.write(QStringLiteral("usr/applications/b.desktop"), entryText({}));
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral("[Default Applications]\nx-scheme-handler/ed2k=a.desktop\n"));
                x.write(QStringLiteral("config/gnome-mimeapps.list"),
                    QStringLiteral("[Default Applications]\nx-scheme-handler/ed2k=b.desktop\n"));
            },
            QStringLiteral("usr/applications/b.desktop")},
        {"an entry in a subfolder has a prefixed id",
            [](const XdgFolders& x) {
                // The id is the path below applications with each slash turned into a minus:
                // kde/mule.desktop becomes kde-mule.desktop.
                x.write(QStringLiteral("usr/applications/kde/mule.desktop"), entryText({}));
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=kde-mule.desktop\n"));
            },
            QStringLiteral("usr/applications/kde/mule.desktop")},
        {"an added association",
            [](const XdgFolders& x) {
                // Lists are also read from the applications folders, not only from the
                // configuration folders. An added association works like a MimeType line of the
                // entry.
                x.write(QStringLiteral("usr/applications/plain.desktop"), entryText({}));
                x.write(QStringLiteral("data/applications/mimeapps.list"),
                    QStringLiteral("[Added Associations]\nx-scheme-handler/ed2k=plain.desktop;\n"));
            },
            QStringLiteral("usr/applications/plain.desktop")},
        {"a removed association",
            [](const XdgFolders& x) {
                // The entry lists the type itself, so without the removal it would be found.
                x.write(QStringLiteral("usr/applications/mule.desktop"), entryText(HandlesEd2k));
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Removed Associations]\nx-scheme-handler/ed2k=mule.desktop;\n"));
            },
            std::nullopt},
        {"a hidden entry is deleted",
            [](const XdgFolders& x) {
                // The added line makes the entry count as not installed, although its type and
                // program are right.
                x.write(QStringLiteral("usr/applications/mule.desktop"),
                    entryText(HandlesEd2k + QStringLiteral("Hidden=true\n")));
            },
            std::nullopt},
        {"the user's hidden copy hides the system entry",
            [](const XdgFolders& x) {
                // Both files have the id mule.desktop and the user's folder comes first. Its
                // hidden copy must end the search for that id, not merely be skipped in favour of
                // the system's file.
                x.write(QStringLiteral("usr/applications/mule.desktop"), entryText(HandlesEd2k));
                x.write(QStringLiteral("data/applications/mule.desktop"),
                    entryText(HandlesEd2k + QStringLiteral("Hidden=true\n")));
            },
            std::nullopt},
        {"a TryExec program that is not installed",
            [](const XdgFolders& x) {
                // Exec names a program that exists, so only the TryExec line can rule this entry
                // out.
                x.write(QStringLiteral("usr/applications/mule.desktop"),
                    entryText(HandlesEd2k + QStringLiteral("TryExec=/nonexistent/mule\n")));
            },
            std::nullopt},
        {"an entry that is no application",
            [](const XdgFolders& x) {
                // It has a program and the right type, so its Type alone must keep it from being
                // used.
                x.write(QStringLiteral("usr/applications/mule.desktop"),
                    QStringLiteral("[Desktop Entry]\nType=Link\nURL=http://x\nExec=/bin/true\n") +
                        HandlesEd2k);
            },
            std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so no file or variable of one case is seen by the next.
        const XdgFolders folders;
        c.setUp(folders);
        // The lookup takes the bare scheme and forms the MIME type x-scheme-handler/ed2k from it.
        const std::optional<QString> found = xdg::schemeHandlerEntry(QStringLiteral("ed2k"));
        if (c.expected) {
            ASSERT_TRUE(found.has_value());
            // Both paths are resolved first, since the temporary folder may be reached through a
            // symbolic link and the same file could then have two spellings.
            EXPECT_EQ(QFileInfo(*found).canonicalFilePath(),
                QFileInfo(folders.path(*c.expected)).canonicalFilePath());
        } else {
            EXPECT_FALSE(found.has_value()) << found.value_or(QString()).toStdString();
        }
    }
}

// A link with everything a shell or the Exec quoting would act on.
const QString HostileLink = QStringLiteral(
    "ed2k://|file|a b\"c'$(touch x)`id`;%u\\n.iso|9|2ae523785d0caf4d2fb557c12016185c|");

// One Exec line and the program with its arguments that must come of it.
struct CommandCase {
    // The text as it stands in the entry, before either level of escapes is undone.
    const char* exec;
    std::optional<QStringList> expected; // "LINK" and "ENTRY" stand for the link and the file
};

// Escapes are undone twice, first those of the entry file, then those inside quotes: \\$HOME in
// the file becomes \$HOME and then plain $HOME, which is not expanded. A line without a field for
// the link gets it at the end.
TEST(ExtrasXdg, HandlerCommandFromTheExecLine)
{
    // In the long field case %i gives two arguments, --icon and the icon's name, %c the entry's
    // name, %k its path and %% a percent sign. Outdated fields vanish, and a second %u adds
    // nothing. \s is a space by the time the line is split, so mule\s-x makes two arguments. An
    // open quote or a blank line gives no command.
    const std::vector<CommandCase> cases{
        {"mule %u", QStringList{"mule", "LINK"}},
        {"\"/opt/my mule/ed2k\" --add %U", QStringList{"/opt/my mule/ed2k", "--add", "LINK"}},
        {"mule", QStringList{"mule", "LINK"}},
        {"mule --url=%u", QStringList{"mule", "--url=LINK"}},
        {"mule %i %c %%x %k %f",
            QStringList{"mule", "--icon", "mule-icon", "Mule", "%x", "ENTRY", "LINK"}},
        {"mule \"a \\\\\"q\\\\\" \\\\$HOME \\\\`x\\\\` \\\\\\\\\" %u",
            QStringList{"mule", "a \"q\" $HOME `x` \\", "LINK"}},
        {"mule %d %D %n %N %v %m %u", QStringList{"mule", "LINK"}},
        {"mule\\s-x %u %u", QStringList{"mule", "-x", "LINK"}},
        {"mule \"open", std::nullopt},
        {"   ", std::nullopt},
    };
    // One set of folders serves all the cases, because each of them overwrites the same entry.
    const XdgFolders folders;
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.exec);
        // Name and Icon are there for the fields that quote them. The returned path is needed
        // twice: to read the entry and as the expected value of %k.
        const QString entry = folders.write(QStringLiteral("data/applications/mule.desktop"),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nIcon=mule-icon\nExec=") +
                QString::fromUtf8(c.exec) + u'\n');
        const std::optional<QStringList> command = xdg::handlerCommand(entry, HostileLink);
        // A line that cannot be used gives no command at all, not one made of the parts read so
        // far.
        if (!c.expected) {
            EXPECT_FALSE(command.has_value());
            continue;
        }
        QStringList expected = *c.expected;
        for (QString& argument : expected) {
            // Replaced inside the argument, so --url=LINK expects the prefix and the whole link in
            // one piece.
            argument.replace(QStringLiteral("LINK"), HostileLink);
            argument.replace(QStringLiteral("ENTRY"), entry);
        }
        ASSERT_TRUE(command.has_value());
        // Comparing whole lists catches a link that was split at its space or its quotes, as the
        // number of arguments would then differ.
        EXPECT_EQ(*command, expected);
    }
}

// Goes the whole way from the registered entry to a running process, where the tests above look
// only at the lookup or at the command.
TEST(ExtrasXdg, RegisteredProgramReceivesTheLinkAsOneArgument)
{
    const XdgFolders folders;
    const QString record = folders.path(QStringLiteral("received"));
    // The handler writes its argument count and arguments, NUL-separated, then renames the
    // file into place so the test never reads half of it.
    const QString script = folders.write(QStringLiteral("bin/mule-handler"),
        QStringLiteral("#!/bin/sh\n{ printf '%s\\0' \"$#\"; for a; do printf '%s\\0' \"$a\"; "
                       "done; } > \"$0.part\" && mv \"$0.part\" '") +
            record + QStringLiteral("'\n"));
    // Newly written files are not executable, and the handler is started as a program of its own.
    ASSERT_TRUE(
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The path is quoted in the Exec line, so it stays one word whatever the temporary folder is
    // called.
    folders.write(QStringLiteral("data/applications/mule.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=\"") + script +
            QStringLiteral("\" --link %u\n") + HandlesEd2k);

    ASSERT_TRUE(openLinkWithDesktop(HostileLink));
    // The handler runs as a separate process, so its record turns up some time after the call has
    // returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));
    QFile received(record);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    // No argument can contain a NUL, so splitting there is exact even for a link full of quotes
    // and spaces.
    const QList<QByteArray> parts = received.readAll().split('\0');
    ASSERT_EQ(parts.size(), 4); // count, "--link", the link, and the empty rest
    // The count leaves out the program itself. More than 2 would mean that the link had been
    // broken up on its way.
    EXPECT_EQ(parts[0], QByteArray("2"));
    EXPECT_EQ(parts[1], QByteArray("--link"));
    // The $(touch x) and the backquotes arrive as plain characters, so no shell has read the link
    // in between.
    EXPECT_EQ(QString::fromUtf8(parts[2]), HostileLink);
}

TEST(ExtrasXdg, NoRegisteredProgramMeansTheLinkIsRefused)
{
    const XdgFolders folders;
    folders.write(QStringLiteral("data/applications/web.desktop"),
        entryText(QStringLiteral("MimeType=x-scheme-handler/https;\n")));
    // A handler is installed, but for https only, so the answer is false and nothing is started.
    EXPECT_FALSE(openLinkWithDesktop(Ed2kLink));
    // Registered, but its program is not there.
    folders.write(QStringLiteral("data/applications/mule.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=/nonexistent/mule "
                       "%u\n") +
            HandlesEd2k);
    // The lookup now finds an entry, yet the result is still false: being registered is not enough
    // when the program cannot be started.
    EXPECT_FALSE(openLinkWithDesktop(Ed2kLink));
}

} // namespace
} // namespace talvex
