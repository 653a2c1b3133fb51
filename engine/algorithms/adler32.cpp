#include "engine/algorithms/adler32.h"

#include "engine/algorithms/processor_features.h"

#include <zlib.h>

#include <algorithm>

#if defined(__GNUC__) && defined(__x86_64__)
#define TALVEX_ADLER32_AVX2 1
#include <immintrin.h>
#endif

namespace talvex {

namespace {

constexpr std::uint64_t Modulus = 65521;

// Bytes between two reductions of the sums. Every lane of the weighed sum gains at most
// 255 * (32 + 31 + 30 + 29) a step, so 32 KiB keeps them far from 2^32; the totals are brought
// together in 64 bits.
constexpr std::size_t Stretch = std::size_t{1} << 15;

} // namespace

bool adler32FormRuns(Adler32Form form)
{
    switch (form) {
    case Adler32Form::Library: return true;
    case Adler32Form::Avx2:
#if defined(TALVEX_ADLER32_AVX2)
        return processorFeatures().avx2;
#else
        return false;
#endif
    }
    return false;
}

Adler32Form fastestAdler32Form()
{
    return adler32FormRuns(Adler32Form::Avx2) ? Adler32Form::Avx2 : Adler32Form::Library;
}

#if defined(TALVEX_ADLER32_AVX2)
__attribute__((target("avx2"))) std::uint32_t adler32Wide(
    std::uint32_t value, const std::uint8_t* data, std::size_t size)
{
    std::uint64_t s1 = value & 0xFFFFU;
    std::uint64_t s2 = value >> 16;
    // Byte i of a piece counts 32 - i times in s2.
    const __m256i weights = _mm256_set_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
        17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32);
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i zero = _mm256_setzero_si256();
    while (size >= 32) {
        const std::size_t stretch = std::min(size & ~std::size_t{31}, Stretch);
        __m256i sums = zero; // the bytes so far, in four 64-bit lanes
        __m256i before = zero; // sums as it stood before each piece, added up
        __m256i weighed = zero; // the bytes weighed 32 down to 1, in eight 32-bit lanes
        for (std::size_t done = 0; done < stretch; done += 32) {
            const __m256i piece = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + done));
            before = _mm256_add_epi64(before, sums);
            sums = _mm256_add_epi64(sums, _mm256_sad_epu8(piece, zero));
            // A pair's products stay below 2 * 255 * 32, inside the 16 bits they are added in.
            weighed = _mm256_add_epi32(
                weighed, _mm256_madd_epi16(_mm256_maddubs_epi16(piece, weights), ones));
        }
        alignas(32) std::uint64_t sumLanes[4];
        alignas(32) std::uint64_t beforeLanes[4];
        alignas(32) std::uint32_t weighedLanes[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(sumLanes), sums);
        _mm256_store_si256(reinterpret_cast<__m256i*>(beforeLanes), before);
        _mm256_store_si256(reinterpret_cast<__m256i*>(weighedLanes), weighed);
        std::uint64_t sum = 0;
        std::uint64_t sumBefore = 0;
        std::uint64_t sumWeighed = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            sum += sumLanes[i];
            sumBefore += beforeLanes[i];
        }
        for (const std::uint32_t lane : weighedLanes) {
            sumWeighed += lane;
        }
        s2 = (s2 + stretch * s1 + 32 * sumBefore + sumWeighed) % Modulus;
        s1 = (s1 + sum) % Modulus;
        data += stretch;
        size -= stretch;
    }
    for (; size > 0; --size, ++data) {
        s1 = (s1 + *data) % Modulus;
        s2 = (s2 + s1) % Modulus;
    }
    return static_cast<std::uint32_t>(s2 << 16 | s1);
}
#else
std::uint32_t adler32Wide(std::uint32_t value, const std::uint8_t* data, std::size_t size)
{
    // Not built for this processor: zlib's, which gives the same value.
    return static_cast<std::uint32_t>(adler32_z(value, data, size));
}
#endif

void Adler32Digest::Update(const CryptoPP::byte* input, std::size_t length)
{
    if (m_form == Adler32Form::Avx2 && length >= 64) {
        m_value = adler32Wide(m_value, input, length);
    } else {
        m_value = static_cast<std::uint32_t>(adler32_z(m_value, input, length));
    }
}

void Adler32Digest::TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize)
{
    ThrowIfInvalidTruncatedSize(digestSize);
    for (std::size_t i = 0; i < digestSize; ++i) {
        digest[i] = static_cast<CryptoPP::byte>(m_value >> (24 - 8 * i));
    }
    Restart();
}

} // namespace talvex
