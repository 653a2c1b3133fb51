#include "engine/algorithms/processor_features.h"

namespace talvex {

const ProcessorFeatures& processorFeatures()
{
    static const ProcessorFeatures features = [] {
        ProcessorFeatures f;
#if defined(__GNUC__) && defined(__x86_64__)
        __builtin_cpu_init();
        f.ssse3 = __builtin_cpu_supports("ssse3") != 0;
        f.sse42 = __builtin_cpu_supports("sse4.2") != 0;
        f.pclmul = __builtin_cpu_supports("pclmul") != 0;
        f.avx2 = __builtin_cpu_supports("avx2") != 0;
        f.bmi = __builtin_cpu_supports("bmi") != 0;
        f.avx512 =
            __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512vl") != 0;
#endif
        return f;
    }();
    return features;
}

} // namespace talvex
