/*
 * Picks the words for a refusal: its own description unless the message is a fixed one, then two
 * messages recognised by their text, and last what the path turns out to be on disk.
 */
#include "gui/window/refusal_reason.h"

#include "gui/widgets/qt_text.h"

#include <QCoreApplication>

namespace talvex {

QString refusalReason(const Refusal& refusal)
{
    if (!refusal.fixedMessage) {
        return fromNarrow(refusal.describe());
    }
    // Both messages are settled before the path is examined, so their reason does not depend on
    // it.
    if (refusal.message == SameFileMessage) {
        return QCoreApplication::translate(
            "RefusalReason", "the comparison file is the input file itself");
    }
    if (refusal.message == EnterTextMessage) {
        return QCoreApplication::translate("RefusalReason", "there is no text to hash");
    }
    if (refusal.path.empty()) {
        return QCoreApplication::translate("RefusalReason", "no file is named");
    }
    const QString name = fromNarrow(refusal.path);
    // The path is looked up now, so the answer describes the disk at this moment; a regular file
    // leaves the reason empty.
    switch (pathKindOf(refusal.path)) {
    case PathKind::Nothing:
        return QCoreApplication::translate("RefusalReason", "%1 does not exist").arg(name);
    case PathKind::Folder:
        return QCoreApplication::translate("RefusalReason", "%1 is a folder").arg(name);
    case PathKind::NotRegular:
        return QCoreApplication::translate("RefusalReason", "%1 is not a regular file").arg(name);
    case PathKind::RegularFile: break; // there again since the request looked
    }
    return {};
}

} // namespace talvex
