// The main window's ways into the list window: "Hash Files...", "Verify Checksum File..." and
// "Compare Folders..." at the top of its File menu, and drops of many files or of a folder.
// Each list window is a window of its own, owned by the main window, so that closing the main
// window still ends the program.
#pragma once

#include "gui/list/list_window.h"

#include <QObject>
#include <QByteArray>
#include <QList>

#include <functional>

class QAction;
class QMainWindow;

namespace talvex {

class ListOpening final : public QObject {
public:
    // `start` gives what a new list starts from (the settings file, the window's selection).
    ListOpening(QMainWindow* window, std::function<ListStart()> start);

    // A drop of more than two paths, or of any folder, opens the list over all of them (true);
    // one or two files are the main window's (false).
    bool takeDrop(const QList<QByteArray>& paths);

    void hashFiles();
    void verifyChecksumFile();
    void compareFolders();

    [[nodiscard]] ListWindow* openList();

private:
    QMainWindow* m_window;
    std::function<ListStart()> m_start;
};

} // namespace talvex
