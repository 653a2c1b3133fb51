// The block loop every form of the GOST R 34.11-94 step function offers the stream, and the
// forms built in files of their own because they use instructions beyond the baseline
// processor; the stream calls one only where the processor has them (gostStepRuns).
#pragma once

#include <cstddef>
#include <cstdint>

namespace talvex::gost {

// Hashes count blocks of 32 bytes, each counted as bits long: adds each block into sum (eight
// words, a 256-bit number), steps hash (eight words) with it and adds count * bits to the 64-bit
// bit count in length[0..1]. Words are least significant first.
using BlockLoop = void (*)(std::uint32_t* sum, std::uint32_t* hash, std::uint32_t* length,
    const std::uint8_t* data, std::size_t count, std::uint32_t bits);

#if defined(__GNUC__) && defined(__x86_64__)
// The vector form is built where the compiler can target AVX2 function by function.
#define TALVEX_GOST_VECTOR 1

// The mixing and key generation in AVX2 registers beside the integer rounds; needs AVX2 and
// BMI1.
void hashBlocksVector(std::uint32_t* sum, std::uint32_t* hash, std::uint32_t* length,
    const std::uint8_t* data, std::size_t count, std::uint32_t bits);
#endif

} // namespace talvex::gost
