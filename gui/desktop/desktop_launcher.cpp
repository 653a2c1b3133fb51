#include "gui/desktop/desktop_launcher.h"

#include "engine/text/ed2k_link.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"
#include "platform/desktop/desktop_handlers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace talvex {

namespace {

std::function<bool(const QUrl&)>& desktopOpenerHook()
{
    static std::function<bool(const QUrl&)> hook;
    return hook;
}

std::function<bool(const QString&)>& linkOpenerHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

void showMessage(
    QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    MessageBox::exec(parent, icon, caption, text);
}

} // namespace

bool openWithDesktop(const QUrl& url)
{
    if (const auto& hook = desktopOpenerHook()) {
        return hook(url);
    }
    return QDesktopServices::openUrl(url);
}

bool openLinkWithDesktop(const QString& link)
{
    if (const auto& hook = linkOpenerHook()) {
        return hook(link);
    }
    return startLinkHandler(link);
}

void setDesktopOpenerForTests(std::function<bool(const QUrl&)> opener)
{
    desktopOpenerHook() = std::move(opener);
}

void setLinkOpenerForTests(std::function<bool(const QString&)> opener)
{
    linkOpenerHook() = std::move(opener);
}

void launchEd2kLink(QWidget* parent, const QString& link)
{
    // Only ed2k links: the buttons hand over the ED2K Link row and nothing else. The row shows
    // the file's name as it is; the program gets it percent-encoded, so that whatever it does
    // with the link (a shell, an interpreter, a remote command) finds no syntax in a name
    // that someone else chose.
    const std::optional<std::string> encoded = ed2kLinkForHandler(toUtf8(link));
    if (encoded && openLinkWithDesktop(toQString(*encoded))) {
        return;
    }
    showMessage(parent, QMessageBox::Critical, QStringLiteral("Launch Error"),
        QStringLiteral("System could not find a program to accept ED2K Link.\n"
                       "Please install eDonkey compatible software to take advantage of this "
                       "feature."));
}

void openHelpTopics(QWidget* parent)
{
    // A regular file (or a link to one) under this bare name in the current folder.
    const QFileInfo help(QDir::current(), QStringLiteral("Talvex Help.chm"));
    if (!help.isFile()) {
        showMessage(parent, QMessageBox::NoIcon, QStringLiteral("Error!"),
            QStringLiteral("Error, help file not found!"));
        return;
    }
    if (!openWithDesktop(QUrl::fromLocalFile(help.absoluteFilePath()))) {
        showMessage(parent, QMessageBox::NoIcon, QStringLiteral("Error!"),
            QStringLiteral("Error, no program could open the help file!"));
    }
}

} // namespace talvex
