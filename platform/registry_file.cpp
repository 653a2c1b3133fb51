#include "platform/registry_file.h"

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/key_value_file.h"
#include "platform/xdg_dirs.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace talvex {

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name)
{
    const char* text = std::getenv(name);
    return text == nullptr ? std::string() : std::string(text);
}

// The key is a few lines; anything near this size is not a registry file.
constexpr std::size_t RegistryFileLimit = std::size_t{1024} * 1024;

enum class ReadOutcome { Read, Missing, Unreadable };

// The lines of the file without their "\n". Missing when nothing is there under the name (a
// dangling link, or a path through a plain file, included); Unreadable when something is there
// but cannot be read (a folder, a FIFO or device, a file too large, a read error), with
// `reason` saying which.
ReadOutcome readLines(const fs::path& path, std::vector<std::string>& lines, std::string& reason)
{
    const BoundedRead file = readBoundedFile(path, RegistryFileLimit);
    if (file.status == BoundedRead::Status::Missing ||
        (file.status == BoundedRead::Status::Failed && file.code == ENOTDIR)) {
        return ReadOutcome::Missing;
    }
    if (!file.read()) {
        reason = file.reason();
        return ReadOutcome::Unreadable;
    }
    lines.clear();
    std::string_view text = file.bytes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return ReadOutcome::Read;
}

bool fail(std::string* error, std::string text)
{
    if (error != nullptr) {
        *error = std::move(text);
    }
    return false;
}

// Writes `text` into a new file beside `target` and renames it over `target`, making the
// folder first when the user has none yet.
bool replaceFile(const fs::path& target, const std::string& text, std::string* error)
{
    std::error_code code;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(folder, code);
    if (code) {
        return fail(error, "Cannot create " + folder.string() + ": " + code.message());
    }
    std::string reason;
    if (!replaceFileAtomically(target, text, &reason)) {
        return fail(error, "Cannot write " + target.string() + ": " + reason);
    }
    return true;
}

} // namespace

std::string expandUserFolders(std::string_view text)
{
    std::string expanded;
    if (!text.empty() && text.front() == '~' && (text.size() == 1 || text[1] == '/')) {
        expanded = xdg::homeFolder().string();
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
            expanded += xdg::configHome().string();
            text.remove_prefix(Braced.size());
        } else if (text.starts_with(Plain) &&
            (text.size() == Plain.size() || !continuesName(text[Plain.size()]))) {
            expanded += xdg::configHome().string();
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
    return xdg::configHome() / "talvex" / "registry.ini";
}

RegistryKey::RegistryKey(fs::path source, std::vector<std::string> lines)
    : m_source(std::move(source)), m_lines(std::move(lines))
{
}

std::optional<RegistryKey> RegistryKey::open(std::string* error)
{
    if (error != nullptr) {
        error->clear();
    }
    std::vector<fs::path> candidates{userFilePath()};
    // A pinned key is that one file; otherwise the system-wide ones follow the user's.
    if (environment("TALVEX_REGISTRY").empty()) {
        for (const fs::path& folder : xdg::configDirs()) {
            candidates.push_back(folder / "talvex" / "registry.ini");
        }
    }
    std::vector<std::string> lines;
    for (const fs::path& candidate : candidates) {
        std::string reason;
        switch (readLines(candidate, lines, reason)) {
        case ReadOutcome::Missing: continue;
        case ReadOutcome::Read: return RegistryKey(candidate, std::move(lines));
        case ReadOutcome::Unreadable:
            // The key is there; looking further would pass another file off as it.
            fail(error, "Cannot read " + candidate.string() + ": " + reason);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> RegistryKey::value(std::string_view name) const
{
    for (const std::string& line : m_lines) {
        const auto split = keyvalue::splitLine(line);
        if (split && split->name == name) {
            if (name == InstallDirValue) {
                return expandUserFolders(split->value);
            }
            return std::string(split->value);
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
    // Start from what the user's file holds now, so lines written since open() are kept; a
    // user file that does not exist yet starts as a copy of the system-wide one.
    std::vector<std::string> lines = m_lines;
    std::string reason;
    switch (readLines(user, lines, reason)) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Missing:
        if (m_source == user) {
            lines.clear();
        }
        break;
    case ReadOutcome::Unreadable:
        return fail(error, "Cannot read " + user.string() + ": " + reason);
    }
    const std::string replacement = std::string(name) + "=" + std::string(value);
    bool replaced = false;
    for (std::string& line : lines) {
        const auto split = keyvalue::splitLine(line);
        if (split && split->name == name) {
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
