// HAVAL-256 with 3 passes, as its authors published it at AUSCRYPT '92: 96 steps per block, each
// mixing seven of the eight words through a Boolean function and adding one message word.
// Its constants are the fraction of pi, which is computed here rather than copied in.
#include "engine/algorithms/haval.h"

#include <cryptopp/misc.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace talvex {
namespace {

// --- The fraction of pi -------------------------------------------------------------------
// The first 8 words of pi's fraction start the chaining state, the next 32 are the pass 2
// constants and the 32 after them the pass 3 ones. Machin's formula,
// pi = 16 atan(1/5) - 4 atan(1/239), in fixed point (limb 0 is the integer part) with guard
// words far below anything read out.

constexpr std::size_t kPiWords = 72;
constexpr std::size_t kGuardWords = 3;
constexpr std::size_t kLimbs = 1 + kPiWords + kGuardWords;
using Limbs = std::array<std::uint32_t, kLimbs>;
// Sums are kept unnormalised, one signed 64-bit slot per 32-bit limb: a thousand weighted
// terms stay far inside 64 bits, so carries are settled once at the end, not per term.
using Sum = std::array<std::int64_t, kLimbs>;

// sum += weight * atan(1/n), with atan(1/n) = 1/n - 1/(3 n^3) + 1/(5 n^5) - ...
constexpr void addArctanOfInverse(Sum& sum, std::uint32_t n, std::int64_t weight)
{
    Limbs power{}; // n^-(2k+1)
    power[0] = 1;
    std::uint64_t rest = 0;
    for (std::uint32_t& limb : power) {
        const std::uint64_t current = (rest << 32) | limb;
        limb = static_cast<std::uint32_t>(current / n);
        rest = current % n;
    }
    const std::uint64_t nSquared = std::uint64_t{n} * n;
    std::size_t first = 0; // limbs above the power's first non-zero one stay zero
    for (std::uint64_t k = 0;; ++k) {
        while (first < kLimbs && power[first] == 0) {
            ++first;
        }
        if (first == kLimbs) {
            return;
        }
        // One sweep divides the power by 2k+1 into the sum and by n^2 for the next term.
        const std::uint64_t divisor = 2 * k + 1;
        const std::int64_t signedWeight = k % 2 == 0 ? weight : -weight;
        std::uint64_t termRest = 0;
        std::uint64_t powerRest = 0;
        for (std::size_t i = first; i < kLimbs; ++i) {
            const std::uint64_t forTerm = (termRest << 32) | power[i];
            sum[i] += signedWeight * static_cast<std::int64_t>(forTerm / divisor);
            termRest = forTerm % divisor;
            const std::uint64_t forPower = (powerRest << 32) | power[i];
            power[i] = static_cast<std::uint32_t>(forPower / nSquared);
            powerRest = forPower % nSquared;
        }
    }
}

constexpr std::array<std::uint32_t, kPiWords> piFraction()
{
    Sum sum{};
    addArctanOfInverse(sum, 5, 16);
    addArctanOfInverse(sum, 239, -4);
    Limbs pi{};
    std::int64_t carry = 0;
    for (std::size_t i = kLimbs; i-- > 0;) {
        const std::int64_t value = sum[i] + carry;
        pi[i] = static_cast<std::uint32_t>(value & 0xFFFFFFFF);
        carry = value >> 32; // arithmetic shift: a floor division for negative slots too
    }
    std::array<std::uint32_t, kPiWords> words{};
    for (std::size_t i = 0; i < kPiWords; ++i) {
        words[i] = pi[1 + i];
    }
    return words;
}

constexpr std::array<std::uint32_t, kPiWords> kPi = piFraction();
// The paper prints the first word of each part; a wrong series shows up here, not in a test.
static_assert(kPi[0] == 0x243F6A88 && kPi[8] == 0x452821E6 && kPi[40] == 0x9C30D539);

template <std::size_t First> constexpr std::array<std::uint32_t, 32> piSlice()
{
    std::array<std::uint32_t, 32> slice{};
    for (std::size_t i = 0; i < slice.size(); ++i) {
        slice[i] = kPi[First + i];
    }
    return slice;
}

constexpr std::array<std::uint32_t, 32> kNoConstants{};
constexpr std::array<std::uint32_t, 32> kPass2Constants = piSlice<8>();
constexpr std::array<std::uint32_t, 32> kPass3Constants = piSlice<40>();

// --- Word orders ----------------------------------------------------------------------------
// Pass 1 takes the block's words in order; passes 2 and 3 in the paper's orders.

constexpr std::array<std::uint8_t, 32> identityOrder()
{
    std::array<std::uint8_t, 32> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<std::uint8_t>(i);
    }
    return order;
}

