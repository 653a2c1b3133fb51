// The type a typed hash value most likely is, by its length alone: the catalogue's conventional
// type of that length, as published checksums have it (32 hexadecimal digits are an MD5, 40 a
// SHA-1...). A run asked to try it first computes the other types of that length only when it
// does not match.
#pragma once

#include "engine/catalogue.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace talvex {

[[nodiscard]] std::optional<HashKind> likelyTypeOfLength(std::size_t characters);

// The types that compute the same function as `kind` under another name, and so have its
// value whenever it does: FCS-32 is CRC-32.
[[nodiscard]] std::span<const HashKind> sameValueTypesOf(HashKind kind);

// The reason a row gives when its type was left out because `matched` had the expected value.
[[nodiscard]] std::string likelyTypeMatchedReason(HashKind matched);

// The reason a row gives when its type was left out after `likely` did not have the expected
// value, the run having been asked for the likely type alone.
[[nodiscard]] std::string likelyTypeMismatchedReason(HashKind likely);

} // namespace talvex
