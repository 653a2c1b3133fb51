// SizeHash-32: the length of the data in bytes, modulo 2^32, shown as eight hexadecimal digits.
// The bytes themselves are never read, so update() only adds the block length.
#pragma once

#include "engine/algorithms/hex_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

class SizeHashStream {
public:
    void init() { m_counter = 0; }
    // Cutting the length to 32 bits first gives the same sum modulo 2^32, also for blocks of
    // 4 GiB and more.
    void update(const std::uint8_t* /*data*/, std::size_t size)
    {
        m_counter += static_cast<std::uint32_t>(size);
    }
    // Nothing to finish: the counter is the value.
    void final() { }

    std::uint32_t value() const { return m_counter; }
    // Eight upper-case digits with leading zeros.
    std::string text() const { return hexText(m_counter, 8); }

private:
    std::uint32_t m_counter = 0; // bytes seen, modulo 2^32
};

} // namespace talvex
