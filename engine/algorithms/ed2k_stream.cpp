// ED2K: each block of 9728000 bytes is hashed with MD4 (RFC 1320); several block digests are
// hashed once more into one.
#include "engine/algorithms/ed2k_stream.h"

#include "engine/algorithms/hex_text.h"
#include "engine/algorithms/system_digests.h"

#include <cryptopp/md4.h>

#include <algorithm>

namespace talvex {

namespace {

std::unique_ptr<CryptoPP::HashTransformation> makeMd4()
{
    // libgcrypt's MD4 costs nothing to set up, where OpenSSL's loads its legacy module.
    if (GcryptDigest::available(GcryptMd4::Algorithm)) {
        return std::make_unique<GcryptMd4>();
    }
    return std::make_unique<CryptoPP::Weak1::MD4>();
}

} // namespace

Ed2kStream::Ed2kStream() : m_blockMd4(makeMd4()) { }

void Ed2kStream::init()
{
    m_blockMd4->Restart();
    m_blockFill = 0;
    m_size = 0;
    m_blockDigests.clear();
    m_digest = {};
}

void Ed2kStream::update(const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        // A full block is closed only when more bytes follow, so that a size that is an exact
        // multiple of the block size ends without an empty block.
        if (m_blockFill == Ed2kBlockSize) {
            closeBlock();
        }
        const std::size_t n = std::min<std::size_t>(size, Ed2kBlockSize - m_blockFill);
        m_blockMd4->Update(data, n);
        m_blockFill += static_cast<std::uint32_t>(n);
        m_size += n;
        data += n;
        size -= n;
    }
}

void Ed2kStream::final()
{
    if (m_blockFill > 0 || m_blockDigests.empty()) {
        closeBlock();
    }
    if (m_blockDigests.size() == 1) {
        m_digest = m_blockDigests.front();
        return;
    }
    // The block digests are a few bytes per block; the block hasher does them too.
    for (const Ed2kDigest& block : m_blockDigests) {
        m_blockMd4->Update(block.data(), block.size());
    }
    m_blockMd4->Final(m_digest.data());
}

std::string Ed2kStream::text() const
{
    return hexText(m_digest, HexCase::Lower);
}

std::string Ed2kStream::textWithEmptyLastBlock() const
{
    if (m_size == 0 || m_size % Ed2kBlockSize != 0) {
        return {};
    }
    auto md4 = makeMd4();
    Ed2kDigest empty{};
    md4->Final(empty.data());
    for (const Ed2kDigest& block : m_blockDigests) {
        md4->Update(block.data(), block.size());
    }
    md4->Update(empty.data(), empty.size());
    Ed2kDigest digest{};
    md4->Final(digest.data());
    return hexText(digest, HexCase::Lower);
}

void Ed2kStream::closeBlock()
{
    Ed2kDigest block{};
    m_blockMd4->Final(block.data()); // also restarts it for the next block
    m_blockDigests.push_back(block);
    m_blockFill = 0;
}

} // namespace talvex
