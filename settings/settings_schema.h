// What the window keeps in config.xml between runs: the compare mode, the worker priority and,
// per hash type, whether its row is selected and whether it is shown. The list window keeps its
// own choices in sections of their own: its types and the form it last saved a list in.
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

// The selection of a start without a settings file: MD5, SHA-1, SHA-256 and CRC-32, so that a
// new user's first run computes something. HashKind order.
inline constexpr std::array<bool, HashKindCount> FirstRunSelection = [] {
    std::array<bool, HashKindCount> selected{};
    for (const HashKind kind : {HashKind::MD5, HashKind::SHA1, HashKind::SHA256, HashKind::CRC32}) {
        selected[static_cast<std::size_t>(kind)] = true;
    }
    return selected;
}();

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

// The list window's choices. Section "List Types" holds one item per type, named as the type's
// section, "True" when the list computes it; without the section the list starts from the
// main window's selection. Section "List Save" holds "Format": "GNU", "BSD", "SFV" or "ED2K".
struct ListSettingsValues {
    std::optional<std::array<bool, HashKindCount>> types; // none: not stored
    QString saveFormat = QStringLiteral("GNU");
};

// The list's sections, or the defaults (the file is never created). An unknown format is "GNU".
[[nodiscard]] ListSettingsValues readListSettings(
    const QString& configPath, const StoreMessage& message);

// Writes the list's sections only: every other section, the main window's included, is kept
// as it is. A file that does not exist yet is made with the main window's sections as a new
// installation would save them (FirstRunSelection, "Hash Value", "Normal"), so that the main
// window finds what it would have started with.
[[nodiscard]] bool writeListSettings(const QString& configPath, const ListSettingsValues& values,
    const StoreMessage& message, QString* error);

} // namespace talvex
