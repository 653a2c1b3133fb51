// A downloaded file's name in an ed2k link, launched through the real lookup of the desktop's
// handler and a real process: whatever the handler does with the link, running it through a
// shell included, no command of the name runs; and a plain handler gets the link as one
// argument.
#include "engine/text/ed2k_link.h"
#include "gui/desktop/desktop_launcher.h"
#include "gui/widgets/qt_text.h"
#include "gui_fixture.h"
#include "platform/desktop/desktop_handlers.h"
#include "platform/platform_support.h"

#include <QFile>
#include <QProcess>

#include <chrono>
#include <functional>
#include <thread>

namespace talvex {
namespace {

using test::MessageCatcher;

constexpr std::string_view Hash = "2ae523785d0caf4d2fb557c12016185c";
// Run through a shell, the name makes the file PWNED in the handler's working folder.
constexpr std::string_view HostileName = "a;touch PWNED #.bin";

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

void makeExecutable(const QString& path)
{
    ASSERT_TRUE(QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup));
}

// A private PATH folder in front of the system's, with stand-ins for programs that run a text
// they are given as commands (php -r, lua -e, sudo -s, ssh, a terminal's -e, su -c): each
// hands its last argument to /bin/sh -c, which is what the real one ends up doing with it.
// "mysh" is a shell under a name no list of shells holds.
class HandlerPrograms final {
public:
    explicit HandlerPrograms(const test::XdgFolders& folders)
        : m_bin(folders.path(QStringLiteral("bin")))
    {
        for (const char* name : {"php", "lua", "sudo", "ssh", "x-terminal-emulator", "su"}) {
            makeExecutable(folders.write(QStringLiteral("bin/") + QString::fromUtf8(name),
                QStringLiteral("#!/bin/sh\nfor last; do :; done\nexec /bin/sh -c \"$last\"\n")));
        }
        EXPECT_TRUE(QFile::link(QStringLiteral("/bin/sh"), m_bin + QStringLiteral("/mysh")));
        m_environment.set("PATH", (m_bin + u':' + qEnvironmentVariable("PATH")).toStdString());
    }

private:
    QString m_bin;
    test::Environment m_environment;
};

void registerHandler(const test::XdgFolders& folders, const QString& exec)
{
    folders.write(QStringLiteral("data/applications/mule.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Mule\nExec=") + exec +
            QStringLiteral("\nMimeType=x-scheme-handler/ed2k;\n"));
}

TEST(LinkHandlerForms, NoHandlerRunsACommandOfTheFileName)
{
    const test::XdgFolders folders;
    const HandlerPrograms programs(folders);
    QStringList forms{QStringLiteral("awk BEGIN{system(ARGV[1])} %u"),
        QStringLiteral("env \"-Ssh -c\" %u"), QStringLiteral("env \"--split-string=sh -c\" %u"),
        QStringLiteral("php -r system($argv[1]); %u"), QStringLiteral("su -c %u"),
        QStringLiteral("lua -e %u"), QStringLiteral("sudo -s %u"), QStringLiteral("ssh host %u"),
        QStringLiteral("x-terminal-emulator -e %u"), QStringLiteral("mysh -c %u")};
    // script(1) needs a terminal of its own; where the machine gives none it runs nothing at all
    // and proves nothing here.
    if (QProcess::execute(QStringLiteral("script"),
            {QStringLiteral("-qc"), QStringLiteral("true"), QStringLiteral("/dev/null")}) == 0) {
        forms.append(QStringLiteral("script -qc %u /dev/null"));
    }

    const QString shown = toQString(makeEd2kLink(HostileName, 9, Hash));
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QString& exec = forms[i];
        SCOPED_TRACE(exec.toStdString());
        registerHandler(folders, exec);
        const QString launched = folders.path(QStringLiteral("launched%1").arg(i));
        const QString witness = folders.path(QStringLiteral("witness%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(launched));
        ASSERT_TRUE(QDir().mkpath(witness));
        {
            // What the launch button does with the row's link.
            const test::CurrentFolder current(launched);
            MessageCatcher catcher;
            launchEd2kLink(nullptr, shown);
            EXPECT_TRUE(catcher.seen().empty()) << "the handler was not started";
        }
        {
            // The same handler given the link as the row shows it, started after the first:
            // it runs the name's command, which shows that this form would run it and how
            // long that takes.
            const test::CurrentFolder current(witness);
            ASSERT_TRUE(startLinkHandler(shown));
        }
        ASSERT_TRUE(eventually([&] { return QFile::exists(witness + QStringLiteral("/PWNED")); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(QFile::exists(launched + QStringLiteral("/PWNED")));
    }
}

TEST(LinkHandlerForms, APlainHandlerGetsTheEncodedLinkAsOneArgument)
{
    const test::XdgFolders folders;
    const QString record = folders.path(QStringLiteral("received"));
    const QString handler = folders.write(QStringLiteral("bin/mule-handler"),
        QStringLiteral("#!/bin/sh\n{ printf '%s\\0' \"$#\"; for a; do printf '%s\\0' \"$a\"; "
                       "done; } > \"$0.part\" && mv \"$0.part\" '") +
            record + QStringLiteral("'\n"));
    makeExecutable(handler);
    registerHandler(folders, handler + QStringLiteral(" %u"));

    MessageCatcher catcher;
    launchEd2kLink(nullptr, toQString(makeEd2kLink(HostileName, 9, Hash)));
    EXPECT_TRUE(catcher.seen().empty());
    ASSERT_TRUE(eventually([&] { return QFile::exists(record); }));
    QFile received(record);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    const QList<QByteArray> parts = received.readAll().split('\0');
    ASSERT_EQ(parts.size(), 3); // the count, the link, and the empty rest
    EXPECT_EQ(parts[0], QByteArray("1"));
    EXPECT_EQ(parts[1],
        QByteArray("ed2k://|file|a%3Btouch%20PWNED%20%23.bin|9|2ae523785d0caf4d2fb557c12016185c|"));
}

// A program named relative to the working folder (a downloads folder, say) is no program of the
// desktop's: the box says there is none and the file there does not run.
TEST(LinkHandlerForms, AHandlerNamedByARelativePathIsNotStarted)
{
    const test::XdgFolders folders;
    const QString downloads = folders.path(QStringLiteral("downloads"));
    const QString ran = folders.path(QStringLiteral("ran"));
    for (const QString& relative : {QStringLiteral("rec"), QStringLiteral("bin/rec")}) {
        makeExecutable(folders.write(QStringLiteral("downloads/") + relative,
            QStringLiteral("#!/bin/sh\ntouch '") + ran + QStringLiteral("'\n")));
    }
    const test::CurrentFolder current(downloads);
    for (const QString& exec : {QStringLiteral("./rec %u"), QStringLiteral("bin/rec %u"),
             QStringLiteral("../downloads/rec %u")}) {
        SCOPED_TRACE(exec.toStdString());
        registerHandler(folders, exec);
        MessageCatcher catcher;
        launchEd2kLink(nullptr, toQString(makeEd2kLink("digits.txt", 9, Hash)));
        ASSERT_EQ(catcher.seen().size(), 1U);
        EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Launch Error"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(QFile::exists(ran));
    // The same script by its absolute path is a program, and a started one runs at once.
    registerHandler(folders, downloads + QStringLiteral("/rec %u"));
    MessageCatcher catcher;
    launchEd2kLink(nullptr, toQString(makeEd2kLink("digits.txt", 9, Hash)));
    EXPECT_TRUE(catcher.seen().empty());
    EXPECT_TRUE(eventually([&] { return QFile::exists(ran); }));
}

} // namespace
} // namespace talvex
