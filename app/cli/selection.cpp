/*
 * Turns a comma-separated list of type names, or the lack of one, into the set of types a run
 * computes. Both ways ask HashCatalogue::computedFor with the same mode and key flag, so a list
 * cannot select a type that the default set would leave out. The parser stops at the first bad
 * name and hands back a message instead of a partial selection.
 */
#include "app/cli/selection.h"

#include "app/cli/type_names.h"

namespace talvex::cli {

namespace {

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // Blank text has to leave here, as substr throws when its start is npos.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Setting bit 0x20 folds ASCII capitals to small letters, so "ALL" and "All" match too: 'A' is
// 0x41 and becomes 0x61.
bool isAll(std::string_view name)
{
    return name.size() == 3 && (name[0] | 0x20) == 'a' && (name[1] | 0x20) == 'l' &&
        (name[2] | 0x20) == 'l';
}

} // namespace

HashSelection everythingComputable(InputMode mode, bool hmac)
{
    HashSelection selection;
    for (const HashInfo& row : HashCatalogue::all()) {
        if (HashCatalogue::computedFor(row.kind, mode, hmac)) {
            selection.set(row.kind);
        }
    }
    return selection;
}

std::optional<HashSelection> parseTypeList(
    std::string_view list, InputMode mode, bool hmac, std::string& problem)
{
    HashSelection selection;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // For "md5, sha1" the first pass takes 3 characters from 0, the second everything from 4,
        // and trimming drops the space. After a trailing comma, start equals the list's size,
        // which substr accepts, giving an empty name.
        const std::string_view name =
            trimmed(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (isAll(name)) {
            // "all" adds to the names before it and skips what this run cannot compute, whereas
            // such a type named outright is refused below.
            const HashSelection all = everythingComputable(mode, hmac);
            for (const HashInfo& row : HashCatalogue::all()) {
                if (all.has(row.kind)) {
                    selection.set(row.kind);
                }
            }
        } else {
            const std::optional<HashKind> kind = typeFromName(name);
            if (!kind) {
                problem = "unknown type '" + std::string(name) +
                    "'; valid names are: " + typeNameList() + " (see --list for other spellings)";
                return std::nullopt;
            }
            if (!HashCatalogue::computedFor(*kind, mode, hmac)) {
                const std::string typeName(HashCatalogue::info(*kind).displayName);
                problem = hmac
                    ? typeName + " has no keyed form and cannot be computed with an HMAC key"
                    : typeName + " is computed for files only, not for --message";
                return std::nullopt;
            }
            selection.set(*kind);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return selection;
}

std::string typeNameList()
{
    std::string names = "all";
    for (const HashInfo& row : HashCatalogue::all()) {
        names += ", ";
        names += row.displayName;
    }
    return names;
}

int selectedCount(const HashSelection& selection)
{
    return static_cast<int>(selection.count());
}

} // namespace talvex::cli
