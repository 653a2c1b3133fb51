#include "engine/algorithms/xxhash_digests.h"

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

} // namespace

XxhDigest::XxhDigest(XxhVariant variant) : m_variant(variant)
{
    m_state = variant == XxhVariant::XXH64 ? static_cast<void*>(XXH64_createState())
                                           : static_cast<void*>(XXH3_createState());
    if (m_state == nullptr) {
        throw std::bad_alloc();
    }
    Restart();
}

XxhDigest::~XxhDigest()
{
    if (m_variant == XxhVariant::XXH64) {
        XXH64_freeState(xxh64(m_state));
    } else {
        XXH3_freeState(xxh3(m_state));
    }
}

void XxhDigest::Restart()
{
    // The seed is 0, as xxhsum's; the resets cannot fail on a state the library made.
    switch (m_variant) {
    case XxhVariant::XXH64: XXH64_reset(xxh64(m_state), 0); break;
    case XxhVariant::XXH3_64: XXH3_64bits_reset(xxh3(m_state)); break;
    case XxhVariant::XXH3_128: XXH3_128bits_reset(xxh3(m_state)); break;
    }
}

void XxhDigest::Update(const CryptoPP::byte* input, std::size_t length)
{
    if (length == 0) {
        return;
    }
    switch (m_variant) {
    case XxhVariant::XXH64: XXH64_update(xxh64(m_state), input, length); break;
    case XxhVariant::XXH3_64: XXH3_64bits_update(xxh3(m_state), input, length); break;
    case XxhVariant::XXH3_128: XXH3_128bits_update(xxh3(m_state), input, length); break;
    }
}

unsigned int XxhDigest::DigestSize() const
{
    return m_variant == XxhVariant::XXH3_128 ? 16 : 8;
}

void XxhDigest::TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize)
{
    ThrowIfInvalidTruncatedSize(digestSize);
    std::array<unsigned char, 16> canonical{};
    switch (m_variant) {
    case XxhVariant::XXH64: {
        XXH64_canonical_t value;
        XXH64_canonicalFromHash(&value, XXH64_digest(xxh64(m_state)));
        std::copy_n(value.digest, 8, canonical.begin());
        break;
    }
    case XxhVariant::XXH3_64: {
        XXH64_canonical_t value;
        XXH64_canonicalFromHash(&value, XXH3_64bits_digest(xxh3(m_state)));
        std::copy_n(value.digest, 8, canonical.begin());
        break;
    }
    case XxhVariant::XXH3_128: {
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
    case XxhVariant::XXH64: return "XXH64";
    case XxhVariant::XXH3_64: return "XXH3";
    case XxhVariant::XXH3_128: return "XXH128";
    }
    return "";
}

} // namespace talvex
