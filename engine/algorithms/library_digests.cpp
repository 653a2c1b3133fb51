#include "engine/algorithms/library_digests.h"

#include <cryptopp/filters.h>

#include <algorithm>
#include <array>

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
    // Written out here rather than through a HexEncoder: setting up an encoder's chain of
    // filters costs more than the whole digest of a small file.
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<std::size_t>(2 * filter.MaxRetrievable()));
    std::array<CryptoPP::byte, 64> bytes{};
    while (const std::size_t got = filter.Get(bytes.data(), bytes.size())) {
        for (std::size_t i = 0; i < got; ++i) {
            text.push_back(Digits[bytes[i] >> 4U]);
            text.push_back(Digits[bytes[i] & 0x0FU]);
        }
    }
    return kind == HashKind::CRC32 ? reverseByteOrderText(text) : text;
}

} // namespace talvex
