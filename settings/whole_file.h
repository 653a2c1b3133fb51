// Replacing a file only once its new content is wholly on disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace talvex {

// Writes `bytes` to a file beside `path` and renames it over `path` once all of it is in; a
// failed write leaves any earlier file as it was. False with `reason` set to the system's
// reason (a full disk, a size limit, a missing permission) otherwise.
[[nodiscard]] bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason);

} // namespace talvex
