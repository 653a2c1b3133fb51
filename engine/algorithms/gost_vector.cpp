// The GOST R 34.11-94 step function with its linear parts in AVX2 registers: the mixing (psi
// powers) and the key generation run in the vector units beside the integer rounds, which keep
// all fifteen general registers to themselves. Built for AVX2 and BMI1 function by function, so
// the rest of the program stays baseline x86-64; the stream calls it only where the processor
// reports both.
//
// A 256-bit value sits in one register in the order of words 0, 2, 4, 6 | 1, 3, 5, 7: the low
// halves of the four quarters in the lower 128 bits, their high halves in the upper. In that
// order every map the step needs stays within 128-bit lanes except for one broadcast of a lane:
// the quarter maps of the key generation are dword shuffles of both lanes alike, the
// transposition P is a byte shuffle of each lane, and each lane's sixteen-bit pieces of a psi
// power are byte shuffles of a lane broadcast to both. Shuffles across lanes by an index
// (VPERMD) take 9 cycles where these take 1, and the step's critical path runs through the key
// generation and the mixing once per block.
#include "engine/algorithms/gost_steps.h"

#include "engine/algorithms/gost_linear.h"
#include "engine/algorithms/gost_rounds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(TALVEX_GOST_VECTOR)
#include <immintrin.h>
#endif

namespace talvex::gost {

#if defined(TALVEX_GOST_VECTOR)
namespace {

// Byte shuffle controls (VPSHUFB: each byte picks a byte of its own 128-bit lane, or zero where
// the control's top bit is set), a few per map; a map is the XOR of its shuffles.
using Control = std::array<std::uint8_t, 32>;
constexpr std::uint8_t Zero = 0x80;

constexpr Control zeroControl()
{
    Control c{};
    std::fill(c.begin(), c.end(), Zero);
    return c;
}

// Where piece i (16 bits; piece 2k and 2k+1 are the low and high half of word k) sits among the
// register's sixteen 16-bit slots.
constexpr std::size_t slotOfPiece(std::size_t i)
{
    const std::size_t word = i / 2;
    return 2 * (word / 2 + 4 * (word % 2)) + i % 2;
}

// A psi power as shuffles of the lower lane broadcast to both (fromLow) and of the upper lane
// broadcast (fromHigh). Output piece i needs one shuffle per input piece in its row from that
// lane, so the count is the most any row takes from it.
struct PsiShuffles {
    std::size_t lowCount = 0;
    std::size_t highCount = 0;
    std::array<Control, 8> fromLow{};
    std::array<Control, 8> fromHigh{};
};

constexpr PsiShuffles psiShufflesOf(const PsiRows& rows)
{
    PsiShuffles s;
    std::fill(s.fromLow.begin(), s.fromLow.end(), zeroControl());
    std::fill(s.fromHigh.begin(), s.fromHigh.end(), zeroControl());
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t out = slotOfPiece(i);
        std::size_t low = 0;
        std::size_t high = 0;
        for (std::size_t j = 0; j < 16; ++j) {
            if (((rows[i] >> j) & 1u) == 0) {
                continue;
            }
            const std::size_t in = slotOfPiece(j);
            Control& c = in < 8 ? s.fromLow[low++] : s.fromHigh[high++];
            const std::size_t byte = 16 * (out / 8) + 2 * (out % 8);
            c[byte] = static_cast<std::uint8_t>(2 * (in % 8));
            c[byte + 1] = static_cast<std::uint8_t>(2 * (in % 8) + 1);
        }
        s.lowCount = std::max(s.lowCount, low);
        s.highCount = std::max(s.highCount, high);
    }
    return s;
}

template <unsigned Power> inline constexpr PsiShuffles psiShuffles = psiShufflesOf(psiRows<Power>);
// Each lane holds eight pieces, so no row can need more than eight shuffles of it.
static_assert(psiShuffles<74>.lowCount <= 8 && psiShuffles<74>.highCount <= 8);

// P after a quarter map, as shuffles of a value: key word k (k < 4 in the lower lane, k - 4 in
// the upper) takes byte k mod 4 of each output quarter's half in that lane, and output quarter
// m is the XOR of the input quarters of row m, one shuffle each.
struct KeyShuffles {
    std::size_t count = 0;
    std::array<Control, 4> control{};
};

constexpr KeyShuffles keyShufflesOf(const QuarterRows& rows)
{
    KeyShuffles s;
    std::fill(s.control.begin(), s.control.end(), zeroControl());
    for (std::size_t m = 0; m < 4; ++m) {
        std::size_t term = 0;
        for (std::size_t r = 0; r < 4; ++r) {
            if (((rows[m] >> r) & 1u) == 0) {
                continue;
            }
            for (std::size_t lane = 0; lane < 2; ++lane) {
                for (std::size_t k = 0; k < 4; ++k) {
                    s.control[term][16 * lane + 4 * k + m] = static_cast<std::uint8_t>(4 * r + k);
                }
            }
            ++term;
        }
        s.count = std::max(s.count, term);
    }
    return s;
}

template <unsigned N> inline constexpr KeyShuffles keyShuffles = keyShufflesOf(aPower(N));

// The constants the third and fourth keys carry: C3 enters U before the third key and goes
// through A once more before the fourth.
inline constexpr std::array<std::uint32_t, 8> thirdKeyConstant = transposed(c3);
inline constexpr std::array<std::uint32_t, 8> fourthKeyConstant =
    transposed(applyQuarterRows(aPower(1), c3));

#define TALVEX_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

TALVEX_AVX2 __m256i load(const Control& c)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c.data()));
}

