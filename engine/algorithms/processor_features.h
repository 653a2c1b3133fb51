// What the processor can run beyond the baseline the program is built for, asked once. The
// algorithms that come in several forms take the fastest one these allow.
#pragma once

namespace talvex {

struct ProcessorFeatures {
    bool ssse3 = false; // PSHUFB
    bool sse42 = false; // CRC32 (the Castagnoli CRC)
    bool pclmul = false; // PCLMULQDQ, carry-less multiplication
    bool avx2 = false;
    bool bmi = false; // BMI1's BEXTR
    bool avx512 = false; // AVX-512F with VL: 512-bit lanes and 32-bit rotations
};

// The answers never change while the program runs.
const ProcessorFeatures& processorFeatures();

} // namespace talvex
