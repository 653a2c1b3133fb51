// GHash-32-3 and GHash-32-5. Eight bytes are folded in at once with precomputed powers of the
// multiplier, h := h * m^8 + sum(b[k] * m^(7 - k)), which is the same value modulo 2^32 as the
// byte-by-byte h := h * m + b but without a multiply chain as long as the input.
#include "engine/algorithms/ghash.h"

#include "engine/algorithms/hex_text.h"

#include <array>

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

} // namespace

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
