// The one way the own algorithms write their values: a fixed number of hexadecimal digits, most
// significant first, leading zeros kept. The library digests go through Crypto++'s encoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace talvex {

enum class HexCase : std::uint8_t { Lower, Upper };

// The low `digits` nibbles of `value` (at most 16).
[[nodiscard]] inline std::string hexText(
    std::uint64_t value, unsigned digits, HexCase letterCase = HexCase::Upper)
{
    const char* const set = letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out(digits, '0');
    for (std::size_t i = digits; i > 0; --i, value >>= 4) {
        out[i - 1] = set[value & 0x0FU];
    }
    return out;
}

// Each byte in order as two digits, high nibble first.
[[nodiscard]] inline std::string hexText(
    std::span<const std::uint8_t> bytes, HexCase letterCase = HexCase::Upper)
{
    std::string out;
    out.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        out += hexText(byte, 2, letterCase);
    }
    return out;
}

} // namespace talvex
