// CRC-16/USB and CRC-16/GENIBUS over files, eight bytes per step with slicing tables built at
// compile time, and the parameterised engine behind the typed-text values (CRC-16/ARC and
// CRC-16/IBM-3740 in Greg Cook's catalogue).
#include "engine/crc16.h"

#include "engine/hex_text.h"

#include <cstdio>

namespace talvex {

namespace {

using detail::CrcSliceTables;

constexpr std::uint32_t valueMask = 0xFFFF;
constexpr std::uint32_t topBit = 0x8000;

constexpr auto crc16Tables = detail::reflectedSliceTables<std::uint16_t>(0xA001);
static_assert(
    crc16Tables[0][1] == 0xC0C1 && crc16Tables[0][128] == 0xA001 && crc16Tables[0][255] == 0x4040);

// The same idea for a CRC that shifts left: row 0 is the byte table of 0x1021, row k a byte
// followed by k zero bytes.
constexpr CrcSliceTables<std::uint16_t> msbFirstSliceTables(std::uint16_t polynomial)
{
    CrcSliceTables<std::uint16_t> tables{};
    for (std::size_t i = 0; i < 256; ++i) {
        auto c = static_cast<std::uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit) {
            c = static_cast<std::uint16_t>((c & 0x8000U) != 0 ? (c << 1) ^ polynomial : c << 1);
        }
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint16_t previous = tables[k - 1][i];
            tables[k][i] = static_cast<std::uint16_t>((previous << 8) ^ tables[0][previous >> 8]);
        }
    }
    return tables;
}

constexpr auto ccittTables = msbFirstSliceTables(0x1021);
static_assert(ccittTables[0][1] == 0x1021 && ccittTables[0][255] == 0x1EF0);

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

void Crc16Stream::update(const std::uint8_t* data, std::size_t size)
{
    m_register = detail::reflectedCrcUpdate(crc16Tables, m_register, data, size);
}

std::string Crc16Stream::text() const
{
    return hexText(m_register, 4);
}

std::uint16_t Crc16Stream::tableEntry(std::uint8_t index)
{
    return crc16Tables[0][index];
}

// The byte-wise form of this CRC is the table-free swap-and-shift step (register bytes swapped,
// byte XORed in, then the 0x1021 feedback as three shifts); the slicing tables give the same
// register after every byte and are several times faster on large files.
void Crc16CcittStream::update(const std::uint8_t* data, std::size_t size)
{
    std::uint16_t crc = m_register;
    while (size >= 8) {
        // The register's high byte meets the first byte of the block.
        std::uint64_t word = 0;
        for (std::size_t j = 0; j < 8; ++j) {
            word = (word << 8) | data[j];
        }
        word ^= static_cast<std::uint64_t>(crc) << 48;
        std::uint16_t next = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            next ^= ccittTables[k][(word >> (8 * k)) & 0xFFU];
        }
        crc = next;
        data += 8;
        size -= 8;
    }
    for (; size > 0; --size, ++data) {
        crc = static_cast<std::uint16_t>((crc << 8) ^ ccittTables[0][(crc >> 8) ^ *data]);
    }
    m_register = crc;
}

std::string Crc16CcittStream::text() const
{
    return hexText(m_register, 4);
}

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
        std::fputs("ERROR, invalid polynom.\n", stdout);
        return false;
    }
    if ((parameters.initial & valueMask) != parameters.initial) {
        std::fputs("ERROR, invalid crcinit.\n", stdout);
        return false;
    }
    m_parameters = parameters;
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
