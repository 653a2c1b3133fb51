// CRC-16/GENIBUS: polynomial 0x1021 most significant bit first, start 0xFFFF, final complement,
// check value D64E (Greg Cook's "Catalogue of parametrised CRC algorithms"). Large updates go
// to carry-less multiplication where the processor has it (crc16_fold.h).
#pragma once

#include "engine/algorithms/crc16_fold.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

class Crc16CcittStream {
public:
    Crc16CcittStream() = default;
    // form must be one this processor runs.
    explicit Crc16CcittStream(Crc16Form form) : m_form(form) { }

    void init() { m_register = 0xFFFF; }
    void update(const std::uint8_t* data, std::size_t size);
    // Complements the register; init() is needed before the next message.
    void final() { m_register = static_cast<std::uint16_t>(~m_register); }

    [[nodiscard]] std::uint16_t value() const { return m_register; }
    // Four upper-case digits with leading zeros.
    [[nodiscard]] std::string text() const;

private:
    std::uint16_t m_register = 0xFFFF; // running CRC, the value once final() has run
    Crc16Form m_form = fastestCrc16Form();
};

} // namespace talvex
