// Writing a checksum list for a set of files, in the forms other tools verify: the GNU form as
// sha256sum writes it (sha256sum -c), BSD tags (sha256sum -c, rhash -c), SFV (cksfv, rhash -c)
// and bare ed2k links (rhash -c). Names are those of the files relative to the list's folder,
// escaped as coreutils 9.1 escapes them where the form allows it.
#pragma once

#include "engine/catalogue.h"
#include "engine/lists/sum_format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

// A value of one type, as the run gave it.
struct TypeValue {
    HashKind kind{};
    std::string value;
};

// One file of a list: its name as the list writes it, and its values.
struct ListEntry {
    std::string name;
    std::vector<TypeValue> values;
};

enum class ListStyle : std::uint8_t {
    Gnu, // VALUE  NAME, one type
    Tag, // TYPE (NAME) = VALUE, for every type the entry has
    Sfv, // NAME CRC32
    Ed2kLinks, // ed2k://|file|NAME|SIZE|HASH|, which holds no folder
};

struct ListWriting {
    ListStyle style = ListStyle::Gnu;
    HashKind type = HashKind::SHA256; // the one type of a GNU list
    bool keyed = false; // the values are HMACs: tags are named "HMAC-..."
    NameEscaping escaping = NameEscaping::AsNeeded; // Never for NUL-ended lines
    char lineEnd = '\n';
};

// The types a style writes: the GNU list's one type, CRC-32, the ed2k link; none for tags,
// which write whatever the entry has.
[[nodiscard]] std::optional<HashKind> styleType(const ListWriting& writing);

// Why an entry cannot stand in the list, or none: a name holding a line end in an SFV or
// link list (neither knows escaping), a name with a folder in a link list (a link names the
// file alone, which a check looks for beside the list), no value of the style's type (the
// ED2K values of an empty file).
[[nodiscard]] std::optional<std::string> entryRefusal(
    const ListWriting& writing, const ListEntry& entry);

// The entry's lines, each ended with the writing's line end: one for the GNU, SFV and link
// styles, one per value in report order for tags. Empty when the entry has no value the
// style writes; the caller asks entryRefusal first.
[[nodiscard]] std::string entryLines(const ListWriting& writing, const ListEntry& entry);

struct WrittenList {
    std::string text;
    struct Refused {
        std::size_t entry = 0; // index into the entries
        std::string reason;
    };
    std::vector<Refused> refused; // left out of `text`
};

// The whole list, entries in the order given; those that cannot stand in it are left out and
// said.
[[nodiscard]] WrittenList listText(
    const ListWriting& writing, const std::vector<ListEntry>& entries);

// The name a list in `listFolder` gives the file at `path`: relative to that folder ("a.iso",
// "disc 1/a.iso", "../b.iso"), both made absolute from the current folder first.
[[nodiscard]] std::string nameRelativeTo(const std::string& listFolder, const std::string& path);

// Writes the list to `path` atomically (the old file, if any, stays until the new one is
// whole on disk); false with the system's reason.
[[nodiscard]] bool saveListFile(
    const std::string& path, std::string_view text, std::string& reason);

} // namespace talvex
