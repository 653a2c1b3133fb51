// talvex: the desktop program. With one file (or none) it builds the main window, which hashes
// that file at once when it names one; with several files, a folder or a checksum file it
// opens the list window over them. Then it runs the event loop until the window closes.

#include "gui/desktop/translations.h"
#include "gui/list/launch_request.h"
#include "gui/list/list_mailbox.h"
#include "gui/list/list_settings.h"
#include "gui/list/list_window.h"
#include "gui/widgets/talvex_resources.h"
#include "gui/window/talvex_gui.h"
#include "gui/window/window_settings.h"
#include "platform/long_path.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef TALVEX_VERSION
#define TALVEX_VERSION "unknown"
#endif

namespace {

// --version and --help, given alone, answer without a display: they are handled before the
// toolkit starts. A file of such a name is still opened as ./--help.
int answerAlone(const char* option)
{
    const bool version = std::strcmp(option, "--version") == 0;
    const int written = version ? std::printf("talvex %s\n", TALVEX_VERSION)
                                : std::printf("Usage: talvex [QT-OPTION]... [FILE]\n"
                                              "  or:  talvex [QT-OPTION]... FILE FILE...\n"
                                              "  or:  talvex [QT-OPTION]... FOLDER\n"
                                              "  or:  talvex [QT-OPTION]... --verify LIST\n"
                                              "Opens the Talvex window; FILE, when it names an "
                                              "existing file, is hashed at once.\n"
                                              "Several files, a folder, or a checksum file "
                                              "(LIST, or a FILE named like SHA256SUMS, *.sha256, "
                                              "*.md5 or *.sfv) open the list window, which "
                                              "hashes them or verifies the files LIST names.\n"
                                              "See talvex(1) for the options of the toolkit "
                                              "and the files the program reads.\n");
    return written < 0 || std::fflush(stdout) != 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 &&
        (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        return answerAlone(argv[1]);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvex"));
    QApplication::setApplicationVersion(QStringLiteral(TALVEX_VERSION));
    // The desktop entry's name, by which desktops match the window to its entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.talvex.Talvex"));
    // Every window of the program carries its icon, the box shown before the main window too.
    QApplication::setWindowIcon(talvex::applicationIcon());
    // Before anything says a word: the message of a refused start is translated too.
    talvex::installTranslations(application);

    // Qt has taken its own options out of argv by now. Names arrive in the locale's 8-bit
    // encoding; the list window keeps them as bytes.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const talvex::LaunchRequest launch = talvex::launchRequestOf(arguments);
    if (launch.window == talvex::LaunchRequest::Window::Refused) {
        std::fprintf(stderr, "talvex: %s\n", launch.problem.toLocal8Bit().constData());
        return 2;
    }
    if (launch.window != talvex::LaunchRequest::Window::Main) {
        const talvex::ListStart start =
            talvex::listStartFromSettings(talvex::readInstallation().configPath);
        auto* list = new talvex::ListWindow(start); // deletes itself when closed
        if (launch.window == talvex::LaunchRequest::Window::VerifyList) {
            list->verifyList(launch.paths.front());
        } else {
            list->hashPaths(launch.paths);
        }
        list->show();
        QApplication::exec();
        // As below: a worker stuck in a slow read must not see the program end under it.
        if (talvex::listWorkersAlive() > 0) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return 0;
    }

    // One argument, or none, is the main window's, as it has always been. It is kept as the
    // bytes that name the file, which need not be UTF-8.
    const QByteArray initialPath = QByteArray::fromStdString(talvex::longPathName(launch.mainPath));

    talvex::TalvexGUI window(initialPath);
    window.show();
    QApplication::exec();

    // A run that was going when the window closed was stopped; its worker normally ends within
    // one block. One stuck in a slow read must neither keep the program alive nor see the
    // window's objects destroyed under it, so the process ends here without destructors.
    if (window.workerAlive() || talvex::listWorkersAlive() > 0) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
