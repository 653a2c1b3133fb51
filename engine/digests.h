// The 17 digests that come from Crypto++, made fresh for every pass, plain or keyed, and the
// one way their finished digests become row text.
#pragma once

#include "engine/catalogue.h"

#include <cryptopp/cryptlib.h>

#include <memory>
#include <string>
#include <string_view>

namespace talvex {

// A fresh digest object of the type's class; null for types that are not library digests.
[[nodiscard]] std::unique_ptr<CryptoPP::HashTransformation> makeDigest(HashKind kind);

// HMAC over the type's digest class with the given key; null for types without a keyed form.
[[nodiscard]] std::unique_ptr<CryptoPP::HashTransformation> makeKeyedDigest(
    HashKind kind, std::string_view key);

// Moves every byte the filter holds into a lower-case hex encoder without separators. For
// CRC-32 the digest arrives least significant byte first; the text is turned around so the
// row shows the usual CRC-32 value.
[[nodiscard]] std::string takeDigestText(HashKind kind, CryptoPP::BufferedTransformation& filter);

// Swaps the two digits of every pair and reverses the whole text: a byte-order reversal.
[[nodiscard]] std::string reverseByteOrderText(std::string_view hex);

// One-shot helper for tests and the benchmark: the row text of a library digest of data.
[[nodiscard]] std::string digestTextOf(HashKind kind, std::string_view data);

} // namespace talvex
