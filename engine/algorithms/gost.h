// GOST R 34.11-94, the Russian 256-bit hash standard (in English as RFC 5831): a compression
// step built from four GOST 28147-89 encryptions, plus a 256-bit sum and a bit count hashed in
// at the end. We use the S-boxes of the standard's test example (RFC 4357
// id-GostR3411-94-TestParamSet) and a zero starting value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

// The forms of the step function this build carries. All compute the same values; a stream
// takes the fastest the processor runs unless told which (the tests check each in turn).
enum class GostStep {
    Plain, // any x86-64 processor, or any other
    BitFieldExtract, // with BMI1's BEXTR in the rounds
    Vector, // the mixing and key generation in AVX2 registers, BEXTR in the rounds
};

// Whether this processor runs step; Plain always.
bool gostStepRuns(GostStep step);
GostStep fastestGostStep();

// The step function: hash := step(hash, block), both as eight words, least significant first.
// step must be one this processor runs.
void gostCompress(std::array<std::uint32_t, 8>& hash, const std::array<std::uint32_t, 8>& block,
    GostStep step = fastestGostStep());

class GostHashStream {
public:
    GostHashStream() = default;
    // step must be one this processor runs.
    explicit GostHashStream(GostStep step);

    void init();
    void update(const std::uint8_t* data, std::size_t size);
    // Hashes in the length and the sum; init() is needed before the next message.
    void final();
    void final(std::uint8_t* out);

    // The 32 result bytes, least significant first, and the same as 64 upper-case digits.
    const std::array<std::uint8_t, 32>& bytes() const { return m_digest; }
    std::string text() const;

private:
    // Hashes count whole blocks of 32 bytes, each counted as bits long.
    void processBlocks(const std::uint8_t* blocks, std::size_t count, std::uint32_t bits);

    std::array<std::uint32_t, 8> m_sum{}; // all message blocks added modulo 2^256
    std::array<std::uint32_t, 8> m_hash{}; // running hash value H
    std::array<std::uint32_t, 8> m_length{}; // message length in bits, a 64-bit count in fact
    std::array<std::uint8_t, 32> m_partial{}; // bytes not yet hashed; a full one waits for more
    std::uint32_t m_partialBytes = 0;
    std::array<std::uint8_t, 32> m_digest{}; // the value after final()
    GostStep m_step = fastestGostStep(); // the form of the step function this stream uses
};

} // namespace talvex
