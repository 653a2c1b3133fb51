// Our BLAKE3 and CRC-32C streams in Crypto++'s HashTransformation face, so the run feeds them
// through the same HashFilter and writes their text the same way as the library digests: BLAKE3's
// 32 bytes as b3sum prints them, CRC-32C most significant byte first, as rhash prints it. Neither
// carries a block size, so neither gets a keyed form: BLAKE3's own keyed mode is another hash,
// and a CRC is no key's proof.
#pragma once

#include "engine/algorithms/blake3.h"
#include "engine/algorithms/crc32c.h"

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace talvex {

class Blake3Digest final : public CryptoPP::HashTransformation {
public:
    static constexpr unsigned int DIGESTSIZE = 32;

    Blake3Digest() { m_stream.init(); }
    // form must be one this processor runs.
    explicit Blake3Digest(Blake3Form form) : m_stream(form) { m_stream.init(); }

    void Update(const CryptoPP::byte* input, std::size_t length) override
    {
        m_stream.update(input, length);
    }
    unsigned int DigestSize() const override { return DIGESTSIZE; }
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override
    {
        ThrowIfInvalidTruncatedSize(digestSize);
        m_stream.final();
        std::copy_n(m_stream.bytes().begin(), digestSize, digest);
        m_stream.init();
    }
    void Restart() override { m_stream.init(); }
    std::string AlgorithmName() const override { return "BLAKE3"; }

private:
    Blake3Stream m_stream;
};

class Crc32cDigest final : public CryptoPP::HashTransformation {
public:
    static constexpr unsigned int DIGESTSIZE = 4;

    Crc32cDigest() { m_stream.init(); }
    // form must be one this processor runs.
    explicit Crc32cDigest(Crc32cForm form) : m_stream(form) { m_stream.init(); }

    void Update(const CryptoPP::byte* input, std::size_t length) override
    {
        m_stream.update(input, length);
    }
    unsigned int DigestSize() const override { return DIGESTSIZE; }
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override
    {
        ThrowIfInvalidTruncatedSize(digestSize);
        m_stream.final();
        const std::uint32_t value = m_stream.value();
        const std::array<CryptoPP::byte, DIGESTSIZE> bytes{static_cast<CryptoPP::byte>(value >> 24),
            static_cast<CryptoPP::byte>(value >> 16), static_cast<CryptoPP::byte>(value >> 8),
            static_cast<CryptoPP::byte>(value)};
        std::copy_n(bytes.begin(), digestSize, digest);
        m_stream.init();
    }
    void Restart() override { m_stream.init(); }
    std::string AlgorithmName() const override { return "CRC32C"; }

private:
    Crc32cStream m_stream;
};

} // namespace talvex
