// XXH64, XXH3's 64-bit and 128-bit hashes (Yann Collet's xxHash), non-cryptographic hashes built
// for speed, from libxxhash, which every Debian desktop has (rsync uses it). Each is wrapped in
// Crypto++'s HashTransformation face like the other library digests; the value is the hash in
// xxHash's canonical form, most significant byte first, which is how xxhsum prints it. None has
// a keyed form: seeds are not keys, and no block size gives HMAC one.
#pragma once

#include <cryptopp/cryptlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

enum class XxhVariant : std::uint8_t { XXH64, XXH3_64, XXH3_128 };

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
    std::string AlgorithmProvider() const override { return "libxxhash"; }

protected:
    explicit XxhDigest(XxhVariant variant);

private:
    XxhVariant m_variant;
    void* m_state = nullptr; // owned: an XXH64_state_t or an XXH3_state_t
};

template <XxhVariant V, unsigned int Size> struct XxhDigestOf final : XxhDigest {
    static constexpr unsigned int DIGESTSIZE = Size;
    XxhDigestOf() : XxhDigest(V) { }
};

using Xxh64Digest = XxhDigestOf<XxhVariant::XXH64, 8>;
using Xxh3Digest = XxhDigestOf<XxhVariant::XXH3_64, 8>;
using Xxh128Digest = XxhDigestOf<XxhVariant::XXH3_128, 16>;

} // namespace talvex
