// HAVAL (Y. Zheng, J. Pieprzyk, J. Seberry, "HAVAL - A One-Way Hashing Algorithm with Variable
// Length of Output", AUSCRYPT '92, LNCS 718): eight 32-bit words updated over 1024-bit blocks.
// This is the 3-pass member with the full 256-bit fingerprint, on Crypto++'s iterated-hash base
// so that HashFilter and HMAC take it like any digest of the library.
#pragma once

#include <cryptopp/iterhash.h>

#include <cstddef>

namespace talvex {

class Haval final : public CryptoPP::IteratedHashWithStaticTransform<CryptoPP::word32,
                        CryptoPP::LittleEndian, 128, 32, Haval> {
public:
    static constexpr unsigned int Passes = 3;
    static constexpr unsigned int FingerprintBits = 256;

    static constexpr const char* StaticAlgorithmName() { return "HAVAL"; }

    static void InitState(HashWordType* state);
    static void Transform(HashWordType* state, const HashWordType* block);

    // HAVAL pads with 0x01 and ends the last block with its version, pass count and output
    // length ahead of the bit count, so the MD-style padding of the base class does not apply.
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override;
};

} // namespace talvex
