// Our RIPEMD-128, -160, -256 and -320 against the authors' published test vectors (the
// RIPEMD-160 page lists all four sizes), RFC 2286's HMAC vectors, and Crypto++'s own classes
// (an independent implementation, run live) over lengths around the block and padding
// boundaries, cut into pieces the way a file pass cuts them, plain and keyed.
#include "algorithms/digest_text.h"
#include "algorithms/stream_driver.h"
#include "engine/algorithms/ripemd.h"

#include <cryptopp/hmac.h>
#include <cryptopp/ripemd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talvex {
namespace {

using test::DigestStream;
using test::hexOfDigest;
using test::hexOfDigestInPieces;

// Each input in the published order, with its value for 128, 160, 256 and 320 bits.
struct Vector {
    std::string input;
    // The position is the contract: the test below picks 0 for 128 bits, 1 for 160, 2 for 256 and
    // 3 for 320 by hand, so the texts run to 32, 40, 64 and 80 hex digits in that order.
    std::array<const char*, 4> expected;
};

// Block counts differ on purpose. With 64-byte blocks, 26 letters fit in one block with their
// padding, while 62 characters need 62 + 1 + 8 = 71 bytes and so two blocks. The million letters
// fill exactly 15625 blocks, which leaves a last block of nothing but padding.
std::vector<Vector> publishedVectors()
{
    std::string eightTimes;
    // Eight runs of ten digits make 80 bytes: one full block, then 16 bytes that share the second
    // block with the padding.
    for (int i = 0; i < 8; ++i) {
        eightTimes += "1234567890";
    }
    return {
        {"",
            {"cdf26213a150dc3ecb610f18f6b38b46", "9c1185a5c5e9fc54612808977ee8f548b2258d31",
                "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d",
                "22d65d5661536cdc75c1fdf5c6de7b41b9f27325ebc61e8557177d705a0ec880151c3a32a00899"
                "b8"}},
        {"a",
            {"86be7afa339d0fc7cfc785e72f578d33", "0bdc9d2d256b3ee9daae347be6f4dc835a467ffe",
                "f9333e45d857f5d90a91bab70a1eba0cfb1be4b0783c9acfcd883a9134692925",
                "ce78850638f92658a5a585097579926dda667a5716562cfcf6fbe77f63542f99b04705d6970dff"
                "5d"}},
        {"abc",
            {"c14a12199c66e4ba84636b0f69144c77", "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc",
                "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65",
                "de4c01b3054f8930a79d09ae738e92301e5a17085beffdc1b8d116713e74f82fa942d64cdbc468"
                "2d"}},
        {"message digest",
            {"9e327b3d6e523062afc1132d7df9d1b8", "5d0689ef49d2fae572b881b123a85ffa21595f36",
                "87e971759a1ce47a514d5c914c392c9018c7c46bc14465554afcdf54a5070c0e",
                "3a8e28502ed45d422f68844f9dd316e7b98533fa3f2a91d29f84d425c88d6b4eff727df66a7c01"
                "97"}},
        {"abcdefghijklmnopqrstuvwxyz",
            {"fd2aa607f71dc8f510714922b371834e", "f71c27109c692c1b56bbdceb5b9d2865b3708dbc",
                "649d3034751ea216776bf9a18acc81bc7896118a5197968782dd1fd97d8d5133",
                "cabdb1810b92470a2093aa6bce05952c28348cf43ff60841975166bb40ed234004b8824463e6b0"
                "09"}},
        // 56 bytes: the padding no longer fits, so the length goes into a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            {"a1aa0689d0fafa2ddc22e88b49133a06", "12a053384a9c0c88e405a06c27dcf49ada62eb2b",
                "3843045583aac6c8c8d9128573e7a9809afb2a0f34ccc36ea9e72f16f6368e3f",
                "d034a7950cf722021ba4b84df769a5de2060e259df4c9bb4a4268c0e935bbc7470a969c9d072a1"
                "ac"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            {"d1e959eb179c911faea4624c60c5c702", "b0e20b6e3116640286ed3a87a5713079b21f5189",
                "5740a408ac16b720b84424ae931cbb1fe363d1d0bf4017f1a89f7ea6de77a0b8",
                "ed544940c86d67f250d232c30b7b3e5770e0c60c8cb9a4cafe3b11388af9920e1b99230b843c86"
                "a4"}},
        {eightTimes,
            {"3f45ef194732c2dbb2c4a2c769795fa3", "9b752e45573d4b39f4dbd3323cab82bf63326bfb",
                "06fdcc7a409548aaf91368c06a6275b553e3f099bf0ea4edfd6778df89a890dd",
                "557888af5f6d8ed62ab66945c6d2a0a47ecd5341e915eb8fea1d0524955f825dc717e4a008ab2d"
                "42"}},
        {std::string(1000000, 'a'),
            {"4a7f5723f954eba1216c9d8f6320431f", "52783243c1697bdbe16d37f97f68f08325dc1528",
                "ac953744e10e31514c150d4d8d7b677342e33399788296e43ae4850ce4f97978",
                "bdee37f4371e20646b8b0d862dda16292ae36f40965e8c8509e63d1dbddecc503e2b63eb9245bb"
                "66"}},
    };
}

