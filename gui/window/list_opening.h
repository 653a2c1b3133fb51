// The main window's ways into the list window: "Hash Files...", "Verify Checksum File..." and
// "Compare Folders..." at the top of its File menu, and drops of many files or of a folder.
// Each list window is a window of its own, owned by the main window, so that closing the main
// window still ends the program.
#pragma once

#include "gui/list/list_window.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QMainWindow;

namespace talvex {

struct MainForm;

class ListOpening final : public QObject {
public:
    // A new list starts from `configPath` and the selection of `form`'s rows.
    ListOpening(QMainWindow* window, const MainForm& form, QString configPath);

    // Adds the menu items to `window`; returns what takes its drops.
    static std::function<bool(const QList<QByteArray>& paths)> install(
        QMainWindow* window, const MainForm& form, const QString& configPath);

    // A drop of more than two paths, or of any folder, opens the list over all of them (true);
    // one or two files are the main window's (false).
    bool takeDrop(const QList<QByteArray>& paths);

    void hashFiles();
    void verifyChecksumFile();
    void compareFolders();

    [[nodiscard]] ListWindow* openList();

private:
    QMainWindow* m_window;
    const MainForm& m_form;
    QString m_configPath;
};

} // namespace talvex
