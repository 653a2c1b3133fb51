// Type names as people type them at the command line and as other tools write them in sum
// files: the display names, tag names and aliases of the catalogue, matched without regard to case,
// blanks, hyphens or underscores ("SHA-256", "sha256", "SHA2-256", "RMD160", "ed2k").
#pragma once

#include "engine/catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::cli {

// The type a name stands for, if any.
[[nodiscard]] std::optional<HashKind> typeFromName(std::string_view name);

// The spellings a type is known by, in lower case, the display name's first; for --list.
[[nodiscard]] std::vector<std::string> spellingsOf(HashKind kind);

// "SHA-256, RIPEMD-256, HAVAL, Panama or GOST".
[[nodiscard]] std::string displayNameList(
    const std::vector<HashKind>& kinds, std::string_view lastJoin = " or ");

} // namespace talvex::cli
