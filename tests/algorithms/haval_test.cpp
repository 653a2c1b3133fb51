// HAVAL-256/3 against the authors' certification data and two independent implementations
// (PHP's hash extension and libmhash, which agree on every row below), through the shared
// stream driver, Crypto++'s HashFilter pipeline and HMAC.
#include "algorithms/digest_text.h"
#include "algorithms/stream_driver.h"
#include "engine/algorithms/haval.h"
#include "engine/algorithms/hex_text.h"

#include <cryptopp/hmac.h>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The 62-character alphabet repeated and cut to `size` bytes: its period is not a divisor of
// the block size, so a word taken from the wrong place changes the value.
std::string alphabetPrefix(std::size_t size)
{
    std::string text;
    while (text.size() < size) {
        text += kAlphabet;
    }
    text.resize(size);
    return text;
}

using HavalStream = talvex::test::DigestStream<talvex::Haval>;

struct Vector {
    std::string input;
    std::string expected;
};

// haval-1.1 reference suite: certification data for PASS=3, FPTLEN=256 in the authors'
// havaltest (Calyptix Security, Zheng and Teo), output printed as upper-case hex.
// php: PHP 8.2 hash('haval256,3', ...), cross-checked with libmhash 0.9.9.9 MHASH_HAVAL256.
const std::array<Vector, 21> kVectors = {{
    {"", "4f6938531f0bc8991f62da7bbd6f7de3fad44562b8c6f4ebf146d5b4e46f7c17"}, // haval-1.1
    {"a", "47c838fbb4081d9525a0ff9b1e2c05a98f625714e72db289010374e27db021d8"}, // haval-1.1
    {"HAVAL", "91850c6487c9829e791fc5b58e98e372f3063256bb7d313a93f1f83b426aedcc"}, // haval-1.1
    {"0123456789", "63238d99c02be18c3c5db7cce8432f51329012c228ccc17ef048a5d0fd22d4ae"}, // haval-1.1
    {"abcdefghijklmnopqrstuvwxyz",
        "72fad4bde1da8c8332fb60561a780e7f504f21547b98686824fc33fc796afa76"}, // haval-1.1
    {std::string(kAlphabet),
        "899397d96489281e9e76d5e65abab751f312e06c06c07c9c1d42abd31bb6a404"}, // haval-1.1
    {"abc", "8699f1e3384d05b2a84b032693e2b6f46df85a13a50d93808d6874bb8fb9e86c"}, // php
    {"The quick brown fox jumps over the lazy dog",
        "9446028f42b3768a41bd873ca69b0c006341d986613567f39eb61f96ca683300"}, // php
    // 118 bytes is where 0x01 and the 10-byte trailer stop fitting in the last block.
    {alphabetPrefix(117),
        "542f35dcd6207039d56a528cfcacb5b295c33009ca96624abf5b4526a0d46fa7"}, // php
    {alphabetPrefix(118),
        "9bb7654fc959968b8da46361c3b36cee8d7dd9cfdae02e757fa6b79c77b27805"}, // php
    {alphabetPrefix(119),
        "22f1f16b962b6dfa0e1675d7465a1e66ce4e91173fd8e31d962de368e1f4b07d"}, // php
    {alphabetPrefix(127),
        "649ced20d6dc8ef32f924ede02dcd29f090bc515df493630bde53a52448308ce"}, // php
    {alphabetPrefix(128),
        "d29b9aec8522940c570fc2df99435abaa6395ae0a8c3a86c0a4413f07b96b7bd"}, // php
    {alphabetPrefix(129),
        "ad2e8fc8910c542302a2de82f15aaf2855c1c0a13b9bc60940b5ab73e22d5c92"}, // php
    // The same boundary one block further on.
    {alphabetPrefix(245),
        "00b4a1f971d8d40a1cab465a65cff544c48d6cd926ca9f5986ab6a4e53d94e0b"}, // php
    {alphabetPrefix(246),
        "7e77f2ab2bd260e8a63e9301aba04a6c46bb5d8882d4c06a29868c4a1e93633f"}, // php
    {alphabetPrefix(247),
        "908c8e0b35558024296d7e046dd75e208ae4f1a5c0f8535d7c7baa671468ba4d"}, // php
    {alphabetPrefix(255),
        "a005d42e1bd41bd113a853bfdb51ccb04409e45388c979eb6dc4b1c891a10758"}, // php
    {alphabetPrefix(256),
        "f74960ffb0fb2a7b42958a1868ed79ca1cdf5c8605afe21f1f241fa7adef7bb4"}, // php
    {alphabetPrefix(257),
        "d8a811e1425bb0024dc7acb57d531918c92ed845d8e26ccb08dfbf79bcb8cd0e"}, // php
    // A bit count above 2^22, so the length field's upper bytes are not zero.
    {std::string(1000000, 'a'),
        "4deeabd6891d95e5b740be70531ce1cb70866d12602c0656644afb0003b69062"}, // php
}};

