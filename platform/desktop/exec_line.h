#pragma once

// The Exec line of a desktop entry: split by the desktop-entry quoting rules, refused when it
// would hand the link to a shell or an interpreter as code or make it the program, and
// expanded with the link as exactly one argument.

#include <QString>
#include <QStringList>

#include <optional>

namespace talvex::xdg {

// What of the entry its field codes other than the link's stand for: %i, %c and %k.
struct ExecEntry {
    QString icon;
    QString name;
    QString file;
};

// The program and arguments the Exec line `exec` (its string escapes already undone) gives for
// `link`: the link in place of the first %u/%U/%f/%F, or added at the end when there is none.
// No value for a line that cannot be split, quotes a field code, passes the link into an
// interpreter's script, or whose program word is empty or made of field codes.
std::optional<QStringList> execCommand(
    const QString& exec, const QString& link, const ExecEntry& entry);

} // namespace talvex::xdg
