// The four GOST 28147-89 encryptions of a GOST R 34.11-94 step, run side by side: 32 rounds
// each, one table round function. Every form of the step function inlines these; they are
// integer code that any x86-64 processor runs, with BEXTR where the caller says BMI1 is there.
#pragma once

#include "engine/algorithms/gost_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace talvex::gost {

// Bit-field extraction in one instruction (BMI1's BEXTR: bits Start..Start+12 of x), where the
// plain form takes a copy, a shift and a mask. The rounds are bound by the count of integer
// operations, so this is about a tenth of their time. Written as assembly because the compiler
// neither forms BEXTR from shifts and masks nor lets its intrinsic inline into code built for
// the baseline processor; it runs only where the processor reports BMI1.
// The result is the 64-bit index the lookup wants: the 32-bit form of the instruction clears
// the upper half, which the compiler would otherwise clear again with a move of its own, on
// the critical path.
template <unsigned Start> [[gnu::always_inline]] inline std::uint64_t field12(std::uint32_t x)
{
#if defined(__GNUC__) && defined(__x86_64__)
    std::uint64_t field;
    __asm__("bextr %k2, %k1, %k0" : "=r"(field) : "r"(x), "r"(std::uint32_t{Start | (12u << 8)}));
    return field;
#else
    return (x >> Start) & 0xFFF;
#endif
}

// Keeps the compiler from reassociating the XORs around it.
[[gnu::always_inline]] inline std::uint32_t opaque(std::uint32_t v)
{
#if defined(__GNUC__)
    __asm__("" : "+r"(v));
#endif
    return v;
}

// One round: out xor the substitution of word, rotated. The three lookups arrive together, so
// (low ^ middle) ^ (high ^ out) is two XORs after them where the chain the compiler forms by
// itself is three. On the machine it was measured on that made no difference (the four chains
// also keep the integer units busy), but it is never slower.
template <bool Bmi>
[[gnu::always_inline]] inline std::uint32_t roundFunction(std::uint32_t word, std::uint32_t out)
{
    // Indexing with a 64-bit value spares a zero-extension per lookup.
    const std::uint64_t x = word;
    std::uint32_t lowAndMiddle = 0;
    if constexpr (Bmi) {
        lowAndMiddle = wideTables.low[x & 0xFF] ^ wideTables.middle[field12<8>(word)];
    } else {
        lowAndMiddle = wideTables.low[x & 0xFF] ^ wideTables.middle[(x >> 8) & 0xFFF];
    }
    return opaque(lowAndMiddle) ^ opaque(wideTables.high[x >> 20] ^ out);
}

// Subkeys k0..k7 three times, then k7..k0.
inline constexpr std::array<std::uint8_t, 32> subkeyOrder = [] {
    std::array<std::uint8_t, 32> order{};
    for (std::size_t r = 0; r < 32; ++r) {
        order[r] = static_cast<std::uint8_t>(r < 24 ? r % 8 : 31 - r);
    }
    return order;
}();

// The eight subkeys of each of the four encryptions, and one half of each of their blocks.
using Keys = std::uint32_t[4][8];
using Halves = std::uint32_t[4];

// One round in each of the four encryptions, with subkey K.
template <bool Bmi, std::size_t K, std::size_t... Q>
[[gnu::always_inline]] inline void roundOfFour(
    const Keys& key, const Halves& in, Halves& out, std::index_sequence<Q...>)
{
    ((out[Q] = roundFunction<Bmi>(in[Q] + key[Q][K], out[Q])), ...);
}

template <bool Bmi, std::size_t... R>
[[gnu::always_inline]] inline void roundPairs(
    const Keys& key, Halves& n1, Halves& n2, std::index_sequence<R...>)
{
    constexpr auto four = std::make_index_sequence<4>{};
    ((roundOfFour<Bmi, subkeyOrder[2 * R]>(key, n1, n2, four),
         roundOfFour<Bmi, subkeyOrder[2 * R + 1]>(key, n2, n1, four)),
        ...);
}

// Encrypts four blocks at once, block q being n1[q] (low word) and n2[q] (high word). Each
// encryption is one long dependency chain of 32 rounds; running the four side by side lets
// their table lookups overlap. Rounds alternate which half they update instead of swapping, so
// after the 32nd round (which does not swap) the result's low word is in n2 and its high word
// in n1; the last round writes n2, the one before it n1.
template <bool Bmi>
[[gnu::always_inline]] inline void encryptFour(const Keys& key, Halves& n1, Halves& n2)
{
    roundPairs<Bmi>(key, n1, n2, std::make_index_sequence<16>{});
}

} // namespace talvex::gost
