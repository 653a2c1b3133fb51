// CRC-32C, the Castagnoli CRC (polynomial 0x1EDC6F41, reflected 0x82F63B78, starting at all
// ones and complemented at the end; check value E3069283) of iSCSI (RFC 3720), SCTP (RFC 4960),
// ext4 and Btrfs. SSE4.2 has an instruction for it; three streams of it run side by side over
// a long update and are joined by carry-less multiplication, so the instruction's latency does
// not set the pace. The slicing tables serve processors without it.
#pragma once

#include "engine/algorithms/reflected_crc.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

enum class Crc32cForm {
    Table, // slicing tables, any processor
    Instruction, // SSE4.2's CRC32 in three streams, joined with PCLMULQDQ
};

bool crc32cFormRuns(Crc32cForm form);
Crc32cForm fastestCrc32cForm();

class Crc32cStream {
public:
    Crc32cStream() = default;
    // form must be one this processor runs.
    explicit Crc32cStream(Crc32cForm form) : m_form(form) { }

    void init();
    void update(const std::uint8_t* data, std::size_t size);
    // Complements the register; init() is needed before the next message.
    void final();

    [[nodiscard]] std::uint32_t value() const;
    // Eight lower-case digits, as rhash and the other tools print CRC-32C.
    [[nodiscard]] std::string text() const { return hexText(value(), 8, HexCase::Lower); }

private:
    Crc32cForm m_form = fastestCrc32cForm();
    ReflectedCrcStream<std::uint32_t, 0x82F63B78> m_tables; // the Table form's register
    std::uint32_t m_register = 0xFFFFFFFF; // the Instruction form's, not yet complemented
};

} // namespace talvex
