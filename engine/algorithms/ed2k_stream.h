// ED2K, the eDonkey network's file identifier: the file is cut into blocks of 9728000 bytes, each
// block gets its MD4 digest (RFC 1320), and the identifier is that digest when there is one block
// or the MD4 of all block digests in order when there are more. A file whose size is an exact
// multiple of the block size has no trailing empty block here; some tools (RHash among them) add
// the digest of an empty one, which gives a second value in use for such files.
#pragma once

#include <cryptopp/cryptlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace talvex {

inline constexpr std::uint32_t Ed2kBlockSize = 9728000;

using Ed2kDigest = std::array<std::uint8_t, 16>;

// The ED2K hash of a byte stream, fed in pieces of any size. An empty stream gives the MD4 of no
// bytes; the rows and the path entries refuse empty files before they get here.
class Ed2kStream final {
public:
    Ed2kStream();
    void init();
    void update(const std::uint8_t* data, std::size_t size);
    void final();
    // 32 lower-case hexadecimal digits; valid after final().
    std::string text() const;
    // For a stream of a whole number of blocks (one or more), the value with the digest of an
    // empty block after the others, as RHash computes it; empty otherwise. Valid after final().
    std::string textWithEmptyLastBlock() const;
    const Ed2kDigest& digest() const { return m_digest; }
    // One digest per block in block order; complete after final().
    const std::vector<Ed2kDigest>& blockDigests() const { return m_blockDigests; }
    std::uint64_t size() const { return m_size; }

private:
    void closeBlock();

    // MD4 of the block being fed: OpenSSL's where it offers MD4, which is faster, else Crypto++'s.
    std::unique_ptr<CryptoPP::HashTransformation> m_blockMd4;
    std::uint32_t m_blockFill = 0; // bytes of that block fed so far
    std::uint64_t m_size = 0; // bytes fed since init
    std::vector<Ed2kDigest> m_blockDigests; // closed blocks, 16 bytes per 9728000 fed
    Ed2kDigest m_digest{}; // the ED2K digest, after final
};

} // namespace talvex
