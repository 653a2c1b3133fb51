// RIPEMD-128, -160, -256 and -320. Each block runs through two lines of steps that read the
// same message words in other orders, with other rotations, constants and Boolean functions;
// the 128-bit variants have four rounds of sixteen steps a line and a four-word state, the
// others five rounds and five words. The 256- and 320-bit variants keep the two lines' results
// apart and trade one word between the lines after every round; the others add the two lines
// into the state crosswise.
//
// Every step is its own instantiation, so the word it reads, its rotation and its function are
// constants, and no word is moved after a step: the roles (A, B, ...) move along the words
// instead. Step j of the left line and step j of the right one stand next to each other, so
// that the two chains of dependent additions and rotations run side by side.
#include "engine/algorithms/ripemd.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace talvex {
namespace {

using Word = std::uint32_t;
constexpr std::size_t StepsPerRound = 16;

// The message word each step reads and how far it rotates, for the five rounds of each line;
// the variants with four rounds use the first four. A row is a round.
// clang-format off
constexpr std::array<std::uint8_t, 80> LeftWord{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    7, 4, 13, 1, 10, 6, 15, 3, 12, 0, 9, 5, 2, 14, 11, 8,
    3, 10, 14, 4, 9, 15, 8, 1, 2, 7, 0, 6, 13, 11, 5, 12,
    1, 9, 11, 10, 0, 8, 12, 4, 13, 3, 7, 15, 14, 5, 6, 2,
    4, 0, 5, 9, 7, 12, 2, 10, 14, 1, 3, 8, 11, 6, 15, 13};
constexpr std::array<std::uint8_t, 80> RightWord{
    5, 14, 7, 0, 9, 2, 11, 4, 13, 6, 15, 8, 1, 10, 3, 12,
    6, 11, 3, 7, 0, 13, 5, 10, 14, 15, 8, 12, 4, 9, 1, 2,
    15, 5, 1, 3, 7, 14, 6, 9, 11, 8, 12, 2, 10, 0, 4, 13,
    8, 6, 4, 1, 3, 11, 15, 0, 5, 12, 2, 13, 9, 7, 10, 14,
    12, 15, 10, 4, 1, 5, 8, 7, 6, 2, 13, 14, 0, 3, 9, 11};
constexpr std::array<std::uint8_t, 80> LeftShift{
    11, 14, 15, 12, 5, 8, 7, 9, 11, 13, 14, 15, 6, 7, 9, 8,
    7, 6, 8, 13, 11, 9, 7, 15, 7, 12, 15, 9, 11, 7, 13, 12,
    11, 13, 6, 7, 14, 9, 13, 15, 14, 8, 13, 6, 5, 12, 7, 5,
    11, 12, 14, 15, 14, 15, 9, 8, 9, 14, 5, 6, 8, 6, 5, 12,
    9, 15, 5, 11, 6, 8, 13, 12, 5, 12, 13, 14, 11, 8, 5, 6};
constexpr std::array<std::uint8_t, 80> RightShift{
    8, 9, 9, 11, 13, 15, 15, 5, 7, 7, 8, 11, 14, 14, 12, 6,
    9, 13, 15, 7, 12, 8, 9, 11, 7, 7, 12, 7, 6, 15, 13, 11,
    9, 7, 15, 11, 8, 6, 6, 14, 12, 13, 5, 14, 13, 13, 7, 5,
    15, 5, 8, 11, 14, 14, 6, 14, 6, 9, 12, 9, 12, 5, 15, 8,
    8, 5, 12, 9, 12, 5, 14, 6, 8, 13, 6, 5, 15, 13, 11, 11};
// clang-format on

// The round constants, the square roots (left) and cube roots (right) of 2, 3, 5 and 7 in
// fixed point. The variants with four rounds take the left line's first four and a right set
// of their own that ends in zero.
constexpr std::array<Word, 5> LeftConstant{
    0x00000000, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xA953FD4E};
constexpr std::array<Word, 5> RightConstant5{
    0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x7A6D76E9, 0x00000000};
constexpr std::array<Word, 4> RightConstant4{0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x00000000};

constexpr std::array<Word, 5> InitialLeft{
    0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
constexpr std::array<Word, 5> InitialRight{
    0x76543210, 0xFEDCBA98, 0x89ABCDEF, 0x01234567, 0x3C2D1E0F};

// The five Boolean functions. x is the word the step before made, so each keeps x out of the
// operations that can run before it is ready.
template <std::size_t F> [[gnu::always_inline]] inline Word boolean(Word x, Word y, Word z)
{
    if constexpr (F == 0) {
        return x ^ (y ^ z);
    } else if constexpr (F == 1) {
        return (x & y) | (~x & z);
    } else if constexpr (F == 2) {
        return (x | ~y) ^ z;
    } else if constexpr (F == 3) {
        return (x & z) | (y & ~z);
    } else {
        return x ^ (y | ~z);
    }
}

enum class Line : std::uint8_t { Left, Right };

// The word that holds role `role` (0 for A, 1 for B, ...) before step `step`. A step writes its
// result over A, and what was B, C, ... becomes C, D, ...; moving the roles instead of the words
// keeps every word where it is.
template <std::size_t Words> constexpr std::size_t slot(std::size_t role, std::size_t step)
{
    return (role + Words * 80 - step) % Words;
}

template <Line L, std::size_t Rounds, std::size_t Step, std::size_t Words>
[[gnu::always_inline]] inline void step(std::array<Word, Words>& v, const Word* x)
{
    constexpr std::size_t round = Step / StepsPerRound;
    // The left line takes the functions in order, the right one in reverse.
    constexpr std::size_t function = L == Line::Left ? round : Rounds - 1 - round;
    constexpr Word constant = L == Line::Left ? LeftConstant[round]
        : Rounds == 5                         ? RightConstant5[round]
                                              : RightConstant4[round];
    constexpr std::size_t word = L == Line::Left ? LeftWord[Step] : RightWord[Step];
    constexpr int shift = L == Line::Left ? LeftShift[Step] : RightShift[Step];

    Word& a = v[slot<Words>(0, Step)];
    const Word b = v[slot<Words>(1, Step)];
    Word& c = v[slot<Words>(2, Step)];
    const Word d = v[slot<Words>(3, Step)];
    if constexpr (Words == 5) {
        const Word e = v[slot<Words>(4, Step)];
        a = std::rotl(a + boolean<function>(b, c, d) + x[word] + constant, shift) + e;
        c = std::rotl(c, 10);
    } else {
        a = std::rotl(a + boolean<function>(b, c, d) + x[word] + constant, shift);
    }
}

// Which role the two lines of the wide variants trade after each round.
template <std::size_t Words> constexpr std::size_t tradedRole(std::size_t round)
{
    constexpr std::array<std::size_t, 4> fourWords{0, 1, 2, 3}; // A, B, C, D
    constexpr std::array<std::size_t, 5> fiveWords{1, 3, 0, 2, 4}; // B, D, A, C, E
    return Words == 4 ? fourWords[round] : fiveWords[round];
}

template <bool Trade, std::size_t Rounds, std::size_t Step, std::size_t Words>
[[gnu::always_inline]] inline void stepBoth(
    std::array<Word, Words>& left, std::array<Word, Words>& right, const Word* x)
{
    step<Line::Left, Rounds, Step>(left, x);
    step<Line::Right, Rounds, Step>(right, x);
    if constexpr (Trade && Step % StepsPerRound == StepsPerRound - 1) {
        constexpr std::size_t at = slot<Words>(tradedRole<Words>(Step / StepsPerRound), Step + 1);
        std::swap(left[at], right[at]);
    }
}

template <bool Trade, std::size_t Rounds, std::size_t Words, std::size_t... Steps>
[[gnu::always_inline]] inline void runLines(std::array<Word, Words>& left,
    std::array<Word, Words>& right, const Word* x, std::index_sequence<Steps...> /*steps*/)
{
    (stepBoth<Trade, Rounds, Steps>(left, right, x), ...);
}

// Both lines over one block, each from its own starting words; after all the steps the roles
// are back on the words they started on (64 and 80 are multiples of 4 and 5).
template <bool Trade, std::size_t Words>
void lines(std::array<Word, Words>& left, std::array<Word, Words>& right, const Word* x)
{
    constexpr std::size_t rounds = Words;
    runLines<Trade, rounds>(left, right, x, std::make_index_sequence<rounds * StepsPerRound>{});
}

} // namespace

// The starting words: the left set, and for the wide variants the right set after it.
template <unsigned Bits> void Ripemd<Bits>::InitState(HashWordType* state)
{
    for (std::size_t i = 0; i < LineWords; ++i) {
        state[i] = InitialLeft[i];
        if constexpr (Wide) {
            state[LineWords + i] = InitialRight[i];
        }
    }
}

// One block. The narrow variants start both lines from the one state and add the two results
// into it crosswise; the wide ones keep a state for each line and trade words between them.
template <unsigned Bits>
void Ripemd<Bits>::Transform(HashWordType* state, const HashWordType* block)
{
    constexpr std::size_t words = LineWords;
    std::array<Word, words> left{};
    std::array<Word, words> right{};
    for (std::size_t i = 0; i < words; ++i) {
        left[i] = state[i];
        right[i] = state[Wide ? words + i : i];
    }
    lines<Wide>(left, right, block);
    if constexpr (Wide) {
        for (std::size_t i = 0; i < words; ++i) {
            state[i] += left[i];
            state[words + i] += right[i];
        }
    } else {
        std::array<Word, words> next{};
        for (std::size_t i = 0; i < words; ++i) {
            next[i] = state[(i + 1) % words] + left[(i + 2) % words] + right[(i + 3) % words];
        }
        for (std::size_t i = 0; i < words; ++i) {
            state[i] = next[i];
        }
    }
}

template class Ripemd<128>;
template class Ripemd<160>;
template class Ripemd<256>;
template class Ripemd<320>;

} // namespace talvex
