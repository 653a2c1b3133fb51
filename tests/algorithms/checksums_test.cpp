// FCS-16, FCS-32, GHash and SizeHash through the shared stream driver. FCS values are the check
// values of Greg Cook's "Catalogue of parametrised CRC algorithms" (CRC-16/IBM-SDLC, alias X-25,
// and CRC-32/ISO-HDLC) and python3-crcmod 1.7 / zlib.crc32 for the other inputs; the RFC 1662
// tables and "good FCS" residues come from that RFC.
#include "engine/algorithms/crc32.h"
#include "engine/algorithms/ghash.h"
#include "engine/algorithms/reflected_crc.h"
#include "engine/algorithms/sizehash.h"

#include "algorithms/stream_driver.h"
#include "algorithms/stream_forms.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talvex {
namespace {

using test::allByteValues;
using test::pattern;

const std::string fox = "The quick brown fox jumps over the lazy dog";

struct StreamVector {
    std::string input;
    std::string expected;
};

template <class Form> class Fcs16StreamForm : public test::FormTest<Form> {
};
TYPED_TEST_SUITE(Fcs16StreamForm, test::Crc16Forms, test::FormNames);

TYPED_TEST(Fcs16StreamForm, Vectors)
{
    const std::vector<StreamVector> vectors = {
        {"", "0000"}, // empty file
        {"123456789", "906E"}, // catalogue CRC-16/IBM-SDLC check
        {"h", "1F36"}, // crcmod x-25
        {"a", "82F7"}, // crcmod x-25
        {"\xFF", "FF00"}, // crcmod x-25
        {fox, "9358"}, // crcmod x-25
        {allByteValues(), "303C"}, // crcmod x-25 over bytes 0..255
        {pattern(1000), "F017"}, // crcmod x-25
        {std::string(100000, 'a'), "1E84"}, // crcmod x-25
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input.substr(0, 20));
        test::expectStreamText<test::WithForm<Fcs16Stream, TypeParam::form>>(v.input, v.expected);
    }
}

TEST(Fcs32Stream, Vectors)
{
    const std::vector<StreamVector> vectors = {
        {"", "00000000"}, // empty file
        {"123456789", "CBF43926"}, // catalogue CRC-32/ISO-HDLC check
        {"h", "916B06E7"}, // python3 zlib.crc32
        {"\xFF", "FF000000"}, // python3 zlib.crc32
        {fox, "414FA339"}, // python3 zlib.crc32
        {allByteValues(), "29058C73"}, // python3 zlib.crc32 over bytes 0..255
        {pattern(1000), "8902161E"}, // python3 zlib.crc32
        {std::string(100000, 'a'), "1BE2FA87"}, // python3 zlib.crc32
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input.substr(0, 20));
        test::expectStreamText<Fcs32Stream>(v.input, v.expected);
    }
}

TEST(FcsStreams, TablesAreThoseOfRfc1662)
{
    // fcstab (appendix C.2) and fcstab_32 (appendix C.3)
    EXPECT_EQ(Fcs16Stream::tableEntry(0), 0x0000);
    EXPECT_EQ(Fcs16Stream::tableEntry(1), 0x1189);
    EXPECT_EQ(Fcs16Stream::tableEntry(2), 0x2312);
    EXPECT_EQ(Fcs16Stream::tableEntry(3), 0x329B);
    EXPECT_EQ(Fcs16Stream::tableEntry(128), 0x8408);
    EXPECT_EQ(Fcs16Stream::tableEntry(255), 0x0F78);
    EXPECT_EQ(Fcs32Stream::tableEntry(0), 0x00000000U);
    EXPECT_EQ(Fcs32Stream::tableEntry(1), 0x77073096U);
    EXPECT_EQ(Fcs32Stream::tableEntry(2), 0xEE0E612CU);
    EXPECT_EQ(Fcs32Stream::tableEntry(3), 0x990951BAU);
    EXPECT_EQ(Fcs32Stream::tableEntry(128), 0xEDB88320U);
    EXPECT_EQ(Fcs32Stream::tableEntry(255), 0x2D02EF8DU);
}

TEST(FcsStreams, FrameWithItsFcsLeavesTheGoodResidue)
{
    // RFC 1662: the complemented FCS sent low byte first after the data leaves PPPGOODFCS16
    // (0xF0B8) or PPPGOODFCS32 (0xDEBB20E3) in the register. The values shown stay unswapped.
    const std::string data = "123456789";

    Fcs16Stream fcs16;
    fcs16.update(test::bytesOf(data), data.size());
    fcs16.final();
    ASSERT_EQ(fcs16.value(), 0x906E);
    const std::uint8_t trailer16[] = {0x6E, 0x90};
    fcs16.init();
    fcs16.update(test::bytesOf(data), data.size());
    fcs16.update(trailer16, sizeof trailer16);
    EXPECT_EQ(fcs16.value(), 0xF0B8);

    Fcs32Stream fcs32;
    fcs32.update(test::bytesOf(data), data.size());
    fcs32.final();
    ASSERT_EQ(fcs32.value(), 0xCBF43926U);
    const std::uint8_t trailer32[] = {0x26, 0x39, 0xF4, 0xCB};
    fcs32.init();
    fcs32.update(test::bytesOf(data), data.size());
    fcs32.update(trailer32, sizeof trailer32);
    EXPECT_EQ(fcs32.value(), 0xDEBB20E3U);
}

