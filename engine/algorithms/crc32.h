// CRC-32/ISO-HDLC, the common CRC-32 (zlib's, PNG's, Ethernet's), which RFC 1662 (PPP in
// HDLC-like Framing, appendix C.3) also calls FCS-32: one implementation serves both rows.
// libgcrypt computes it with carry-less multiplication where the CPU has it, twenty times the
// speed of the slicing tables, which stay for a libgcrypt that cannot give it.
#pragma once

#include "engine/algorithms/reflected_crc.h"

#include <cryptopp/cryptlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct gcry_md_handle;

namespace talvex {

using Crc32TableStream = ReflectedCrcStream<std::uint32_t, 0xEDB88320>;

class Crc32Stream {
public:
    Crc32Stream();
    Crc32Stream(const Crc32Stream&) = delete;
    Crc32Stream& operator=(const Crc32Stream&) = delete;
    ~Crc32Stream();

    void init();
    void update(const std::uint8_t* data, std::size_t size);
    // Complements the register; init() is needed before the next message.
    void final();

    // After final() the CRC; before it the running register, not yet complemented.
    [[nodiscard]] std::uint32_t value() const;
    // Eight upper-case digits, leading zeros kept.
    [[nodiscard]] std::string text() const { return hexText(value(), 8); }
    // The byte table, for checks against published tables.
    [[nodiscard]] static constexpr std::uint32_t tableEntry(std::uint8_t index)
    {
        return Crc32TableStream::tableEntry(index);
    }

private:
    gcry_md_handle* m_library = nullptr; // libgcrypt's CRC-32; null when it has none
    Crc32TableStream m_tables; // used when m_library is null
    bool m_finished = false;
    std::uint32_t m_value = 0; // the CRC once finished
};

using Fcs32Stream = Crc32Stream;

// The same CRC in the face of Crypto++'s CRC32, whose digest is the value least significant
// byte first, for the CRC-32 row's lower-case text.
class Crc32Digest final : public CryptoPP::HashTransformation {
public:
    static constexpr unsigned int DIGESTSIZE = 4;

    Crc32Digest() { m_stream.init(); }
    void Update(const CryptoPP::byte* input, std::size_t length) override
    {
        m_stream.update(input, length);
    }
    unsigned int DigestSize() const override { return DIGESTSIZE; }
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize) override;
    void Restart() override { m_stream.init(); }
    std::string AlgorithmName() const override { return "CRC32"; }

private:
    Crc32Stream m_stream;
};

} // namespace talvex
