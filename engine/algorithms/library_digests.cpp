#include "engine/algorithms/library_digests.h"

#include "engine/algorithms/hex_text.h"

#include <cryptopp/filters.h>

#include <algorithm>
#include <array>
#include <span>

namespace talvex {

std::string reverseByteOrderText(std::string_view hex)
{
    std::string swapped(hex);
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) {
        std::swap(swapped[i], swapped[i + 1]);
    }
    std::reverse(swapped.begin(), swapped.end());
    return swapped;
}

std::string takeDigestText(HashKind kind, CryptoPP::BufferedTransformation& filter)
{
    // Taken straight from the filter rather than through a HexEncoder: setting up an encoder's
    // chain of filters costs more than the whole digest of a small file.
    std::string text;
    text.reserve(static_cast<std::size_t>(2 * filter.MaxRetrievable()));
    std::array<CryptoPP::byte, 64> bytes{};
    while (const std::size_t got = filter.Get(bytes.data(), bytes.size())) {
        appendHexText(text, std::span(bytes.data(), got), HexCase::Lower);
    }
    return kind == HashKind::CRC32 ? reverseByteOrderText(text) : text;
}

} // namespace talvex
