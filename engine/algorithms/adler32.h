// Adler-32 (RFC 1950): s1 = 1 + the sum of the bytes, s2 = the sum of s1 after each byte, both
// modulo 65521, shown as s2 << 16 | s1 most significant byte first, like Crypto++'s Adler32.
// zlib computes it a byte at a time; where the processor has AVX2 a large update goes 32 bytes
// at a time instead: s1 gains the bytes' sum, and s2 gains 32 * s1 before the piece plus the
// bytes weighed 32 down to 1, the sums kept in vector lanes and brought together every 32 KiB.
#pragma once

#include <cryptopp/cryptlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

// The forms of the digest; both give the same value after every update.
enum class Adler32Form : std::uint8_t {
    Library, // zlib's adler32_z, on any processor
    Avx2, // thirty-two bytes a step in AVX2 registers
};

bool adler32FormRuns(Adler32Form form);
Adler32Form fastestAdler32Form();

// The running value (s2 << 16 | s1) after `size` more bytes, in the AVX2 form; only where
// adler32FormRuns(Avx2).
std::uint32_t adler32Wide(std::uint32_t value, const std::uint8_t* data, std::size_t size);

class Adler32Digest final : public CryptoPP::HashTransformation {
public:
    static constexpr unsigned int DIGESTSIZE = 4;

    Adler32Digest() = default;
    // form must be one this processor runs.
    explicit Adler32Digest(Adler32Form form) : m_form(form) { }

    void Update(const CryptoPP::byte* input, std::size_t length) override;
    unsigned int DigestSize() const override { return DIGESTSIZE; }
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override;
    void Restart() override { m_value = 1; }
    std::string AlgorithmName() const override { return "Adler32"; }
    std::string AlgorithmProvider() const override
    {
        return m_form == Adler32Form::Avx2 ? "AVX2" : "zlib";
    }

private:
    std::uint32_t m_value = 1; // s2 << 16 | s1
    Adler32Form m_form = fastestAdler32Form();
};

} // namespace talvex
