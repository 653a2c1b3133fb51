// talvex: the desktop program. Takes an optional file path, builds the main window (which
// hashes that file at once when it names one) and runs the event loop until the window closes.

#include "gui/window/talvex_gui.h"
#include "gui/widgets/talvex_resources.h"
#include "platform/long_path.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvex"));
    QApplication::setDesktopFileName(QStringLiteral("talvex"));
    // Every window of the program carries its icon, the box shown before the main window too.
    QApplication::setWindowIcon(talvex::applicationIcon());

    // Only the first argument counts (after Qt has taken its own options out of argv). It
    // arrives in the locale's 8-bit encoding.
    const std::string argument = argc > 1 ? std::string(argv[1]) : std::string();
    const QString initialPath = QString::fromLocal8Bit(talvex::longPathName(argument));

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
