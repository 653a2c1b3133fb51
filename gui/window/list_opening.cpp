#include "gui/window/list_opening.h"

#include "gui/list/list_dialogs.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace talvex {


ListOpening::ListOpening(QMainWindow* window, std::function<ListStart()> start)
    : QObject(window), m_window(window), m_start(std::move(start))
{
    auto* file = window->findChild<QMenu*>(QStringLiteral("FileMenu"));
    if (file == nullptr) {
        return;
    }
    QAction* first = file->actions().value(0);
    const auto item = [&](const char* name, const QString& text, void (ListOpening::*slot)()) {
        auto* action = new QAction(text, file);
        action->setObjectName(QString::fromLatin1(name));
        file->insertAction(first, action);
        connect(action, &QAction::triggered, this, slot);
    };
    item("HashFilesItem", QStringLiteral("&Hash Files..."), &ListOpening::hashFiles);
    item("VerifyListItem", QStringLiteral("&Verify Checksum File..."),
        &ListOpening::verifyChecksumFile);
    item("CompareFoldersItem", QStringLiteral("Compare &Folders..."), &ListOpening::compareFolders);
    file->insertSeparator(first);
}

ListWindow* ListOpening::openList()
{
    auto* list = new ListWindow(m_start(), m_window);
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