// The driver wants one text per stream; each GHash row reads its own variant of one object.
template <int Variant, GHashForm Form> struct GHashVariant {
    GHashStream stream{Form};
    void init() { stream.init(); }
    void update(const std::uint8_t* data, std::size_t size) { stream.update(data, size); }
    void final() { stream.final(); }
    std::string text() const { return stream.text(Variant); }
};

struct GHashVector {
    std::string input;
    std::string h3;
    std::string h5;
};

template <class Form> class GHashStreamForm : public test::FormTest<Form> {
};
TYPED_TEST_SUITE(GHashStreamForm, test::GHashForms, test::FormNames);

TYPED_TEST(GHashStreamForm, Vectors)
{
    // Reference values from python3: h = (h * 9 + b) % 2**32 and h = (h * 33 + b) % 2**32
    // over the bytes, from h = 0.
    const std::vector<GHashVector> vectors = {
        {"", "00000000", "00000000"},
        {"123456789", "8DCCB81D", "43B130DD"},
        {"\xFF", "000000FF", "000000FF"}, // unsigned bytes, never sign-extended
        {"abc", "00002286", "0001A9A6"},
        {fox, "8989E961", "25241CF9"},
        {allByteValues(), "49DBC780", "E044DF80"},
        {pattern(1000), "D8EB670C", "7FA8C52C"},
        {std::string(100000, 'a'), "7176F020", "399198A0"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input.substr(0, 20));
        test::expectStreamText<GHashVariant<3, TypeParam::form>>(v.input, v.h3);
        test::expectStreamText<GHashVariant<5, TypeParam::form>>(v.input, v.h5);
    }
}

// Every prefix length, as two updates, against the hashes' definition a byte at a time: the
// lanes start and end at each offset there is, and from values other than the first.
TYPED_TEST(GHashStreamForm, ValuesFollowTheDefinitionAfterEveryPrefix)
{
    const std::string data = pattern(300) + allByteValues();
    std::uint32_t h3 = 0;
    std::uint32_t h5 = 0;
    for (std::size_t n = 0; n <= data.size(); ++n) {
        GHashStream stream(TypeParam::form);
        const std::size_t first = n % 5;
        stream.update(test::bytesOf(data), first);
        stream.update(test::bytesOf(data) + first, n - first);
        ASSERT_EQ(stream.value3(), h3) << "after " << n << " bytes";
        ASSERT_EQ(stream.value5(), h5) << "after " << n << " bytes";
        if (n < data.size()) {
            const auto b = static_cast<std::uint8_t>(data[n]);
            h3 = h3 * 9U + b;
            h5 = h5 * 33U + b;
        }
    }
}

TEST(GHashStream, WriteTextLeavesTheAccumulatorsAlone)
{
    GHashStream ghash;
    ghash.update(test::bytesOf("123456789"), 9);
    ghash.final();
    std::string text;
    ghash.writeText(text, 5);
    EXPECT_EQ(text, "43B130DD"); // python3 h * 33 + b
    ghash.writeText(text, 3);
    EXPECT_EQ(text, "8DCCB81D"); // python3 h * 9 + b
    ghash.writeText(text, 5);
    EXPECT_EQ(text, "43B130DD");
    EXPECT_EQ(ghash.value3(), 0x8DCCB81DU);
    EXPECT_EQ(ghash.value5(), 0x43B130DDU);
}

TEST(GHashStream, OtherVariantsWriteNothing)
{
    GHashStream ghash;
    ghash.update(test::bytesOf("123456789"), 9);
    for (int variant : {0, 1, 2, 4, 6, 32, -3}) {
        std::string text = "untouched";
        ghash.writeText(text, variant);
        EXPECT_EQ(text, "untouched") << variant;
        EXPECT_EQ(ghash.text(variant), "") << variant;
    }
}

TEST(SizeHashStream, Vectors)
{
    const std::vector<StreamVector> vectors = {
        {"", "00000000"}, // nothing read
        {"123456789", "00000009"}, // nine bytes
        {allByteValues(), "00000100"}, // 256 bytes
        {std::string(100000, 'a'), "000186A0"}, // 100000 = 0x186A0
    };
    for (const auto& v : vectors) {
        test::expectStreamText<SizeHashStream>(v.input, v.expected);
    }
}

struct LengthVector {
    std::uint64_t length;
    std::string expected;
};

TEST(SizeHashStream, CounterWrapsAtTwoToThe32)
{
    // 4 GiB and more fed as a file pass would, in blocks from one buffer; the bytes are never
    // read, so this takes no time.
    const std::vector<LengthVector> vectors = {
        {(std::uint64_t{1} << 32) - 1, "FFFFFFFF"},
        {std::uint64_t{1} << 32, "00000000"},
        {(std::uint64_t{1} << 32) + 5, "00000005"},
        {(std::uint64_t{3} << 32) + 0x1234, "00001234"},
    };
    const std::vector<std::uint8_t> block(std::size_t{1} << 20, 0x5A);
    for (const auto& v : vectors) {
        SizeHashStream size;
        std::uint64_t left = v.length;
        while (left > 0) {
            const std::size_t n =
                left < block.size() ? static_cast<std::size_t>(left) : block.size();
            size.update(block.data(), n);
            left -= n;
        }
        size.final();
        EXPECT_EQ(size.text(), v.expected) << v.length;
        EXPECT_EQ(size.value(), static_cast<std::uint32_t>(v.length & 0xFFFFFFFFU));
    }
}

} // namespace
} // namespace talvex
