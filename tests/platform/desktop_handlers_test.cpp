// The program registered for a link's scheme: the lookup in the desktop's MIME associations,
// the command made from its Exec line, and the start with the link passed as one argument that
// nothing parses.
#include "platform/desktop/desktop_handlers.h"
#include "platform_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace talvex::test {
namespace {

const QString Ed2kLink =
    QStringLiteral("ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|");

// True once `condition` holds, polled for up to ten seconds.
bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(DesktopHandlers, LinkScheme)
{
    EXPECT_EQ(xdg::linkScheme(Ed2kLink), QStringLiteral("ed2k"));
    EXPECT_EQ(xdg::linkScheme(QStringLiteral("ED2K://|file|")), QStringLiteral("ed2k"));
    EXPECT_EQ(xdg::linkScheme(QStringLiteral("x-a.b+c:rest")), QStringLiteral("x-a.b+c"));
    for (const QString& text : {QString(), QStringLiteral(":x"), QStringLiteral("1ed2k://x"),
             QStringLiteral("ed 2k://x"), QStringLiteral("|file|a:b"), QStringLiteral("éd:x")}) {
        EXPECT_TRUE(xdg::linkScheme(text).isEmpty()) << text.toStdString();
    }
}

QString entryText(const QString& extra)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=/bin/true %u\n") +
        extra;
}

const QString HandlesEd2k = QStringLiteral("MimeType=text/plain;x-scheme-handler/ed2k;\n");

struct LookupCase {
    const char* name;
    std::function<void(const XdgFolders&)> setUp;
    std::optional<QString> expected; // relative to the root
};

TEST(DesktopHandlers, SchemeHandlerLookup)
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
                x.write(QStringLiteral("opt/applications/mule.desktop"),
                    entryText(QStringLiteral("MimeType=X-Scheme-Handler/ED2K\n")));
            },
            QStringLiteral("opt/applications/mule.desktop")},
        {"an entry for other types only",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/web.desktop"),
                    entryText(QStringLiteral("MimeType=x-scheme-handler/http;x-scheme-handler/"
                                             "ed2kx;\n")));
            },
            std::nullopt},
        {"a default application needs no MimeType line",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/plain.desktop"), entryText({}));
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=plain.desktop\n"));
            },
            QStringLiteral("usr/applications/plain.desktop")},
        {"a default that is not installed falls back to the associations",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=gone.desktop;\n"));
                x.write(QStringLiteral("usr/applications/mule.desktop"), entryText(HandlesEd2k));
            },
            QStringLiteral("usr/applications/mule.desktop")},
        {"the default wins over an associated entry",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("data/applications/mule.desktop"), entryText(HandlesEd2k));
                x.write(QStringLiteral("usr/applications/other.desktop"), entryText({}));
                x.write(QStringLiteral("etc/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=other.desktop\n"));
            },
            QStringLiteral("usr/applications/other.desktop")},
        {"the current desktop's list comes first",
            [](const XdgFolders& x) {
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
                x.write(QStringLiteral("usr/applications/kde/mule.desktop"), entryText({}));
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Default Applications]\nx-scheme-handler/ed2k=kde-mule.desktop\n"));
            },
            QStringLiteral("usr/applications/kde/mule.desktop")},
        {"an added association",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/plain.desktop"), entryText({}));
                x.write(QStringLiteral("data/applications/mimeapps.list"),
                    QStringLiteral("[Added Associations]\nx-scheme-handler/ed2k=plain.desktop;\n"));
            },
            QStringLiteral("usr/applications/plain.desktop")},
        {"a removed association",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/mule.desktop"), entryText(HandlesEd2k));
                x.write(QStringLiteral("config/mimeapps.list"),
                    QStringLiteral(
                        "[Removed Associations]\nx-scheme-handler/ed2k=mule.desktop;\n"));
            },
            std::nullopt},
        {"a hidden entry is deleted",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/mule.desktop"),
                    entryText(HandlesEd2k + QStringLiteral("Hidden=true\n")));
            },
            std::nullopt},
        {"the user's hidden copy hides the system entry",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/mule.desktop"), entryText(HandlesEd2k));
                x.write(QStringLiteral("data/applications/mule.desktop"),
                    entryText(HandlesEd2k + QStringLiteral("Hidden=true\n")));
            },
            std::nullopt},
        {"a TryExec program that is not installed",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/mule.desktop"),
                    entryText(HandlesEd2k + QStringLiteral("TryExec=/nonexistent/mule\n")));
            },
            std::nullopt},
        {"an entry that is no application",
            [](const XdgFolders& x) {
                x.write(QStringLiteral("usr/applications/mule.desktop"),
                    QStringLiteral("[Desktop Entry]\nType=Link\nURL=http://x\nExec=/bin/true\n") +
                        HandlesEd2k);
            },
            std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const XdgFolders folders;
        c.setUp(folders);
        const std::optional<QString> found = xdg::schemeHandlerEntry(QStringLiteral("ed2k"));
        if (c.expected) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(QFileInfo(*found).canonicalFilePath(),
                QFileInfo(folders.path(*c.expected)).canonicalFilePath());
        } else {
            EXPECT_FALSE(found.has_value()) << found.value_or(QString()).toStdString();
        }
    }
}

