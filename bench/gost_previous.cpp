#include "bench/gost_previous.h"

#include "engine/algorithms/gost_linear.h"
#include "engine/algorithms/gost_rounds.h"
#include "engine/algorithms/gost_tables.h"
#include "engine/algorithms/hex_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace previous {
namespace {

// T1..T4, indexed by bytes 0..3 of the round input. The tables, the subkey order, the constant
// C3 and the psi powers are compile-time data, taken from the engine's definitions (the tables
// copied into constants of this file, so the code reaches them as it did when they were written
// out here). The code itself stays as it was, so the speed-up is measured against a fixed
// implementation, whatever the engine's step function becomes.
using GostTableSet = talvex::gost::ByteTables;

// Built by the compiler and never written at run time: streams on different threads (input
// and comparison file) read them at once without any synchronisation.
constexpr GostTableSet GostTables = talvex::gost::byteTables;
// Three entries worked out by hand; T3 shows the substitute of nibble 5 wrapping round.
static_assert(GostTables[0][0x01] == (14u << 15 | 10u << 11));
static_assert(GostTables[2][0x10] == 0xB0000005u);
static_assert(GostTables[3][0xFF] == (12u << 7 | 12u << 3));

[[gnu::always_inline]] inline std::uint32_t roundFunction(std::uint32_t word)
{
    // Indexing with a 64-bit value spares a zero-extension per lookup; the two independent
    // pairs keep the XOR chain short, since round latency is the critical path.
    const std::uint64_t x = word;
    return (GostTables[0][x & 0xFF] ^ GostTables[1][(x >> 8) & 0xFF]) ^
        (GostTables[2][(x >> 16) & 0xFF] ^ GostTables[3][x >> 24]);
}

// Subkeys k0..k7 three times, then k7..k0.
using talvex::gost::subkeyOrder;

using Keys = std::uint32_t[4][8];
using Halves = std::uint32_t[4];

// One round in each of the four encryptions, with subkey K.
template <std::size_t K, std::size_t... Q>
[[gnu::always_inline]] inline void roundOfFour(
    const Keys& key, const Halves& in, Halves& out, std::index_sequence<Q...>)
{
    ((out[Q] ^= roundFunction(in[Q] + key[Q][K])), ...);
}

template <std::size_t... R>
[[gnu::always_inline]] inline void roundPairs(
    const Keys& key, Halves& n1, Halves& n2, std::index_sequence<R...>)
{
    constexpr auto four = std::make_index_sequence<4>{};
    ((roundOfFour<subkeyOrder[2 * R]>(key, n1, n2, four),
         roundOfFour<subkeyOrder[2 * R + 1]>(key, n2, n1, four)),
        ...);
}

// Encrypts the four quarters of H at once into S. Each encryption is one long dependency chain
// of 32 rounds; running the four side by side lets their table lookups overlap. Rounds
// alternate which half they update instead of swapping, so after the 32nd round (which does
// not swap) the result's low word is in n2 and its high word in n1.
[[gnu::always_inline]] inline void encryptQuarters(
    const Keys& key, const std::uint32_t* hash, std::uint32_t* encrypted)
{
    // Local copies, which nothing else can alias, so they stay in registers for all 32 rounds.
    std::uint32_t n1[4] = {hash[0], hash[2], hash[4], hash[6]};
    std::uint32_t n2[4] = {hash[1], hash[3], hash[5], hash[7]};
    roundPairs(key, n1, n2, std::make_index_sequence<16>{});
    for (std::size_t i = 0; i < 4; ++i) {
        encrypted[2 * i] = n2[i];
        encrypted[2 * i + 1] = n1[i];
    }
}

using Quarters = std::array<std::uint64_t, 4>;

// The transformation P: byte m of key word k is byte k of quarter m.
inline void transposeKey(const Quarters& w, std::uint32_t (&key)[8])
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

using talvex::gost::quarterOf;

// The one non-zero key-generation constant, C3.
constexpr Quarters c3 = talvex::gost::c3;

// The mixing works on sixteen 16-bit pieces. psi is linear, so any power of it is a fixed
// choice, per output piece, of input pieces to XOR; a row is that choice as a bit mask.
// Each piece sits in a 32-bit word, which spares the compiler 16-bit register juggling.
using Pieces = std::array<std::uint32_t, 16>;
using PsiRows = talvex::gost::PsiRows;

template <unsigned Power> inline constexpr PsiRows psiRows = talvex::gost::psiPower(Power);

template <std::uint16_t Row> inline std::uint32_t xorSelected(const Pieces& y)
{
    return [&]<std::size_t... J>(std::index_sequence<J...>)
    {
        return ((((Row >> J) & 1u) != 0 ? y[J] : 0u) ^ ...);
    }
    (std::make_index_sequence<16>{});
}

// psi applied Power times, as straight XORs of the selected pieces.
template <unsigned Power> inline Pieces psi(const Pieces& y)
{
    Pieces out;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((out[I] = xorSelected<psiRows<Power>[I]>(y)), ...);
    }
    (std::make_index_sequence<16>{});
    return out;
}

inline Pieces piecesOf(const std::uint32_t* words)
{
    Pieces y;
    for (std::size_t k = 0; k < 8; ++k) {
        y[2 * k] = words[k] & 0xFFFF;
        y[2 * k + 1] = words[k] >> 16;
    }
    return y;
}

inline void xorInto(Pieces& y, const Pieces& other)
{
    for (std::size_t i = 0; i < 16; ++i) {
        y[i] ^= other[i];
    }
}

// The step function on plain word arrays; the stream calls it on its own state.
inline void compress(std::uint32_t* hash, const std::uint32_t* block)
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
    encryptQuarters(key, hash, encrypted);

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

} // namespace

void PreviousGost::init()
{
    m_sum.fill(0);
    m_hash.fill(0);
    m_length.fill(0);
    m_partial.fill(0);
    m_partialBytes = 0;
}

void PreviousGost::processBlock(const std::uint8_t* block, std::uint32_t bits)
{
    std::uint32_t words[8];
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        words[i] = loadLe32(block + 4 * i);
        carry += std::uint64_t{m_sum[i]} + words[i];
        m_sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    compress(m_hash.data(), words);
    const std::uint64_t low = std::uint64_t{m_length[0]} + bits;
    m_length[0] = static_cast<std::uint32_t>(low);
    m_length[1] += static_cast<std::uint32_t>(low >> 32);
}

void PreviousGost::update(const std::uint8_t* data, std::size_t size)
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
        processBlock(m_partial.data(), 256);
    }
    // Whole blocks straight from the caller's buffer.
    for (; size > 32; data += 32, size -= 32) {
        processBlock(data, 256);
    }
    std::memcpy(m_partial.data(), data, size);
    m_partialBytes = static_cast<std::uint32_t>(size);
}

void PreviousGost::final()
{
    if (m_partialBytes > 0) {
        std::fill(m_partial.begin() + m_partialBytes, m_partial.end(), std::uint8_t{0});
        processBlock(m_partial.data(), 8 * m_partialBytes);
    }
    compress(m_hash.data(), m_length.data());
    compress(m_hash.data(), m_sum.data());
    for (std::size_t i = 0; i < 32; ++i) {
        m_digest[i] = static_cast<std::uint8_t>(m_hash[i / 4] >> (8 * (i % 4)));
    }
}

std::string PreviousGost::text() const
{
    return talvex::hexText(m_digest);
}

} // namespace previous
