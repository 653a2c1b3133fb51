// The linear parts of the GOST R 34.11-94 step as compile-time data: the key generation's maps
// on the four 64-bit quarters of a value (A, its constant C3, the byte transposition P) and the
// mixing's shift register psi on sixteen 16-bit pieces, raised to the powers the step uses.
// Each form of the step function turns these into its own instructions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace talvex::gost {

using Quarters = std::array<std::uint64_t, 4>;

constexpr std::uint64_t quarterOf(std::uint32_t low, std::uint32_t high)
{
    return low | (std::uint64_t{high} << 32);
}

// The one non-zero key-generation constant, C3.
inline constexpr Quarters c3 = {quarterOf(0xFF00FF00, 0xFF00FF00),
    quarterOf(0x00FF00FF, 0x00FF00FF), quarterOf(0x00FFFF00, 0xFF0000FF),
    quarterOf(0x000000FF, 0xFF00FFFF)};

// A map of quarters that XORs input quarters: row p is the set of inputs of output quarter p.
using QuarterRows = std::array<std::uint8_t, 4>;

// A applied n times; A(y0, y1, y2, y3) = (y1, y2, y3, y0 ^ y1).
constexpr QuarterRows aPower(unsigned n)
{
    constexpr QuarterRows a = {1u << 1, 1u << 2, 1u << 3, (1u << 0) | (1u << 1)};
    QuarterRows rows = {1u << 0, 1u << 1, 1u << 2, 1u << 3};
    for (unsigned step = 0; step < n; ++step) {
        QuarterRows next{};
        for (std::size_t p = 0; p < 4; ++p) {
            for (std::size_t r = 0; r < 4; ++r) {
                if ((a[p] >> r) & 1u) {
                    next[p] = static_cast<std::uint8_t>(next[p] ^ rows[r]);
                }
            }
        }
        rows = next;
    }
    return rows;
}
static_assert(aPower(2) == QuarterRows{1u << 2, 1u << 3, 0b0011, 0b0110});

constexpr Quarters applyQuarterRows(const QuarterRows& rows, const Quarters& q)
{
    Quarters out{};
    for (std::size_t p = 0; p < 4; ++p) {
        for (std::size_t r = 0; r < 4; ++r) {
            if ((rows[p] >> r) & 1u) {
                out[p] ^= q[r];
            }
        }
    }
    return out;
}

// The transformation P: byte m of key word k is byte k of quarter m.
constexpr std::array<std::uint32_t, 8> transposed(const Quarters& q)
{
    std::array<std::uint32_t, 8> key{};
    for (std::size_t k = 0; k < 8; ++k) {
        for (std::size_t m = 0; m < 4; ++m) {
            key[k] |= static_cast<std::uint32_t>((q[m] >> (8 * k)) & 0xFF) << (8 * m);
        }
    }
    return key;
}

// The mixing works on sixteen 16-bit pieces, piece 2k the low half of word k and piece 2k+1 its
// high half. psi is linear, so any power of it is a fixed choice, per output piece, of input
// pieces to XOR; a row is that choice as a bit mask.
using PsiRows = std::array<std::uint16_t, 16>;

constexpr PsiRows psiPower(unsigned power)
{
    PsiRows step{};
    for (std::size_t i = 0; i < 15; ++i) {
        step[i] = static_cast<std::uint16_t>(1u << (i + 1));
    }
    step[15] = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 12) | (1u << 15);

    PsiRows rows{};
    for (std::size_t i = 0; i < 16; ++i) {
        rows[i] = static_cast<std::uint16_t>(1u << i);
    }
    for (std::size_t n = 0; n < power; ++n) {
        PsiRows next{};
        for (std::size_t i = 0; i < 16; ++i) {
            for (std::size_t j = 0; j < 16; ++j) {
                if ((step[i] >> j) & 1u) {
                    next[i] ^= rows[j];
                }
            }
        }
        rows = next;
    }
    return rows;
}

template <unsigned Power> inline constexpr PsiRows psiRows = psiPower(Power);

} // namespace talvex::gost
