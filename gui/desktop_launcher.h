// Handing documents, web pages and ed2k links to the programs the desktop has for them, and the
// message boxes shown when that is not possible.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace talvex {

// Opens a local file or a web address with the desktop's program for it
// (QDesktopServices::openUrl). False when the desktop refused it.
bool openWithDesktop(const QUrl& url);

// Hands a link text such as "ed2k://|file|a b.iso|9|...|" unchanged to the program registered
// for its scheme. Such links are not valid URLs to QUrl (bars in the authority), so they cannot
// go through openWithDesktop; the registered program is found in the desktop's MIME
// associations and started with the link as one argument, without a shell. False when no
// program is registered for the scheme or it could not be started.
bool openLinkWithDesktop(const QString& link);

// Tests replace what the machine has registered with these; an empty function restores the
// desktop.
void setDesktopOpenerForTests(std::function<bool(const QUrl&)> opener);
void setLinkOpenerForTests(std::function<bool(const QString&)> opener);

// The launch buttons of the ED2K Link row: the link to its program, or the "Launch Error" box.
void launchEd2kLink(QWidget* parent, const QString& link);

// "Help Topics": "Talvex Help.chm" of the current folder, or the "Error!" box.
void openHelpTopics(QWidget* parent);

// The desktop's MIME associations (XDG mime-apps and desktop-entry conventions), read from the
// files themselves so that a link never passes through a command line.
namespace xdg {

// The scheme of a link ("ed2k" of "ed2k://|file|..."), lower-cased; empty when the text does
// not begin with a scheme and a colon.
QString linkScheme(const QString& link);

// The desktop entry file of the program registered for x-scheme-handler/<scheme>: the default
// application when one is set and installed, else the most preferred associated one.
std::optional<QString> schemeHandlerEntry(const QString& scheme);

// The program and arguments that start `entryFile` for `link`: its Exec line split by the
// desktop-entry quoting rules, with the link as one argument in place of %u/%U/%f/%F (added at
// the end when the line has none of them). No value when the entry cannot be run.
std::optional<QStringList> handlerCommand(const QString& entryFile, const QString& link);

} // namespace xdg

} // namespace talvex
