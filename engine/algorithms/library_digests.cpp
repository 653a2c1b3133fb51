#include "engine/algorithms/library_digests.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include <algorithm>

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
    std::string text;
    CryptoPP::HexEncoder encoder(new CryptoPP::StringSink(text), false, 0);
    filter.TransferTo(encoder);
    encoder.MessageEnd();
    return kind == HashKind::CRC32 ? reverseByteOrderText(text) : text;
}

} // namespace talvex
