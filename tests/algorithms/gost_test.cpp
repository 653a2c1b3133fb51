// GOST R 34.11-94 with the test-example S-boxes: published vectors, the sizes where the block
// handling changes (31, 32, 33 bytes and neighbours), a large input, and the step function on
// its own, each for every form of the step function this processor runs (a form it lacks is
// reported as skipped). Values are shown as the stream writes them, least significant byte
// first.
#include "engine/algorithms/gost.h"

#include "algorithms/stream_driver.h"
#include "algorithms/stream_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talvex {
namespace {

struct Vector {
    std::string input;
    std::string expected;
};

// The deterministic filler behind the files handed to rhash: a 32-bit LCG
// (x := 1664525 x + 1013904223, seed 0x12345678), each byte the top 8 bits of the new state.
std::string fillerBytes(std::size_t size)
{
    std::string out(size, '\0');
    std::uint32_t state = 0x12345678;
    for (char& c : out) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return out;
}

// Each test takes a stream bound to one form of the step function.
template <class Stream> class GostHash : public test::FormTest<Stream> {
};

using Steps = ::testing::Types<test::WithForm<GostHashStream, GostStep::Plain>,
    test::WithForm<GostHashStream, GostStep::BitFieldExtract>,
    test::WithForm<GostHashStream, GostStep::Vector>>;

TYPED_TEST_SUITE(GostHash, Steps, test::FormNames);

template <class Stream> std::string hashOf(std::string_view input, std::size_t piece)
{
    Stream stream;
    test::feedInPieces(stream, input, piece);
    return stream.text();
}

TYPED_TEST(GostHash, PublishedVectors)
{
    const std::vector<Vector> vectors = {
        // Published vectors for the test parameters (Wikipedia, "GOST (hash function)"); the
        // last two are the 32- and 50-byte examples of GOST R 34.11-94 itself. All agree with
        // rhash 1.4.3 --gost94.
        {"", "CE85B99CC46752FFFEE35CAB9A7B0278ABB4C2D2055CFF685AF4912C49490F8D"},
        {"a", "D42C539E367C66E9C88A801F6649349C21871B4344C6A573F849FDCE62F314DD"},
        {"abc", "F3134348C44FB1B2A277729E2285EBB5CB5E0F29C975BC753B70497C06A4D51D"},
        {"message digest", "AD4434ECB18F2C99B60CBE59EC3D2469582B65273F48DE72DB2FDE16A4889A4D"},
        {"This is message, length=32 bytes",
            "B1C466D37519B82E8319819FF32595E047A28CB6F83EFF1C6916A815A637FFFA"},
        {"Suppose the original message has length = 50 bytes",
            "471ABA57A60A770D3A76130635C1FBEA4EF14DE51F78B4AE57DD893B62F55208"},
        // rhash 1.4.3 --gost94 on files holding these texts.
        {"The quick brown fox jumps over the lazy dog",
            "77B7FA410C9AC58A25F49BCA7D0468C9296529315EACA76BD1A10F376D1F4294"},
        {std::string(128, 'U'), "53A3A3ED25180CEF0C1D85A074273E551C25660A87062A52D926A9E8FE5733A4"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.input);
        test::expectStreamText<TypeParam>(v.input, v.expected);
    }
}

TYPED_TEST(GostHash, BlockBoundaries)
{
    // rhash 1.4.3 --gost94 on files of fillerBytes(size).
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {1, "371F036664AE77246B3283772828F80B45498038B2F029D5BB00946F6F803308"},
        {31, "34B80A98E42729AA1CB4416A7848D7DBB31495B8940DD59BC8246F41F3BFB006"},
        {32, "550C806FFB1E5FF79D0185AB8CB202262DB8C2F3413E90ED64B966D3DE6D260E"},
        {33, "199062958C9631A5D53DB3FC7BD25FC7EE63235A6C23237753791D7E883F0076"},
        {63, "7522F2079DB27AE3B263871F1F2D689214AFB6A37209F9B1959E0AF112368926"},
        {64, "9547EF526E1116B24D2725AFE45A87A9520CECDD554C03A80B7C7A674BF2C3D8"},
        {65, "89AB006FE53ACBCC2379523A41708D3A595FB53586A9F17F135DA521CA8E91B7"},
        {96, "7D43379192AE7FB50358284306E3889FEF8FEC7571BCFD6296BE455E451E50A5"},
        {16384, "313AF641D0A4889BA995E266C8CE1DD352D7807E9F67F67E5046F49CDE2110E2"},
        {16385, "8DFC3FE0C7458AE4FEB119A1AD5A7CF87A7BBE436905C9E3BC632C7B424EB9E1"},
    };
    for (const auto& [size, expected] : cases) {
        SCOPED_TRACE(size);
        const std::string input = fillerBytes(size);
        test::expectStreamText<TypeParam>(input, expected);
        // Pieces that end exactly on, just before and just after a block boundary.
        for (std::size_t piece : {std::size_t{31}, std::size_t{32}, std::size_t{33}}) {
            EXPECT_EQ(hashOf<TypeParam>(input, piece), expected) << "pieces of " << piece;
        }
    }
}

