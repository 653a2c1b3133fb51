// Type names as people type them at the command line and as other tools write them in sum
// files: the display names and the common spellings, matched without regard to case, blanks,
// hyphens or underscores ("SHA-256", "sha256", "SHA2-256", "RMD160", "ed2k", "ghash-32-3").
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

// Number of characters of a type's value, 0 for the link texts.
[[nodiscard]] std::size_t valueLength(HashKind kind);

// A checksum that no one should take for proof that two files are the same: the CRCs, FCS,
// Adler32, GHash and SizeHash.
[[nodiscard]] bool isWeakChecksum(HashKind kind);

// "SHA-256, RIPEMD-256, HAVAL, Panama or GOST".
[[nodiscard]] std::string displayNameList(
    const std::vector<HashKind>& kinds, std::string_view lastJoin = " or ");

} // namespace talvex::cli
