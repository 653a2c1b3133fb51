// Known answers for the 17 Crypto++ digests as the rows show them, each run through the
// shared stream driver over the row source the run takes from the source table, so the way the
// run feeds the library (HashFilter, piece by piece) and the way it turns a digest into text
// are checked together.
#include "algorithms/stream_driver.h"
#include "engine/algorithms/hex_text.h"
#include "engine/algorithms/library_digests.h"
#include "engine/sources/source_table.h"

#include <cryptopp/queue.h>

#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>

namespace talvex {
namespace {

// Feeds a fresh source of the type, as the run does, and reads back its row text.
class LibraryStream {
public:
    explicit LibraryStream(HashKind kind = HashKind::MD5) : m_kind(kind) { init(); }
    void init() { m_source = makeSource(m_kind, {}); }
    void update(const std::uint8_t* data, std::size_t size) { m_source->consume(data, size); }
    void final()
    {
        m_source->finish();
        m_text = m_source->value(m_kind).text;
    }
    std::string text() const { return m_text; }
    HashKind m_kind;

private:
    std::unique_ptr<RowSource> m_source;
    std::string m_text;
};

template <HashKind Kind> struct Stream : LibraryStream {
    Stream() : LibraryStream(Kind) { }
};

struct Vector {
    const char* input;
    const char* expected;
};

const std::string million_a(1000000, 'a');
const char* const digits80 =
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
const char* const fox = "The quick brown fox jumps over the lazy dog";

template <HashKind Kind> void checkAll(std::initializer_list<Vector> vectors)
{
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.input);
        talvex::test::expectStreamText<Stream<Kind>>(v.input, v.expected);
    }
}

TEST(LibraryDigests, Md2)
{
    // RFC 1319, appendix A.5.
    checkAll<HashKind::MD2>({
        {"", "8350e5a3e24c153df2275c9f80692773"},
        {"a", "32ec01ec4a6dac72c0ab96fb34c0b5d1"},
        {"abc", "da853b0d3f88d99b30283a69e6ded6bb"},
        {"message digest", "ab4f496bfb2a530b219ff33031fe06b0"},
        {"abcdefghijklmnopqrstuvwxyz", "4e8ddff3650292ab5a4108c3aa47940b"},
        {digits80, "d5976f79d83d3a0dc9806c3c66f3efd8"},
    });
}

