// GOST R 34.11-94 (RFC 5831) with the test-example S-boxes of RFC 4357. The step function
// derives four keys from H and the block, encrypts the four 64-bit quarters of H with
// GOST 28147-89 and mixes the result back in with the linear shift register psi.
// The step function is a few hundred straight-line integer operations on four interleaved
// encryptions. GCC's loop vectoriser turns its short fixed loops (key schedule, mixing) into
// vector shuffles whose results the table rounds then pull back out lane by lane, which cost
// it about a sixth of its speed; this file is built without it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-tree-loop-vectorize")
#endif

#include "engine/algorithms/gost.h"

#include "engine/algorithms/hex_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace talvex {
namespace {

// The S-box set of the test example; row j substitutes nibble j of a word, least significant
// nibble first (K1..K8 in the standard).
constexpr std::uint8_t sBox[8][16] = {
    {4, 10, 9, 2, 13, 8, 0, 14, 6, 11, 1, 12, 7, 15, 5, 3},
    {14, 11, 4, 12, 6, 13, 15, 10, 2, 3, 8, 1, 0, 7, 5, 9},
    {5, 8, 1, 13, 10, 3, 4, 2, 14, 15, 12, 7, 6, 0, 9, 11},
    {7, 13, 10, 1, 0, 8, 9, 15, 14, 4, 6, 12, 11, 2, 5, 3},
    {6, 12, 7, 1, 5, 15, 13, 8, 4, 10, 9, 14, 0, 3, 11, 2},
    {4, 11, 10, 0, 7, 2, 1, 13, 3, 6, 8, 5, 9, 12, 15, 14},
    {13, 11, 4, 1, 3, 15, 5, 9, 0, 10, 14, 7, 6, 8, 2, 12},
    {1, 15, 13, 0, 5, 7, 10, 4, 9, 2, 3, 14, 6, 11, 8, 12},
};

// T1..T4, indexed by bytes 0..3 of the round input.
using GostTableSet = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr GostTableSet makeGostTables()
{
    GostTableSet t{};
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

// Built by the compiler and never written at run time: streams on different threads (input
// and comparison file) read them at once without any synchronisation. The rounds use the wider
// tables below, which are checked against these.
constexpr GostTableSet GostTables = makeGostTables();
// Three entries worked out by hand; T3 shows the substitute of nibble 5 wrapping round.
static_assert(GostTables[0][0x01] == (14u << 15 | 10u << 11));
static_assert(GostTables[2][0x10] == 0xB0000005u);
static_assert(GostTables[3][0xFF] == (12u << 7 | 12u << 3));

constexpr std::uint32_t classicRound(std::uint32_t x)
{
    return GostTables[0][x & 0xFF] ^ GostTables[1][(x >> 8) & 0xFF] ^
        GostTables[2][(x >> 16) & 0xFF] ^ GostTables[3][x >> 24];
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

// Like GostTables, complete at compile time and only ever read.
constexpr WideTables Wide = {fieldTable<256>(0, 2), fieldTable<4096>(2, 3), fieldTable<4096>(5, 3)};

constexpr std::uint32_t wideRound(std::uint32_t x)
{
    return Wide.low[x & 0xFF] ^ Wide.middle[(x >> 8) & 0xFFF] ^ Wide.high[x >> 20];
}

// The two forms agree on every value of each nibble in every position, and on a spread of
// whole words.
constexpr bool wideTablesAgree()
{
    for (std::uint32_t position = 0; position < 8; ++position) {
        for (std::uint32_t nibble = 0; nibble < 16; ++nibble) {
            const std::uint32_t x = nibble << (4 * position);
            if (wideRound(x) != classicRound(x)) {
                return false;
            }
        }
    }
    std::uint32_t x = 0x12345678;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1664525u + 1013904223u;
        if (wideRound(x) != classicRound(x)) {
            return false;
        }
    }
    return true;
}
static_assert(wideTablesAgree());

// Bit-field extraction in one instruction (BMI1's BEXTR: bits Start..Start+12 of x), where the
// plain form takes a copy, a shift and a mask. The rounds are bound by the count of integer
// operations, so this is about a tenth of their time. Written as assembly because the compiler
// neither forms BEXTR from shifts and masks nor lets its intrinsic inline into code built for
// the baseline processor; it runs only where the processor reports BMI1 (usesBitFieldExtract).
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
        lowAndMiddle = Wide.low[x & 0xFF] ^ Wide.middle[field12<8>(word)];
    } else {
        lowAndMiddle = Wide.low[x & 0xFF] ^ Wide.middle[(x >> 8) & 0xFFF];
    }
    return opaque(lowAndMiddle) ^ opaque(Wide.high[x >> 20] ^ out);
}

