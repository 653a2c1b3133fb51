// The GOST R 34.11-94 implementation the engine had before its rounds moved to three lookups
// of wider tables and the engine built it without GCC's loop vectoriser. gost_speed times ours
// against it; it is compiled with the benchmark's ordinary flags as the engine compiled it
// then, and its code is kept as it was. Only its compile-time data (the S-box tables, C3, the
// psi powers) comes from the engine's definitions, which leaves its machine code unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace previous {

class PreviousGost {
public:
    void init();
    void update(const std::uint8_t* data, std::size_t size);
    void final();
    std::string text() const;

private:
    void processBlock(const std::uint8_t* block, std::uint32_t bits);

    std::array<std::uint32_t, 8> m_sum{};
    std::array<std::uint32_t, 8> m_hash{};
    std::array<std::uint32_t, 8> m_length{};
    std::array<std::uint8_t, 32> m_partial{};
    std::uint32_t m_partialBytes = 0;
    std::array<std::uint8_t, 32> m_digest{};
};

} // namespace previous