TEST(Ripemd, PublishedVectorsWholeAndInPieces)
{
    // The returned vector is a temporary, but the range-for keeps it alive until the loop ends, so
    // the references into it stay valid.
    for (const Vector& v : publishedVectors()) {
        // The trace gives the length and not the text, since one input is a million characters
        // long.
        SCOPED_TRACE(std::to_string(v.input.size()) + " bytes");
        test::expectStreamText<DigestStream<Ripemd128>>(v.input, v.expected[0]);
        test::expectStreamText<DigestStream<Ripemd160>>(v.input, v.expected[1]);
        test::expectStreamText<DigestStream<Ripemd256>>(v.input, v.expected[2]);
        test::expectStreamText<DigestStream<Ripemd320>>(v.input, v.expected[3]);
    }
}

// Crypto++'s HMAC template reads the digest and block sizes from the class it wraps, so these
// constants must be right for the keyed tests below to mean anything. Each digest size is the bit
// count over eight, for example 320 / 8 = 40.
TEST(Ripemd, PlugsInAsALibraryDigest)
{
    EXPECT_EQ(Ripemd128().AlgorithmName(), "RIPEMD-128");
    EXPECT_EQ(Ripemd160().AlgorithmName(), "RIPEMD-160");
    EXPECT_EQ(Ripemd256().AlgorithmName(), "RIPEMD-256");
    EXPECT_EQ(Ripemd320().AlgorithmName(), "RIPEMD-320");
    EXPECT_EQ(Ripemd128::DIGESTSIZE, 16u);
    EXPECT_EQ(Ripemd160::DIGESTSIZE, 20u);
    EXPECT_EQ(Ripemd256::DIGESTSIZE, 32u);
    EXPECT_EQ(Ripemd320::DIGESTSIZE, 40u);
    EXPECT_EQ(Ripemd320::BLOCKSIZE, 64u);
}

// One row holds the result for both digests. A null result marks a key made for the other size:
// the 16-byte keys go with RIPEMD-128 and the 20-byte keys with RIPEMD-160.
struct HmacVector {
    std::string key;
    std::string data;
    const char* ripemd128;
    const char* ripemd160;
};

TEST(Ripemd, Rfc2286HmacVectors)
{
    // 80 bytes exceed the 64-byte block, so HMAC puts the key's own digest, 16 or 20 bytes, in its
    // place and fills up with zeros.
    const std::string largeKey(80, '\xaa');
    // Test cases 1, 2, 3, 6 and 7; the last two have keys longer than a block, hashed first.
    const std::vector<HmacVector> vectors = {
        {std::string(16, '\x0b'), "Hi There", "fbf61f9492aa4bbf81c172e84e0734db", nullptr},
        {std::string(20, '\x0b'), "Hi There", nullptr, "24cb4bd67d20fc1a5d2ed7732dcc39377f0a5668"},
        {"Jefe", "what do ya want for nothing?", "875f828862b6b334b427c55f9f7ff09b",
            "dda6c0213a485a9e24f4742064a7f033b43c4069"},
        {std::string(16, '\xaa'), std::string(50, '\xdd'), "09f0b2846d2f543da363cbec8d62a38d",
            nullptr},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), nullptr,
            "b0b105360de759960ab4f35298e116e295d8e7c1"},
        {largeKey, "Test Using Larger Than Block-Size Key - Hash Key First",
            "dc732928de98104a1f59d373c150acbb", "6466ca07ac5eac29e1bd523e5ada7605b791fd8b"},
        {largeKey, "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
            "5c6bec96793e16d40690c237635f30c5", "69ea60798d71616cce5fd0871e23754cd75d5a0a"},
    };
    for (const HmacVector& v : vectors) {
        SCOPED_TRACE(v.data);
        const auto* key = test::bytesOf(v.key);
        // A null entry has no text to compare with, so it has to be skipped before the comparison.
        if (v.ripemd128 != nullptr) {
            CryptoPP::HMAC<Ripemd128> mac(key, v.key.size());
            EXPECT_EQ(hexOfDigest(mac, v.data), v.ripemd128);
        }
        if (v.ripemd160 != nullptr) {
            CryptoPP::HMAC<Ripemd160> mac(key, v.key.size());
            EXPECT_EQ(hexOfDigest(mac, v.data), v.ripemd160);
        }
    }
}