std::string throughHashFilter(const std::string& input)
{
    talvex::Haval hash;
    return talvex::test::hexOfDigest(hash, input);
}

TEST(Haval, PlugsInAsALibraryDigest)
{
    talvex::Haval hash;
    EXPECT_EQ(hash.AlgorithmName(), "HAVAL");
    EXPECT_EQ(hash.DigestSize(), 32u);
    EXPECT_EQ(hash.BlockSize(), 128u);
    EXPECT_EQ(CryptoPP::HMAC<talvex::Haval>::StaticAlgorithmName(), "HMAC(HAVAL)");
}

TEST(Haval, KnownAnswersWholeAndInPieces)
{
    for (const Vector& vector : kVectors) {
        SCOPED_TRACE(vector.input.size());
        talvex::test::expectStreamText<HavalStream>(vector.input, vector.expected);
    }
}

TEST(Haval, HashFilterPipelineGivesTheSameValue)
{
    for (const Vector& vector : kVectors) {
        EXPECT_EQ(throughHashFilter(vector.input), vector.expected)
            << vector.input.size() << " bytes";
    }
}

TEST(Haval, TruncatedFinalGivesThePrefixAndRestarts)
{
    // Crypto++'s truncation is a prefix of the full value (HAVAL's own shorter outputs are
    // folded differently and are not offered); the object must be fresh afterwards.
    talvex::Haval hash;
    std::array<CryptoPP::byte, 12> shortDigest{};
    hash.Update(talvex::test::bytesOf("abc"), 3);
    hash.TruncatedFinal(shortDigest.data(), shortDigest.size());
    EXPECT_EQ(talvex::hexText(shortDigest, talvex::HexCase::Lower), "8699f1e3384d05b2a84b0326");

    std::array<CryptoPP::byte, talvex::Haval::DIGESTSIZE> digest{};
    hash.Final(digest.data());
    EXPECT_EQ(talvex::hexText(digest, talvex::HexCase::Lower), kVectors[0].expected);
}

struct HmacVector {
    std::string key;
    std::string message;
    std::string expected;
};

// php: PHP 8.2 hash_hmac('haval256,3', message, key) with its 128-byte HAVAL block; the
// "Jefe" and 131-byte-key rows also match libmhash's mhash_hmac with MHASH_HAVAL256.
// Keys and messages follow RFC 4231's cases, plus a key of exactly one block.
const std::array<HmacVector, 6> kHmacVectors = {{
    {std::string(20, '\x0b'), "Hi There",
        "246f851ab629ac4586e3f821a5cde42b9b8ce04c88d9cc37d25d16ccc47cf869"}, // php
    {"Jefe", "what do ya want for nothing?",
        "1486e7a244de991e369b24177655dd209cd092603774d119a7341a3f1664b069"}, // php, mhash
    {std::string(20, '\xaa'), std::string(50, '\xdd'),
        "55e5050b328c8e13253b7540d5ca3bdd0e42c679042b44b8c55f999fc28fe9dd"}, // php
    {std::string(128, '\xaa'), "Test With Key Exactly One Block",
        "729b0cb53ff86296ab5bf423ac67ef9d4aa69152cdad3d53c7025672f5649c9f"}, // php
    {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
        "4c5db2148621fc57d32464d0e14f26a15a32a37e053fc62e3504e1a067203aae"}, // php, mhash
    {"", "", "005fc57f7e84f922e23677608179f31d8c5212c433560a3d40320523c2035d8f"}, // php
}};

TEST(Haval, HmacKnownAnswers)
{
    for (const HmacVector& vector : kHmacVectors) {
        CryptoPP::HMAC<talvex::Haval> mac(talvex::test::bytesOf(vector.key), vector.key.size());
        EXPECT_EQ(talvex::test::hexOfDigest(mac, vector.message), vector.expected)
            << "key of " << vector.key.size() << " bytes";
    }
}

} // namespace
