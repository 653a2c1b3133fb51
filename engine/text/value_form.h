// Whether a typed text can be a value of a type at all, by the form the type's values take:
// their length and their digits. A typed SHA-256 is 64 hexadecimal digits; no MD5 (32), SHA-1
// (40) or SHA-512 (128) value can ever be equal to it, so comparing those with it says nothing.
#pragma once

#include "engine/catalogue.h"

#include <string_view>

namespace talvex {

// `typed` has the form of a value of `kind` as a run in `mode` shows it: as many digits as the
// type's values have (a Text-mode CRC-16 has 1 to 4, without leading zeros) and only
// hexadecimal digits, in either case, since a typed value is compared without regard to case.
// The link rows hold texts, not values of a fixed form: nothing typed has their form.
[[nodiscard]] bool hasValueFormOf(HashKind kind, std::string_view typed, InputMode mode);

} // namespace talvex