TALVEX_AVX2 __m256i load(const std::array<std::uint32_t, 8>& words)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words.data()));
}

template <std::size_t N, std::size_t... T>
TALVEX_AVX2 __m256i xorOfShuffles(
    __m256i x, const std::array<Control, N>& controls, __m256i acc, std::index_sequence<T...>)
{
    ((acc = _mm256_xor_si256(acc, _mm256_shuffle_epi8(x, load(controls[T])))), ...);
    return acc;
}

// extra xor psi^Power(y), given y's lower lane broadcast to both lanes (low) and its upper lane
// broadcast (high). The shuffles of high come first, so where high is ready early (the mixing
// of the encryptions' result) only those of low wait for the last round.
template <unsigned Power> TALVEX_AVX2 __m256i psiOfLanes(__m256i low, __m256i high, __m256i extra)
{
    constexpr const PsiShuffles& s = psiShuffles<Power>;
    const __m256i part = xorOfShuffles(
        high, s.fromHigh, extra, std::make_index_sequence<psiShuffles<Power>.highCount>{});
    return xorOfShuffles(
        low, s.fromLow, part, std::make_index_sequence<psiShuffles<Power>.lowCount>{});
}

template <unsigned Power> TALVEX_AVX2 __m256i psi(__m256i y)
{
    return psiOfLanes<Power>(_mm256_permute2x128_si256(y, y, 0x00),
        _mm256_permute2x128_si256(y, y, 0x11), _mm256_setzero_si256());
}

// extra xor P(A^N(x)).
template <unsigned N> TALVEX_AVX2 __m256i keyOf(__m256i x, __m256i extra)
{
    constexpr const KeyShuffles& s = keyShuffles<N>;
    return xorOfShuffles(x, s.control, extra, std::make_index_sequence<keyShuffles<N>.count>{});
}

TALVEX_AVX2 __m128i fourWords(
    std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3)
{
    return _mm_set_epi64x(
        static_cast<long long>(quarterOf(w2, w3)), static_cast<long long>(quarterOf(w0, w1)));
}

#undef TALVEX_AVX2

} // namespace

