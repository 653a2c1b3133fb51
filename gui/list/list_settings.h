// What a list window starts from and keeps: the settings file, the main window's selection (the
// types a list starts with when it has none stored), and "Save Config" of the list's own
// sections.
#pragma once

#include "engine/catalogue.h"
#include "settings/ini_file_reader.h"

#include <QString>

#include <array>
#include <vector>

class QWidget;

namespace talvex {

struct ListStart {
    QString configPath; // config.xml, for the list's own sections
    // The main window's selection, HashKind order: the list's types when it has none stored.
    std::array<bool, HashKindCount> mainSelection{};
};

// The start of a list window without a main window: the settings file of the installation,
// and the selection the main window would start with from it.
[[nodiscard]] ListStart listStartFromSettings(const QString& configPath);

// The store's boxes over `parent`.
[[nodiscard]] StoreMessage listStoreMessages(QWidget* parent);

// "Save Config" of the list window: its types and its save format; failures in a box.
void saveListConfig(QWidget* parent, const QString& configPath, const std::vector<HashKind>& types,
    const QString& saveFormat);

} // namespace talvex
