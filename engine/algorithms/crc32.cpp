/*
 * Computes CRC-32 through a libgcrypt handle or, when the constructor gets none, through the
 * slicing tables; that choice holds for the object's life. update() feeds the chosen engine, and
 * final() stores the finished CRC, which value() returns until init() starts the next message.
 * Crc32Digest drives the same stream and writes its value out as bytes.
 */
#include "engine/algorithms/crc32.h"

#include "engine/algorithms/system_digests.h"

#include <gcrypt.h>

namespace talvex {

namespace {

std::uint32_t readBigEndian(const unsigned char* bytes)
{
    // Widened before the shift, since a byte promoted to int could overflow at << 24; CB F4 39 26
    // gives 0xCBF43926.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
        (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// libgcrypt's finished CRC-32 of a handle, which it gives most significant byte first; zero
// when it cannot.
std::uint32_t finishedValue(gcry_md_handle* handle, bool& ok)
{
    const unsigned char* bytes = gcry_md_read(handle, GCRY_MD_CRC32);
    ok = bytes != nullptr;
    return ok ? readBigEndian(bytes) : 0;
}

[[noreturn]] void crcFailed()
{
    throw CryptoPP::Exception(CryptoPP::Exception::OTHER_ERROR, "libgcrypt: cannot finish CRC-32");
}

} // namespace

Crc32Stream::Crc32Stream()
{
    if (gcryptReady() && gcry_md_test_algo(GCRY_MD_CRC32) == 0 &&
        gcry_md_open(&m_library, GCRY_MD_CRC32, 0) != GPG_ERR_NO_ERROR) {
        m_library = nullptr;
    }
    init();
}

Crc32Stream::~Crc32Stream()
{
    // Closing a null handle does nothing, so the table case needs no test.
    gcry_md_close(m_library);
}

void Crc32Stream::init()
{
    if (m_library != nullptr) {
        gcry_md_reset(m_library);
    } else {
        m_tables.init();
    }
    m_finished = false;
    m_value = 0;
}

void Crc32Stream::update(const std::uint8_t* data, std::size_t size)
{
    if (m_library != nullptr) {
        gcry_md_write(m_library, data, size);
    } else {
        m_tables.update(data, size);
    }
}

void Crc32Stream::final()
{
    if (m_library != nullptr) {
        bool ok = false;
        m_value = finishedValue(m_library, ok);
        if (!ok) {
            crcFailed();
        }
    } else {
        m_tables.final();
        m_value = m_tables.value();
    }
    m_finished = true;
}

std::uint32_t Crc32Stream::value() const
{
    if (m_finished) {
        return m_value;
    }
    if (m_library == nullptr) {
        return m_tables.value();
    }
    // The library keeps its register to itself: finish a copy and undo the final complement.
    gcry_md_hd_t copy = nullptr;
    if (gcry_md_copy(&copy, m_library) != GPG_ERR_NO_ERROR) {
        crcFailed();
    }
    bool ok = false;
    const std::uint32_t crc = finishedValue(copy, ok);
    // Closed before the check, because crcFailed() throws and would leak the copy.
    gcry_md_close(copy);
    if (!ok) {
        crcFailed();
    }
    return ~crc;
}

void Crc32Digest::TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize)
{
    // Checked first, so a rejected size throws with the running CRC untouched.
    ThrowIfInvalidTruncatedSize(digestSize);
    m_stream.final();
    const std::uint32_t crc = m_stream.value();
    for (std::size_t i = 0; i < digestSize; ++i) {
        // 0xCBF43926 is written as 26 39 F4 CB; a digestSize of 2 keeps 26 39.
        digest[i] = static_cast<CryptoPP::byte>(crc >> (8 * i));
    }
    m_stream.init();
}

} // namespace talvex