// Subkeys k0..k7 three times, then k7..k0.
constexpr std::array<std::uint8_t, 32> subkeyOrder = [] {
    std::array<std::uint8_t, 32> order{};
    for (std::size_t r = 0; r < 32; ++r) {
        order[r] = static_cast<std::uint8_t>(r < 24 ? r % 8 : 31 - r);
    }
    return order;
}();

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

// Encrypts the four quarters of H at once into S. Each encryption is one long dependency chain
// of 32 rounds; running the four side by side lets their table lookups overlap. Rounds
// alternate which half they update instead of swapping, so after the 32nd round (which does
// not swap) the result's low word is in n2 and its high word in n1.
template <bool Bmi>
[[gnu::always_inline]] inline void encryptQuarters(
    const Keys& key, const std::uint32_t* hash, std::uint32_t* encrypted)
{
    // Local copies, which nothing else can alias, so they stay in registers for all 32 rounds.
    std::uint32_t n1[4] = {hash[0], hash[2], hash[4], hash[6]};
    std::uint32_t n2[4] = {hash[1], hash[3], hash[5], hash[7]};
    roundPairs<Bmi>(key, n1, n2, std::make_index_sequence<16>{});
    for (std::size_t i = 0; i < 4; ++i) {
        encrypted[2 * i] = n2[i];
        encrypted[2 * i + 1] = n1[i];
    }
}

using Quarters = std::array<std::uint64_t, 4>;

// The transformation P: byte m of key word k is byte k of quarter m.
[[gnu::always_inline]] inline void transposeKey(const Quarters& w, std::uint32_t (&key)[8])
{
#if defined(__SSE2__)
    const __m128i low = _mm_set_epi64x(static_cast<long long>(w[1]), static_cast<long long>(w[0]));
    const __m128i high = _mm_set_epi64x(static_cast<long long>(w[3]), static_cast<long long>(w[2]));
    const __m128i even = _mm_unpacklo_epi8(low, high); // bytes k of quarters 0 and 2
    const __m128i odd = _mm_unpackhi_epi8(low, high); // bytes k of quarters 1 and 3
    const __m128i words0to3 = _mm_unpacklo_epi8(even, odd);
    const __m128i words4to7 = _mm_unpackhi_epi8(even, odd);
    std::memcpy(&key[0], &words0to3, 16);
    std::memcpy(&key[4], &words4to7, 16);
#else
    for (std::size_t k = 0; k < 8; ++k) {
        std::uint32_t word = 0;
        for (std::size_t m = 0; m < 4; ++m) {
            word |= static_cast<std::uint32_t>((w[m] >> (8 * k)) & 0xFF) << (8 * m);
        }
        key[k] = word;
    }
#endif
}

constexpr std::uint64_t quarterOf(std::uint32_t low, std::uint32_t high)
{
    return low | (std::uint64_t{high} << 32);
}

// The one non-zero key-generation constant, C3.
constexpr Quarters c3 = {quarterOf(0xFF00FF00, 0xFF00FF00), quarterOf(0x00FF00FF, 0x00FF00FF),
    quarterOf(0x00FFFF00, 0xFF0000FF), quarterOf(0x000000FF, 0xFF00FFFF)};

