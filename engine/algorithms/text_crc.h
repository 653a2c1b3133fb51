// The parameterised 16-bit CRC engine (Ross Williams' model) behind the typed-text CRC-16
// values: CRC-16/ARC and CRC-16/IBM-3740 in Greg Cook's "Catalogue of parametrised CRC
// algorithms". A file is checked with CRC-16/USB and CRC-16/GENIBUS instead (reflected_crc.h,
// crc16_ccitt.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace talvex {

// One parameter set of the 16-bit engine; the final XOR is always 0.
struct CrcParameters {
    std::uint32_t polynomial = 0; // must fit in 16 bits
    std::uint32_t initial = 0; // must fit in 16 bits, given unreflected
    bool reflectIn = false;
    bool reflectOut = false;
};

// The table-driven CRC of Williams' model with width 16: every computation sets all parameters
// and builds its table anew, so nothing of one text reaches the next.
class ParamCrcEngine {
public:
    static constexpr CrcParameters crc16Parameters{0x8005, 0x0000, true, true}; // CRC-16/ARC
    static constexpr CrcParameters ccittParameters{0x1021, 0xFFFF, false, false}; // IBM-3740

    // The text value of CRC-16 (ccitt false) or CRC-16-CCITT (ccitt true) over the bytes before
    // the first NUL of text, in the low 16 bits.
    static std::uint32_t textCrc16(const char* text, bool ccitt);
    // How a text value is shown: upper-case digits without leading zeros ("0" for 0).
    static std::string valueText(std::uint32_t value);

    // Sets the parameters, checks them and builds the table, then hashes the bytes before the
    // first NUL of text. A parameter that does not fit in 16 bits gives 0, and parameterError()
    // says which one it was.
    std::uint32_t crc(const char* text, const CrcParameters& parameters);

    // The table of the last successful crc() call.
    const std::array<std::uint32_t, 256>& table() const { return m_table; }
    // Why the last crc() call gave 0 without hashing ("ERROR, invalid polynom."); empty when
    // its parameters were valid. The engine prints nothing: the caller decides where it goes.
    const std::string& parameterError() const { return m_error; }

private:
    bool setParameters(const CrcParameters& parameters);
    void buildTable();

    CrcParameters m_parameters{};
    std::array<std::uint32_t, 256> m_table{}; // only the low 16 bits of an entry are used
    std::string m_error;
};

} // namespace talvex
