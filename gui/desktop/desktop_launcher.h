// Handing documents, web pages and ed2k links to the programs the desktop has for them, and the
// message boxes shown when that is not possible.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QObject;
class QWidget;

namespace talvex {

// Opens a local file or a web address with the desktop's program for it
// (QDesktopServices::openUrl). False when the desktop refused it.
bool openWithDesktop(const QUrl& url);

// Opens a local file with the desktop's program for its type without waiting for it, and calls
// `failed` (on this thread, while `context` lives) once it is known that no program took it.
// QDesktopServices only says whether it could start the desktop's opener, which then fails
// where no one sees it; xdg-open's exit status says whether a program took the file.
void openFileWithDesktop(
    const QString& path, QObject* context, const std::function<void()>& failed);

// Hands a link text such as "ed2k://|file|a b.iso|9|...|" unchanged to the program registered
// for its scheme (startLinkHandler). Such links are not valid URLs to QUrl (bars in the
// authority), so they cannot go through openWithDesktop. False when no program is registered
// for the scheme or it could not be started.
bool openLinkWithDesktop(const QString& link);

// Tests replace what the machine has registered with these; an empty function restores the
// desktop.
void setDesktopOpenerForTests(std::function<bool(const QUrl&)> opener);
void setLinkOpenerForTests(std::function<bool(const QString&)> opener);

// The launch buttons of the ED2K Link row: the link, its name percent-encoded
// (ed2kLinkForHandler), to its program, or the "Launch Error" box.
void launchEd2kLink(QWidget* parent, const QString& link);

// "Help Topics": "Talvex Help.chm" of the current folder, or the "Error!" box.
void openHelpTopics(QWidget* parent);

// Opens a help file; when no program takes it, the "Error!" box says so and where the file
// is, so the user can open it some other way.
void openHelpFile(QWidget* parent, const QString& path);

} // namespace talvex
