#include "platform/registry_file.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace talvex {

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name)
{
    const char* text = std::getenv(name);
    return text == nullptr ? std::string() : std::string(text);
}

std::string homeFolder()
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

// $XDG_CONFIG_HOME when it is an absolute path (relative ones are to be ignored), else
// ~/.config.
std::string configHome()
{
    std::string configured = environment("XDG_CONFIG_HOME");
    if (!configured.empty() && configured.front() == '/') {
        return configured;
    }
    return homeFolder() + "/.config";
}

std::string systemError(int code)
{
    return std::generic_category().message(code);
}

// The lines of the file without their "\n"; false when it cannot be read.
bool readLines(const fs::path& path, std::vector<std::string>& lines)
{
    std::error_code code;
    if (fs::is_directory(path, code)) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    lines.clear();
    std::string line;
    while (std::getline(file, line)) {
        lines.push_back(line);
    }
    return !file.bad();
}

// The name and value of a Name=Value line; a line ending of "\r\n" does not belong to the value.
bool splitLine(std::string_view line, std::string_view& name, std::string_view& value)
{
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    name = line.substr(0, equals);
    value = line.substr(equals + 1);
    return true;
}

bool fail(std::string* error, std::string text)
{
    if (error != nullptr) {
        *error = std::move(text);
    }
    return false;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Writes `text` into a new file beside `target` and renames it over `target`.
bool replaceFile(const fs::path& requested, const std::string& text, std::string* error)
{
    std::error_code code;
    // A linked file (dotfile managers keep such links) is replaced at its target, so the link
    // stays.
    std::error_code notLinked;
    const fs::path target =
        fs::is_symlink(requested, notLinked) ? fs::weakly_canonical(requested, code) : requested;
    if (code) {
        return fail(error, "Cannot write " + requested.string() + ": " + code.message());
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(folder, code);
    if (code) {
        return fail(error, "Cannot create " + folder.string() + ": " + code.message());
    }
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return fail(error, "Cannot write " + target.string() + ": " + systemError(errno));
    }
    struct stat old { };
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        const int cause = errno;
        ::close(fd);
        ::unlink(pattern.c_str());
        return fail(error, "Cannot write " + target.string() + ": " + systemError(cause));
    }
    if (::close(fd) != 0) {
        const int cause = errno;
        ::unlink(pattern.c_str());
        return fail(error, "Cannot write " + target.string() + ": " + systemError(cause));
    }
    if (::rename(pattern.c_str(), target.c_str()) != 0) {
        const int cause = errno;
        ::unlink(pattern.c_str());
        return fail(error, "Cannot write " + target.string() + ": " + systemError(cause));
    }
    return true;
}

} // namespace

std::string expandUserFolders(std::string_view text)
{
    std::string expanded;
    if (!text.empty() && text.front() == '~' && (text.size() == 1 || text[1] == '/')) {
        expanded = homeFolder();
        text.remove_prefix(1);
    }
    static constexpr std::string_view Plain = "$XDG_CONFIG_HOME";
    static constexpr std::string_view Braced = "${XDG_CONFIG_HOME}";
    const auto continuesName = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '_';
    };
    while (!text.empty()) {
        if (text.starts_with(Braced)) {
            expanded += configHome();
            text.remove_prefix(Braced.size());
        } else if (text.starts_with(Plain) &&
            (text.size() == Plain.size() || !continuesName(text[Plain.size()]))) {
            expanded += configHome();
            text.remove_prefix(Plain.size());
        } else {
            expanded += text.front();
            text.remove_prefix(1);
        }
    }
    return expanded;
}

fs::path RegistryKey::userFilePath()
{
    const std::string pinned = environment("TALVEX_REGISTRY");
    if (!pinned.empty()) {
        return pinned;
    }
    return fs::path(configHome()) / "talvex" / "registry.ini";
}

RegistryKey::RegistryKey(fs::path source, std::vector<std::string> lines)
    : m_source(std::move(source)), m_lines(std::move(lines))
{
}

std::optional<RegistryKey> RegistryKey::open()
{
    std::error_code code;
    std::vector<std::string> lines;
    const fs::path user = userFilePath();
    if (fs::exists(user, code)) {
        if (!readLines(user, lines)) {
            return std::nullopt;
        }
        return RegistryKey(user, std::move(lines));
    }
    if (!environment("TALVEX_REGISTRY").empty()) {
        return std::nullopt;
    }
    std::string folders = environment("XDG_CONFIG_DIRS");
    if (folders.empty()) {
        folders = "/etc/xdg";
    }
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        const fs::path candidate = fs::path(folder) / "talvex" / "registry.ini";
        if (fs::exists(candidate, code)) {
            if (!readLines(candidate, lines)) {
                return std::nullopt;
            }
            return RegistryKey(candidate, std::move(lines));
        }
    }
    return std::nullopt;
}

std::optional<std::string> RegistryKey::value(std::string_view name) const
{
    for (const std::string& line : m_lines) {
        std::string_view lineName;
        std::string_view lineValue;
        if (splitLine(line, lineName, lineValue) && lineName == name) {
            if (name == InstallDirValue) {
                return expandUserFolders(lineValue);
            }
            return std::string(lineValue);
        }
    }
    return std::nullopt;
}

bool RegistryKey::setValue(std::string_view name, std::string_view value, std::string* error)
{
    // The file has no escaping, so such texts would change which lines there are.
    if (name.empty() || name.find_first_of("=\r\n") != std::string_view::npos ||
        value.find_first_of("\r\n") != std::string_view::npos) {
        return fail(error,
            "A registry value name must be non-empty without \"=\" or line breaks, "
            "and its text must be one line.");
    }
    const fs::path user = userFilePath();
    std::error_code code;
    // Start from what the user's file holds now, so lines written since open() are kept; a
    // user file that does not exist yet starts as a copy of the system-wide one.
    std::vector<std::string> lines = m_lines;
    if (fs::exists(user, code)) {
        if (!readLines(user, lines)) {
            return fail(error, "Cannot read " + user.string());
        }
    } else if (m_source == user) {
        lines.clear();
    }
    const std::string replacement = std::string(name) + "=" + std::string(value);
    bool replaced = false;
    for (std::string& line : lines) {
        std::string_view lineName;
        std::string_view lineValue;
        if (splitLine(line, lineName, lineValue) && lineName == name) {
            line = replacement;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        lines.push_back(replacement);
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    if (!replaceFile(user, text, error)) {
        return false;
    }
    m_source = user;
    m_lines = std::move(lines);
    return true;
}

} // namespace talvex
