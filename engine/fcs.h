// The PPP frame check sequences of RFC 1662 (PPP in HDLC-like Framing), appendices C.2 and C.3:
// FCS-16 is the bit-reflected CRC of polynomial 0x1021 (CRC-16/IBM-SDLC, also called X-25),
// FCS-32 that of 0x04C11DB7 (CRC-32/ISO-HDLC, the common CRC-32); both start at all ones and
// are complemented at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

class Fcs16Stream {
public:
    void init() { m_register = 0xFFFF; }
    void update(const std::uint8_t* data, std::size_t size);
    // Complements the register; init() is needed before the next message.
    void final() { m_register = static_cast<std::uint16_t>(~m_register); }

    // The value as a number: a PPP link sends it low byte first, but it is shown unswapped.
    std::uint16_t value() const { return m_register; }
    // Four upper-case digits with leading zeros.
    std::string text() const;
    // RFC 1662 fcstab, for checks against the published table.
    static std::uint16_t tableEntry(std::uint8_t index);

private:
    std::uint16_t m_register = 0xFFFF; // running FCS, the value once final() has run
};

class Fcs32Stream {
public:
    void init() { m_register = 0xFFFFFFFF; }
    void update(const std::uint8_t* data, std::size_t size);
    void final() { m_register = ~m_register; }

    std::uint32_t value() const { return m_register; }
    // Eight upper-case digits with leading zeros.
    std::string text() const;
    // RFC 1662 fcstab_32.
    static std::uint32_t tableEntry(std::uint8_t index);

private:
    std::uint32_t m_register = 0xFFFFFFFF; // running FCS, the value once final() has run
};

} // namespace talvex
