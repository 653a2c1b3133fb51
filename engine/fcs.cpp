// FCS-16 and FCS-32 of RFC 1662, eight bytes per step through slicing tables whose first row is
// the RFC's own fcstab (built here from the reflected polynomials 0x8408 and 0xEDB88320).
#include "engine/fcs.h"

#include "engine/crc16.h"
#include "engine/hex_text.h"

namespace talvex {

namespace {

constexpr auto fcs16Tables = detail::reflectedSliceTables<std::uint16_t>(0x8408);
static_assert(fcs16Tables[0][1] == 0x1189 && fcs16Tables[0][128] == 0x8408);

constexpr auto fcs32Tables = detail::reflectedSliceTables<std::uint32_t>(0xEDB88320);
static_assert(fcs32Tables[0][1] == 0x77073096 && fcs32Tables[0][128] == 0xEDB88320);

} // namespace

void Fcs16Stream::update(const std::uint8_t* data, std::size_t size)
{
    m_register = detail::reflectedCrcUpdate(fcs16Tables, m_register, data, size);
}

std::string Fcs16Stream::text() const
{
    return hexText(m_register, 4);
}

std::uint16_t Fcs16Stream::tableEntry(std::uint8_t index)
{
    return fcs16Tables[0][index];
}

void Fcs32Stream::update(const std::uint8_t* data, std::size_t size)
{
    m_register = detail::reflectedCrcUpdate(fcs32Tables, m_register, data, size);
}

std::string Fcs32Stream::text() const
{
    return hexText(m_register, 8);
}

std::uint32_t Fcs32Stream::tableEntry(std::uint8_t index)
{
    return fcs32Tables[0][index];
}

} // namespace talvex
