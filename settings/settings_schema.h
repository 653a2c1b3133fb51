// What the window keeps in config.xml between runs: the compare mode, the worker priority and,
// per hash type, whether its row is selected and whether it is shown.
#pragma once

#include "engine/catalogue.h"
#include "settings/ini_file_reader.h"

#include <QString>

#include <array>
#include <optional>

namespace talvex {

// The rows a window shows before its settings say otherwise: the 28 types it has always had
// (HashKind::MD2 to HashKind::CRC32). The types added since wait in Type Config until they are
// shown there, so a window, and a config.xml written before they came, looks as it did.
inline constexpr std::array<bool, HashKindCount> RowsShownAtFirst = [] {
    std::array<bool, HashKindCount> shown{};
    for (std::size_t i = 0; i <= static_cast<std::size_t>(HashKind::CRC32); ++i) {
        shown[i] = true;
    }
    return shown;
}();

struct SettingsValues {
    CompareMode compareMode = CompareMode::HashValue;
    int priorityIndex = 2; // PriorityList entry, 0 "Lowest" to 4 "Highest"
    std::array<bool, HashKindCount> checked{}; // HashKind order
    std::array<bool, HashKindCount> visible = RowsShownAtFirst; // RowVisibility, HashKind order
};

// What config.xml held when this program last read or wrote it, as a SHA-256 of its bytes;
// none when there was no file (or none that could be read). A save that finds anything else
// has met another window's or program's settings, which replacing the file would lose.
using SettingsFileState = std::optional<QByteArray>;

// What LoadSettings applies. Without a file (or when the store cannot read it, which it has
// then shown through `message`) the defaults come back; the file is never created. A type
// shown at first is hidden by "Visible" = "False", one hidden at first shown by "True" alone;
// a hidden type comes back unselected whatever its "Checked" says.
// `state`, when given, receives what the file held.
[[nodiscard]] SettingsValues readSettings(
    const QString& configPath, const StoreMessage& message, SettingsFileState* state = nullptr);

enum class SettingsWrite {
    Written,
    // Not written, or (with `error` saying so) written but not flushed to the disk.
    Failed,
    // The file no longer holds what the caller last knew of it: nothing was written.
    ChangedElsewhere,
};

// What SaveConfig writes: a missing file is made with the sections in their fixed order; in an
// existing file values are replaced in place, missing items appended, and everything else kept.
// On Failed, `error` holds the text for a message box, or is left empty when the store has
// already shown the reason ("Invalid path.", a file it could not create) or the file was
// deleted meanwhile (nothing is written then).
// With `expected`, the file must still hold what it names, or have gone (nothing of anyone's is
// lost then); else ChangedElsewhere comes back and nothing is written. `written`, when given,
// receives what the file holds where this call put something in place (the new text, or the
// empty document of a file it had to make); it is left alone otherwise.
[[nodiscard]] SettingsWrite saveSettings(const QString& configPath, const SettingsValues& values,
    const StoreMessage& message, QString* error, const SettingsFileState* expected = nullptr,
    SettingsFileState* written = nullptr);

// saveSettings without a check: true once the file is written.
[[nodiscard]] bool writeSettings(const QString& configPath, const SettingsValues& values,
    const StoreMessage& message, QString* error);

} // namespace talvex