// The lookup runs while the window waits: a mimeapps.list or an entry that is a FIFO or a link
// to an endless device is passed over as empty instead of stopping it.
TEST(DesktopHandlers, FilesThatAreNoRegularFilesArePassedOver)
{
    const XdgFolders folders;
    folders.write(QStringLiteral("usr/applications/mule.desktop"), entryText(HandlesEd2k));
    folders.write(QStringLiteral("etc/mimeapps.list"),
        QStringLiteral("[Default Applications]\nx-scheme-handler/ed2k=zero.desktop\n"));
    ASSERT_TRUE(QDir().mkpath(folders.path(QStringLiteral("config"))));
    ASSERT_TRUE(QDir().mkpath(folders.path(QStringLiteral("data/applications"))));
    const Fifo list(folders.path(QStringLiteral("config/mimeapps.list")).toStdString());
    const Fifo entry(folders.path(QStringLiteral("data/applications/mimeapps.list")).toStdString());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"),
        folders.path(QStringLiteral("usr/applications/zero.desktop"))));
    const std::optional<QString> found = xdg::schemeHandlerEntry(QStringLiteral("ed2k"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(QFileInfo(*found).fileName(), QStringLiteral("mule.desktop"));
    EXPECT_TRUE(list.intact());
    EXPECT_TRUE(entry.intact());
}

// A link with everything a shell or the Exec quoting would act on.
const QString HostileLink = QStringLiteral(
    "ed2k://|file|a b\"c'$(touch x)`id`;%u\\n.iso|9|2ae523785d0caf4d2fb557c12016185c|");

struct CommandCase {
    const char* exec;
    std::optional<QStringList> expected; // "LINK" and "ENTRY" stand for the link and the file
};

TEST(DesktopHandlers, HandlerCommandFromTheExecLine)
{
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
        // An empty quoted argument is an argument; "%%" in quotes is a literal percent.
        {"mule \"\" %u", QStringList{"mule", "", "LINK"}},
        {"mule \"100%%\" %u 5%", QStringList{"mule", "100%", "LINK", "5%"}},
        {"\"/opt/mule\" \"%%u\"", QStringList{"/opt/mule", "%u", "LINK"}},
        // Field codes inside quotes: the link would reach a shell as part of its script.
        {"sh -c \"prog %u\"", std::nullopt},
        {"bash -c \"exec prog %u\"", std::nullopt},
        {"sh -c \"prog '%u'\"", std::nullopt},
        {"mule \"--url=%u\"", std::nullopt},
        {"mule \"%f\"", std::nullopt},
        // A shell whose script is the link, unquoted.
        {"sh -c %u", std::nullopt},
        {"/bin/bash -ec x%u", std::nullopt},
        {"env LANG=C sh -c %u", std::nullopt},
        // Options or their values before -c, "--" after it, combined options, any shell, and
        // a shell reached through busybox, env or another program that starts one.
        {"sh -o errexit -c %u", std::nullopt},
        {"sh -c -- %u", std::nullopt},
        {"bash --rcfile x -c %u", std::nullopt},
        {"bash --norc -c %u", std::nullopt},
        {"dash -ec %u", std::nullopt},
        {"bash -lc %u", std::nullopt},
        {"sh -c%u", std::nullopt},
        {"sh \"-c\" %u", std::nullopt},
        {"/bin/sh -c %u", std::nullopt},
        {"/usr/bin/zsh -c %u", std::nullopt},
        {"ksh -c %u", std::nullopt},
        {"mksh -c %u", std::nullopt},
        {"ash -c %u", std::nullopt},
        {"yash -c %u", std::nullopt},
        {"csh -c %u", std::nullopt},
        {"tcsh -c %u", std::nullopt},
        {"fish -c %u", std::nullopt},
        {"fish -C %u /opt/mule/open.fish", std::nullopt},
        {"fish --command=%u", std::nullopt},
        {"fish --init-command %u", std::nullopt},
        {"busybox sh -c %u", std::nullopt},
        {"/bin/busybox ash -c %u", std::nullopt},
        {"env sh -c %u", std::nullopt},
        {"env -u HOME sh -c %u", std::nullopt},
        {"/usr/bin/env -i PATH=/bin bash -c %u", std::nullopt},
        {"nohup sh -c %u", std::nullopt},
        {"xterm -e sh -c %u", std::nullopt},
        {"timeout 5 bash -ec %u", std::nullopt},
        // The script's own words are not known: a link among them ("$1" after `sh -c '...'
        // sh`) may be evaluated as well as quoted, so a -c script with a link anywhere after it
        // is refused.
        {"sh -c \"prog \\\\\"\\$1\\\\\"\" sh %u", std::nullopt},
        {"sh -c x -- %u", std::nullopt},
        {"sh -c /opt/mule/open", std::nullopt}, // the link goes at the end: after the script
        // Where a shell's options end is not known for every shell (an option may take a
        // value), so -c anywhere among its words counts.
        {"sh /opt/mule/open.sh -c %u", std::nullopt},
        // Other interpreters that run an argument as code.
        {"python3 -c %u", std::nullopt},
        {"/usr/bin/python3.12 -Bc %u", std::nullopt},
        {"perl -e %u", std::nullopt},
        {"perl -lE %u", std::nullopt},
        {"ruby -e %u", std::nullopt},
        {"node --eval=%u", std::nullopt},
        {"node -p %u", std::nullopt},
        // A shell or interpreter given a script file, with the link as its argument, and
        // programs whose -c means something else.
        {"sh /opt/mule/open.sh %u", QStringList{"sh", "/opt/mule/open.sh", "LINK"}},
        {"/bin/bash -e /opt/mule/open.sh %u",
            QStringList{"/bin/bash", "-e", "/opt/mule/open.sh", "LINK"}},
        {"sh -- /opt/mule/open.sh %u", QStringList{"sh", "--", "/opt/mule/open.sh", "LINK"}},
        {"python3 /opt/mule/open.py %u", QStringList{"python3", "/opt/mule/open.py", "LINK"}},
        {"env LANG=C amule %u", QStringList{"env", "LANG=C", "amule", "LINK"}},
        {"amule -c /etc/amule %u", QStringList{"amule", "-c", "/etc/amule", "LINK"}},
        {"wget -c %u", QStringList{"wget", "-c", "LINK"}},
        {"busybox wget -c %u", QStringList{"busybox", "wget", "-c", "LINK"}},
        {"shmule -c %u", QStringList{"shmule", "-c", "LINK"}},
        {"/opt/sh/mule -c %u", QStringList{"/opt/sh/mule", "-c", "LINK"}},
        // No program word: the link would be the program.
        {"%u", std::nullopt},
        {"\"\" %u", std::nullopt},
        {"%d %u", std::nullopt},
        {"%k", std::nullopt},
        {"%i %u", std::nullopt},
    };
    const XdgFolders folders;
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.exec);
        const QString entry = folders.write(QStringLiteral("data/applications/mule.desktop"),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nIcon=mule-icon\nExec=") +
                QString::fromUtf8(c.exec) + u'\n');
        const std::optional<QStringList> command = xdg::handlerCommand(entry, HostileLink);
        if (!c.expected) {
            EXPECT_FALSE(command.has_value());
            continue;
        }
        QStringList expected = *c.expected;
        for (QString& argument : expected) {
            argument.replace(QStringLiteral("LINK"), HostileLink);
            argument.replace(QStringLiteral("ENTRY"), entry);
        }
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(*command, expected);
    }
}