constexpr std::array<std::uint8_t, 32> kPass1Order = identityOrder();
constexpr std::array<std::uint8_t, 32> kPass2Order = {5, 14, 26, 18, 11, 28, 7, 16, 0, 23, 20, 22,
    1, 10, 4, 8, 30, 3, 21, 9, 17, 24, 29, 6, 19, 12, 15, 13, 2, 25, 31, 27};
constexpr std::array<std::uint8_t, 32> kPass3Order = {19, 9, 4, 20, 28, 17, 8, 22, 29, 14, 25, 12,
    24, 30, 16, 26, 31, 15, 7, 3, 1, 0, 18, 27, 13, 6, 21, 10, 23, 11, 5, 2};

// --- The step -------------------------------------------------------------------------------
// The paper's Boolean functions, written with the shared factors pulled out so that each costs
// a handful of operations:
//   F1 = x1x4 + x2x5 + x3x6 + x0x1 + x0
//   F2 = x1x2x3 + x2x4x5 + x1x2 + x1x4 + x2x6 + x3x5 + x4x5 + x0x2 + x0
//   F3 = x1x2x3 + x1x4 + x2x5 + x3x6 + x0x3 + x0

using Word = std::uint32_t;

inline Word f1(Word x6, Word x5, Word x4, Word x3, Word x2, Word x1, Word x0)
{
    return (x1 & (x0 ^ x4)) ^ (x2 & x5) ^ (x3 & x6) ^ x0;
}

inline Word f2(Word x6, Word x5, Word x4, Word x3, Word x2, Word x1, Word x0)
{
    return (x2 & ((x1 & ~x3) ^ (x4 & x5) ^ x6 ^ x0)) ^ (x4 & (x1 ^ x5)) ^ (x3 & x5) ^ x0;
}

inline Word f3(Word x6, Word x5, Word x4, Word x3, Word x2, Word x1, Word x0)
{
    return (x3 & ((x1 & x2) ^ x6 ^ x0)) ^ (x1 & x4) ^ (x2 & x5) ^ x0;
}

// Each pass feeds its function the seven words in its own order, phi(3,1) to phi(3,3).
template <int Pass> inline Word mix(Word x6, Word x5, Word x4, Word x3, Word x2, Word x1, Word x0)
{
    if constexpr (Pass == 1) {
        return f1(x1, x0, x3, x5, x6, x2, x4);
    } else if constexpr (Pass == 2) {
        return f2(x4, x2, x1, x0, x5, x3, x6);
    } else {
        return f3(x6, x1, x2, x3, x4, x5, x0);
    }
}

template <int Pass>
inline void step(Word& x7, Word x6, Word x5, Word x4, Word x3, Word x2, Word x1, Word x0,
    Word message, Word constant)
{
    x7 = std::rotr(mix<Pass>(x6, x5, x4, x3, x2, x1, x0), 7) + std::rotr(x7, 11) + message +
        constant;
}

// Eight steps bring the register names back to where they started, so a pass is four of these.
// The order and constant tables are indexed by literals and fold into immediates.
#define TALVEX_HAVAL_EIGHT(pass, order, constants, i)                                              \
    step<pass>(t7, t6, t5, t4, t3, t2, t1, t0, block[(order)[(i) + 0]], (constants)[(i) + 0]);     \
    step<pass>(t6, t5, t4, t3, t2, t1, t0, t7, block[(order)[(i) + 1]], (constants)[(i) + 1]);     \
    step<pass>(t5, t4, t3, t2, t1, t0, t7, t6, block[(order)[(i) + 2]], (constants)[(i) + 2]);     \
    step<pass>(t4, t3, t2, t1, t0, t7, t6, t5, block[(order)[(i) + 3]], (constants)[(i) + 3]);     \
    step<pass>(t3, t2, t1, t0, t7, t6, t5, t4, block[(order)[(i) + 4]], (constants)[(i) + 4]);     \
    step<pass>(t2, t1, t0, t7, t6, t5, t4, t3, block[(order)[(i) + 5]], (constants)[(i) + 5]);     \
    step<pass>(t1, t0, t7, t6, t5, t4, t3, t2, block[(order)[(i) + 6]], (constants)[(i) + 6]);     \
    step<pass>(t0, t7, t6, t5, t4, t3, t2, t1, block[(order)[(i) + 7]], (constants)[(i) + 7])

