// What the window keeps between runs: from the registry, where config.xml lies and whether
// the window's placement is remembered; in config.xml, the selection, the shown rows, the
// compare mode and the priority.
#pragma once

#include "engine/catalogue.h"
#include "gui/rows/row_visibility.h"
#include "settings/settings_schema.h"

#include <QString>

#include <array>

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
    // When it is not installed: which file is missing or lacks the folder, and the command
    // that writes it for a per-user installation.
    QString notInstalledHint;
};

[[nodiscard]] Installation readInstallation();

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

} // namespace talvex
