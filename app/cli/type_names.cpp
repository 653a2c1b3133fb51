#include "app/cli/type_names.h"

#include "engine/request.h"

#include <array>
#include <utility>

namespace talvex::cli {

namespace {

// Lower case without the separators people leave out or put in: "SHA-256", "sha_256" and
// "Sha 256" all become "sha256".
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

struct Alias {
    std::string_view spelling; // as shown by --list; matched folded
    HashKind kind;
};

// Spellings besides the display name, each as other tools write it: coreutils and BSD tags
// (SHA256, RMD160), rhash (GOST94, RIPEMD-160, TIGER, ED2K), OpenSSL (SHA2-256) and our own
// report labels (GOST Hash, CRC16-CCITT). Bare "sha" and "crc" are left out on purpose: other
// tools use them for SHA-0 and for the POSIX cksum CRC, which are other values.
constexpr std::array<Alias, 20> Aliases{{
    {"sha2-256", HashKind::SHA256},
    {"sha2-384", HashKind::SHA384},
    {"sha2-512", HashKind::SHA512},
    {"rmd128", HashKind::RIPEMD128},
    {"rmd160", HashKind::RIPEMD160},
    {"rmd256", HashKind::RIPEMD256},
    {"rmd320", HashKind::RIPEMD320},
    {"haval-256-3", HashKind::HAVAL},
    {"panama-le", HashKind::Panama},
    {"tiger192", HashKind::Tiger},
    {"gost94", HashKind::GOST},
    {"gost hash", HashKind::GOST},
    {"gost-r-34.11-94", HashKind::GOST},
    {"sizehash", HashKind::SizeHash32},
    {"adler", HashKind::Adler32},
    {"adler-32", HashKind::Adler32},
    {"ed2k", HashKind::Ed2kHash},
    {"ed2k-link", HashKind::Ed2kLink},
    {"ed2k-html", HashKind::Ed2kHtmlLink},
    {"crc16-ccitt", HashKind::CRC16CCITT},
}};

} // namespace

std::optional<HashKind> typeFromName(std::string_view name)
{
    const std::string key = folded(name);
    if (key.empty()) {
        return std::nullopt;
    }
    for (const HashInfo& row : HashCatalogue::all()) {
        if (folded(row.displayName) == key || folded(row.rowText) == key) {
            return row.kind;
        }
    }
    for (const Alias& alias : Aliases) {
        if (folded(alias.spelling) == key) {
            return alias.kind;
        }
    }
    return std::nullopt;
}

std::vector<std::string> spellingsOf(HashKind kind)
{
    const HashInfo& info = HashCatalogue::info(kind);
    std::vector<std::string> spellings;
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
    add(info.rowText);
    for (const Alias& alias : Aliases) {
        if (alias.kind == kind) {
            add(alias.spelling);
        }
    }
    return spellings;
}

std::size_t valueLength(HashKind kind)
{
    return HashCatalogue::info(kind).format.digits;
}

bool isWeakChecksum(HashKind kind)
{
    switch (kind) {
    case HashKind::GHash32_3:
    case HashKind::GHash32_5:
    case HashKind::FCS16:
    case HashKind::FCS32:
    case HashKind::SizeHash32:
    case HashKind::Adler32:
    case HashKind::CRC16:
    case HashKind::CRC16CCITT:
    case HashKind::CRC32: return true;
    default: return false;
    }
}

std::string displayNameList(const std::vector<HashKind>& kinds, std::string_view lastJoin)
{
    std::string text;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0) {
            text += i + 1 == kinds.size() ? std::string(lastJoin) : std::string(", ");
        }
        text += HashCatalogue::info(kinds[i]).displayName;
    }
    return text;
}

} // namespace talvex::cli