#define TALVEX_HAVAL_PASS(pass, order, constants)                                                  \
    TALVEX_HAVAL_EIGHT(pass, order, constants, 0);                                                 \
    TALVEX_HAVAL_EIGHT(pass, order, constants, 8);                                                 \
    TALVEX_HAVAL_EIGHT(pass, order, constants, 16);                                                \
    TALVEX_HAVAL_EIGHT(pass, order, constants, 24)

// Byte 118 of the last block: output length (low 2 bits) | passes | version; byte 119: output
// length >> 2.
constexpr unsigned int kVersion = 1;
constexpr CryptoPP::byte kTrailerLow = static_cast<CryptoPP::byte>(
    ((Haval::FingerprintBits & 0x3) << 6) | (Haval::Passes << 3) | kVersion);
constexpr CryptoPP::byte kTrailerHigh = static_cast<CryptoPP::byte>(Haval::FingerprintBits >> 2);
constexpr unsigned int kTrailerAt = Haval::BLOCKSIZE - 10;

} // namespace

void Haval::InitState(HashWordType* state)
{
    for (std::size_t i = 0; i < 8; ++i) {
        state[i] = kPi[i];
    }
}

void Haval::Transform(HashWordType* state, const HashWordType* block)
{
    Word t0 = state[0];
    Word t1 = state[1];
    Word t2 = state[2];
    Word t3 = state[3];
    Word t4 = state[4];
    Word t5 = state[5];
    Word t6 = state[6];
    Word t7 = state[7];

    TALVEX_HAVAL_PASS(1, kPass1Order, kNoConstants);
    TALVEX_HAVAL_PASS(2, kPass2Order, kPass2Constants);
    TALVEX_HAVAL_PASS(3, kPass3Order, kPass3Constants);

    state[0] += t0;
    state[1] += t1;
    state[2] += t2;
    state[3] += t3;
    state[4] += t4;
    state[5] += t5;
    state[6] += t6;
    state[7] += t7;
}

#undef TALVEX_HAVAL_PASS
#undef TALVEX_HAVAL_EIGHT

void Haval::TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize)
{
    ThrowIfInvalidTruncatedSize(digestSize);

    // 0x01, zeros up to byte 118 of a block (spilling into a fresh block when the message left
    // no room), then the two trailer bytes and the 64-bit bit count, least significant first.
    PadLastBlock(kTrailerAt, 0x01);
    CryptoPP::byte* last = reinterpret_cast<CryptoPP::byte*>(DataBuf());
    last[kTrailerAt] = kTrailerLow;
    last[kTrailerAt + 1] = kTrailerHigh;
    CryptoPP::PutWord(false, CryptoPP::LITTLE_ENDIAN_ORDER, last + kTrailerAt + 2, GetBitCountLo());
    CryptoPP::PutWord(false, CryptoPP::LITTLE_ENDIAN_ORDER, last + kTrailerAt + 6, GetBitCountHi());
    HashBlock(DataBuf());

    // At 256 bits the fingerprint is the state itself, little-endian word by word.
    std::array<CryptoPP::byte, DIGESTSIZE> fingerprint{};
    for (std::size_t i = 0; i < 8; ++i) {
        CryptoPP::PutWord(
            false, CryptoPP::LITTLE_ENDIAN_ORDER, fingerprint.data() + 4 * i, m_state[i]);
    }
    std::memcpy(digest, fingerprint.data(), digestSize);
    Restart();
}

} // namespace talvex
