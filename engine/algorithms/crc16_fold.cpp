#include "engine/algorithms/crc16_fold.h"

#include "engine/algorithms/processor_features.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define TALVEX_CRC16_FOLD 1
#include <immintrin.h>
#endif

namespace talvex {

bool crc16FormRuns(Crc16Form form)
{
    switch (form) {
    case Crc16Form::Table: return true;
    case Crc16Form::CarrylessMultiply:
#if defined(TALVEX_CRC16_FOLD)
        return processorFeatures().pclmul && processorFeatures().ssse3;
#else
        return false;
#endif
    }
    return false;
}

Crc16Form fastestCrc16Form()
{
    return crc16FormRuns(Crc16Form::CarrylessMultiply) ? Crc16Form::CarrylessMultiply
                                                       : Crc16Form::Table;
}

#if defined(TALVEX_CRC16_FOLD)
namespace {

// Sixteen input bytes as a polynomial of degree below 128, the first bit read the highest
// power: the bytes in reverse order, and for a reflected CRC each byte's bits reversed too.
__attribute__((target("pclmul,ssse3"))) inline __m128i loadPiece(
    const std::uint8_t* data, bool reflected)
{
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    v = _mm_shuffle_epi8(v, _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    if (reflected) {
        // A byte's reversal is its low nibble reversed into the high half and its high nibble
        // reversed into the low half.
        const __m128i lowReversed = _mm_set_epi8(static_cast<char>(0xF0), 0x70,
            static_cast<char>(0xB0), 0x30, static_cast<char>(0xD0), 0x50, static_cast<char>(0x90),
            0x10, static_cast<char>(0xE0), 0x60, static_cast<char>(0xA0), 0x20,
            static_cast<char>(0xC0), 0x40, static_cast<char>(0x80), 0x00);
        const __m128i highReversed = _mm_set_epi8(0x0F, 0x07, 0x0B, 0x03, 0x0D, 0x05, 0x09, 0x01,
            0x0E, 0x06, 0x0A, 0x02, 0x0C, 0x04, 0x08, 0x00);
        const __m128i nibble = _mm_set1_epi8(0x0F);
        v = _mm_or_si128(_mm_shuffle_epi8(lowReversed, _mm_and_si128(v, nibble)),
            _mm_shuffle_epi8(highReversed, _mm_and_si128(_mm_srli_epi16(v, 4), nibble)));
    }
    return v;
}

// a * x^d, congruent modulo P: its high half times x^(d + 64) mod P (powers' high lane) and its
// low half times x^d mod P (the low lane). Each product has fewer than 80 bits.
__attribute__((target("pclmul,ssse3"))) inline __m128i foldForward(__m128i a, __m128i powers)
{
    return _mm_xor_si128(
        _mm_clmulepi64_si128(a, powers, 0x11), _mm_clmulepi64_si128(a, powers, 0x00));
}

__attribute__((target("pclmul,ssse3"))) inline __m128i powersAt(
    const Crc16Fold& fold, std::size_t i)
{
    return _mm_set_epi64x(
        static_cast<long long>(fold.powers[2 * i]), static_cast<long long>(fold.powers[2 * i + 1]));
}

} // namespace

__attribute__((target("pclmul,ssse3"))) std::uint16_t crc16FoldBytes(
    const Crc16Fold& fold, std::uint16_t reg, const std::uint8_t* data, std::size_t size)
{
    const bool reflected = fold.reflected;
    const std::uint16_t start = reflected ? reflect16(reg) : reg;
    __m128i a0 = loadPiece(data, reflected);
    __m128i a1 = loadPiece(data + 16, reflected);
    __m128i a2 = loadPiece(data + 32, reflected);
    __m128i a3 = loadPiece(data + 48, reflected);
    // The register so far meets the first two bytes, as each byte meets the register's top in
    // the table form.
    const std::uint64_t top = std::uint64_t{start} << 48;
    a0 = _mm_xor_si128(a0, _mm_set_epi64x(static_cast<long long>(top), 0));
    data += 64;
    size -= 64;
    const __m128i by512 = powersAt(fold, 0);
    for (; size >= 64; data += 64, size -= 64) {
        a0 = _mm_xor_si128(foldForward(a0, by512), loadPiece(data, reflected));
        a1 = _mm_xor_si128(foldForward(a1, by512), loadPiece(data + 16, reflected));
        a2 = _mm_xor_si128(foldForward(a2, by512), loadPiece(data + 32, reflected));
        a3 = _mm_xor_si128(foldForward(a3, by512), loadPiece(data + 48, reflected));
    }
    const __m128i by128 = powersAt(fold, 3);
    __m128i a = _mm_xor_si128(
        _mm_xor_si128(foldForward(a0, powersAt(fold, 1)), foldForward(a1, powersAt(fold, 2))),
        _mm_xor_si128(foldForward(a2, by128), a3));
    for (; size >= 16; data += 16, size -= 16) {
        a = _mm_xor_si128(foldForward(a, by128), loadPiece(data, reflected));
    }
    // a(x) * x^16 mod P, the register of a CRC over a's 128 bits from zero, a bit at a time:
    // once per update, against thousands of folds in a file's blocks.
    const auto high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(a, a)));
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(a));
    std::uint32_t crc = 0;
    for (const std::uint64_t half : {high, low}) {
        for (int bit = 63; bit >= 0; --bit) {
            const std::uint32_t feedback = ((crc >> 15) ^ (half >> bit)) & 1U;
            crc = (crc << 1) & 0xFFFFU;
            if (feedback != 0) {
                crc ^= fold.polynomial;
            }
        }
    }
    const auto out = static_cast<std::uint16_t>(crc);
    return reflected ? reflect16(out) : out;
}
#else
// Where the instructions are not built, the same register a bit at a time; the streams do not
// ask for it, as crc16FormRuns says no.
std::uint16_t crc16FoldBytes(
    const Crc16Fold& fold, std::uint16_t reg, const std::uint8_t* data, std::size_t size)
{
    const std::uint16_t reflectedPolynomial = reflect16(fold.polynomial);
    std::uint32_t crc = reg;
    for (std::size_t i = 0; i < size; ++i) {
        if (fold.reflected) {
            crc ^= data[i];
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 1U) != 0 ? (crc >> 1) ^ reflectedPolynomial : crc >> 1;
            }
        } else {
            crc ^= std::uint32_t{data[i]} << 8;
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 0x8000U) != 0 ? ((crc << 1) ^ fold.polynomial) & 0xFFFFU
                                           : (crc << 1) & 0xFFFFU;
            }
        }
    }
    return static_cast<std::uint16_t>(crc);
}
#endif

} // namespace talvex
