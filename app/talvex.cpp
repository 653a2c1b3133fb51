// talvex: the desktop program. Takes an optional file path, builds the main window (which
// hashes that file at once when it names one) and runs the event loop until the window closes.

#include "gui/widgets/talvex_resources.h"
#include "gui/window/talvex_gui.h"
#include "platform/long_path.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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
                                              "Opens the Talvex window; FILE, when it names an "
                                              "existing file, is hashed at once.\n"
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

    // Only the first argument counts (after Qt has taken its own options out of argv). It is
    // kept as the bytes that name the file, which need not be UTF-8.
    const std::string argument = argc > 1 ? std::string(argv[1]) : std::string();
    const QByteArray initialPath = QByteArray::fromStdString(talvex::longPathName(argument));

    talvex::TalvexGUI window(initialPath);
    window.show();
    QApplication::exec();

    // A run that was going when the window closed was stopped; its worker normally ends within
    // one block. One stuck in a slow read must neither keep the program alive nor see the
    // window's objects destroyed under it, so the process ends here without destructors.
    if (window.workerAlive()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
