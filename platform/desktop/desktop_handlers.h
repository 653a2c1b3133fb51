// The program the desktop has registered for a link's scheme, found in the desktop's MIME
// associations (the XDG mime-apps and desktop-entry conventions) and started with the link as
// one argument. The files are read directly, so that a link never passes through a command
// line or a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace talvex {

namespace xdg {

// The scheme of a link ("ed2k" of "ed2k://|file|..."), lower-cased; empty when the text does
// not begin with a scheme and a colon.
QString linkScheme(const QString& link);

// The program an entry's Exec or TryExec word names: an absolute path to an executable file,
// or a bare name found in an absolute folder of PATH. A relative path ("./rec") is no program:
// it would be found in whatever folder the window was started from, a downloads folder
// perhaps.
std::optional<QString> programPath(const QString& program);

// The desktop entry file of the program registered for x-scheme-handler/<scheme>: the default
// application when one is set and installed, else the most preferred associated one.
std::optional<QString> schemeHandlerEntry(const QString& scheme);

// The program and arguments that start `entryFile` for `link`: its Exec line split by the
// desktop-entry quoting rules, with the link as one argument in place of %u/%U/%f/%F (added at
// the end when the line has none of them). No value when the entry cannot be run.
std::optional<QStringList> handlerCommand(const QString& entryFile, const QString& link);

} // namespace xdg

// Starts the program registered for the link's scheme, detached, with the link as one
// argument and no shell. False when no program is registered for the scheme or it could not
// be started.
bool startLinkHandler(const QString& link);

} // namespace talvex
