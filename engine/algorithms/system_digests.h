// Digests taken from the other crypto libraries every Debian desktop has: OpenSSL's libcrypto
// and libgcrypt (zlib's Adler-32 is in adler32.h). Each is wrapped in Crypto++'s HashTransformation
// face, so the run feeds it through the same HashFilter, keys it with the same HMAC and writes its
// text the same way as a Crypto++ digest. Which library serves which type is the source table's
// choice, made by measurement (bench/throughput); a library that cannot give its algorithm on this
// system (a FIPS-only configuration, a missing provider) says so through available(), and the table
// then keeps Crypto++'s own.
#pragma once

#include <cryptopp/cryptlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;
struct gcry_md_handle;

namespace talvex {

// The algorithms the wrappers below are asked for.
enum class SystemAlgorithm : std::uint8_t {
    MD4,
    MD5,
    SHA384,
    SHA512,
    RIPEMD160,
    Whirlpool,
    SHA512_256,
    SHA3_224,
    SHA3_256,
    SHA3_384,
    SHA3_512,
    BLAKE2b512,
    BLAKE2s256,
    Streebog256,
    Streebog512,
};

// What Crypto++'s HMAC template reads of a digest class, per algorithm.
struct SystemAlgorithmFacts {
    SystemAlgorithm algorithm;
    unsigned int digestSize;
    // The block HMAC pads its key to: the compression's input, for SHA-3 the sponge's rate
    // (as NIST's HMAC-SHA3 examples take it), for BLAKE2 its block (128 and 64 bytes).
    unsigned int blockSize;
    const char* name; // Crypto++'s name of the algorithm, the usual one where it has none
};

inline constexpr std::array<SystemAlgorithmFacts, 15> SystemAlgorithms{{
    {SystemAlgorithm::MD4, 16, 64, "MD4"},
    {SystemAlgorithm::MD5, 16, 64, "MD5"},
    {SystemAlgorithm::SHA384, 48, 128, "SHA-384"},
    {SystemAlgorithm::SHA512, 64, 128, "SHA-512"},
    {SystemAlgorithm::RIPEMD160, 20, 64, "RIPEMD-160"},
    {SystemAlgorithm::Whirlpool, 64, 64, "Whirlpool"},
    {SystemAlgorithm::SHA512_256, 32, 128, "SHA-512/256"},
    {SystemAlgorithm::SHA3_224, 28, 144, "SHA3-224"},
    {SystemAlgorithm::SHA3_256, 32, 136, "SHA3-256"},
    {SystemAlgorithm::SHA3_384, 48, 104, "SHA3-384"},
    {SystemAlgorithm::SHA3_512, 64, 72, "SHA3-512"},
    {SystemAlgorithm::BLAKE2b512, 64, 128, "BLAKE2b"},
    {SystemAlgorithm::BLAKE2s256, 32, 64, "BLAKE2s"},
    {SystemAlgorithm::Streebog256, 32, 64, "Streebog-256"},
    {SystemAlgorithm::Streebog512, 64, 64, "Streebog-512"},
}};

[[nodiscard]] constexpr const SystemAlgorithmFacts& factsOf(SystemAlgorithm algorithm)
{
    return SystemAlgorithms[static_cast<std::size_t>(algorithm)];
}

constexpr bool everyAlgorithmHasItsRow()
{
    for (std::size_t i = 0; i < SystemAlgorithms.size(); ++i) {
        if (static_cast<std::size_t>(SystemAlgorithms[i].algorithm) != i) {
            return false;
        }
    }
    return true;
}
static_assert(everyAlgorithmHasItsRow(), "row i of SystemAlgorithms must describe algorithm i");

// Initialises libgcrypt once for the process, whichever thread asks first; false when the
// library is older than the one built against. Every use of libgcrypt goes through here.
[[nodiscard]] bool gcryptReady();

// A digest of OpenSSL's libcrypto (EVP). MD4 comes from the legacy provider, loaded into a
// library context of our own so the rest of the process keeps OpenSSL's defaults. OpenSSL has
// no Streebog: available() is false for it.
class OpenSslDigest : public CryptoPP::HashTransformation {
public:
    OpenSslDigest(const OpenSslDigest&) = delete;
    OpenSslDigest& operator=(const OpenSslDigest&) = delete;
    ~OpenSslDigest() override;

    [[nodiscard]] static bool available(SystemAlgorithm algorithm);