// The mixing works on sixteen 16-bit pieces. psi is linear, so any power of it is a fixed
// choice, per output piece, of input pieces to XOR; a row is that choice as a bit mask.
// Each piece sits in a 32-bit word, which spares the compiler 16-bit register juggling.
using Pieces = std::array<std::uint32_t, 16>;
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

// A power of psi as a straight-line program of two-input XORs. Many output pieces share pairs
// of inputs, so the program first forms the pair shared by the most rows, puts it in their
// place and repeats while some pair is shared (Paar's greedy method), then XORs what is left of
// each row in turn; that takes about half the XORs of forming each row on its own.
constexpr std::size_t MaxSignals = 160;

struct XorProgram {
    std::size_t steps = 0;
    std::array<std::uint8_t, MaxSignals> left{}; // signal 16 + k is left[k] ^ right[k]
    std::array<std::uint8_t, MaxSignals> right{};
    std::array<std::uint8_t, 16> output{}; // the signal that is output piece i
};

constexpr XorProgram xorProgram(const PsiRows& rows)
{
    XorProgram program;
    bool uses[16][16 + MaxSignals] = {};
    for (std::size_t i = 0; i < 16; ++i) {
        for (std::size_t j = 0; j < 16; ++j) {
            uses[i][j] = ((rows[i] >> j) & 1u) != 0;
        }
    }
    const auto add = [&](std::size_t a, std::size_t b) {
        const std::size_t signal = 16 + program.steps;
        program.left[program.steps] = static_cast<std::uint8_t>(a);
        program.right[program.steps] = static_cast<std::uint8_t>(b);
        ++program.steps;
        return signal;
    };
    for (;;) {
        const std::size_t signals = 16 + program.steps;
        std::size_t best = 1;
        std::size_t bestA = 0;
        std::size_t bestB = 0;
        for (std::size_t a = 0; a < signals; ++a) {
            for (std::size_t b = a + 1; b < signals; ++b) {
                std::size_t shared = 0;
                for (std::size_t i = 0; i < 16; ++i) {
                    shared += (uses[i][a] && uses[i][b]) ? 1 : 0;
                }
                if (shared > best) {
                    best = shared;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (best < 2) {
            break;
        }
        const std::size_t pair = add(bestA, bestB);
        for (std::size_t i = 0; i < 16; ++i) {
            if (uses[i][bestA] && uses[i][bestB]) {
                uses[i][bestA] = false;
                uses[i][bestB] = false;
                uses[i][pair] = true;
            }
        }
    }
    for (std::size_t i = 0; i < 16; ++i) {
        std::size_t accumulated = 16 + MaxSignals; // none yet
        for (std::size_t j = 0; j < 16 + program.steps; ++j) {
            if (uses[i][j]) {
                accumulated = accumulated == 16 + MaxSignals ? j : add(accumulated, j);
            }
        }
        program.output[i] = static_cast<std::uint8_t>(accumulated);
    }
    return program;
}

template <unsigned Power> inline constexpr XorProgram psiProgram = xorProgram(psiRows<Power>);

// Checks a program against the rows it was made from, as bit masks over the inputs.
constexpr bool programMatches(const XorProgram& program, const PsiRows& rows)
{
    std::uint32_t masks[16 + MaxSignals] = {};
    for (std::size_t j = 0; j < 16; ++j) {
        masks[j] = 1u << j;
    }
    for (std::size_t k = 0; k < program.steps; ++k) {
        if (program.left[k] >= 16 + k || program.right[k] >= 16 + k) {
            return false;
        }
        masks[16 + k] = masks[program.left[k]] ^ masks[program.right[k]];
    }
    for (std::size_t i = 0; i < 16; ++i) {
        if (program.output[i] >= 16 + program.steps || masks[program.output[i]] != rows[i]) {
            return false;
        }
    }
    return true;
}
static_assert(programMatches(psiProgram<1>, psiRows<1>));
static_assert(programMatches(psiProgram<61>, psiRows<61>));
static_assert(programMatches(psiProgram<74>, psiRows<74>));
static_assert(psiProgram<61>.steps + 16 <= 16 + MaxSignals && psiProgram<74>.steps < MaxSignals);

template <unsigned Power, std::size_t... K, std::size_t... I>
[[gnu::always_inline]] inline Pieces runPsi(
    const Pieces& y, std::index_sequence<K...>, std::index_sequence<I...>)
{
    constexpr const XorProgram& program = psiProgram<Power>;
    std::uint32_t signal[16 + sizeof...(K)];
    for (std::size_t j = 0; j < 16; ++j) {
        signal[j] = y[j];
    }
    ((signal[16 + K] = signal[program.left[K]] ^ signal[program.right[K]]), ...);
    return {signal[program.output[I]]...};
}

// psi applied Power times, as straight XORs of the inputs. Everything here is inlined into the
// step function, so the pieces stay in registers.
template <unsigned Power> [[gnu::always_inline]] inline Pieces psi(const Pieces& y)
{
    return runPsi<Power>(
        y, std::make_index_sequence<psiProgram<Power>.steps>{}, std::make_index_sequence<16>{});
}

[[gnu::always_inline]] inline Pieces piecesOf(const std::uint32_t* words)
{
    Pieces y;
    for (std::size_t k = 0; k < 8; ++k) {
        y[2 * k] = words[k] & 0xFFFF;
        y[2 * k + 1] = words[k] >> 16;
    }
    return y;
}

[[gnu::always_inline]] inline void xorInto(Pieces& y, const Pieces& other)
{
    for (std::size_t i = 0; i < 16; ++i) {
        y[i] ^= other[i];
    }
}

// The step function on plain word arrays.
template <bool Bmi>
[[gnu::always_inline]] inline void compress(std::uint32_t* hash, const std::uint32_t* block)
{
    // Key generation: U runs through A (with C3 added once), V through A twice per key.
    Quarters u{};
    Quarters v{};
    for (std::size_t i = 0; i < 4; ++i) {
        u[i] = quarterOf(hash[2 * i], hash[2 * i + 1]);
        v[i] = quarterOf(block[2 * i], block[2 * i + 1]);
    }
    alignas(16) std::uint32_t key[4][8];
    transposeKey({u[0] ^ v[0], u[1] ^ v[1], u[2] ^ v[2], u[3] ^ v[3]}, key[0]);
    for (std::size_t j = 1; j < 4; ++j) {
        u = {u[1], u[2], u[3], u[0] ^ u[1]};
        if (j == 2) {
            for (std::size_t i = 0; i < 4; ++i) {
                u[i] ^= c3[i];
            }
        }
        v = {v[2], v[3], v[0] ^ v[1], v[1] ^ v[2]};
        transposeKey({u[0] ^ v[0], u[1] ^ v[1], u[2] ^ v[2], u[3] ^ v[3]}, key[j]);
    }

    // H := psi^61(H xor psi(M xor psi^12(S))) = psi^61(H xor psi(M)) xor psi^74(S); the first
    // part needs no S, so it can run while the encryptions wait on their lookups.
    Pieces early = psi<1>(piecesOf(block));
    xorInto(early, piecesOf(hash));
    early = psi<61>(early);

    std::uint32_t encrypted[8];
    encryptQuarters<Bmi>(key, hash, encrypted);

    Pieces mixed = psi<74>(piecesOf(encrypted));
    xorInto(mixed, early);
    for (std::size_t k = 0; k < 8; ++k) {
        hash[k] = mixed[2 * k] | (mixed[2 * k + 1] << 16);
    }
}

inline std::uint32_t loadLe32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
        (std::uint32_t{p[3]} << 24);
}

// Hashes count blocks of 32 bytes, each counted as bits long, into the sum, the hash and the bit
// count of a stream. The state lives in local arrays for the whole loop, where no store through
// the caller's pointers can be taken to change it.
template <bool Bmi>
[[gnu::noinline]] void hashBlocks(std::uint32_t* sumOut, std::uint32_t* hashOut,
    std::uint32_t* lengthOut, const std::uint8_t* data, std::size_t count, std::uint32_t bits)
{
    std::uint32_t sum[8];
    std::uint32_t hash[8];
    std::memcpy(sum, sumOut, sizeof sum);
    std::memcpy(hash, hashOut, sizeof hash);
    for (std::size_t b = 0; b < count; ++b, data += 32) {
        std::uint32_t words[8];
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            words[i] = loadLe32(data + 4 * i);
            carry += std::uint64_t{sum[i]} + words[i];
            sum[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        compress<Bmi>(hash, words);
    }
    std::memcpy(sumOut, sum, sizeof sum);
    std::memcpy(hashOut, hash, sizeof hash);
    // The bit count is a 64-bit number in the first two words.
    const std::uint64_t length = (std::uint64_t{lengthOut[0]} | std::uint64_t{lengthOut[1]} << 32) +
        std::uint64_t{count} * bits;
    lengthOut[0] = static_cast<std::uint32_t>(length);
    lengthOut[1] = static_cast<std::uint32_t>(length >> 32);
}

// Whether this processor has BMI1, asked once; the answer never changes while we run.
bool usesBitFieldExtract()
{
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool bmi = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("bmi") != 0;
    }();
    return bmi;
#else
    return false;
#endif
}

void compressWords(std::uint32_t* hash, const std::uint32_t* block)
{
    if (usesBitFieldExtract()) {
        compress<true>(hash, block);
    } else {
        compress<false>(hash, block);
    }
}

} // namespace

void buildGostTables()
{
    // The tables are complete at compile time, so a pass that asks for them finds them ready;
    // refilling them here would race with a stream hashing on another thread.
}

void gostCompress(std::array<std::uint32_t, 8>& hash, const std::array<std::uint32_t, 8>& block)
{
    compressWords(hash.data(), block.data());
}

void GostHashStream::init()
{
    m_sum.fill(0);
    m_hash.fill(0);
    m_length.fill(0);
    m_partial.fill(0);
    m_partialBytes = 0;
}

void GostHashStream::processBlocks(
    const std::uint8_t* blocks, std::size_t count, std::uint32_t bits)
{
    if (usesBitFieldExtract()) {
        hashBlocks<true>(m_sum.data(), m_hash.data(), m_length.data(), blocks, count, bits);
    } else {
        hashBlocks<false>(m_sum.data(), m_hash.data(), m_length.data(), blocks, count, bits);
    }
}

void GostHashStream::update(const std::uint8_t* data, std::size_t size)
{
    // A full block is hashed only once more input follows: the last one, full or not, is
    // left for final(), which counts its bits.
    if (size == 0) {
        return;
    }
    if (m_partialBytes > 0) {
        const std::size_t take = std::min<std::size_t>(32 - m_partialBytes, size);
        std::memcpy(m_partial.data() + m_partialBytes, data, take);
        m_partialBytes += static_cast<std::uint32_t>(take);
        data += take;
        size -= take;
        if (size == 0) {
            return;
        }
        processBlocks(m_partial.data(), 1, 256);
    }
    // Whole blocks straight from the caller's buffer, all but the last byte's block.
    const std::size_t whole = (size - 1) / 32;
    processBlocks(data, whole, 256);
    data += 32 * whole;
    size -= 32 * whole;
    std::memcpy(m_partial.data(), data, size);
    m_partialBytes = static_cast<std::uint32_t>(size);
}

void GostHashStream::final()
{
    if (m_partialBytes > 0) {
        std::fill(m_partial.begin() + m_partialBytes, m_partial.end(), std::uint8_t{0});
        processBlocks(m_partial.data(), 1, 8 * m_partialBytes);
    }
    compressWords(m_hash.data(), m_length.data());
    compressWords(m_hash.data(), m_sum.data());
    for (std::size_t i = 0; i < 32; ++i) {
        m_digest[i] = static_cast<std::uint8_t>(m_hash[i / 4] >> (8 * (i % 4)));
    }
}

void GostHashStream::final(std::uint8_t* out)
{
    final();
    std::memcpy(out, m_digest.data(), m_digest.size());
}

std::string GostHashStream::text() const
{
    return hexText(m_digest);
}

} // namespace talvex