// Ours and Crypto++'s class of one size, plain and keyed.
struct Pair {
    const char* name;
    // A null key asks for the plain digest. Both makers return the common base class, so the same
    // helpers can drive either implementation.
    std::unique_ptr<CryptoPP::HashTransformation> (*ours)(const std::string* key);
    std::unique_ptr<CryptoPP::HashTransformation> (*theirs)(const std::string* key);
};

// Only a null pointer selects the plain digest. A pointer to an empty string still builds an HMAC,
// whose result differs from the unkeyed digest.
template <class Digest> std::unique_ptr<CryptoPP::HashTransformation> make(const std::string* key)
{
    if (key == nullptr) {
        return std::make_unique<Digest>();
    }
    return std::make_unique<CryptoPP::HMAC<Digest>>(test::bytesOf(*key), key->size());
}

// For each digest and length, Crypto++ hashes the data to give the expected text, and ours must
// match it for every piece size and then under every key length. The lengths repeat the padding
// edge one block later: 119 + 1 + 8 = 128 bytes fill two blocks, while 120 need a third.
TEST(Ripemd, AgreesWithCryptoppOverBlockBoundariesPiecesAndKeys)
{
    const std::vector<Pair> pairs = {
        {"RIPEMD-128", make<Ripemd128>, make<CryptoPP::RIPEMD128>},
        {"RIPEMD-160", make<Ripemd160>, make<CryptoPP::RIPEMD160>},
        {"RIPEMD-256", make<Ripemd256>, make<CryptoPP::RIPEMD256>},
        {"RIPEMD-320", make<Ripemd320>, make<CryptoPP::RIPEMD320>},
    };
    // 55 and 56 bytes are where the padding starts to need a second block.
    const std::vector<std::size_t> sizes = {
        0, 1, 55, 56, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 16385, 100003};
    // The last size must stay the largest. substr() cuts a longer request short without complaint,
    // so a bigger size placed earlier would be tested on less data than its trace says.
    const std::string longest = test::pattern(sizes.back());
    for (const Pair& pair : pairs) {
        for (const std::size_t size : sizes) {
            SCOPED_TRACE(std::string(pair.name) + ", " + std::to_string(size) + " bytes");
            const std::string data = longest.substr(0, size);
            const std::string expected = hexOfDigest(*pair.theirs(nullptr), data);
            // Pieces of 7 never line up with a block at first: nine of them leave 63 bytes
            // waiting, and the tenth gives one byte to that block and six to the next. 64 hands
            // over exact blocks, and 4096 hands over 64 blocks at once.
            for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{7},
                     std::size_t{64}, std::size_t{4096}}) {
                EXPECT_EQ(hexOfDigestInPieces(*pair.ours(nullptr), data, piece), expected)
                    << "pieces of " << piece;
            }
            // Keys of up to 64 bytes are filled up with zeros to a block; 65 and 300 bytes take
            // the path that hashes the key first.
            for (const std::size_t keySize : {0, 1, 63, 64, 65, 300}) {
                // The key starts at the pattern's fourth byte, while the data starts at its first.
                // For a size of 0, substr(3) on three characters is still valid and gives an empty
                // key.
                const std::string key = test::pattern(keySize + 3).substr(3);
                EXPECT_EQ(hexOfDigestInPieces(*pair.ours(&key), data, 7),
                    hexOfDigest(*pair.theirs(&key), data))
                    << "key of " << keySize << " bytes";
            }
        }
    }
}

TEST(Ripemd, ReusedAfterFinalStartsAfresh)
{
    // HMAC finishes the inner hash and goes on with the same object.
    Ripemd320 digest;
    // The two calls may run in either order, but one of them starts from what the other left
    // behind, so the texts agree only if finishing resets the state.
    EXPECT_EQ(hexOfDigest(digest, "leftover state"), hexOfDigest(digest, "leftover state"));
    // A shorter message, 3 bytes after 14, checked against its published value: the comparison
    // above only sets the object against itself.
    EXPECT_EQ(hexOfDigest(digest, "abc"),
        "de4c01b3054f8930a79d09ae738e92301e5a17085beffdc1b8d116713e74f82fa942d64cdbc4682d");
}

} // namespace
} // namespace talvex