    void Update(const CryptoPP::byte* input, std::size_t length) override;
    unsigned int DigestSize() const override { return m_digestSize; }
    unsigned int BlockSize() const override { return m_blockSize; }
    unsigned int OptimalBlockSize() const override { return m_blockSize; }
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override;
    void Restart() override;
    std::string AlgorithmName() const override;
    std::string AlgorithmProvider() const override { return "OpenSSL"; }

protected:
    explicit OpenSslDigest(SystemAlgorithm algorithm);

private:
    void start();

    SystemAlgorithm m_algorithm;
    evp_md_ctx_st* m_context = nullptr; // owned; initialised for the next message
    unsigned int m_digestSize = 0;
    unsigned int m_blockSize = 0;
};

// A digest of libgcrypt (gcry_md).
class GcryptDigest : public CryptoPP::HashTransformation {
public:
    GcryptDigest(const GcryptDigest&) = delete;
    GcryptDigest& operator=(const GcryptDigest&) = delete;
    ~GcryptDigest() override;

    [[nodiscard]] static bool available(SystemAlgorithm algorithm);

    void Update(const CryptoPP::byte* input, std::size_t length) override;
    unsigned int DigestSize() const override { return m_digestSize; }
    unsigned int BlockSize() const override { return m_blockSize; }
    unsigned int OptimalBlockSize() const override { return m_blockSize; }
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override;
    void Restart() override;
    std::string AlgorithmName() const override;
    std::string AlgorithmProvider() const override { return "libgcrypt"; }

protected:
    explicit GcryptDigest(SystemAlgorithm algorithm);

private:
    SystemAlgorithm m_algorithm;
    gcry_md_handle* m_handle = nullptr; // owned
    unsigned int m_digestSize = 0;
    unsigned int m_blockSize = 0;
};

// A type's own class: the library's wrapper with the constants Crypto++'s HMAC template reads.
template <class Library, SystemAlgorithm A> struct SystemDigest final : Library {
    static constexpr unsigned int DIGESTSIZE = factsOf(A).digestSize;
    static constexpr unsigned int BLOCKSIZE = factsOf(A).blockSize;
    static constexpr SystemAlgorithm Algorithm = A;
    static std::string StaticAlgorithmName() { return factsOf(A).name; }
    SystemDigest() : Library(A) { }
};

using OpenSslMd4 = SystemDigest<OpenSslDigest, SystemAlgorithm::MD4>;
using OpenSslMd5 = SystemDigest<OpenSslDigest, SystemAlgorithm::MD5>;
using OpenSslSha384 = SystemDigest<OpenSslDigest, SystemAlgorithm::SHA384>;
using OpenSslSha512 = SystemDigest<OpenSslDigest, SystemAlgorithm::SHA512>;
using GcryptMd4 = SystemDigest<GcryptDigest, SystemAlgorithm::MD4>;
using GcryptMd5 = SystemDigest<GcryptDigest, SystemAlgorithm::MD5>;
using GcryptSha384 = SystemDigest<GcryptDigest, SystemAlgorithm::SHA384>;
using GcryptSha512 = SystemDigest<GcryptDigest, SystemAlgorithm::SHA512>;
using GcryptRipemd160 = SystemDigest<GcryptDigest, SystemAlgorithm::RIPEMD160>;
using GcryptWhirlpool = SystemDigest<GcryptDigest, SystemAlgorithm::Whirlpool>;
using OpenSslSha512_256 = SystemDigest<OpenSslDigest, SystemAlgorithm::SHA512_256>;
using GcryptSha512_256 = SystemDigest<GcryptDigest, SystemAlgorithm::SHA512_256>;
using GcryptSha3_224 = SystemDigest<GcryptDigest, SystemAlgorithm::SHA3_224>;
using GcryptSha3_256 = SystemDigest<GcryptDigest, SystemAlgorithm::SHA3_256>;
using GcryptSha3_384 = SystemDigest<GcryptDigest, SystemAlgorithm::SHA3_384>;
using GcryptSha3_512 = SystemDigest<GcryptDigest, SystemAlgorithm::SHA3_512>;
using OpenSslBlake2b = SystemDigest<OpenSslDigest, SystemAlgorithm::BLAKE2b512>;
using OpenSslBlake2s = SystemDigest<OpenSslDigest, SystemAlgorithm::BLAKE2s256>;
using GcryptBlake2b = SystemDigest<GcryptDigest, SystemAlgorithm::BLAKE2b512>;
using GcryptBlake2s = SystemDigest<GcryptDigest, SystemAlgorithm::BLAKE2s256>;
using GcryptStreebog256 = SystemDigest<GcryptDigest, SystemAlgorithm::Streebog256>;
using GcryptStreebog512 = SystemDigest<GcryptDigest, SystemAlgorithm::Streebog512>;

} // namespace talvex