__attribute__((target("avx2,bmi"))) void hashBlocksVector(std::uint32_t* sumOut,
    std::uint32_t* hashOut, std::uint32_t* lengthOut, const std::uint8_t* data, std::size_t count,
    std::uint32_t bits)
{
    // Into the register order described at the top and back; once per call, off the loop.
    const __m256i toLanes = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256i fromLanes = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    __m256i hash = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hashOut)), toLanes);
    unsigned long long sum[4];
    std::memcpy(sum, sumOut, sizeof sum);

    for (std::size_t b = 0; b < count; ++b, data += 32) {
        // The sum, a 256-bit number, in four 64-bit additions with carry.
        unsigned long long words[4];
        std::memcpy(words, data, sizeof words);
        unsigned char carry = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            carry = _addcarry_u64(carry, sum[i], words[i], &sum[i]);
        }
        const __m256i block = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data)), toLanes);

        // Key j is P(U ^ V) with U = A^j(H) (plus the constant from the third on) and
        // V = A^2j(M); the block's part needs no H, so only one shuffle or two of H and two
        // XORs wait for the mixing of the block before.
        alignas(32) Keys key;
        _mm256_store_si256(reinterpret_cast<__m256i*>(key[0]),
            keyOf<0>(hash, keyOf<0>(block, _mm256_setzero_si256())));
        _mm256_store_si256(reinterpret_cast<__m256i*>(key[1]),
            keyOf<1>(hash, keyOf<2>(block, _mm256_setzero_si256())));
        _mm256_store_si256(reinterpret_cast<__m256i*>(key[2]),
            keyOf<2>(hash, keyOf<4>(block, load(thirdKeyConstant))));
        _mm256_store_si256(reinterpret_cast<__m256i*>(key[3]),
            keyOf<3>(hash, keyOf<6>(block, load(fourthKeyConstant))));
        // The encryptions' blocks are the quarters of H: low words n1 (the lower lane), high
        // words n2.
        alignas(32) std::uint32_t halves[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(halves), hash);

        // H := psi^61(H xor psi(M xor psi^12(S))) = psi^61(H xor psi(M)) xor psi^74(S); the first
        // part needs no S, so it runs in the vector units while the rounds run. The empty
        // statement makes the compiler finish it here: left to itself it moves its XORs after
        // the rounds, onto the critical path.
        __m256i early = psi<61>(_mm256_xor_si256(hash, psi<1>(block)));
        __asm__("" : "+x"(early));
        // The rounds read their subkeys from memory, one load folded into each addition; seen
        // through this pointer the compiler cannot pull each word out of the vector registers
        // instead, which costs a shuffle and a move per word.
        const Keys* keys = &key;
        __asm__("" : "+r"(keys) : : "memory");

        Halves n1 = {halves[0], halves[1], halves[2], halves[3]};
        Halves n2 = {halves[4], halves[5], halves[6], halves[7]};
        encryptFour<true>(*keys, n1, n2);

        // S: its low words (the last round's n2) in the lower lane, its high words (n1, one
        // round earlier) in the upper.
        const __m128i low = fourWords(n2[0], n2[1], n2[2], n2[3]);
        const __m128i high = fourWords(n1[0], n1[1], n1[2], n1[3]);
        hash = psiOfLanes<74>(
            _mm256_broadcastsi128_si256(low), _mm256_broadcastsi128_si256(high), early);
    }

    std::memcpy(sumOut, sum, sizeof sum);
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(hashOut), _mm256_permutevar8x32_epi32(hash, fromLanes));
    const std::uint64_t length = (std::uint64_t{lengthOut[0]} | std::uint64_t{lengthOut[1]} << 32) +
        std::uint64_t{count} * bits;
    lengthOut[0] = static_cast<std::uint32_t>(length);
    lengthOut[1] = static_cast<std::uint32_t>(length >> 32);
}

#endif

} // namespace talvex::gost