TYPED_TEST(GostHash, LargeInputs)
{
    const std::vector<Vector> vectors = {
        // rhash 1.4.3 --gost94 on a file of fillerBytes(1 MiB).
        {fillerBytes(1 << 20), "CF67298C679A1245BF91D8596C63984B5D217B9258995205638A81C055B28D41"},
        // rhash 1.4.3 --gost94 on a file of one million 'a'.
        {std::string(1000000, 'a'),
            "5C00CCC2734CDD3332D3D4749576E3C1A7DBAF0E7EA74E9FA602413C90A129FA"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.input.size());
        test::expectStreamText<TypeParam>(v.input, v.expected);
        // The block size the file pass reads with.
        EXPECT_EQ(hashOf<TypeParam>(v.input, 16384), v.expected);
    }
}

TYPED_TEST(GostHash, BitCountCarriesIntoItsSecondWord)
{
    // From 2^29 bytes on, the bit count no longer fits its low word. rhash 1.4.3 --gost94 on
    // `head -c SIZE /dev/zero`: exactly 2^29 bytes (the carry comes with the last block,
    // hashed in final) and 100 bytes more (a short last block after the carry).
    const std::vector<std::pair<std::uint64_t, std::string>> cases = {
        {std::uint64_t{1} << 29,
            "E32372322284CC4E2E2897466EE39702E2BD5E20E66BAFF94227850735BC221A"},
        {(std::uint64_t{1} << 29) + 100,
            "59669EB1FF50AC9BCFC4A36676DA4F6CB331B1F7616D6F3308F198C66587A0C9"},
    };
    const std::vector<std::uint8_t> zeros(std::size_t{1} << 20, 0);
    for (const auto& [size, expected] : cases) {
        TypeParam stream;
        stream.init();
        for (std::uint64_t left = size; left > 0;) {
            const std::size_t n =
                left < zeros.size() ? static_cast<std::size_t>(left) : zeros.size();
            stream.update(zeros.data(), n);
            left -= n;
        }
        stream.final();
        EXPECT_EQ(stream.text(), expected) << size << " zero bytes";
    }
}

std::string hexOf(const std::array<std::uint32_t, 8>& words)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint32_t w : words) {
        for (int b = 0; b < 4; ++b) {
            const unsigned byte = (w >> (8 * b)) & 0xFF;
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
    return out;
}

TYPED_TEST(GostHash, StepFunctionComposesTheHash)
{
    // A message of one block M hashes to step(step(step(0, M), L), M) with L = 256, and the
    // empty message to step(step(0, 0), 0); expected values are the table vectors above.
    const std::array<std::uint32_t, 8> zero{};
    const GostStep step = TypeParam::form;

    std::array<std::uint32_t, 8> hash{};
    gostCompress(hash, zero, step);
    gostCompress(hash, zero, step);
    EXPECT_EQ(hexOf(hash), "CE85B99CC46752FFFEE35CAB9A7B0278ABB4C2D2055CFF685AF4912C49490F8D");

    const std::string message = "This is message, length=32 bytes";
    std::array<std::uint32_t, 8> block{};
    for (std::size_t i = 0; i < 32; ++i) {
        block[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(message[i])} << (8 * (i % 4));
    }
    const std::array<std::uint32_t, 8> length = {256, 0, 0, 0, 0, 0, 0, 0};
    hash = zero;
    gostCompress(hash, block, step);
    gostCompress(hash, length, step);
    gostCompress(hash, block, step);
    EXPECT_EQ(hexOf(hash), "B1C466D37519B82E8319819FF32595E047A28CB6F83EFF1C6916A815A637FFFA");
}

TEST(GostHashDefault, FreshStreamAndResultForms)
{
    // A fresh object needs no init(); final(out), bytes() and text() agree (least significant
    // byte first); a second stream gives the same.
    const std::string abc = "abc";
    const std::string expected = "F3134348C44FB1B2A277729E2285EBB5CB5E0F29C975BC753B70497C06A4D51D";
    for (int pass = 0; pass < 2; ++pass) {
        GostHashStream stream;
        stream.update(test::bytesOf(abc), abc.size());
        std::array<std::uint8_t, 32> out{};
        stream.final(out.data());
        EXPECT_EQ(stream.text(), expected);
        EXPECT_EQ(out, stream.bytes());
        EXPECT_EQ(out[0], 0xF3);
        EXPECT_EQ(out[31], 0x1D);
    }
}

TEST(GostHashDefault, TakesTheFastestFormThisProcessorRuns)
{
    EXPECT_TRUE(gostStepRuns(GostStep::Plain));
    const GostStep expected = gostStepRuns(GostStep::Vector) ? GostStep::Vector
        : gostStepRuns(GostStep::BitFieldExtract)            ? GostStep::BitFieldExtract
                                                             : GostStep::Plain;
    EXPECT_EQ(fastestGostStep(), expected);
}

} // namespace
} // namespace talvex
