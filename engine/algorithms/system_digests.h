// Digests taken from the other crypto libraries every Debian desktop has: OpenSSL's libcrypto
// and libgcrypt (zlib's Adler-32 is in adler32.h). Each is wrapped in Crypto++'s HashTransformation
// face, so the run feeds it through the same HashFilter, keys it with the same HMAC and writes its
// text the same way as a Crypto++ digest. Which library serves which type is the source table's
// choice, made by measurement (bench/throughput); a library that cannot give its algorithm on this
// system (a FIPS-only configuration, a missing provider) says so through available(), and the table
// then keeps Crypto++'s own.
#pragma once

#include <cryptopp/cryptlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;
struct gcry_md_handle;

namespace talvex {

// The algorithms the wrappers below are asked for.
enum class SystemAlgorithm : std::uint8_t { MD4, MD5, SHA384, SHA512, RIPEMD160 };

// Initialises libgcrypt once for the process, whichever thread asks first; false when the
// library is older than the one built against. Every use of libgcrypt goes through here.
[[nodiscard]] bool gcryptReady();

// A digest of OpenSSL's libcrypto (EVP). MD4 comes from the legacy provider, loaded into a
// library context of our own so the rest of the process keeps OpenSSL's defaults.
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
    GcryptDigest(SystemAlgorithm algorithm, unsigned int blockSize);

private:
    SystemAlgorithm m_algorithm;
    gcry_md_handle* m_handle = nullptr; // owned
    unsigned int m_digestSize = 0;
    unsigned int m_blockSize = 0;
};

// The types' own classes: the constants Crypto++'s HMAC template reads, and the algorithm.
struct OpenSslMd4 final : OpenSslDigest {
    static constexpr unsigned int DIGESTSIZE = 16;
    static constexpr unsigned int BLOCKSIZE = 64;
    static constexpr SystemAlgorithm Algorithm = SystemAlgorithm::MD4;
    static std::string StaticAlgorithmName() { return "MD4"; }
    OpenSslMd4() : OpenSslDigest(Algorithm) { }
};
struct OpenSslMd5 final : OpenSslDigest {
    static constexpr unsigned int DIGESTSIZE = 16;
    static constexpr unsigned int BLOCKSIZE = 64;
    static constexpr SystemAlgorithm Algorithm = SystemAlgorithm::MD5;
    static std::string StaticAlgorithmName() { return "MD5"; }
    OpenSslMd5() : OpenSslDigest(Algorithm) { }
};
struct OpenSslSha384 final : OpenSslDigest {
    static constexpr unsigned int DIGESTSIZE = 48;
    static constexpr unsigned int BLOCKSIZE = 128;
    static constexpr SystemAlgorithm Algorithm = SystemAlgorithm::SHA384;
    static std::string StaticAlgorithmName() { return "SHA-384"; }
    OpenSslSha384() : OpenSslDigest(Algorithm) { }
};
struct OpenSslSha512 final : OpenSslDigest {
    static constexpr unsigned int DIGESTSIZE = 64;
    static constexpr unsigned int BLOCKSIZE = 128;
    static constexpr SystemAlgorithm Algorithm = SystemAlgorithm::SHA512;
    static std::string StaticAlgorithmName() { return "SHA-512"; }
    OpenSslSha512() : OpenSslDigest(Algorithm) { }
};
struct GcryptRipemd160 final : GcryptDigest {
    static constexpr unsigned int DIGESTSIZE = 20;
    static constexpr unsigned int BLOCKSIZE = 64;
    static constexpr SystemAlgorithm Algorithm = SystemAlgorithm::RIPEMD160;
    static std::string StaticAlgorithmName() { return "RIPEMD-160"; }
    GcryptRipemd160() : GcryptDigest(Algorithm, BLOCKSIZE) { }
};

} // namespace talvex
