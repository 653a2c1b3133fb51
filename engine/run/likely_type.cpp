#include "engine/run/likely_type.h"

#include <array>
#include <utility>

namespace talvex {

namespace {

constexpr std::array<std::pair<std::size_t, HashKind>, 6> ByLength{{
    {32, HashKind::MD5},
    {40, HashKind::SHA1},
    {64, HashKind::SHA256},
    {96, HashKind::SHA384},
    {128, HashKind::SHA512},
    {8, HashKind::CRC32},
}};

constexpr std::array<HashKind, 1> SameAsCrc32{HashKind::FCS32};

} // namespace

std::span<const HashKind> sameValueTypesOf(HashKind kind)
{
    if (kind == HashKind::CRC32) {
        return SameAsCrc32;
    }
    return {};
}

std::optional<HashKind> likelyTypeOfLength(std::size_t characters)
{
    for (const auto& [length, kind] : ByLength) {
        if (length == characters && HashCatalogue::valueLength(kind) == characters) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string likelyTypeMatchedReason(HashKind matched)
{
    return "the expected value is the file's " +
        std::string(HashCatalogue::info(matched).displayName) +
        ", and another type cannot plausibly have the same value as well";
}

} // namespace talvex
