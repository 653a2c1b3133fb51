// Remembers where a window was: the geometry recorded under a placement key is restored when
// the keeper is made, and recorded again whenever the window moves, is resized or closes.
//
// Storage: QSettings (INI text on Linux). The key text names organisation and application,
// split at the first backslash ("Talvex\Settings" -> $XDG_CONFIG_HOME/Talvex/Settings.conf,
// with ~/.config when XDG_CONFIG_HOME is unset; Qt reads that variable once per process).
// When $TALVEX_PLACEMENT_FILE is set, that INI file is used instead, with the key text as the
// group (tests point it at a temporary file).
//
// Under Wayland a client cannot place its own window, so only the size comes back there.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QSettings;

namespace talvex {

class PlacementKeeper final : public QObject {
    Q_OBJECT
public:
    // Owned by `window` (its Qt parent) and watching it from then on.
    PlacementKeeper(QWidget* window, const QString& key);
    ~PlacementKeeper() override;

    // Records the window's geometry now.
    void Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();

    QPointer<QWidget> m_window;
    std::unique_ptr<QSettings> m_settings;
    QString m_group;
};

} // namespace talvex
