#include "engine/algorithms/xxhash_digests.h"

#include "engine/algorithms/processor_features.h"

// GCC 12 takes the "undefined" source operand of the AVX-512 intrinsics' unmasked forms for an
// uninitialised value; nothing here reads one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// libxxhash's implementation, every function of it static to this file: the baseline form as
// the header builds it, and the AVX2 and AVX-512 stripe loops with their own target attributes,
// chosen per call below. XXH_X86DISPATCH gives every form the same 64-byte aligned state.
#define XXH_INLINE_ALL
#define XXH_X86DISPATCH
#define XXH_DISPATCH_AVX2 1
#define XXH_DISPATCH_AVX512 1
#define XXH_TARGET_AVX2 __attribute__((__target__("avx2")))
#define XXH_TARGET_AVX512 __attribute__((__target__("avx512f")))
// The vector types of every form, as libxxhash's dispatcher includes them.
#include <immintrin.h>
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <new>

namespace talvex {

namespace {

XXH64_state_t* xxh64(void* state)
{
    return static_cast<XXH64_state_t*>(state);
}

XXH3_state_t* xxh3(void* state)
{
    return static_cast<XXH3_state_t*>(state);
}

const xxh_u8* bytes(const CryptoPP::byte* input)
{
    return static_cast<const xxh_u8*>(input);
}

// One update of either XXH3 hash in a form: both share the state's stripe loop and differ only
// when they finish.
XXH_TARGET_AVX2 void updateAvx2(XXH3_state_t* state, const CryptoPP::byte* input, std::size_t size)
{
    XXH3_update(state, bytes(input), size, XXH3_accumulate_512_avx2, XXH3_scrambleAcc_avx2);
}

XXH_TARGET_AVX512 void updateAvx512(
    XXH3_state_t* state, const CryptoPP::byte* input, std::size_t size)
{
    XXH3_update(state, bytes(input), size, XXH3_accumulate_512_avx512, XXH3_scrambleAcc_avx512);
}

void updateSse2(XXH3_state_t* state, const CryptoPP::byte* input, std::size_t size)
{
    XXH3_update(state, bytes(input), size, XXH3_accumulate_512_sse2, XXH3_scrambleAcc_sse2);
}

} // namespace

bool xxhFormRuns(XxhForm form)
{
    switch (form) {
    case XxhForm::Sse2: return true;
    case XxhForm::Avx2: return processorFeatures().avx2;
    case XxhForm::Avx512: return processorFeatures().avx512;
    }
    return false;
}

XxhForm fastestXxhForm()
{
    // AVX-512 first where the processor has it: measured with bench/throughput, as the other
    // forms are.
    static const XxhForm fastest = [] {
        for (const XxhForm form : {XxhForm::Avx512, XxhForm::Avx2}) {
            if (xxhFormRuns(form)) {
                return form;
            }
        }
        return XxhForm::Sse2;
    }();
    return fastest;
}

XxhDigest::XxhDigest(XxhVariant variant, XxhForm form) : m_variant(variant), m_form(form)
{
    m_state = variant == XxhVariant::Xxh64 ? static_cast<void*>(XXH64_createState())
                                           : static_cast<void*>(XXH3_createState());
    if (m_state == nullptr) {
        throw std::bad_alloc();
    }
    Restart();
}

XxhDigest::~XxhDigest()
{
    if (m_variant == XxhVariant::Xxh64) {
        XXH64_freeState(xxh64(m_state));
    } else {
        XXH3_freeState(xxh3(m_state));
    }
}

void XxhDigest::Restart()
{
    // The seed is 0, as xxhsum's; the resets cannot fail on a state the library made.
    switch (m_variant) {
    case XxhVariant::Xxh64: XXH64_reset(xxh64(m_state), 0); break;
    case XxhVariant::Xxh3: XXH3_64bits_reset(xxh3(m_state)); break;
    case XxhVariant::Xxh128: XXH3_128bits_reset(xxh3(m_state)); break;
    }
}

void XxhDigest::Update(const CryptoPP::byte* input, std::size_t length)
{
    if (length == 0) {
        return;
    }
    if (m_variant == XxhVariant::Xxh64) {
        XXH64_update(xxh64(m_state), input, length);
        return;
    }
    switch (m_form) {
    case XxhForm::Sse2: updateSse2(xxh3(m_state), input, length); break;
    case XxhForm::Avx2: updateAvx2(xxh3(m_state), input, length); break;
    case XxhForm::Avx512: updateAvx512(xxh3(m_state), input, length); break;
    }
}

unsigned int XxhDigest::DigestSize() const
{
    return m_variant == XxhVariant::Xxh128 ? 16 : 8;
}

void XxhDigest::TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize)
{
    ThrowIfInvalidTruncatedSize(digestSize);
    // The digests finish the last stripes in the baseline form, which gives the same values.
    std::array<unsigned char, 16> canonical{};
    switch (m_variant) {
    case XxhVariant::Xxh64: {
        XXH64_canonical_t value;
        XXH64_canonicalFromHash(&value, XXH64_digest(xxh64(m_state)));
        std::copy_n(value.digest, 8, canonical.begin());
        break;
    }
    case XxhVariant::Xxh3: {
        XXH64_canonical_t value;
        XXH64_canonicalFromHash(&value, XXH3_64bits_digest(xxh3(m_state)));
        std::copy_n(value.digest, 8, canonical.begin());
        break;
    }
    case XxhVariant::Xxh128: {
        XXH128_canonical_t value;
        XXH128_canonicalFromHash(&value, XXH3_128bits_digest(xxh3(m_state)));
        std::copy_n(value.digest, 16, canonical.begin());
        break;
    }
    }
    std::copy_n(canonical.begin(), digestSize, digest);
    Restart();
}

std::string XxhDigest::AlgorithmName() const
{
    switch (m_variant) {
    case XxhVariant::Xxh64: return "XXH64";
    case XxhVariant::Xxh3: return "XXH3";
    case XxhVariant::Xxh128: return "XXH128";
    }
    return "";
}

std::string XxhDigest::AlgorithmProvider() const
{
    switch (m_form) {
    case XxhForm::Sse2: return "libxxhash";
    case XxhForm::Avx2: return "libxxhash AVX2";
    case XxhForm::Avx512: return "libxxhash AVX-512";
    }
    return "libxxhash";
}

} // namespace talvex
