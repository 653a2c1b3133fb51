// The digests in Crypto++'s HashTransformation face, whichever library computes them (Crypto++,
// OpenSSL, libgcrypt, zlib; HAVAL and the RIPEMDs of our own plug in the same way): the one way
// a finished digest becomes row text. Which class serves which type is the source table's
// business.
#pragma once

#include "engine/catalogue.h"

#include <cryptopp/cryptlib.h>

#include <string>
#include <string_view>

namespace talvex {

// Every byte the filter holds as lower-case hex text (hex_text.h) without separators. For
// CRC-32 the digest arrives least significant byte first; the text is turned around so the
// row shows the usual CRC-32 value.
[[nodiscard]] std::string takeDigestText(HashKind kind, CryptoPP::BufferedTransformation& filter);

// Swaps the two digits of every pair and reverses the whole text: a byte-order reversal.
[[nodiscard]] std::string reverseByteOrderText(std::string_view hex);

} // namespace talvex
