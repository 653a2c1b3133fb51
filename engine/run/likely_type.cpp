/*
 * Picks the type to try first through the catalogue and words the reasons for the types that are
 * then left out.
 */
#include "engine/run/likely_type.h"

#include <array>

namespace talvex {

namespace {

// Static storage keeps the returned span valid after the call.
constexpr std::array<HashKind, 1> SameAsCrc32{HashKind::FCS32};

} // namespace

std::span<const HashKind> sameValueTypesOf(HashKind kind)
{
    // The relation goes one way: CRC32 yields FCS32, but FCS32, like every other kind, yields an
    // empty span.
    if (kind == HashKind::CRC32) {
        return SameAsCrc32;
    }
    return {};
}

std::optional<HashKind> likelyTypeOfLength(std::size_t characters)
{
    return HashCatalogue::conventionalTypeOf(characters);
}

std::string likelyTypeMatchedReason(HashKind matched)
{
    return "the expected value is the file's " +
        std::string(HashCatalogue::info(matched).displayName) +
        ", and another type cannot plausibly have the same value as well";
}

std::string likelyTypeMismatchedReason(HashKind likely)
{
    return "the expected value is not the file's " +
        std::string(HashCatalogue::info(likely).displayName) +
        ", which a value of its length usually is";
}

} // namespace talvex
