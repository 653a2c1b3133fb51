// XXH64 and XXH3's 64-bit and 128-bit hashes (Yann Collet's xxHash), non-cryptographic hashes
// built for speed, from libxxhash's own code: its header, compiled in, as xxHash is meant to be
// used. XXH3 goes through its input in 64-byte stripes that fill SSE2, AVX2 or AVX-512 lanes;
// the three forms are compiled here and the fastest the processor runs is taken at run time, as
// libxxhash's own dispatcher does (which Debian's static archive lacks). Each is wrapped in
// Crypto++'s HashTransformation face like the other library digests; the value is the hash in
// xxHash's canonical form, most significant byte first, which is how xxhsum prints it. None has
// a keyed form: seeds are not keys, and no block size gives HMAC one.
#pragma once

#include <cryptopp/cryptlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

enum class XxhVariant : std::uint8_t { Xxh64, Xxh3, Xxh128 };

// The forms of XXH3's stripe loop; XXH64 has one form, which all of them share.
enum class XxhForm : std::uint8_t {
    Sse2, // the x86-64 baseline
    Avx2,
    Avx512, // AVX-512F
};

bool xxhFormRuns(XxhForm form);
XxhForm fastestXxhForm();

class XxhDigest : public CryptoPP::HashTransformation {
public:
    XxhDigest(const XxhDigest&) = delete;
    XxhDigest& operator=(const XxhDigest&) = delete;
    ~XxhDigest() override;

    void Update(const CryptoPP::byte* input, std::size_t length) override;
    unsigned int DigestSize() const override;
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override;
    void Restart() override;
    std::string AlgorithmName() const override;
    std::string AlgorithmProvider() const override;

    // form must be one this processor runs.
    XxhDigest(XxhVariant variant, XxhForm form);

protected:
    explicit XxhDigest(XxhVariant variant) : XxhDigest(variant, fastestXxhForm()) { }

private:
    XxhVariant m_variant;
    XxhForm m_form;
    void* m_state = nullptr; // owned: an XXH64_state_t or an XXH3_state_t
};

template <XxhVariant V, unsigned int Size> struct XxhDigestOf final : XxhDigest {
    static constexpr unsigned int DIGESTSIZE = Size;
    XxhDigestOf() : XxhDigest(V) { }
};

using Xxh64Digest = XxhDigestOf<XxhVariant::Xxh64, 8>;
using Xxh3Digest = XxhDigestOf<XxhVariant::Xxh3, 8>;
using Xxh128Digest = XxhDigestOf<XxhVariant::Xxh128, 16>;

} // namespace talvex
