#include "gui/dialogs/help_topics.h"

#include "gui/desktop/desktop_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace talvex {

namespace {

const QString CompiledHelpFile = QStringLiteral("Talvex Help.chm");
const QString GuideInDataFolder = QStringLiteral("talvex/help/user-guide.html");

} // namespace

QString installedUserGuide()
{
    const QFileInfo besideProgram(QDir(QCoreApplication::applicationDirPath()),
        QStringLiteral("../share/") + GuideInDataFolder);
    if (besideProgram.isFile()) {
        return besideProgram.canonicalFilePath();
    }
    const QString found =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, GuideInDataFolder);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

void showHelpTopics(QWidget* parent)
{
    // A help file in the current folder comes first, then the installed guide; the box that
    // says no help file was found shows only when there is neither.
    const QString guide = installedUserGuide();
    if (QFileInfo(QDir::current(), CompiledHelpFile).isFile() || guide.isEmpty()) {
        openHelpTopics(parent);
        return;
    }
    openHelpFile(parent, guide);
}

} // namespace talvex
