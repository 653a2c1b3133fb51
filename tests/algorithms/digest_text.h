// Digests with Crypto++'s interface as the tests read them: the lower-case value through
// HashFilter, the way the run feeds a library digest, and the stream driver's face over one.
#pragma once

#include "engine/algorithms/hex_text.h"

#include <cryptopp/cryptlib.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talvex::test {

inline std::string hexOfDigest(CryptoPP::HashTransformation& digest, const std::string& data)
{
    std::string text;
    CryptoPP::StringSource source(data, true,
        new CryptoPP::HashFilter(
            digest, new CryptoPP::HexEncoder(new CryptoPP::StringSink(text), false)));
    return text;
}

// The same value with `data` fed in pieces of `piece` bytes (0: all at once), as a file pass cuts
// it; the last piece may be shorter.
inline std::string hexOfDigestInPieces(
    CryptoPP::HashTransformation& digest, const std::string& data, std::size_t piece)
{
    const auto* bytes = reinterpret_cast<const CryptoPP::byte*>(data.data());
    const std::size_t step = piece == 0 ? data.size() : piece;
    for (std::size_t done = 0; done < data.size(); done += step) {
        digest.Update(bytes + done, std::min(step, data.size() - done));
    }
    std::vector<CryptoPP::byte> value(digest.DigestSize());
    digest.Final(value.data());
    return hexText(value, HexCase::Lower);
}

// init(), update(), final() and text() for the stream driver, over one reused object.
template <class Digest> struct DigestStream {
    Digest m_hash;
    std::array<CryptoPP::byte, Digest::DIGESTSIZE> m_digest{};

    void init() { m_hash.Restart(); }
    void update(const std::uint8_t* data, std::size_t size) { m_hash.Update(data, size); }
    void final() { m_hash.Final(m_digest.data()); }
    std::string text() const { return hexText(m_digest, HexCase::Lower); }
};

} // namespace talvex::test
