// The S-boxes of GOST 28147-89 as the GOST R 34.11-94 test example sets them (RFC 4357
// id-GostR3411-94-TestParamSet) and the round tables built from them, all at compile time.
// Shared by every form of the step function; nothing here is written at run time, so streams on
// different threads (input and comparison file) read them at once without synchronisation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace talvex::gost {

// Row j substitutes nibble j of a word, least significant nibble first (K1..K8 in the standard).
inline constexpr std::uint8_t sBox[8][16] = {
    {4, 10, 9, 2, 13, 8, 0, 14, 6, 11, 1, 12, 7, 15, 5, 3},
    {14, 11, 4, 12, 6, 13, 15, 10, 2, 3, 8, 1, 0, 7, 5, 9},
    {5, 8, 1, 13, 10, 3, 4, 2, 14, 15, 12, 7, 6, 0, 9, 11},
    {7, 13, 10, 1, 0, 8, 9, 15, 14, 4, 6, 12, 11, 2, 5, 3},
    {6, 12, 7, 1, 5, 15, 13, 8, 4, 10, 9, 14, 0, 3, 11, 2},
    {4, 11, 10, 0, 7, 2, 1, 13, 3, 6, 8, 5, 9, 12, 15, 14},
    {13, 11, 4, 1, 3, 15, 5, 9, 0, 10, 14, 7, 6, 8, 2, 12},
    {1, 15, 13, 0, 5, 7, 10, 4, 9, 2, 3, 14, 6, 11, 8, 12},
};

// T1..T4, indexed by bytes 0..3 of the round input: the textbook form, kept as the reference the
// wider tables below are checked against.
using ByteTables = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr ByteTables makeByteTables()
{
    ByteTables t{};
    for (std::uint32_t a = 0; a < 16; ++a) {
        for (std::uint32_t b = 0; b < 16; ++b) {
            // Byte j of the round input holds nibbles 2j (low, b) and 2j+1 (high, a); each
            // entry places their substitutes where the rotation left by 11 moves them.
            const std::size_t i = 16 * a + b;
            const std::uint32_t k6 = sBox[5][a];
            t[0][i] = (std::uint32_t{sBox[1][a]} << 15) | (std::uint32_t{sBox[0][b]} << 11);
            t[1][i] = (std::uint32_t{sBox[3][a]} << 23) | (std::uint32_t{sBox[2][b]} << 19);
            t[2][i] = ((k6 >> 1) | (k6 << 31)) | (std::uint32_t{sBox[4][b]} << 27);
            t[3][i] = (std::uint32_t{sBox[7][a]} << 7) | (std::uint32_t{sBox[6][b]} << 3);
        }
    }
    return t;
}

inline constexpr ByteTables byteTables = makeByteTables();
// Three entries worked out by hand; T3 shows the substitute of nibble 5 wrapping round.
static_assert(byteTables[0][0x01] == (14u << 15 | 10u << 11));
static_assert(byteTables[2][0x10] == 0xB0000005u);
static_assert(byteTables[3][0xFF] == (12u << 7 | 12u << 3));

constexpr std::uint32_t byteTableRound(std::uint32_t x)
{
    return byteTables[0][x & 0xFF] ^ byteTables[1][(x >> 8) & 0xFF] ^
        byteTables[2][(x >> 16) & 0xFF] ^ byteTables[3][x >> 24];
}

// The same round function in three lookups instead of four: nibbles 0..1, 2..4 and 5..7 of the
// round input, each entry their substitutes already rotated. The byte at the bottom takes one
// zero-extending move to index and the top field one shift, neither needing a copy first.
// The tables are 33 KiB against the four tables' 4 KiB, which still mostly stays in a 32 KiB
// first-level cache, and the round needs one index and one XOR fewer per lookup saved; the
// rounds are bound by the count of integer operations, not by the loads, so that is a sixth of
// their time.
struct WideTables {
    std::array<std::uint32_t, 256> low; // nibbles 0..1 (rows K1, K2)
    std::array<std::uint32_t, 4096> middle; // nibbles 2..4 (rows K3..K5)
    std::array<std::uint32_t, 4096> high; // nibbles 5..7 (rows K6..K8)
};

constexpr std::uint32_t rotateLeft11(std::uint32_t v)
{
    return (v << 11) | (v >> 21);
}

// The substitutes of the nibbles first..first+count-1 of a word, placed and rotated, for each
// value i of those nibbles.
template <std::size_t Size>
constexpr std::array<std::uint32_t, Size> fieldTable(std::uint32_t first, std::uint32_t count)
{
    std::array<std::uint32_t, Size> t{};
    for (std::uint32_t i = 0; i < Size; ++i) {
        std::uint32_t substitutes = 0;
        for (std::uint32_t n = 0; n < count; ++n) {
            const std::uint32_t nibble = (i >> (4 * n)) & 0x0F;
            substitutes |= std::uint32_t{sBox[first + n][nibble]} << (4 * (first + n));
        }
        t[i] = rotateLeft11(substitutes);
    }
    return t;
}

// One copy for the whole program, whichever form of the step function reads it. Hidden from
// the dynamic linker, so code built position-independent reaches it at a fixed distance (one
// LEA, which the compiler can redo at will) instead of loading its address from the global
// offset table, which the rounds, short of registers, would keep spilling and reloading.
#if defined(__GNUC__)
[[gnu::visibility("hidden")]]
#endif
inline constexpr WideTables wideTables = {
    fieldTable<256>(0, 2), fieldTable<4096>(2, 3), fieldTable<4096>(5, 3)};

constexpr std::uint32_t wideRound(std::uint32_t x)
{
    return wideTables.low[x & 0xFF] ^ wideTables.middle[(x >> 8) & 0xFFF] ^
        wideTables.high[x >> 20];
}

// The two forms agree on every value of each nibble in every position, and on a spread of
// whole words.
constexpr bool wideTablesAgree()
{
    for (std::uint32_t position = 0; position < 8; ++position) {
        for (std::uint32_t nibble = 0; nibble < 16; ++nibble) {
            const std::uint32_t x = nibble << (4 * position);
            if (wideRound(x) != byteTableRound(x)) {
                return false;
            }
        }
    }
    std::uint32_t x = 0x12345678;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1664525u + 1013904223u;
        if (wideRound(x) != byteTableRound(x)) {
            return false;
        }
    }
    return true;
}
static_assert(wideTablesAgree());

} // namespace talvex::gost