TEST(LibraryDigests, Md4)
{
    // RFC 1320, appendix A.5.
    checkAll<HashKind::MD4>({
        {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
        {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
        {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
        {"message digest", "d9130a8164549fe818874806e1c7014b"},
        {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
        {digits80, "e33b4ddc9c38f2199c3e7b164fcc0536"},
    });
}

TEST(LibraryDigests, Md5)
{
    // RFC 1321, appendix A.5.
    checkAll<HashKind::MD5>({
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {digits80, "57edf4a22be3c955ac49da2e2107b67a"},
    });
}

TEST(LibraryDigests, Sha1AndSha2)
{
    const char* const two_blocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // FIPS 180-2, appendices A and B (one-block and two-block messages).
    checkAll<HashKind::SHA1>({
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {two_blocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"}, // RFC 3174 / NIST SHAVS
    });
    checkAll<HashKind::SHA256>({
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {two_blocks, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    });
    // FIPS 180-2, appendix D.
    checkAll<HashKind::SHA384>({
        {"abc",
            "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358"
            "baeca134c825a7"},
    });
    // FIPS 180-2, appendix C.
    checkAll<HashKind::SHA512>({
        {"abc",
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a8"
            "36ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    });
}

TEST(LibraryDigests, Ripemd)
{
    // Dobbertin, Bosselaers and Preneel, the RIPEMD-160 page's test vectors (all four sizes).
    checkAll<HashKind::RIPEMD128>({
        {"", "cdf26213a150dc3ecb610f18f6b38b46"},
        {"a", "86be7afa339d0fc7cfc785e72f578d33"},
        {"abc", "c14a12199c66e4ba84636b0f69144c77"},
        {"message digest", "9e327b3d6e523062afc1132d7df9d1b8"},
    });
    checkAll<HashKind::RIPEMD160>({
        {"", "9c1185a5c5e9fc54612808977ee8f548b2258d31"},
        {"a", "0bdc9d2d256b3ee9daae347be6f4dc835a467ffe"},
        {"abc", "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc"},
        {"message digest", "5d0689ef49d2fae572b881b123a85ffa21595f36"},
    });
    checkAll<HashKind::RIPEMD256>({
        {"", "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d"},
        {"a", "f9333e45d857f5d90a91bab70a1eba0cfb1be4b0783c9acfcd883a9134692925"},
        {"abc", "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65"},
    });
    checkAll<HashKind::RIPEMD320>({
        {"", "22d65d5661536cdc75c1fdf5c6de7b41b9f27325ebc61e8557177d705a0ec880151c3a32a00899b8"},
        {"a", "ce78850638f92658a5a585097579926dda667a5716562cfcf6fbe77f63542f99b04705d6970dff5d"},
        {"abc", "de4c01b3054f8930a79d09ae738e92301e5a17085beffdc1b8d116713e74f82fa942d64cdbc4682d"},
    });
}

TEST(LibraryDigests, Whirlpool)
{
    // Barreto and Rijmen, the ISO/IEC 10118-3 test vectors of the final Whirlpool.
    checkAll<HashKind::Whirlpool>({
        {"",
            "19fa61d75522a4669b44e39c1d2e1726c530232130d407f89afee0964997f7a73e83be698b288feb"
            "cf88e3e03c4f0757ea8964e59b63d93708b138cc42a66eb3"},
        {"abc",
            "4e2448a4c6f486bb16b6562c73b4020bf3043e3a731bce721ae1b303d97e6d4c7181eebdb6c57e27"
            "7d0e34957114cbd6c797fc9d95d8b582d225292076d4eef5"},
        {fox,
            "b97de512e91e3828b40d2b0fdce9ceb3c4a71f9bea8d88e75c4fa854df36725fd2b52eb6544edcac"
            "d6f8beddfea403cb55ae31f03ad62a5ef54e42ee82c3fb35"},
    });
}

TEST(LibraryDigests, Tiger)
{
    // Anderson and Biham, the Tiger test vectors (standard byte order).
    checkAll<HashKind::Tiger>({
        {"", "3293ac630c13f0245f92bbb1766e16167a4e58492dde73f3"},
        {"abc", "2aab1484e8c158f2bfb8c5ff41b57a525129131c957b5f93"},
        {"Tiger", "dd00230799f5009fec6debc838bb6a27df2b9d6f110c7937"},
    });
}

TEST(LibraryDigests, PanamaLittleEndian)
{
    // Daemen and Clapp's Panama in the little-endian convention (Crypto++'s Panama-LE vectors,
    // agreeing with the sphlib test suite).
    checkAll<HashKind::Panama>({
        {"", "aa0cc954d757d7ac7779ca3342334ca471abd47d5952ac91ed837ecd5b16922b"},
        {"T", "049d698307d8541f22870dfa0a551099d3d02bc6d57c610a06a4585ed8d35ff8"},
        {fox, "5f5ca355b90ac622b0aa7e654ef5f27e9e75111415b48b8afe3add1c6b89cba1"},
    });
}

TEST(LibraryDigests, Adler32AndCrc32ShowTheUsualValues)
{
    // RFC 1950 Adler-32 as computed by zlib's adler32() (python3 zlib.adler32).
    checkAll<HashKind::Adler32>({
        {"", "00000001"},
        {"Wikipedia", "11e60398"},
        {"123456789", "091e01de"},
    });
    // The CRC-32 check value of the CRC catalogue, and zlib.crc32 for the others. The library
    // emits the digest the other way round; a missing reversal shows as 2639f4cb.
    checkAll<HashKind::CRC32>({
        {"123456789", "cbf43926"},
        {"", "00000000"},
        {"a", "e8b7be43"},
        {fox, "414fa339"},
    });
}

TEST(LibraryDigests, MillionAForTheLongMessageVectors)
{
    // FIPS 180-2 and RFC 1321-era long-message vectors.
    EXPECT_EQ(sourceTextOf(HashKind::SHA1, million_a), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    EXPECT_EQ(sourceTextOf(HashKind::SHA256, million_a),
        "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_EQ(
        sourceTextOf(HashKind::RIPEMD160, million_a), "52783243c1697bdbe16d37f97f68f08325dc1528");
}

TEST(LibraryDigests, ReverseByteOrderText)
{
    EXPECT_EQ(reverseByteOrderText("2639f4cb"), "cbf43926");
    EXPECT_EQ(reverseByteOrderText(""), "");
}

TEST(HexText, ValuesAndBytesKeepTheirLeadingZerosInEitherCase)
{
    EXPECT_EQ(hexText(0x1234, 8), "00001234");
    EXPECT_EQ(hexText(0x12345, 4), "2345"); // only the low digits asked for
    EXPECT_EQ(hexText(0xDEADBEEFCAFEF00DULL, 16), "DEADBEEFCAFEF00D");
    EXPECT_EQ(hexText(0xDEADBEEFCAFEF00DULL, 16, HexCase::Lower), "deadbeefcafef00d");
    const std::array<std::uint8_t, 4> bytes = {0x00, 0x0F, 0xA0, 0xFF};
    EXPECT_EQ(hexText(bytes), "000FA0FF");
    EXPECT_EQ(hexText(bytes, HexCase::Lower), "000fa0ff");
    EXPECT_EQ(hexText(std::span<const std::uint8_t>{}), "");
    std::string joined = "x:";
    appendHexText(joined, bytes, HexCase::Lower);
    EXPECT_EQ(joined, "x:000fa0ff");
}

TEST(HexText, DigestTextTakesEveryByteTheFilterHolds)
{
    // More bytes than one Get() takes; python3 bytes(range(100)).hex().
    std::array<std::uint8_t, 100> bytes{};
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    const std::string expected =
        "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f202122232425262728292a2b"
        "2c2d2e2f303132333435363738393a3b3c3d3e3f404142434445464748494a4b4c4d4e4f5051525354555657"
        "58595a5b5c5d5e5f60616263";
    CryptoPP::ByteQueue queue;
    queue.Put(bytes.data(), bytes.size());
    EXPECT_EQ(takeDigestText(HashKind::SHA1, queue), expected);
    EXPECT_EQ(queue.MaxRetrievable(), 0U);
    // CRC-32's bytes arrive low byte first and are turned around.
    const std::array<std::uint8_t, 4> crc = {0x26, 0x39, 0xF4, 0xCB};
    queue.Put(crc.data(), crc.size());
    EXPECT_EQ(takeDigestText(HashKind::CRC32, queue), "cbf43926");
}

} // namespace
} // namespace talvex
