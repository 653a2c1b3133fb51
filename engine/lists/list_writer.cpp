/*
 * Turns file names and computed values into the text of a checksum list and saves it. listText
 * puts each entry through entryRefusal first and appends entryLines only for those that pass. Both
 * look values up in the same way, so an empty value counts as a missing one when judging an entry
 * and when writing it. No state is kept between calls.
 */
#include "engine/lists/list_writer.h"

#include "engine/text/name_escape.h"
#include "platform/atomic_file.h"

#include <filesystem>

namespace talvex {

namespace {

// The pointer leads into `entry`, so it holds only while the entry lives unchanged. If a type
// occurs twice, its first value that is not empty wins.
const std::string* valueOf(const ListEntry& entry, HashKind kind)
{
    for (const TypeValue& value : entry.values) {
        if (value.kind == kind && !value.value.empty()) {
            return &value.value;
        }
    }
    return nullptr;
}

bool holdsLineEnd(std::string_view name)
{
    return name.find_first_of("\n\r") != std::string_view::npos;
}

} // namespace

std::optional<HashKind> styleType(const ListWriting& writing)
{
    switch (writing.style) {
    case ListStyle::Gnu: return writing.type;
    case ListStyle::Sfv: return HashKind::CRC32;
    case ListStyle::Ed2kLinks: return HashKind::Ed2kLink;
    case ListStyle::Tag: break;
    }
    return std::nullopt;
}

std::optional<std::string> entryRefusal(const ListWriting& writing, const ListEntry& entry)
{
    // A line end in a name splits the line only where lines end with one: "a\nb" is refused for
    // SFV with '\n' but accepted with a NUL.
    const bool lineEnded = writing.lineEnd == '\n';
    if (writing.style == ListStyle::Sfv && lineEnded && holdsLineEnd(entry.name)) {
        return std::string("a name holding a line end cannot be written in an SFV list");
    }
    if (writing.style == ListStyle::Ed2kLinks) {
        if (lineEnded && holdsLineEnd(entry.name)) {
            return std::string("a name holding a line end cannot be written as an ed2k link");
        }
        // Checked whatever the line end is; "../b.iso" is refused as "disc 1/b.iso" is.
        if (entry.name.find('/') != std::string::npos) {
            return std::string("an ed2k link names the file alone, so a file in another folder "
                               "than the list cannot be listed by one");
        }
    }
    if (const std::optional<HashKind> type = styleType(writing)) {
        if (valueOf(entry, *type) == nullptr) {
            return "it has no " + std::string(HashCatalogue::info(*type).displayName) + " value";
        }
        return std::nullopt;
    }
    // Tags have no single type to ask for, so one value that is not empty is enough; entryLines
    // skips the empty ones.
    for (const TypeValue& value : entry.values) {
        if (!value.value.empty()) {
            return std::nullopt;
        }
    }
    return std::string("it has no value");
}

std::string entryLines(const ListWriting& writing, const ListEntry& entry)
{
    std::string out;
    const auto line = [&](std::string_view text) {
        out += text;
        // The line end may be a NUL, so the text has to be handled by its length, not as a C
        // string.
        out += writing.lineEnd;
    };
    switch (writing.style) {
    case ListStyle::Gnu:
        if (const std::string* value = valueOf(entry, writing.type)) {
            line(sumLine(*value, entry.name, writing.escaping));
        }
        break;
    case ListStyle::Sfv:
        if (const std::string* value = valueOf(entry, HashKind::CRC32)) {
            line(sfvLine(entry.name, *value));
        }
        break;
    case ListStyle::Ed2kLinks:
        if (const std::string* value = valueOf(entry, HashKind::Ed2kLink)) {
            // The link goes out as it was computed; `entry.name` is not written here.
            line(*value);
        }
        break;
    case ListStyle::Tag:
        for (const HashKind kind : ReportOrder) {
            if (const std::string* value = valueOf(entry, kind)) {
                line(tagLine(kind, writing.keyed, entry.name, *value, writing.escaping));
            }
        }
        break;
    }
    return out;
}

WrittenList listText(const ListWriting& writing, const std::vector<ListEntry>& entries)
{
    WrittenList written;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::optional<std::string> refusal = entryRefusal(writing, entries[i])) {
            written.refused.push_back({i, std::move(*refusal)});
            continue;
        }
        written.text += entryLines(writing, entries[i]);
    }
    return written;
}

std::string nameRelativeTo(const std::string& listFolder, const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path folder = fs::absolute(listFolder.empty() ? "." : listFolder, ignored);
    const fs::path file = fs::absolute(path, ignored);
    // Compares the paths as text, so links are not followed: from "/data/lists", "/data/b.iso"
    // becomes "../b.iso".
    fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    // No relative path exists between different roots, such as two Windows drives; the full path
    // is used then.
    if (relative.empty()) {
        relative = file.lexically_normal();
    }
    return relative.string();
}

bool saveListFile(const std::string& path, std::string_view text, std::string& reason)
{
    return replaceFileAtomically(path, text, &reason);
}

} // namespace talvex
