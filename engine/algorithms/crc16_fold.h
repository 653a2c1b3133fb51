// The 16-bit CRCs over large inputs by carry-less multiplication (PCLMULQDQ). A CRC register
// after a message M is M(x) * x^16 mod P(x), and any piece of the message can be replaced by one
// congruent to it modulo P: four 128-bit accumulators take the input 64 bytes at a time, each
// folded forward by multiplying its halves by x^576 mod P and x^512 mod P, then fold into one,
// which is reduced bit by bit at the end. The bit-reflected CRCs are the same CRCs of the input
// with each byte's bits reversed, which one byte shuffle per nibble does on the way in.
//
// The table-driven streams (reflected_crc.h, crc16_ccitt.h) hand their large updates to this
// where the processor has the instructions, and keep the tail of fewer than 16 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace talvex {

// The forms a 16-bit CRC stream can take; both give the same register after every update.
enum class Crc16Form : std::uint8_t {
    Table, // eight bytes a step through slicing tables, on any processor
    CarrylessMultiply, // PCLMULQDQ and SSSE3
};

bool crc16FormRuns(Crc16Form form);
Crc16Form fastestCrc16Form();

constexpr std::uint16_t reflect16(std::uint16_t value)
{
    std::uint16_t out = 0;
    for (int bit = 0; bit < 16; ++bit) {
        out = static_cast<std::uint16_t>(out | (((value >> bit) & 1U) << (15 - bit)));
    }
    return out;
}

// x^n mod P, for P = x^16 + polynomial.
constexpr std::uint64_t xPowerMod(unsigned n, std::uint16_t polynomial)
{
    std::uint32_t r = 1;
    for (unsigned i = 0; i < n; ++i) {
        r <<= 1;
        if ((r & 0x10000U) != 0) {
            r ^= 0x10000U | polynomial;
        }
    }
    return r;
}

// What the folding needs of one CRC: its polynomial, most significant bit first with the x^16
// term left out, whether it is computed bit-reflected, and x^n mod P for the fold distances.
struct Crc16Fold {
    std::uint16_t polynomial = 0;
    bool reflected = false;
    // x^(d + 64) and x^d mod P for d = 512 (the loop), 384, 256 and 128 (into one accumulator).
    std::array<std::uint64_t, 8> powers{};
};

constexpr Crc16Fold crc16Fold(std::uint16_t polynomial, bool reflected)
{
    Crc16Fold fold{polynomial, reflected, {}};
    const unsigned distances[] = {512, 384, 256, 128};
    for (std::size_t i = 0; i < 4; ++i) {
        fold.powers[2 * i] = xPowerMod(distances[i] + 64, polynomial);
        fold.powers[2 * i + 1] = xPowerMod(distances[i], polynomial);
    }
    return fold;
}

// How many bytes of an update of `size` the folding takes: whole 16-byte pieces, once there are
// enough of them to pay for the reduction at the end (a few hundred cycles, about what the
// tables take for 256 bytes); the four accumulators need 64 to start with.
constexpr std::size_t Crc16FoldFrom = 256;
constexpr std::size_t crc16FoldedBytes(std::size_t size)
{
    return size < Crc16FoldFrom ? 0 : size & ~std::size_t{15};
}

// The register after `size` bytes from `reg` (both in the CRC's own bit order; size a multiple
// of 16, at least 64, as crc16FoldedBytes gives it). Only where crc16FormRuns(CarrylessMultiply).
std::uint16_t crc16FoldBytes(
    const Crc16Fold& fold, std::uint16_t reg, const std::uint8_t* data, std::size_t size);

// What the two 16-bit streams do first in an update: in the carry-less form, folds the part of
// the update that pays for it into reg and moves data and size past it; the caller's tables
// take what is left.
inline void crc16FoldWhatPays(const Crc16Fold& fold, Crc16Form form, std::uint16_t& reg,
    const std::uint8_t*& data, std::size_t& size)
{
    if (form != Crc16Form::CarrylessMultiply) {
        return;
    }
    const std::size_t folded = crc16FoldedBytes(size);
    if (folded != 0) {
        reg = crc16FoldBytes(fold, reg, data, folded);
        data += folded;
        size -= folded;
    }
}

} // namespace talvex
