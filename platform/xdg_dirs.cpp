#include "platform/xdg_dirs.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace talvex::xdg {

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name)
{
    const char* text = std::getenv(name);
    return text == nullptr ? std::string() : std::string(text);
}

fs::path absoluteOr(const char* variable, const fs::path& fallback)
{
    const std::string value = environment(variable);
    return !value.empty() && value.front() == '/' ? fs::path(value) : fallback;
}

std::vector<fs::path> absoluteListOr(const char* variable, const std::vector<fs::path>& fallback)
{
    std::vector<fs::path> folders;
    const std::string value = environment(variable);
    std::size_t start = 0;
    while (start < value.size()) {
        std::size_t end = value.find(':', start);
        if (end == std::string::npos) {
            end = value.size();
        }
        const std::string_view folder = std::string_view(value).substr(start, end - start);
        if (!folder.empty() && folder.front() == '/') {
            folders.emplace_back(folder);
        }
        start = end + 1;
    }
    return folders.empty() ? fallback : folders;
}

} // namespace

fs::path homeFolder()
{
    std::string home = environment("HOME");
    if (!home.empty()) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        home = found->pw_dir;
    }
    return home;
}

fs::path configHome()
{
    return absoluteOr("XDG_CONFIG_HOME", homeFolder() / ".config");
}

std::vector<fs::path> configDirs()
{
    return absoluteListOr("XDG_CONFIG_DIRS", {"/etc/xdg"});
}

fs::path dataHome()
{
    return absoluteOr("XDG_DATA_HOME", homeFolder() / ".local/share");
}

std::vector<fs::path> dataDirs()
{
    return absoluteListOr("XDG_DATA_DIRS", {"/usr/local/share", "/usr/share"});
}

} // namespace talvex::xdg
