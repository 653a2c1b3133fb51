// The key "Software\Talvex": one small file of Name=Value lines in UTF-8, without sections.
// Names are the exact value names, blanks included, and the value is the rest of the line after
// the first "="; lines of any other form are kept as they are and otherwise ignored.
//
// Where the key lives:
//   - the file named by $TALVEX_REGISTRY when that is set (then nothing else is looked at:
//     tests and portable setups pin the key to one file);
//   - else the user's file $XDG_CONFIG_HOME/talvex/registry.ini (~/.config/talvex/...);
//   - with no user file, a system-wide install is found as the first talvex/registry.ini under
//     $XDG_CONFIG_DIRS (/etc/xdg when unset). Values are read from it; writes still go to the
//     user's file, which then starts as a copy of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

inline constexpr std::string_view InstallDirValue = "Install_Dir";
inline constexpr std::string_view RememberWindowValue = "Remember Window Location 2";

class RegistryKey final {
public:
    static std::filesystem::path userFilePath();
    // No value when the key does not exist, or when its file is there but cannot be read (a
    // folder, a FIFO or device, far too large, a read error). `error`, when given, tells the
    // two apart: empty for a key that does not exist, "Cannot read <file>: <reason>" else.
    [[nodiscard]] static std::optional<RegistryKey> open(std::string* error = nullptr);

    // The text of the first line that names `name`. "Install_Dir" may name the user's folder
    // through $XDG_CONFIG_HOME or a leading ~, which are expanded here.
    [[nodiscard]] std::optional<std::string> value(std::string_view name) const;
    // Replaces the value (or adds the line) and writes the whole user file anew through a
    // temporary file renamed over it, so a reader sees the old file or the new one.
    bool setValue(std::string_view name, std::string_view value, std::string* error = nullptr);

    // The file the values were read from.
    [[nodiscard]] const std::filesystem::path& sourcePath() const { return m_source; }

private:
    RegistryKey(std::filesystem::path source, std::vector<std::string> lines);

    std::filesystem::path m_source;
    std::vector<std::string> m_lines;
};

// $XDG_CONFIG_HOME and a leading ~ in `text`, as a value of the key may use them.
[[nodiscard]] std::string expandUserFolders(std::string_view text);

} // namespace talvex
