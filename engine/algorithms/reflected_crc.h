// The bit-reflected CRCs that start at all ones and are complemented at the end, eight bytes
// per step through slicing tables built at compile time:
// - CRC-16/USB: polynomial 0x8005 reflected (0xA001), check value B4C8, in the parameter sets
//   of Greg Cook's "Catalogue of parametrised CRC algorithms";
// - FCS-16 and FCS-32, the PPP frame check sequences of RFC 1662 (PPP in HDLC-like Framing),
//   appendices C.2 and C.3: the reflected CRCs of 0x1021 (0x8408; CRC-16/IBM-SDLC, also called
//   X-25) and of 0x04C11DB7 (0xEDB88320; CRC-32/ISO-HDLC, the common CRC-32). Their first
//   table row is the RFC's own fcstab.
// They differ only in the register width and the polynomial, so one template serves all three.
// The 32-bit one is what crc32.h falls back to when libgcrypt cannot compute CRC-32. The 16-bit
// ones hand large updates to carry-less multiplication where the processor has it
// (crc16_fold.h).
#pragma once

#include "engine/algorithms/crc16_fold.h"
#include "engine/algorithms/hex_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

// Row 0 is the classic byte table, row k the contribution of a byte followed by k zero bytes,
// so eight bytes fold in per step.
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

template <class Register, Register ReflectedPolynomial> class ReflectedCrcStream {
public:
    static constexpr unsigned Digits = 2 * sizeof(Register);

    ReflectedCrcStream() = default;
    // form must be one this processor runs; the 32-bit register has the table form only.
    explicit ReflectedCrcStream(Crc16Form form) : m_form(form) { }

    void init() { m_register = AllOnes; }
    void update(const std::uint8_t* data, std::size_t size)
    {
        Register crc = m_register;
        if constexpr (sizeof(Register) == 2) {
            crc16FoldWhatPays(Fold, m_form, crc, data, size);
        }
        while (size >= 8) {
            // The register's bytes meet the first bytes of the block, lowest first.
            std::uint64_t word = 0;
            for (int j = 7; j >= 0; --j) {
                word = (word << 8) | data[j];
            }
            word ^= crc;
            Register next = 0;
            for (std::size_t j = 0; j < 8; ++j) {
                next ^= Tables[7 - j][(word >> (8 * j)) & 0xFFU];
            }
            crc = next;
            data += 8;
            size -= 8;
        }
        for (; size > 0; --size, ++data) {
            crc = static_cast<Register>((crc >> 8) ^ Tables[0][(crc ^ *data) & 0xFFU]);
        }
        m_register = crc;
    }
    // Complements the register; init() is needed before the next message.
    void final() { m_register = static_cast<Register>(~m_register); }

    // The value as a number (a PPP link sends an FCS low byte first, but it is shown unswapped).
    [[nodiscard]] Register value() const { return m_register; }
    // Upper-case digits with leading zeros: four for 16 bits, eight for 32.
    [[nodiscard]] std::string text() const { return hexText(m_register, Digits); }
    // The byte table, for checks against published tables.
    [[nodiscard]] static constexpr Register tableEntry(std::uint8_t index)
    {
        return Tables[0][index];
    }

private:
    static constexpr Register AllOnes = static_cast<Register>(~Register{0});
    static constexpr CrcSliceTables<Register> Tables = reflectedSliceTables(ReflectedPolynomial);
    // The folding works most significant bit first, with the polynomial the right way round.
    static constexpr Crc16Fold Fold =
        crc16Fold(reflect16(static_cast<std::uint16_t>(ReflectedPolynomial)), true);

    Register m_register = AllOnes; // running CRC, the value once final() has run
    Crc16Form m_form = sizeof(Register) == 2 ? fastestCrc16Form() : Crc16Form::Table;
};

using Crc16Stream = ReflectedCrcStream<std::uint16_t, 0xA001>;
using Fcs16Stream = ReflectedCrcStream<std::uint16_t, 0x8408>;

static_assert(Crc16Stream::tableEntry(1) == 0xC0C1 && Crc16Stream::tableEntry(128) == 0xA001 &&
    Crc16Stream::tableEntry(255) == 0x4040);
static_assert(Fcs16Stream::tableEntry(1) == 0x1189 && Fcs16Stream::tableEntry(128) == 0x8408);
static_assert(ReflectedCrcStream<std::uint32_t, 0xEDB88320>::tableEntry(1) == 0x77073096 &&
    ReflectedCrcStream<std::uint32_t, 0xEDB88320>::tableEntry(128) == 0xEDB88320);

} // namespace talvex
