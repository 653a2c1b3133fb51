// GOST R 34.11-94 (RFC 5831) with the test-example S-boxes of RFC 4357. The step function
// derives four keys from H and the block, encrypts the four 64-bit quarters of H with
// GOST 28147-89 and mixes the result back in with the linear shift register psi.
// This file holds the form of the step function every x86-64 processor runs (with BEXTR in the
// rounds where there is BMI1), the choice among the forms, and the stream.
// The step function is a few hundred straight-line integer operations on four interleaved
// encryptions. GCC's loop vectoriser turns its short fixed loops (key schedule, mixing) into
// vector shuffles whose results the table rounds then pull back out lane by lane, which cost
// it about a sixth of its speed; this file is built without it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-tree-loop-vectorize")
#endif

#include "engine/algorithms/gost.h"

#include "engine/algorithms/gost_linear.h"
#include "engine/algorithms/gost_rounds.h"
#include "engine/algorithms/gost_steps.h"
#include "engine/algorithms/hex_text.h"
#include "engine/algorithms/processor_features.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace talvex {
namespace {

using gost::c3;
using gost::encryptFour;
using gost::Halves;
using gost::Keys;
using gost::PsiRows;
using gost::psiRows;
using gost::quarterOf;
using gost::Quarters;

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

// Each piece of the mixing sits in a 32-bit word, which spares the compiler 16-bit register
// juggling.
using Pieces = std::array<std::uint32_t, 16>;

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
    alignas(16) Keys key;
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

    Halves n1 = {hash[0], hash[2], hash[4], hash[6]};
    Halves n2 = {hash[1], hash[3], hash[5], hash[7]};
    encryptFour<Bmi>(key, n1, n2);
    const std::uint32_t encrypted[8] = {n2[0], n1[0], n2[1], n1[1], n2[2], n1[2], n2[3], n1[3]};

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

gost::BlockLoop blockLoopOf(GostStep step)
{
    switch (step) {
    case GostStep::Plain: return hashBlocks<false>;
    case GostStep::BitFieldExtract: return hashBlocks<true>;
    case GostStep::Vector:
#if defined(TALVEX_GOST_VECTOR)
        return gost::hashBlocksVector;
#else
        break;
#endif
    }
    return hashBlocks<false>;
}

// The step function alone: one block with a sum and a bit count of its own, thrown away.
void compressWords(GostStep step, std::uint32_t* hash, const std::uint32_t* block)
{
    std::uint8_t bytes[32];
    for (std::size_t i = 0; i < 32; ++i) {
        bytes[i] = static_cast<std::uint8_t>(block[i / 4] >> (8 * (i % 4)));
    }
    std::uint32_t sum[8] = {};
    std::uint32_t length[8] = {};
    blockLoopOf(step)(sum, hash, length, bytes, 1, 256);
}

} // namespace

bool gostStepRuns(GostStep step)
{
    switch (step) {
    case GostStep::Plain: return true;
    case GostStep::BitFieldExtract: return processorFeatures().bmi;
    case GostStep::Vector:
#if defined(TALVEX_GOST_VECTOR)
        return processorFeatures().bmi && processorFeatures().avx2;
#else
        return false;
#endif
    }
    return false;
}

GostStep fastestGostStep()
{
    for (GostStep step : {GostStep::Vector, GostStep::BitFieldExtract}) {
        if (gostStepRuns(step)) {
            return step;
        }
    }
    return GostStep::Plain;
}

void gostCompress(
    std::array<std::uint32_t, 8>& hash, const std::array<std::uint32_t, 8>& block, GostStep step)
{
    compressWords(step, hash.data(), block.data());
}

GostHashStream::GostHashStream(GostStep step) : m_step(step) { }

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
    blockLoopOf(m_step)(m_sum.data(), m_hash.data(), m_length.data(), blocks, count, bits);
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
    compressWords(m_step, m_hash.data(), m_length.data());
    compressWords(m_step, m_hash.data(), m_sum.data());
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
