/*
 * Opens list windows from the File menu and from drops on the main window. install makes one
 * ListOpening, adds the menu items through its constructor and returns a function that passes
 * drops to takeDrop. Each way in ends in openList, which makes a fresh window from the
 * configuration path and the rows' present ticks, and then starts the work on it.
 */
#include "gui/window/list_opening.h"

#include "gui/list/list_dialogs.h"
#include "gui/rows/hash_row_panel.h"
#include "gui/window/main_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace talvex {

std::function<bool(const QList<QByteArray>&)> ListOpening::install(
    QMainWindow* window, const MainForm& form, const QString& configPath)
{
    // The main window owns the object as its QObject parent, so the returned function may be
    // called only while that window lives.
    auto* opening = new ListOpening(window, form, configPath);
    return [opening](const QList<QByteArray>& paths) { return opening->takeDrop(paths); };
}

ListOpening::ListOpening(QMainWindow* window, const MainForm& form, QString configPath)
    : QObject(window), m_window(window), m_form(form), m_configPath(std::move(configPath))
{
    auto* file = window->findChild<QMenu*>(QStringLiteral("FileMenu"));
    // The menu is found by its object name, so it must be built before this runs; without it no
    // items are added, though drops still work.
    if (file == nullptr) {
        return;
    }
    // Each item goes in before this same action, which keeps them in the order they are added,
    // with the separator after them. In an empty menu it is null and the items are appended.
    QAction* first = file->actions().value(0);
    const auto item = [&](const char* name, const QString& text, void (ListOpening::*slot)()) {
        auto* action = new QAction(text, file);
        action->setObjectName(QString::fromLatin1(name));
        file->insertAction(first, action);
        connect(action, &QAction::triggered, this, slot);
    };
    item("HashFilesItem", QCoreApplication::translate("ListOpening", "&Hash Files..."),
        &ListOpening::hashFiles);
    item("VerifyListItem", QCoreApplication::translate("ListOpening", "&Verify Checksum File..."),
        &ListOpening::verifyChecksumFile);
    item("CompareFoldersItem", QCoreApplication::translate("ListOpening", "Compare &Folders..."),
        &ListOpening::compareFolders);
    file->insertSeparator(first);
}

ListWindow* ListOpening::openList()
{
    ListStart start;
    start.configPath = m_configPath;
    // The ticks are read through the form reference at each opening, so the form must outlive this
    // object and its rows must be built by then.
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        start.mainSelection[i] = m_form.rows[i]->checkBox()->isChecked();
    }
    auto* list = new ListWindow(start, m_window);
    list->show();
    return list;
}

bool ListOpening::takeDrop(const QList<QByteArray>& paths)
{
    std::vector<std::string> bytes;
    bool folder = false;
    for (const QByteArray& path : paths) {
        bytes.push_back(path.toStdString());
        struct stat info { };
        // stat follows links, so a link to a folder counts as a folder; a path it cannot look up
        // does not.
        folder = folder || (::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode));
    }
    if (paths.size() <= 2 && !folder) {
        return false;
    }
    openList()->hashPaths(bytes);
    return true;
}

void ListOpening::hashFiles()
{
    // The dialog comes before openList, so that an empty choice leaves no empty list window
    // behind.
    const std::vector<std::string> chosen = chooseFilesToHash(m_window);
    if (!chosen.empty()) {
        openList()->hashPaths(chosen);
    }
}

void ListOpening::verifyChecksumFile()
{
    if (const std::optional<std::string> list = chooseChecksumFile(m_window)) {
        openList()->verifyList(*list);
    }
}

void ListOpening::compareFolders()
{
    if (const std::optional<std::pair<std::string, std::string>> folders =
            chooseTwoFolders(m_window)) {
        openList()->compareFolders(folders->first, folders->second);
    }
}

} // namespace talvex
