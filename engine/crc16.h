// The CRC-16 family: 16-bit CRCs over polynomial 0x8005 (bit-reflected) and 0x1021 (most
// significant bit first), in the parameter sets of Greg Cook's "Catalogue of parametrised CRC
// algorithms". A file is checked with CRC-16/USB and CRC-16/GENIBUS; a typed text goes through
// the parameterised engine (Ross Williams' model), which gives CRC-16/ARC and CRC-16/IBM-3740.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

namespace detail {

// Slicing-by-8 tables of a bit-reflected CRC: row 0 is the classic byte table, row k the
// contribution of a byte followed by k zero bytes, so eight bytes fold in per step. FCS-16 and
// FCS-32 are reflected CRCs as well and share this.
template <class Register> using CrcSliceTables = std::array<std::array<Register, 256>, 8>;

template <class Register>
constexpr CrcSliceTables<Register> reflectedSliceTables(Register reflectedPolynomial)
{
    CrcSliceTables<Register> tables{};
    for (std::size_t i = 0; i < 256; ++i) {
        auto c = static_cast<Register>(i);
        for (int bit = 0; bit < 8; ++bit) {
            c = static_cast<Register>((c & 1U) != 0 ? (c >> 1) ^ reflectedPolynomial : c >> 1);
        }
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const Register previous = tables[k - 1][i];
            tables[k][i] = static_cast<Register>((previous >> 8) ^ tables[0][previous & 0xFFU]);
        }
    }
    return tables;
}

template <class Register>
Register reflectedCrcUpdate(const CrcSliceTables<Register>& tables, Register crc,
    const std::uint8_t* data, std::size_t size)
{
    while (size >= 8) {
        // The register's bytes meet the first bytes of the block, lowest first.
        std::uint64_t word = 0;
        for (int j = 7; j >= 0; --j) {
            word = (word << 8) | data[j];
        }
        word ^= crc;
        Register next = 0;
        for (std::size_t j = 0; j < 8; ++j) {
            next ^= tables[7 - j][(word >> (8 * j)) & 0xFFU];
        }
        crc = next;
        data += 8;
        size -= 8;
    }
    for (; size > 0; --size, ++data) {
        crc = static_cast<Register>((crc >> 8) ^ tables[0][(crc ^ *data) & 0xFFU]);
    }
    return crc;
}

} // namespace detail

// CRC-16/USB: reflected 0x8005, start 0xFFFF, final complement. Check value B4C8.
class Crc16Stream {
public:
    void init() { m_register = 0xFFFF; }
    void update(const std::uint8_t* data, std::size_t size);
    // Complements the register; init() is needed before the next message.
    void final() { m_register = static_cast<std::uint16_t>(~m_register); }

    std::uint16_t value() const { return m_register; }
    // Four upper-case digits with leading zeros.
    std::string text() const;
    // The byte table (0xA001 taken bit by bit), for checks against published tables.
    static std::uint16_t tableEntry(std::uint8_t index);

private:
    std::uint16_t m_register = 0xFFFF; // running CRC, the value once final() has run
};

// CRC-16/GENIBUS: 0x1021 most significant bit first, start 0xFFFF, final complement. Check
// value D64E.
class Crc16CcittStream {
public:
    void init() { m_register = 0xFFFF; }
    void update(const std::uint8_t* data, std::size_t size);
    void final() { m_register = static_cast<std::uint16_t>(~m_register); }

    std::uint16_t value() const { return m_register; }
    std::string text() const;

private:
    std::uint16_t m_register = 0xFFFF; // running CRC, the value once final() has run
};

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
    // first NUL of text. A parameter that does not fit in 16 bits is reported on standard
    // output and gives 0.
    std::uint32_t crc(const char* text, const CrcParameters& parameters);

    // The table of the last successful crc() call.
    const std::array<std::uint32_t, 256>& table() const { return m_table; }

private:
    bool setParameters(const CrcParameters& parameters);
    void buildTable();

    CrcParameters m_parameters{};
    std::array<std::uint32_t, 256> m_table{}; // only the low 16 bits of an entry are used
};

} // namespace talvex
