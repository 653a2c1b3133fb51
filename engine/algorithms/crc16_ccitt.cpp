// CRC-16/GENIBUS over files, eight bytes per step with slicing tables built at compile time.
#include "engine/algorithms/crc16_ccitt.h"

#include "engine/algorithms/hex_text.h"

#include <array>

namespace talvex {

namespace {

using SliceTables = std::array<std::array<std::uint16_t, 256>, 8>;

// Slicing tables for a CRC that shifts left: row 0 is the byte table of the polynomial, row k
// a byte followed by k zero bytes.
constexpr SliceTables msbFirstSliceTables(std::uint16_t polynomial)
{
    SliceTables tables{};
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
constexpr Crc16Fold ccittFold = crc16Fold(0x1021, false);
static_assert(ccittTables[0][1] == 0x1021 && ccittTables[0][255] == 0x1EF0);

} // namespace

// The byte-wise form of this CRC is the table-free swap-and-shift step (register bytes swapped,
// byte XORed in, then the 0x1021 feedback as three shifts); the slicing tables give the same
// register after every byte and are several times faster on large files.
void Crc16CcittStream::update(const std::uint8_t* data, std::size_t size)
{
    std::uint16_t crc = m_register;
    crc16FoldWhatPays(ccittFold, m_form, crc, data, size);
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

} // namespace talvex
