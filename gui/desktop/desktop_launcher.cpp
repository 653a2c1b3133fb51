#include "gui/desktop/desktop_launcher.h"

#include "engine/text/ed2k_link.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"
#include "platform/desktop/desktop_handlers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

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

void openFileWithDesktop(const QString& path, QObject* context, const std::function<void()>& failed)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (const auto& hook = desktopOpenerHook()) {
        if (!hook(url)) {
            failed();
        }
        return;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) {
            failed();
        }
        return;
    }
    // Owned by the application: the program it starts may outlast the window. The file goes
    // over as one argument, a file URL, so that no name is read as an option.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(
        process, &QProcess::finished, context, [failed](int exitCode, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || exitCode != 0) {
                failed();
            }
        });
    QObject::connect(process, &QProcess::errorOccurred, context,
        [process, failed](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                process->deleteLater();
                failed();
            }
        });
    process->start();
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
    showMessage(parent, QMessageBox::Critical,
        QCoreApplication::translate("DesktopLauncher", "Launch Error"),
        QCoreApplication::translate("DesktopLauncher",
            "System could not find a program to accept ED2K Link.\n"
            "Please install eDonkey compatible software to take advantage of this "
            "feature."));
}

void openHelpTopics(QWidget* parent)
{
    // A regular file (or a link to one) under this bare name in the current folder.
    const QFileInfo help(QDir::current(), QStringLiteral("Talvex Help.chm"));
    if (!help.isFile()) {
        showMessage(parent, QMessageBox::NoIcon,
            QCoreApplication::translate("DesktopLauncher", "Error!"),
            QCoreApplication::translate("DesktopLauncher", "Error, help file not found!"));
        return;
    }
    openHelpFile(parent, help.absoluteFilePath());
}

void openHelpFile(QWidget* parent, const QString& path)
{
    const QPointer<QWidget> owner(parent);
    QObject* context =
        parent != nullptr ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    openFileWithDesktop(path, context, [owner, path] {
        showMessage(owner, QMessageBox::NoIcon,
            QCoreApplication::translate("DesktopLauncher", "Error!"),
            QCoreApplication::translate(
                "DesktopLauncher", "Error, no program could open the help file!\nThe file is %1")
                .arg(QDir::toNativeSeparators(path)));
    });
}

} // namespace talvex
