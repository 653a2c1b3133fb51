/*
 * Lets a widget take dropped files through an event filter, so the widget's class needs no drop
 * code of its own. Moves and drops pass the same two tests, the target's consent and at least one
 * local path, and only a drop calls the receiver.
 */
#include "gui/widgets/file_drop.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace talvex {

QList<QByteArray> droppedPaths(const QMimeData* mime)
{
    QList<QByteArray> paths;
    if (mime == nullptr || !mime->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            // Decoded from the URL's own percent-encoding rather than through toLocalFile(),
            // which would turn the bytes of a name that is not UTF-8 into replacement marks.
            paths.append(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
        }
    }
    return paths;
}

FileDrop::FileDrop(QWidget* target, std::function<bool()> takesDrops,
    std::function<void(const QList<QByteArray>&)> dropped)
    : QObject(target)
    , m_target(target)
    , m_takesDrops(std::move(takesDrops))
    , m_dropped(std::move(dropped))
{
}

void FileDrop::install(QWidget* target, std::function<bool()> takesDrops,
    std::function<void(const QList<QByteArray>& paths)> dropped)
{
    // The target becomes the handler's parent and deletes it, so nothing has to keep the pointer.
    auto* handler = new FileDrop(target, std::move(takesDrops), std::move(dropped));
    target->setAcceptDrops(true);
    target->installEventFilter(handler);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target) {
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!m_takesDrops() || droppedPaths(drag->mimeData()).isEmpty()) {
            drag->ignore();
        } else {
            drag->setDropAction(Qt::LinkAction);
            drag->accept();
        }
        // Consumed even when refused, so that the widget's own drag handling cannot accept it
        // after all.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QByteArray> paths = droppedPaths(drop->mimeData());
        // Asked again, because the target's state may have changed since the last move.
        if (!m_takesDrops() || paths.isEmpty()) {
            drop->ignore();
        } else {
            m_dropped(paths);
            drop->setDropAction(Qt::LinkAction);
            drop->accept();
        }
        return true;
    }
    default: return false;
    }
}

} // namespace talvex
