#include "settings/whole_file.h"

#include <QSaveFile>

namespace talvex {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    // QFileDevice records an error only for a write that moves no byte at all, and a buffered
    // device can commit a file cut short without complaint: a failed flush inside commit()
    // would go unnoticed. So the file is unbuffered, every write reaches the file here, and
    // the rest is written again until all of it is in or a write fails outright with the
    // system's reason instead of an unknown error.
    QSaveFile file(path);
    const auto fail = [&file, reason] {
        if (reason != nullptr) {
            *reason = file.errorString();
        }
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fail();
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return fail();
        }
        done += written;
    }
    if (!file.commit()) {
        return fail();
    }
    return true;
}

} // namespace talvex
