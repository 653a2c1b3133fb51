/*
 * Links type names and HashKind values by way of the catalogue. The lookup is handed to it whole;
 * the other two functions build text from its rows, one to list a type's spellings, the other to
 * join display names for a message.
 */
#include "app/cli/type_names.h"

#include "engine/run/request.h"

#include <utility>

namespace talvex::cli {

namespace {

// Lower case without the separators people leave out or put in: "SHA-256" becomes "sha256".
std::string folded(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        if (c == '-' || c == '_' || c == ' ' || c == '\t') {
            continue;
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

} // namespace

std::optional<HashKind> typeFromName(std::string_view name)
{
    return HashCatalogue::kindFromName(name);
}

std::vector<std::string> spellingsOf(HashKind kind)
{
    const HashInfo& info = HashCatalogue::info(kind);
    std::vector<std::string> spellings;
    // Keeps the first of equal spellings: the display name "SHA-256" gives "sha-256" and then
    // "sha256", so a tag name "SHA256" adds nothing.
    const auto add = [&spellings](std::string_view given) {
        std::string spelling = lowerCaseAscii(given);
        for (const std::string& known : spellings) {
            if (known == spelling) {
                return;
            }
        }
        spellings.push_back(std::move(spelling));
    };
    add(info.displayName);
    add(folded(info.displayName));
    if (!info.tagName.empty()) {
        add(info.tagName);
    }
    for (const std::string_view alias : info.aliases) {
        if (!alias.empty()) {
            add(alias);
        }
    }
    return spellings;
}

std::string displayNameList(const std::vector<HashKind>& kinds, std::string_view lastJoin)
{
    std::string text;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0) {
            // Three names give "A, B or C", two "A or B", one "A" with no join, and an empty list
            // gives an empty text.
            text += i + 1 == kinds.size() ? std::string(lastJoin) : std::string(", ");
        }
        text += HashCatalogue::info(kinds[i]).displayName;
    }
    return text;
}

} // namespace talvex::cli
