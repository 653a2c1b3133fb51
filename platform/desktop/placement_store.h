// Where a window's placement is recorded: the geometry blob and the plain size kept under a
// placement key text.
//
// Storage: an INI file through QSettings. The key text names organisation and application,
// split at the first backslash ("Talvex\Settings" -> $XDG_CONFIG_HOME/Talvex/Settings.conf,
// ~/.config when XDG_CONFIG_HOME is unset). When $TALVEX_PLACEMENT_FILE is set, that INI file
// is used instead, with the key text as the group (tests point it at a temporary file).
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QSettings;

namespace talvex {

class PlacementStore final {
public:
    explicit PlacementStore(const QString& key);
    ~PlacementStore();
    PlacementStore(const PlacementStore&) = delete;
    PlacementStore& operator=(const PlacementStore&) = delete;

    // The file the placement is kept in.
    [[nodiscard]] QString fileName() const;
    // False when something other than a regular file of sane size stands under that name
    // (a FIFO, a device, a folder): nothing is then read from it or written to it, and the
    // placement is not kept.
    [[nodiscard]] bool usable() const;

    // Empty, respectively invalid, when nothing has been recorded.
    [[nodiscard]] QByteArray geometry() const;
    [[nodiscard]] QSize size() const;

    // `geometry` as QWidget::saveGeometry gives it, `size` the window's normal size.
    void record(const QByteArray& geometry, const QSize& size);
    // Writes what was recorded to the file now.
    void flush();

private:
    // False (and the store no longer usable) when the file is no regular file of sane size.
    bool fileIsSafe();

    QString m_fileName;
    QString m_group;
    std::unique_ptr<QSettings> m_settings;
    // What record() was given and flush() has not yet written.
    std::optional<std::pair<QByteArray, QSize>> m_recorded;
};

} // namespace talvex
