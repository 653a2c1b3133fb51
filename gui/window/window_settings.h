// What the window keeps between runs: from the registry, where config.xml lies and whether
// the window's placement is remembered; in config.xml, the selection, the shown rows, the
// compare mode and the priority.
#pragma once

#include "engine/catalogue.h"
#include "gui/rows/row_visibility.h"
#include "settings/settings_schema.h"

#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace talvex {

struct MainForm;

struct Installation {
    // "<Install_Dir>/config.xml", or the bare "config.xml" (the current folder at each use)
    // when the key or its folder is missing.
    QString configPath;
    // "Remember Window Location 2" is exactly "True".
    bool rememberPosition = false;
    // The key exists and names the installation folder.
    bool installed = false;
    // "Cannot read <file>: <reason>" when the key's file is there but could not be read, which
    // is why config.xml is then looked for in the current folder.
    QString registryProblem;
    // When it is not installed: which file is missing or lacks the folder, and the command
    // that writes it for a per-user installation.
    QString notInstalledHint;
};

[[nodiscard]] Installation readInstallation();

// The box shown before the window when there is no installation folder: the fixed text, and
// for a key that could not be read, why, and which config.xml the window then uses.
[[nodiscard]] QString notInstalledText(const Installation& installation);

// The settings store's boxes over `parent`: failures under "Error!" with the error picture,
// the notes of a save under "Save Config".
[[nodiscard]] StoreMessage storeMessagesOver(QWidget* parent);

// config.xml as one window knows it: where it lies, and what it held when the window last read
// or wrote it, so that a save does not silently undo what another window saved meanwhile.
class ConfigFile final {
public:
    ConfigFile() = default;
    explicit ConfigFile(const Installation& installation);

    [[nodiscard]] const QString& path() const { return m_path; }

    // LoadSettings: the file's values, or the defaults.
    [[nodiscard]] SettingsValues load(QWidget* parent);
    // SaveConfig: writes `values`. A file that holds something else than the window last read
    // or wrote is not replaced without a question: overwrite it, reload its settings into the
    // window (they are returned then), or leave both as they are.
    [[nodiscard]] std::optional<SettingsValues> save(QWidget* parent, const SettingsValues& values);

private:
    QString m_path;
    QString m_registryProblem;
    SettingsFileState m_known;
};

// Stores the remember choice for the next start. A key that does not exist is not created:
// the choice then lasts for this run only. False with `error` set when the key's file cannot
// be read or the write failed.
[[nodiscard]] bool storeRememberPosition(bool remember, QString* error);

// The form's selection and priority, and `visibility`, with `compareMode`, as SaveConfig
// stores them.
[[nodiscard]] SettingsValues settingsOfForm(
    const MainForm& form, CompareMode compareMode, const RowVisibility& visibility);

// The selection of a start without a settings file: MD5, SHA-1, SHA-256 and CRC-32, so that a
// new user's first run computes something. HashKind order.
[[nodiscard]] std::array<bool, HashKindCount> firstRunSelection();

// Applies loaded settings to the form and `visibility`, except the compare mode: it only ever
// selects and hides (a hidden row is not selected, whatever the file says).
void applySettingsToForm(const SettingsValues& values, MainForm& form, RowVisibility& visibility);

// Puts reloaded settings in place of the form's, except the compare mode: rows are selected,
// cleared, shown and hidden as the file says. A row that the current modes have disabled stays
// unselected.
void reloadSettingsIntoForm(
    const SettingsValues& values, MainForm& form, RowVisibility& visibility);

} // namespace talvex