TEST(DesktopHandlers, RegisteredProgramReceivesTheLinkAsOneArgument)
{
    const XdgFolders folders;
    const QString record = folders.path(QStringLiteral("received"));
    // The handler writes its argument count and arguments, NUL-separated, then renames the
    // file into place so the test never reads half of it.
    const QString script = folders.write(QStringLiteral("bin/mule-handler"),
        QStringLiteral("#!/bin/sh\n{ printf '%s\\0' \"$#\"; for a; do printf '%s\\0' \"$a\"; "
                       "done; } > \"$0.part\" && mv \"$0.part\" '") +
            record + QStringLiteral("'\n"));
    ASSERT_TRUE(
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    folders.write(QStringLiteral("data/applications/mule.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=\"") + script +
            QStringLiteral("\" --link %u\n") + HandlesEd2k);

    ASSERT_TRUE(startLinkHandler(HostileLink));
    ASSERT_TRUE(eventually([&] { return QFile::exists(record); }));
    QFile received(record);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    const QList<QByteArray> parts = received.readAll().split('\0');
    ASSERT_EQ(parts.size(), 4); // count, "--link", the link, and the empty rest
    EXPECT_EQ(parts[0], QByteArray("2"));
    EXPECT_EQ(parts[1], QByteArray("--link"));
    EXPECT_EQ(QString::fromUtf8(parts[2]), HostileLink);
}

TEST(DesktopHandlers, NoRegisteredProgramMeansTheLinkIsRefused)
{
    const XdgFolders folders;
    folders.write(QStringLiteral("data/applications/web.desktop"),
        entryText(QStringLiteral("MimeType=x-scheme-handler/https;\n")));
    EXPECT_FALSE(startLinkHandler(Ed2kLink));
    // Registered, but its program is not there.
    folders.write(QStringLiteral("data/applications/mule.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=/nonexistent/mule "
                       "%u\n") +
            HandlesEd2k);
    EXPECT_FALSE(startLinkHandler(Ed2kLink));
}

TEST(DesktopHandlers, AShellWrappedHandlerIsRefusedAndRunsNothing)
{
    const XdgFolders folders;
    const QString pwned = folders.path(QStringLiteral("pwned"));
    // A downloaded file's name as it stands in its link.
    const QString link = QStringLiteral("ed2k://|file|x;touch ") + pwned +
        QStringLiteral(";#|9|2ae523785d0caf4d2fb557c12016185c|");
    for (const QString& exec : {QStringLiteral("sh -c \"/bin/true %u\""),
             QStringLiteral("sh -c \"/bin/true '%u'\""), QStringLiteral("sh -c %u")}) {
        SCOPED_TRACE(exec.toStdString());
        folders.write(QStringLiteral("data/applications/mule.desktop"),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=") + exec + u'\n' +
                HandlesEd2k);
        EXPECT_FALSE(startLinkHandler(link));
    }
    // A started shell would have made the file by now or soon after; none was started.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(QFile::exists(pwned));
}

} // namespace
} // namespace talvex::test
