// The parameterised engine behind the typed-text CRC-16 values.
#include "engine/algorithms/text_crc.h"

#include "engine/algorithms/hex_text.h"

namespace talvex {

namespace {

constexpr std::uint32_t valueMask = 0xFFFF;
constexpr std::uint32_t topBit = 0x8000;

// The lowest n bits of v in reverse order; higher bits are dropped.
std::uint32_t reflect(std::uint32_t v, int n)
{
    std::uint32_t r = 0;
    for (int bit = 0; bit < n; ++bit) {
        r = (r << 1) | ((v >> bit) & 1U);
    }
    return r;
}

} // namespace

std::uint32_t ParamCrcEngine::textCrc16(const char* text, bool ccitt)
{
    // A fresh engine per call: the parameters and table are rebuilt every time anyway, and no
    // state is shared between threads.
    ParamCrcEngine engine;
    return engine.crc(text, ccitt ? ccittParameters : crc16Parameters);
}

std::string ParamCrcEngine::valueText(std::uint32_t value)
{
    unsigned digits = 1;
    while (digits < 8 && (value >> (4 * digits)) != 0) {
        ++digits;
    }
    return hexText(value, digits);
}

bool ParamCrcEngine::setParameters(const CrcParameters& parameters)
{
    if ((parameters.polynomial & valueMask) != parameters.polynomial) {
        m_error = "ERROR, invalid polynom.";
        return false;
    }
    if ((parameters.initial & valueMask) != parameters.initial) {
        m_error = "ERROR, invalid crcinit.";
        return false;
    }
    m_parameters = parameters;
    m_error.clear();
    return true;
}

void ParamCrcEngine::buildTable()
{
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = m_parameters.reflectIn ? reflect(i, 8) : i;
        c <<= 8;
        for (int bit = 0; bit < 8; ++bit) {
            const std::uint32_t t = c & topBit;
            c <<= 1;
            if (t != 0) {
                c ^= m_parameters.polynomial;
            }
        }
        if (m_parameters.reflectIn) {
            c = reflect(c, 16);
        }
        m_table[i] = c & valueMask;
    }
}

std::uint32_t ParamCrcEngine::crc(const char* text, const CrcParameters& parameters)
{
    if (!setParameters(parameters)) {
        return 0;
    }
    buildTable();

    // Bytes count as 0..255, so a character above 0x7F indexes the table like any other.
    const auto* byte = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
    std::uint32_t c = m_parameters.initial;
    if (m_parameters.reflectIn) {
        c = reflect(c, 16);
        for (; *byte != 0; ++byte) {
            c = m_table[(c ^ *byte) & 0xFFU] ^ (c >> 8);
        }
    } else {
        for (; *byte != 0; ++byte) {
            c = m_table[((c >> 8) & 0xFFU) ^ *byte] ^ (c << 8);
        }
    }
    if (m_parameters.reflectOut != m_parameters.reflectIn) {
        c = reflect(c, 16);
    }
    return c & valueMask;
}

} // namespace talvex
