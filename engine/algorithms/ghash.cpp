// GHash-32-3 and GHash-32-5. Eight bytes are folded in at once with precomputed powers of the
// multiplier, h := h * m^8 + sum(b[k] * m^(7 - k)), which is the same value modulo 2^32 as the
// byte-by-byte h := h * m + b but without a multiply chain as long as the input. Where the
// processor has AVX2, large updates go thirty-two bytes at a time into thirty-two lanes per hash,
// lane j taking every byte at j modulo 32: lane := lane * m^32 + byte. At the end of the update
// lane j is weighed with m^(31 - j), which puts each byte back at its power of m.
#include "engine/algorithms/ghash.h"

#include "engine/algorithms/hex_text.h"
#include "engine/algorithms/processor_features.h"

#include <array>

#if defined(__GNUC__) && defined(__x86_64__)
#define TALVEX_GHASH_AVX2 1
#include <immintrin.h>
#endif

namespace talvex {

namespace {

constexpr std::array<std::uint32_t, 9> powersOf(std::uint32_t multiplier)
{
    std::array<std::uint32_t, 9> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * multiplier;
    }
    return powers;
}

constexpr auto powersOf9 = powersOf(9);
constexpr auto powersOf33 = powersOf(33);

// multiplier^n modulo 2^32.
constexpr std::uint32_t power(std::uint32_t multiplier, std::uint64_t n)
{
    std::uint32_t result = 1;
    for (; n != 0; n >>= 1, multiplier *= multiplier) {
        if ((n & 1U) != 0) {
            result *= multiplier;
        }
    }
    return result;
}

#if defined(TALVEX_GHASH_AVX2)
constexpr std::size_t Lanes = 32;

// multiplier^(31 - j) for lane j.
constexpr std::array<std::uint32_t, Lanes> laneWeights(std::uint32_t multiplier)
{
    std::array<std::uint32_t, Lanes> weights{};
    for (std::size_t j = 0; j < Lanes; ++j) {
        weights[j] = power(multiplier, Lanes - 1 - j);
    }
    return weights;
}

constexpr auto laneWeightsOf9 = laneWeights(9);
constexpr auto laneWeightsOf33 = laneWeights(33);

// Both hashes over size bytes, a multiple of 32.
__attribute__((target("avx2"))) void updateWide(
    std::uint32_t& h3, std::uint32_t& h5, const std::uint8_t* data, std::size_t size)
{
    const __m256i step3 = _mm256_set1_epi32(static_cast<int>(power(9, Lanes)));
    const __m256i step5 = _mm256_set1_epi32(static_cast<int>(power(33, Lanes)));
    __m256i lanes3[4] = {};
    __m256i lanes5[4] = {};
    for (std::size_t done = 0; done < size; done += Lanes) {
        for (std::size_t k = 0; k < 4; ++k) {
            // Eight bytes widened to eight 32-bit lanes, never sign-extended.
            const __m256i bytes = _mm256_cvtepu8_epi32(
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + done + 8 * k)));
            lanes3[k] = _mm256_add_epi32(_mm256_mullo_epi32(lanes3[k], step3), bytes);
            lanes5[k] = _mm256_add_epi32(_mm256_mullo_epi32(lanes5[k], step5), bytes);
        }
    }
    std::array<std::uint32_t, Lanes> out3{};
    std::array<std::uint32_t, Lanes> out5{};
    for (std::size_t k = 0; k < 4; ++k) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out3.data() + 8 * k), lanes3[k]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out5.data() + 8 * k), lanes5[k]);
    }
    std::uint32_t sum3 = 0;
    std::uint32_t sum5 = 0;
    for (std::size_t j = 0; j < Lanes; ++j) {
        sum3 += out3[j] * laneWeightsOf9[j];
        sum5 += out5[j] * laneWeightsOf33[j];
    }
    h3 = h3 * power(9, size) + sum3;
    h5 = h5 * power(33, size) + sum5;
}
#endif

} // namespace

bool ghashFormRuns(GHashForm form)
{
    switch (form) {
    case GHashForm::Portable: return true;
    case GHashForm::Avx2:
#if defined(TALVEX_GHASH_AVX2)
        return processorFeatures().avx2;
#else
        return false;
#endif
    }
    return false;
}

GHashForm fastestGHashForm()
{
    return ghashFormRuns(GHashForm::Avx2) ? GHashForm::Avx2 : GHashForm::Portable;
}

GHashStream::~GHashStream() = default;

void GHashStream::init()
{
    m_h3 = 0;
    m_h5 = 0;
}

void GHashStream::update(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t h3 = m_h3;
    std::uint32_t h5 = m_h5;
#if defined(TALVEX_GHASH_AVX2)
    if (m_form == GHashForm::Avx2 && size >= 2 * Lanes) {
        const std::size_t wide = size & ~(Lanes - 1);
        updateWide(h3, h5, data, wide);
        data += wide;
        size -= wide;
    }
#endif
    while (size >= 8) {
        std::uint32_t sum3 = 0;
        std::uint32_t sum5 = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            const std::uint32_t b = data[k]; // taken as 0..255, never sign-extended
            sum3 += b * powersOf9[7 - k];
            sum5 += b * powersOf33[7 - k];
        }
        h3 = h3 * powersOf9[8] + sum3;
        h5 = h5 * powersOf33[8] + sum5;
        data += 8;
        size -= 8;
    }
    for (; size > 0; --size, ++data) {
        h3 = h3 * 9U + *data;
        h5 = h5 * 33U + *data;
    }
    m_h3 = h3;
    m_h5 = h5;
}

void GHashStream::writeText(std::string& out, int variant) const
{
    std::uint32_t value = 0;
    if (variant == 3) {
        value = m_h3;
    } else if (variant == 5) {
        value = m_h5;
    } else {
        return;
    }
    out = hexText(value, 8);
}

std::string GHashStream::text(int variant) const
{
    std::string out;
    writeText(out, variant);
    return out;
}

} // namespace talvex
