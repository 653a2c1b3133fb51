#include "engine/algorithms/processor_features.h"

#include <cryptopp/cpu.h>

#include <cstdint>

namespace talvex {

namespace {

#if defined(__x86_64__) && CRYPTOPP_BOOL_X64
// The state the system saves for the program on a switch (XCR0), which says whether the wide
// registers survive one; only to be asked when the processor says the system can tell.
std::uint64_t savedState()
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (std::uint64_t{high} << 32U) | low;
}
#endif

} // namespace

const ProcessorFeatures& processorFeatures()
{
    // Crypto++ has asked the processor at its start already; only what it does not keep
    // (BMI1 and AVX-512) takes questions of our own. CPUID leaves a virtual machine each time it
    // is asked, and GCC's __builtin_cpu_supports would link libgcc's detection, which asks every
    // question at every start of the program, whether a run needs an answer or not.
    static const ProcessorFeatures features = [] {
        ProcessorFeatures f;
#if defined(__x86_64__) && CRYPTOPP_BOOL_X64
        f.ssse3 = CryptoPP::HasSSSE3();
        f.sse42 = CryptoPP::HasSSE42();
        f.pclmul = CryptoPP::HasCLMUL();
        f.avx2 = CryptoPP::HasAVX2(); // the system saving the 256-bit registers included
        CryptoPP::word32 leaf1[4] = {};
        CryptoPP::word32 leaf7[4] = {};
        const bool asked = CryptoPP::CpuId(1, 0, leaf1) && CryptoPP::CpuId(7, 0, leaf7);
        f.bmi = asked && (leaf7[1] & (1U << 3U)) != 0;
        // AVX-512F and AVX-512VL, and the system saving the SSE, AVX, mask and both halves of
        // the 512-bit registers (XCR0 bits 1, 2, 5, 6 and 7), which it can tell (OSXSAVE).
        constexpr std::uint64_t Avx512State = 0xE6;
        f.avx512 = asked && (leaf7[1] & (1U << 16U)) != 0 && (leaf7[1] & (1U << 31U)) != 0 &&
            (leaf1[2] & (1U << 27U)) != 0 && (savedState() & Avx512State) == Avx512State;
#endif
        return f;
    }();
    return features;
}

} // namespace talvex
