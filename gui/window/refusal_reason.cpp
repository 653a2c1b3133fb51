#include "gui/window/refusal_reason.h"

#include "gui/widgets/qt_text.h"

namespace talvex {

QString refusalReason(const Refusal& refusal)
{
    if (!refusal.fixedMessage) {
        return fromNarrow(refusal.describe());
    }
    if (refusal.message == SameFileMessage) {
        return QStringLiteral("the comparison file is the input file itself");
    }
    if (refusal.message == EnterTextMessage) {
        return QStringLiteral("there is no text to hash");
    }
    if (refusal.path.empty()) {
        return QStringLiteral("no file is named");
    }
    const QString name = fromNarrow(refusal.path);
    switch (pathKindOf(refusal.path)) {
    case PathKind::Nothing: return name + QStringLiteral(" does not exist");
    case PathKind::Folder: return name + QStringLiteral(" is a folder");
    case PathKind::NotRegular: return name + QStringLiteral(" is not a regular file");
    case PathKind::RegularFile: break; // there again since the request looked
    }
    return {};
}

} // namespace talvex
