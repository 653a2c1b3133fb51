#include "engine/algorithms/crc32c.h"

#include "engine/algorithms/processor_features.h"

#include <immintrin.h>

#include <cstring>

namespace talvex {

namespace {

// A long update is cut into parts of three stripes; each stripe is one stream's.
constexpr std::size_t StripeBytes = 4096;

// x^exponent mod P, P = x^32 + 0x1EDC6F41, as 32 bits in reflected order (the coefficient of
// x^31 in bit 0), the order the CRC32 instruction keeps its register in.
constexpr std::uint32_t powerOfX(std::size_t exponent)
{
    std::uint32_t value = 1; // x^0, most significant coefficient in bit 31
    for (std::size_t i = 0; i < exponent; ++i) {
        const bool carry = (value & 0x80000000U) != 0;
        value <<= 1;
        if (carry) {
            value ^= 0x1EDC6F41U;
        }
    }
    std::uint32_t reflected = 0;
    for (int bit = 0; bit < 32; ++bit) {
        reflected |= ((value >> bit) & 1U) << (31 - bit);
    }
    return reflected;
}

// Moving a register past n bytes of zeros multiplies it by x^(8n). The carry-less product of
// two reflected 32-bit values stands for their product times x, and the CRC32 instruction over
// a 64-bit word w gives w times x^32, so the constant is x^(8n - 33).
constexpr std::uint32_t ShiftOneStripe = powerOfX(8 * StripeBytes - 33);
constexpr std::uint32_t ShiftTwoStripes = powerOfX(16 * StripeBytes - 33);

static_assert(powerOfX(0) == 0x80000000U && powerOfX(32) == 0x82F63B78U);

[[gnu::target("sse4.2,pclmul")]] std::uint32_t shifted(std::uint32_t crc, std::uint32_t constant)
{
    const __m128i product = _mm_clmulepi64_si128(
        _mm_cvtsi32_si128(static_cast<int>(crc)), _mm_cvtsi32_si128(static_cast<int>(constant)), 0);
    return static_cast<std::uint32_t>(
        _mm_crc32_u64(0, static_cast<std::uint64_t>(_mm_cvtsi128_si64(product))));
}

[[gnu::target("sse4.2")]] inline std::uint64_t load64(const std::uint8_t* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    return word;
}

[[gnu::target("sse4.2,pclmul")]] std::uint32_t updateWithInstruction(
    std::uint32_t crc, const std::uint8_t* data, std::size_t size)
{
    // Three streams side by side, joined after each part: the instruction takes three cycles
    // and a new one can start every cycle.
    while (size >= 3 * StripeBytes) {
        std::uint64_t a = crc;
        std::uint64_t b = 0;
        std::uint64_t c = 0;
        for (std::size_t i = 0; i < StripeBytes; i += 8) {
            a = _mm_crc32_u64(a, load64(data + i));
            b = _mm_crc32_u64(b, load64(data + StripeBytes + i));
            c = _mm_crc32_u64(c, load64(data + 2 * StripeBytes + i));
        }
        crc = shifted(static_cast<std::uint32_t>(a), ShiftTwoStripes) ^
            shifted(static_cast<std::uint32_t>(b), ShiftOneStripe) ^ static_cast<std::uint32_t>(c);
        data += 3 * StripeBytes;
        size -= 3 * StripeBytes;
    }
    std::uint64_t rest = crc;
    for (; size >= 8; size -= 8, data += 8) {
        rest = _mm_crc32_u64(rest, load64(data));
    }
    crc = static_cast<std::uint32_t>(rest);
    for (; size > 0; --size, ++data) {
        crc = _mm_crc32_u8(crc, *data);
    }
    return crc;
}

} // namespace

bool crc32cFormRuns(Crc32cForm form)
{
    return form == Crc32cForm::Table || (processorFeatures().sse42 && processorFeatures().pclmul);
}

Crc32cForm fastestCrc32cForm()
{
    return crc32cFormRuns(Crc32cForm::Instruction) ? Crc32cForm::Instruction : Crc32cForm::Table;
}

void Crc32cStream::init()
{
    m_tables.init();
    m_register = 0xFFFFFFFF;
}

void Crc32cStream::update(const std::uint8_t* data, std::size_t size)
{
    if (m_form == Crc32cForm::Instruction) {
        m_register = updateWithInstruction(m_register, data, size);
    } else {
        m_tables.update(data, size);
    }
}

void Crc32cStream::final()
{
    m_tables.final();
    m_register = ~m_register;
}

std::uint32_t Crc32cStream::value() const
{
    return m_form == Crc32cForm::Instruction ? m_register : m_tables.value();
}

} // namespace talvex
