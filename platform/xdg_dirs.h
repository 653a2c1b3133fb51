// The XDG base directories (the freedesktop.org base-directory conventions), read from the
// environment each time they are asked for, so a test that points them elsewhere sees its own
// folders. Relative values are to be ignored, and an unset or relative variable falls back to
// its documented default.
#pragma once

#include <filesystem>
#include <vector>

namespace talvex::xdg {

// $HOME, else the password database's home folder of the user.
[[nodiscard]] std::filesystem::path homeFolder();

// $XDG_CONFIG_HOME, else ~/.config.
[[nodiscard]] std::filesystem::path configHome();
// $XDG_CONFIG_DIRS, else /etc/xdg; most important first.
[[nodiscard]] std::vector<std::filesystem::path> configDirs();
// $XDG_DATA_HOME, else ~/.local/share.
[[nodiscard]] std::filesystem::path dataHome();
// $XDG_DATA_DIRS, else /usr/local/share and /usr/share; most important first.
[[nodiscard]] std::vector<std::filesystem::path> dataDirs();

} // namespace talvex::xdg
