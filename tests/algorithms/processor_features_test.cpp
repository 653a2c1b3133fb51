// The processor's features as the program asks them agree with GCC's own detection of the same
// features (which the program itself does not link, for the questions it asks at every start).
#include "engine/algorithms/processor_features.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

TEST(ProcessorFeatures, AgreeWithTheCompilersDetection)
{
#if defined(__GNUC__) && defined(__x86_64__)
    __builtin_cpu_init();
    const ProcessorFeatures& f = processorFeatures();
    EXPECT_EQ(f.ssse3, __builtin_cpu_supports("ssse3") != 0);
    EXPECT_EQ(f.sse42, __builtin_cpu_supports("sse4.2") != 0);
    EXPECT_EQ(f.pclmul, __builtin_cpu_supports("pclmul") != 0);
    EXPECT_EQ(f.avx2, __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ(f.bmi, __builtin_cpu_supports("bmi") != 0);
    EXPECT_EQ(f.avx512,
        __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512vl") != 0);
#else
    GTEST_SKIP() << "the features are asked of x86-64 processors only";
#endif
}

} // namespace
} // namespace talvex
