// What the window keeps in config.xml between runs: the compare mode, the worker priority and,
// per hash type, whether its row is selected and whether it is shown.
#pragma once

#include "engine/catalogue.h"
#include "settings/ini_file_reader.h"

#include <QString>

#include <array>

namespace talvex {

inline constexpr std::array<bool, HashKindCount> AllRowsShown = [] {
    std::array<bool, HashKindCount> shown{};
    shown.fill(true);
    return shown;
}();

struct SettingsValues {
    CompareMode compareMode = CompareMode::HashValue;
    int priorityIndex = 2; // PriorityList entry, 0 "Lowest" to 4 "Highest"
    std::array<bool, HashKindCount> checked{}; // HashKind order
    std::array<bool, HashKindCount> visible = AllRowsShown; // RowVisibility, HashKind order
};

// What LoadSettings applies. Without a file (or when the store cannot read it, which it has
// then shown through `message`) the defaults come back; the file is never created. Only ever
// selects and hides: a hidden type comes back unselected whatever its "Checked" says.
[[nodiscard]] SettingsValues readSettings(const QString& configPath, const StoreMessage& message);

// What SaveConfig writes: a missing file is made with the sections in their fixed order; in an
// existing file values are replaced in place, missing items appended, and everything else kept.
// Returns true once the file is written. On false, `error` holds the text for a message box, or
// is left empty when the store has already shown the reason ("Invalid path.", a file it could
// not create) or the file was deleted meanwhile (nothing is written then).
[[nodiscard]] bool writeSettings(const QString& configPath, const SettingsValues& values,
    const StoreMessage& message, QString* error);

} // namespace talvex
