// The one way values become hexadecimal text, for our own algorithms and for the digests the
// libraries finish (library_digests.h): a fixed number of digits, most significant first,
// leading zeros kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace talvex {

enum class HexCase : std::uint8_t { Lower, Upper };

[[nodiscard]] constexpr const char* hexDigits(HexCase letterCase)
{
    return letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
}

// The low `digits` nibbles of `value` (at most 16).
[[nodiscard]] inline std::string hexText(
    std::uint64_t value, unsigned digits, HexCase letterCase = HexCase::Upper)
{
    const char* const set = hexDigits(letterCase);
    std::string out(digits, '0');
    for (std::size_t i = digits; i > 0; --i, value >>= 4) {
        out[i - 1] = set[value & 0x0FU];
    }
    return out;
}

// Each byte in order as two digits, high nibble first, added to the end of `out`.
inline void appendHexText(
    std::string& out, std::span<const std::uint8_t> bytes, HexCase letterCase = HexCase::Upper)
{
    const char* const set = hexDigits(letterCase);
    // Sized once and written in place: a push_back per digit checks the room each time, which
    // shows when a check of many small files makes a value per file.
    std::size_t at = out.size();
    out.resize(at + 2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        out[at++] = set[byte >> 4U];
        out[at++] = set[byte & 0x0FU];
    }
}

[[nodiscard]] inline std::string hexText(
    std::span<const std::uint8_t> bytes, HexCase letterCase = HexCase::Upper)
{
    std::string out;
    out.reserve(2 * bytes.size());
    appendHexText(out, bytes, letterCase);
    return out;
}

} // namespace talvex
