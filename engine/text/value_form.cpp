/*
 * Tests a typed text against the catalogue's format for the type: first its digits, then its
 * length, which can depend on the mode.
 */
#include "engine/text/value_form.h"

#include <algorithm>

namespace talvex {

namespace {

constexpr bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

bool hasValueFormOf(HashKind kind, std::string_view typed, InputMode mode)
{
    const ValueFormat& format = HashCatalogue::info(kind).format;
    if (format.letterCase == LetterCase::NotHex || typed.empty() ||
        !std::all_of(typed.begin(), typed.end(), isHexDigit)) {
        return false;
    }
    if (mode == InputMode::Text && format.textModeWithoutLeadingZeros) {
        // With four digits, "1F" fits and "001F" does not; a lone "0" stays valid as the value
        // zero.
        return typed.size() <= format.digits && (typed.size() == 1 || typed.front() != '0');
    }
    return typed.size() == format.digits;
}

} // namespace talvex
