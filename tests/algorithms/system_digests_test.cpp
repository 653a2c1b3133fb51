// The digests the source table takes from OpenSSL, libgcrypt and zlib: published HMAC vectors
// for the keyed forms, and every one of them against Crypto++'s own class (an independent
// implementation, run live; for SHA-512/256, which Crypto++ lacks, libgcrypt's against OpenSSL's)
// over lengths around the block boundaries, cut into pieces the way a file pass cuts them, plain
// and with keys shorter than, as long as and longer than a block. The new types' values and
// HMAC vectors are in tests/data/vectors (vector_files_test.cpp).
// CRC-32 and FCS-32 share one implementation; the slicing tables it falls back to are checked
// against the same values.
#include "algorithms/digest_text.h"
#include "algorithms/stream_driver.h"
#include "algorithms/stream_forms.h"
#include "engine/algorithms/adler32.h"
#include "engine/algorithms/crc32.h"
#include "engine/algorithms/library_digests.h"
#include "engine/algorithms/system_digests.h"
#include "engine/sources/source_table.h"

#include <cryptopp/adler32.h>
#include <cryptopp/blake2.h>
#include <cryptopp/crc.h>
#include <cryptopp/hmac.h>
#include <cryptopp/md4.h>
#include <cryptopp/md5.h>
#include <cryptopp/ripemd.h>
#include <cryptopp/sha.h>
#include <cryptopp/sha3.h>
#include <cryptopp/whrlpool.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace talvex {
namespace {

using test::hexOfDigest;

// The row text of `kind` with the data fed in pieces of `piece` bytes (0: all at once).
std::string rowText(
    HashKind kind, const std::string& data, std::size_t piece, const SourceContext& context = {})
{
    const std::unique_ptr<RowSource> source = makeSource(kind, context);
    const auto* bytes = test::bytesOf(data);
    const std::size_t step = piece == 0 ? data.size() : piece;
    for (std::size_t done = 0; done < data.size(); done += step) {
        source->consume(bytes + done, std::min(step, data.size() - done));
    }
    source->finish();
    return source->value(kind).text;
}

struct KeyedVector {
    HashKind kind;
    std::string key;
    std::string data;
    std::string expected;
};

TEST(SystemDigests, PublishedHmacVectors)
{
    const std::string hiThere = "Hi There";
    const std::string jefeData = "what do ya want for nothing?";
    const std::string largeKeyData = "Test Using Larger Than Block-Size Key - Hash Key First";
    const std::vector<KeyedVector> vectors = {
        // RFC 2202, test cases 1 and 6 (HMAC-MD5).
        {HashKind::MD5, std::string(16, '\x0b'), hiThere, "9294727a3638bb1c13f48ef8158bfc9d"},
        {HashKind::MD5, std::string(80, '\xaa'), largeKeyData, "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
        // RFC 4231, test cases 1, 2 and 6 (HMAC-SHA-384 and HMAC-SHA-512); the 131-byte key
        // is longer than the 128-byte block and is hashed first.
        {HashKind::SHA384, std::string(20, '\x0b'), hiThere,
            "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f"
            "4af152e8b2fa9cb6"},
        {HashKind::SHA384, "Jefe", jefeData,
            "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c7"
            "8b3239ecfab21649"},
        {HashKind::SHA384, std::string(131, '\xaa'), largeKeyData,
            "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c60c2ef6ab4030fe82"
            "96248df163f44952"},
        {HashKind::SHA512, std::string(20, '\x0b'), hiThere,
            "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702"
            "038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"},
        {HashKind::SHA512, "Jefe", jefeData,
            "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a"
            "6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
        {HashKind::SHA512, std::string(131, '\xaa'), largeKeyData,
            "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f3526b56d037e05f2598"
            "bd0fd2215d6a1e5295e64f73f63f0aec8b915a985d786598"},
        // RFC 2286, test cases 1, 2 and 6 (HMAC-RIPEMD-160).
        {HashKind::RIPEMD160, std::string(20, '\x0b'), hiThere,
            "24cb4bd67d20fc1a5d2ed7732dcc39377f0a5668"},
        {HashKind::RIPEMD160, "Jefe", jefeData, "dda6c0213a485a9e24f4742064a7f033b43c4069"},
        {HashKind::RIPEMD160, std::string(80, '\xaa'), largeKeyData,
            "6466ca07ac5eac29e1bd523e5ada7605b791fd8b"},
    };
    for (const KeyedVector& v : vectors) {
        SCOPED_TRACE(std::string(HashCatalogue::info(v.kind).displayName) + " " + v.data);
        SourceContext keyed;
        keyed.keyed = true;
        keyed.key = v.key;
        EXPECT_EQ(sourceTextOf(v.kind, v.data, keyed), v.expected);
        EXPECT_EQ(rowText(v.kind, v.data, 1, keyed), v.expected) << "byte by byte";
        // A file known to be small takes the library that costs nothing to set up.
        keyed.knownSize = v.data.size();
        EXPECT_EQ(sourceTextOf(v.kind, v.data, keyed), v.expected) << "a small file";
    }
}

TEST(SystemDigests, TwoBlockMessagesOfSha384AndSha512)
{
    // FIPS 180-2, appendices C.2 and D.2: the 896-bit message, two 1024-bit blocks once padded.
    const std::string message = "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmn"
                                "hijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";
    EXPECT_EQ(sourceTextOf(HashKind::SHA384, message),
        "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db9"
        "66c3e9fa91746039");
    EXPECT_EQ(sourceTextOf(HashKind::SHA512, message),
        "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4"
        "331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
}

// Crypto++'s own class for each type whose source may come from another library.
struct Reference {
    HashKind kind;
    std::unique_ptr<CryptoPP::HashTransformation> (*plain)();
    std::unique_ptr<CryptoPP::HashTransformation> (*keyed)(const std::string& key);
    unsigned int blockSize; // 0 for the checksums, which have no keyed form
};

template <class Digest> std::unique_ptr<CryptoPP::HashTransformation> makePlain()
{
    return std::make_unique<Digest>();
}

template <class Digest>
std::unique_ptr<CryptoPP::HashTransformation> makeKeyed(const std::string& key)
{
    return std::make_unique<CryptoPP::HMAC<Digest>>(
        reinterpret_cast<const CryptoPP::byte*>(key.data()), key.size());
}

template <class Digest> Reference keyedReference(HashKind kind)
{
    return {kind, makePlain<Digest>, makeKeyed<Digest>, Digest::BLOCKSIZE};
}

TEST(SystemDigests, AgreeWithCryptoppOverBlockBoundariesPiecesAndKeys)
{
    const std::vector<Reference> references = {
        keyedReference<CryptoPP::Weak1::MD4>(HashKind::MD4),
        keyedReference<CryptoPP::Weak1::MD5>(HashKind::MD5),
        keyedReference<CryptoPP::SHA384>(HashKind::SHA384),
        keyedReference<CryptoPP::SHA512>(HashKind::SHA512),
        keyedReference<CryptoPP::RIPEMD160>(HashKind::RIPEMD160),
        keyedReference<CryptoPP::Whirlpool>(HashKind::Whirlpool),
        {HashKind::Adler32, makePlain<CryptoPP::Adler32>, nullptr, 0},
        {HashKind::CRC32, makePlain<CryptoPP::CRC32>, nullptr, 0},
        keyedReference<CryptoPP::SHA3_224>(HashKind::SHA3_224),
        keyedReference<CryptoPP::SHA3_256>(HashKind::SHA3_256),
        keyedReference<CryptoPP::SHA3_384>(HashKind::SHA3_384),
        keyedReference<CryptoPP::SHA3_512>(HashKind::SHA3_512),
        keyedReference<CryptoPP::BLAKE2b>(HashKind::BLAKE2b),
        keyedReference<CryptoPP::BLAKE2s>(HashKind::BLAKE2s),
        // Crypto++ has no SHA-512/256; libgcrypt's, which the table falls back to, stands in.
        keyedReference<GcryptSha512_256>(HashKind::SHA512_256),
    };
    // Adler-32 folds its sums every 5552 bytes; CRC and digests change at 64 or 128 bytes, SHA-3
    // at its rate of 72, 104, 136 or 144.
    const std::vector<std::size_t> sizes = {0, 1, 55, 56, 63, 64, 65, 71, 72, 73, 103, 104, 105,
        111, 112, 127, 128, 129, 135, 136, 137, 143, 144, 145, 255, 256, 5551, 5552, 5553, 16384,
        16385, 100003};
    const std::string longest = test::pattern(sizes.back());
    for (const Reference& reference : references) {
        const std::string name(HashCatalogue::info(reference.kind).displayName);
        for (const std::size_t size : sizes) {
            // The size unknown (a stream, or the largest files), and known and small: MD4, MD5,
            // SHA-384, SHA-512, SHA-512/256 and BLAKE2 come from OpenSSL in the one case and
            // from libgcrypt in the other.
            for (const bool sizeKnown : {false, true}) {
                SCOPED_TRACE(name + ", " + std::to_string(size) + " bytes" +
                    (sizeKnown ? ", size known" : ""));
                const std::string data = longest.substr(0, size);
                SourceContext plainContext;
                if (sizeKnown) {
                    plainContext.knownSize = size;
                }
                const std::unique_ptr<CryptoPP::HashTransformation> plain = reference.plain();
                std::string expected = hexOfDigest(*plain, data);
                if (reference.kind == HashKind::CRC32) {
                    expected = reverseByteOrderText(expected); // Crypto++ writes it low byte first
                }
                for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{7},
                         std::size_t{64}, std::size_t{4096}}) {
                    EXPECT_EQ(rowText(reference.kind, data, piece, plainContext), expected)
                        << "pieces of " << piece;
                }
                if (reference.keyed == nullptr) {
                    continue;
                }
                const unsigned int block = reference.blockSize;
                for (const std::size_t keySize :
                    {std::size_t{0}, std::size_t{1}, std::size_t{block - 1}, std::size_t{block},
                        std::size_t{block + 1}, std::size_t{300}}) {
                    const std::string key = test::pattern(keySize + 3).substr(3);
                    const std::unique_ptr<CryptoPP::HashTransformation> mac = reference.keyed(key);
                    SourceContext keyed = plainContext;
                    keyed.keyed = true;
                    keyed.key = key;
                    EXPECT_EQ(rowText(reference.kind, data, 7, keyed), hexOfDigest(*mac, data))
                        << "key of " << keySize << " bytes";
                }
            }
        }
    }
}

template <class Form> class Adler32DigestForm : public test::FormTest<Form> {
};
TYPED_TEST_SUITE(Adler32DigestForm, test::Adler32Forms, test::FormNames);

// Each form against Crypto++'s Adler32, whole and in pieces, on the pattern and on bytes of 255
// (the largest sums, where a lane or a 16-bit pair would overflow first), at sizes around the
// 32-byte pieces, zlib's 5552-byte stretch and the wide form's 32 KiB one.
TYPED_TEST(Adler32DigestForm, AgreesWithCryptoppAtEverySizeThatMatters)
{
    const std::vector<std::size_t> sizes = {0, 1, 31, 32, 33, 63, 64, 65, 95, 96, 97, 5551, 5552,
        5553, 32767, 32768, 32769, 65536 + 31, 100003, (std::size_t{1} << 20) + 1};
    for (const std::string& longest :
        {test::pattern(sizes.back()), std::string(sizes.back(), '\xFF')}) {
        for (const std::size_t size : sizes) {
            SCOPED_TRACE(std::to_string(size) + " bytes of " +
                (longest[0] == '\xFF' ? "255" : "the pattern"));
            const std::string data = longest.substr(0, size);
            CryptoPP::Adler32 reference;
            const std::string expected = hexOfDigest(reference, data);
            for (const std::size_t piece :
                {std::size_t{0}, std::size_t{7}, std::size_t{100}, std::size_t{40000}}) {
                Adler32Digest digest(TypeParam::form);
                EXPECT_EQ(test::hexOfDigestInPieces(digest, data, piece), expected)
                    << "pieces of " << piece;
            }
        }
    }
    Adler32Digest digest(TypeParam::form);
    EXPECT_EQ(hexOfDigest(digest, "Wikipedia"), "11e60398"); // the value RFC 1950's sums give
}

TEST(SystemDigests, ReusedAfterFinalStartsAfresh)
{
    // Crypto++'s HMAC finishes the inner hash and goes on with the same object, so a digest
    // must be ready for the next message once its value has been taken.
    OpenSslMd5 md5;
    EXPECT_EQ(hexOfDigest(md5, "leftover state"), hexOfDigest(md5, "leftover state"));
    EXPECT_EQ(hexOfDigest(md5, "abc"), "900150983cd24fb0d6963f7d28e17f72"); // RFC 1321
    GcryptRipemd160 ripemd;
    EXPECT_EQ(hexOfDigest(ripemd, "leftover state"), hexOfDigest(ripemd, "leftover state"));
    EXPECT_EQ(hexOfDigest(ripemd, "abc"), "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
    GcryptMd5 gcryptMd5;
    EXPECT_EQ(hexOfDigest(gcryptMd5, "leftover state"), hexOfDigest(gcryptMd5, "leftover state"));
    EXPECT_EQ(hexOfDigest(gcryptMd5, "abc"), "900150983cd24fb0d6963f7d28e17f72"); // RFC 1321
    GcryptMd4 gcryptMd4;
    EXPECT_EQ(hexOfDigest(gcryptMd4, "leftover state"), hexOfDigest(gcryptMd4, "leftover state"));
    EXPECT_EQ(hexOfDigest(gcryptMd4, "abc"), "a448017aaf21d8525fc10ae87aa6729d"); // RFC 1320
    // FIPS 180-2, appendices C.1 and D.1.
    GcryptSha384 gcryptSha384;
    EXPECT_EQ(hexOfDigest(gcryptSha384, "abc"),
        "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca1"
        "34c825a7");
    GcryptSha512 gcryptSha512;
    EXPECT_EQ(hexOfDigest(gcryptSha512, "abc"),
        "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23"
        "a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    GcryptWhirlpool whirlpool;
    EXPECT_EQ(hexOfDigest(whirlpool, "leftover state"), hexOfDigest(whirlpool, "leftover state"));
    // ISO/IEC 10118-3, the final Whirlpool's vector for "abc".
    EXPECT_EQ(hexOfDigest(whirlpool, "abc"),
        "4e2448a4c6f486bb16b6562c73b4020bf3043e3a731bce721ae1b303d97e6d4c"
        "7181eebdb6c57e277d0e34957114cbd6c797fc9d95d8b582d225292076d4eef5");
    Adler32Digest adler;
    EXPECT_EQ(hexOfDigest(adler, "leftover state"), hexOfDigest(adler, "leftover state"));
    EXPECT_EQ(hexOfDigest(adler, "Wikipedia"), "11e60398"); // zlib.adler32
    Crc32Digest crc;
    EXPECT_EQ(hexOfDigest(crc, "leftover state"), hexOfDigest(crc, "leftover state"));
    EXPECT_EQ(hexOfDigest(crc, "123456789"), "2639f4cb"); // cbf43926, low byte first
}

TEST(SystemDigests, EveryChosenLibraryIsAvailableHere)
{
    // On a Debian desktop each preferred library gives its algorithm; without this the table
    // would silently fall back to Crypto++ and the speed would be lost.
    for (const SystemAlgorithm algorithm : {SystemAlgorithm::MD4, SystemAlgorithm::MD5,
             SystemAlgorithm::SHA384, SystemAlgorithm::SHA512}) {
        EXPECT_TRUE(OpenSslDigest::available(algorithm)) << static_cast<int>(algorithm);
    }
    EXPECT_TRUE(GcryptDigest::available(SystemAlgorithm::Whirlpool));
    for (const SystemAlgorithm algorithm :
        {SystemAlgorithm::SHA512_256, SystemAlgorithm::BLAKE2b512, SystemAlgorithm::BLAKE2s256}) {
        EXPECT_TRUE(OpenSslDigest::available(algorithm)) << static_cast<int>(algorithm);
    }
    for (const SystemAlgorithm algorithm :
        {SystemAlgorithm::MD4, SystemAlgorithm::MD5, SystemAlgorithm::SHA384,
            SystemAlgorithm::SHA512, SystemAlgorithm::RIPEMD160, SystemAlgorithm::SHA512_256,
            SystemAlgorithm::BLAKE2b512, SystemAlgorithm::BLAKE2s256, SystemAlgorithm::SHA3_224,
            SystemAlgorithm::SHA3_256, SystemAlgorithm::SHA3_384, SystemAlgorithm::SHA3_512,
            SystemAlgorithm::Streebog256, SystemAlgorithm::Streebog512}) {
        EXPECT_TRUE(GcryptDigest::available(algorithm)) << static_cast<int>(algorithm);
    }
    // OpenSSL's providers have no Streebog; the table takes it from libgcrypt alone.
    EXPECT_FALSE(OpenSslDigest::available(SystemAlgorithm::Streebog256));
    EXPECT_FALSE(OpenSslDigest::available(SystemAlgorithm::Streebog512));
    EXPECT_TRUE(gcryptReady());
    EXPECT_EQ(OpenSslMd4().AlgorithmProvider(), "OpenSSL");
}

// The sizes and names Crypto++'s HMAC reads from each class, against Crypto++'s own class of
// the algorithm and against what the library says once it is asked.
template <class Ours, class Theirs> void expectTheSameConstants()
{
    SCOPED_TRACE(Theirs::StaticAlgorithmName());
    EXPECT_EQ(Ours::DIGESTSIZE, static_cast<unsigned int>(Theirs::DIGESTSIZE));
    EXPECT_EQ(Ours::BLOCKSIZE, static_cast<unsigned int>(Theirs::BLOCKSIZE));
    EXPECT_EQ(Ours::StaticAlgorithmName(), Theirs::StaticAlgorithmName());
    Ours digest;
    EXPECT_EQ(digest.DigestSize(), Ours::DIGESTSIZE);
    EXPECT_EQ(digest.BlockSize(), Ours::BLOCKSIZE);
}

TEST(SystemDigests, ClassesCarryTheSizesAndNamesOfTheirAlgorithms)
{
    expectTheSameConstants<OpenSslMd4, CryptoPP::Weak1::MD4>();
    expectTheSameConstants<OpenSslMd5, CryptoPP::Weak1::MD5>();
    expectTheSameConstants<OpenSslSha384, CryptoPP::SHA384>();
    expectTheSameConstants<OpenSslSha512, CryptoPP::SHA512>();
    expectTheSameConstants<GcryptRipemd160, CryptoPP::RIPEMD160>();
    expectTheSameConstants<GcryptSha3_224, CryptoPP::SHA3_224>();
    expectTheSameConstants<GcryptSha3_256, CryptoPP::SHA3_256>();
    expectTheSameConstants<GcryptSha3_384, CryptoPP::SHA3_384>();
    expectTheSameConstants<GcryptSha3_512, CryptoPP::SHA3_512>();
    expectTheSameConstants<OpenSslBlake2b, CryptoPP::BLAKE2b>();
    expectTheSameConstants<OpenSslBlake2s, CryptoPP::BLAKE2s>();
    // The forms small inputs take.
    expectTheSameConstants<GcryptMd4, CryptoPP::Weak1::MD4>();
    expectTheSameConstants<GcryptMd5, CryptoPP::Weak1::MD5>();
    expectTheSameConstants<GcryptSha384, CryptoPP::SHA384>();
    expectTheSameConstants<GcryptSha512, CryptoPP::SHA512>();
    expectTheSameConstants<GcryptBlake2b, CryptoPP::BLAKE2b>();
    expectTheSameConstants<GcryptBlake2s, CryptoPP::BLAKE2s>();
    // SHA-512/256 and Streebog, which Crypto++ lacks: FIPS 180-4 and GOST R 34.11-2012 give
    // the sizes (the HMAC block of both is their compression's input), and both libraries agree.
    EXPECT_EQ(OpenSslSha512_256::DIGESTSIZE, 32U);
    EXPECT_EQ(OpenSslSha512_256::BLOCKSIZE, 128U);
    EXPECT_EQ(OpenSslSha512_256().BlockSize(), 128U);
    EXPECT_EQ(GcryptSha512_256().DigestSize(), 32U);
    EXPECT_EQ(GcryptStreebog256::DIGESTSIZE, 32U);
    EXPECT_EQ(GcryptStreebog256().DigestSize(), 32U);
    EXPECT_EQ(GcryptStreebog512::DIGESTSIZE, 64U);
    EXPECT_EQ(GcryptStreebog512().DigestSize(), 64U);
    EXPECT_EQ(GcryptStreebog256::BLOCKSIZE, 64U);
    EXPECT_EQ(GcryptStreebog512::BLOCKSIZE, 64U);
}

TEST(Crc32Stream, LibraryAndTablesGiveTheSameValues)
{
    // CRC-32/ISO-HDLC: the catalogue's check value and python3 zlib.crc32 for the others.
    const std::vector<std::pair<std::string, std::uint32_t>> vectors = {
        {"", 0x00000000U},
        {"123456789", 0xCBF43926U},
        {"a", 0xE8B7BE43U},
        {test::allByteValues(), 0x29058C73U},
        {test::pattern(1000), 0x8902161EU},
        {std::string(100000, 'a'), 0x1BE2FA87U},
    };
    for (const auto& [input, expected] : vectors) {
        SCOPED_TRACE(input.size());
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{16384}}) {
            Crc32Stream library;
            test::feedInPieces(library, input, piece);
            EXPECT_EQ(library.value(), expected) << "pieces of " << piece;
            Crc32TableStream tables;
            test::feedInPieces(tables, input, piece);
            EXPECT_EQ(tables.value(), expected) << "tables, pieces of " << piece;
        }
    }
}

TEST(Crc32Stream, RunningRegisterBeforeFinal)
{
    // Before final() the value is the register itself: all ones at the start, and the RFC 1662
    // residue PPPGOODFCS32 once a frame's FCS has followed it, through either implementation.
    const std::string data = "123456789";
    const std::uint8_t trailer[] = {0x26, 0x39, 0xF4, 0xCB};
    Crc32Stream library;
    Crc32TableStream tables;
    EXPECT_EQ(library.value(), 0xFFFFFFFFU);
    EXPECT_EQ(tables.value(), 0xFFFFFFFFU);
    library.update(test::bytesOf(data), data.size());
    tables.update(test::bytesOf(data), data.size());
    EXPECT_EQ(library.value(), tables.value());
    library.update(trailer, sizeof trailer);
    tables.update(trailer, sizeof trailer);
    EXPECT_EQ(library.value(), 0xDEBB20E3U);
    EXPECT_EQ(tables.value(), 0xDEBB20E3U);
    // Looking at the register does not disturb the message.
    library.final();
    tables.final();
    EXPECT_EQ(library.value(), tables.value());
}

} // namespace
} // namespace talvex
