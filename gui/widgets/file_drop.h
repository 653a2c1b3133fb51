// Dropping files from a file manager: one handler for every widget that takes them (the text
// boxes and the window itself). A drag is accepted, with the link effect, only when it carries
// local files and the target takes them now; the drop hands the paths over in their order.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

class QMimeData;
class QWidget;

namespace talvex {

// The local file paths of a drag, in their order, as the bytes that name the files (a name
// need not be UTF-8); empty when it carries no file list.
[[nodiscard]] QList<QByteArray> droppedPaths(const QMimeData* mime);

class FileDrop final : public QObject {
public:
    // Makes `target` accept drops; `takesDrops` says whether it does at the moment (a
    // read-only box during a run does not), `dropped` receives the paths.
    static void install(QWidget* target, std::function<bool()> takesDrops,
        std::function<void(const QList<QByteArray>& paths)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileDrop(QWidget* target, std::function<bool()> takesDrops,
        std::function<void(const QList<QByteArray>&)> dropped);

    const QObject* m_target; // compared by address only
    std::function<bool()> m_takesDrops;
    std::function<void(const QList<QByteArray>&)> m_dropped;
};

} // namespace talvex
