// CRC-16 family: the two file streams through the shared driver, the text engine's values,
// parameters and error messages. Check values are those of Greg Cook's "Catalogue of
// parametrised CRC algorithms" (reveng.sourceforge.net/crc-catalogue); other rows were computed
// with python3-crcmod 1.7 (crcmod.predefined), an independent implementation.
#include "engine/algorithms/crc16_ccitt.h"
#include "engine/algorithms/reflected_crc.h"
#include "engine/algorithms/text_crc.h"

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

struct StreamVector {
    std::string input;
    std::string expected;
};

// The file streams once per form: the slicing tables, and carry-less multiplication for updates
// of 256 bytes and more.
template <class Form> class Crc16StreamForm : public test::FormTest<Form> {
};
TYPED_TEST_SUITE(Crc16StreamForm, test::Crc16Forms, test::FormNames);
template <class Form> class Crc16CcittStreamForm : public test::FormTest<Form> {
};
TYPED_TEST_SUITE(Crc16CcittStreamForm, test::Crc16Forms, test::FormNames);

TYPED_TEST(Crc16StreamForm, Vectors)
{
    const std::vector<StreamVector> vectors = {
        {"", "0000"}, // empty file: register 0xFFFF complemented
        {"123456789", "B4C8"}, // catalogue CRC-16/USB check
        {"a1", "0B16"}, // crcmod crc-16-usb 0xB16, four digits with leading zero
        {"h", "5141"}, // crcmod crc-16-usb
        {"\xFF", "FF00"}, // crcmod crc-16-usb
        {"The quick brown fox jumps over the lazy dog", "5763"}, // crcmod crc-16-usb
        {allByteValues(), "2193"}, // crcmod crc-16-usb over bytes 0..255
        {pattern(1000), "6396"}, // crcmod crc-16-usb
        {std::string(100000, 'a'), "B9FD"}, // crcmod crc-16-usb
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input.substr(0, 20));
        test::expectStreamText<test::WithForm<Crc16Stream, TypeParam::form>>(v.input, v.expected);
    }
}

TEST(Crc16Stream, ValueIsTheRegister)
{
    Crc16Stream stream;
    stream.update(test::bytesOf("123456789"), 9); // fresh object, no init() call
    stream.final();
    EXPECT_EQ(stream.value(), 0xB4C8); // catalogue CRC-16/USB check
}

TEST(Crc16Stream, ByteTable)
{
    // Entries of the reflected 0x8005 table as crcmod builds it for crc-16.
    EXPECT_EQ(Crc16Stream::tableEntry(0), 0x0000);
    EXPECT_EQ(Crc16Stream::tableEntry(1), 0xC0C1);
    EXPECT_EQ(Crc16Stream::tableEntry(2), 0xC181);
    EXPECT_EQ(Crc16Stream::tableEntry(3), 0x0140);
    EXPECT_EQ(Crc16Stream::tableEntry(128), 0xA001);
    EXPECT_EQ(Crc16Stream::tableEntry(255), 0x4040);
}

// The reflected CRC a bit at a time, as the catalogue's model defines it (register shifted
// right, the reflected polynomial XORed in when a one drops out).
std::uint16_t reflectedBitwiseStep(std::uint16_t reg, std::uint8_t b, std::uint16_t polynomial)
{
    std::uint32_t crc = reg ^ b;
    for (int bit = 0; bit < 8; ++bit) {
        crc = (crc & 1U) != 0 ? (crc >> 1) ^ polynomial : crc >> 1;
    }
    return static_cast<std::uint16_t>(crc);
}

// FCS-16 is the same reflected stream with another polynomial, so it is checked here too.
TYPED_TEST(Crc16StreamForm, RegistersFollowTheBitwiseCrcAfterEveryPrefix)
{
    const std::string data = pattern(300) + allByteValues();
    std::uint16_t usb = 0xFFFF;
    std::uint16_t fcs = 0xFFFF;
    for (std::size_t n = 0; n <= data.size(); ++n) {
        Crc16Stream crc16(TypeParam::form);
        Fcs16Stream fcs16(TypeParam::form);
        const std::size_t first = n % 5;
        const auto feed = [&](auto& stream) {
            stream.update(test::bytesOf(data), first);
            stream.update(test::bytesOf(data) + first, n - first);
        };
        feed(crc16);
        feed(fcs16);
        ASSERT_EQ(crc16.value(), usb) << "CRC-16 after " << n << " bytes";
        ASSERT_EQ(fcs16.value(), fcs) << "FCS-16 after " << n << " bytes";
        if (n < data.size()) {
            const auto b = static_cast<std::uint8_t>(data[n]);
            usb = reflectedBitwiseStep(usb, b, 0xA001);
            fcs = reflectedBitwiseStep(fcs, b, 0x8408);
        }
    }
}

TYPED_TEST(Crc16CcittStreamForm, Vectors)
{
    const std::vector<StreamVector> vectors = {
        {"", "0000"}, // empty file
        {"123456789", "D64E"}, // catalogue CRC-16/GENIBUS check
        {"g", "024E"}, // crcmod crc-16-genibus 0x24E, four digits
        {"h", "F3A1"}, // crcmod crc-16-genibus
        {"\xFF", "00FF"}, // crcmod crc-16-genibus
        {"The quick brown fox jumps over the lazy dog", "7022"}, // crcmod crc-16-genibus
        {allByteValues(), "C042"}, // crcmod crc-16-genibus over bytes 0..255
        {pattern(1000), "C34E"}, // crcmod crc-16-genibus
        {std::string(100000, 'a'), "A407"}, // crcmod crc-16-genibus
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input.substr(0, 20));
        test::expectStreamText<test::WithForm<Crc16CcittStream, TypeParam::form>>(
            v.input, v.expected);
    }
}

// The one-byte step as the CCITT register is usually written without a table: swap the
// register's bytes, XOR the byte in, then fold the 0x1021 feedback in with three shifts.
std::uint16_t swapShiftStep(std::uint16_t reg, std::uint8_t b)
{
    auto x = static_cast<std::uint16_t>((reg >> 8) | (reg << 8));
    x = static_cast<std::uint16_t>(x ^ b);
    x = static_cast<std::uint16_t>(x ^ ((x & 0xFF) >> 4));
    x = static_cast<std::uint16_t>(x ^ (x << 12));
    x = static_cast<std::uint16_t>(x ^ ((x & 0xFF) << 5));
    return x;
}

// Every prefix length, so that the folding starts and ends at each offset there is; the prefix
// goes in as two updates, so that the folding also starts from registers other than the first.
TYPED_TEST(Crc16CcittStreamForm, RegisterFollowsTheSwapShiftStepAfterEveryPrefix)
{
    const std::string data = pattern(300) + allByteValues();
    std::uint16_t reference = 0xFFFF;
    for (std::size_t n = 0; n <= data.size(); ++n) {
        Crc16CcittStream stream(TypeParam::form);
        const std::size_t first = n % 5;
        stream.update(test::bytesOf(data), first);
        stream.update(test::bytesOf(data) + first, n - first);
        ASSERT_EQ(stream.value(), reference) << "after " << n << " bytes";
        if (n < data.size()) {
            reference = swapShiftStep(reference, static_cast<std::uint8_t>(data[n]));
        }
    }
}

struct TextVector {
    std::string text;
    std::uint32_t crc16;
    std::uint32_t ccitt;
};

TEST(ParamCrcEngine, TextValues)
{
    // CRC-16 is CRC-16/ARC, CRC-16-CCITT is CRC-16/IBM-3740 (CCITT-FALSE).
    const std::vector<TextVector> vectors = {
        {"123456789", 0xBB3D, 0x29B1}, // catalogue check values of ARC and IBM-3740
        {"h", 0xEE01, 0x0C5E}, // crcmod crc-16 and crc-ccitt-false
        {"", 0x0000, 0xFFFF}, // nothing hashed: the initial values
        {"\x80\x81\xFE", 0x38E0, 0xD1BE}, // crcmod; bytes above 0x7F count as 128..255
        {"The quick brown fox jumps over the lazy dog", 0xFCDF, 0x8FDD}, // crcmod
        {allByteValues().substr(1), 0xBAD3, 0x9889}, // crcmod over bytes 1..255
        {std::string(1000, 'a'), 0x758F, 0x9D4C}, // crcmod
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.text.substr(0, 20));
        EXPECT_EQ(ParamCrcEngine::textCrc16(v.text.c_str(), false), v.crc16);
        EXPECT_EQ(ParamCrcEngine::textCrc16(v.text.c_str(), true), v.ccitt);
    }
}

TEST(ParamCrcEngine, ValueTextHasNoLeadingZeros)
{
    EXPECT_EQ(ParamCrcEngine::valueText(0x0C5E), "C5E");
    EXPECT_EQ(ParamCrcEngine::valueText(0x0ABC), "ABC");
    EXPECT_EQ(ParamCrcEngine::valueText(0xBB3D), "BB3D");
    EXPECT_EQ(ParamCrcEngine::valueText(0x000F), "F");
    EXPECT_EQ(ParamCrcEngine::valueText(0), "0");
    // "h" shows three digits in the CCITT row (crcmod crc-ccitt-false 0xC5E).
    EXPECT_EQ(ParamCrcEngine::valueText(ParamCrcEngine::textCrc16("h", true)), "C5E");
}

TEST(ParamCrcEngine, TextEndsAtTheFirstNul)
{
    const char withNul[] = "12345\0"
                           "6789";
    // crcmod crc-16 and crc-ccitt-false of "12345"
    EXPECT_EQ(ParamCrcEngine::textCrc16(withNul, false), 0xA455U);
    EXPECT_EQ(ParamCrcEngine::textCrc16(withNul, true), 0x4560U);
    // No text at all is hashed like an empty one.
    EXPECT_EQ(ParamCrcEngine::textCrc16(nullptr, false), 0x0000U);
    EXPECT_EQ(ParamCrcEngine::textCrc16(nullptr, true), 0xFFFFU);
}

TEST(ParamCrcEngine, FixedParameterSets)
{
    EXPECT_EQ(ParamCrcEngine::crc16Parameters.polynomial, 0x8005U);
    EXPECT_EQ(ParamCrcEngine::crc16Parameters.initial, 0x0000U);
    EXPECT_TRUE(ParamCrcEngine::crc16Parameters.reflectIn);
    EXPECT_TRUE(ParamCrcEngine::crc16Parameters.reflectOut);
    EXPECT_EQ(ParamCrcEngine::ccittParameters.polynomial, 0x1021U);
    EXPECT_EQ(ParamCrcEngine::ccittParameters.initial, 0xFFFFU);
    EXPECT_FALSE(ParamCrcEngine::ccittParameters.reflectIn);
    EXPECT_FALSE(ParamCrcEngine::ccittParameters.reflectOut);
}

struct ParameterVector {
    const char* name;
    CrcParameters parameters;
    std::uint32_t check; // value of "123456789"
};

TEST(ParamCrcEngine, CatalogueParameterSets)
{
    // Every set with final XOR 0 that fits the engine; check values from the catalogue,
    // each also reproduced by crcmod.predefined.
    const std::vector<ParameterVector> vectors = {
        {"CRC-16/ARC", {0x8005, 0x0000, true, true}, 0xBB3D},
        {"CRC-16/UMTS (BUYPASS)", {0x8005, 0x0000, false, false}, 0xFEE8},
        {"CRC-16/DDS-110", {0x8005, 0x800D, false, false}, 0x9ECF},
        {"CRC-16/MODBUS", {0x8005, 0xFFFF, true, true}, 0x4B37},
        {"CRC-16/IBM-3740", {0x1021, 0xFFFF, false, false}, 0x29B1},
        {"CRC-16/XMODEM", {0x1021, 0x0000, false, false}, 0x31C3},
        {"CRC-16/KERMIT", {0x1021, 0x0000, true, true}, 0x2189},
        {"CRC-16/MCRF4XX", {0x1021, 0xFFFF, true, true}, 0x6F91},
        {"CRC-16/RIELLO", {0x1021, 0xB2AA, true, true}, 0x63D0}, // asymmetric start, reflected
        {"CRC-16/SPI-FUJITSU", {0x1021, 0x1D0F, false, false}, 0xE5CC},
        {"CRC-16/T10-DIF", {0x8BB7, 0x0000, false, false}, 0xD0DB},
        {"CRC-16/TELEDISK", {0xA097, 0x0000, false, false}, 0x0FB3},
        // Mixed reflection has no catalogue entry: by the model's definition the output is the
        // XMODEM / KERMIT check value bit-reversed (0x31C3 -> 0xC38C, 0x2189 -> 0x9184).
        {"0x1021 reflected out only", {0x1021, 0x0000, false, true}, 0xC38C},
        {"0x1021 reflected in only", {0x1021, 0x0000, true, false}, 0x9184},
    };
    ParamCrcEngine engine;
    for (const auto& v : vectors) {
        EXPECT_EQ(engine.crc("123456789", v.parameters), v.check) << v.name;
    }
}

TEST(ParamCrcEngine, TableIsRebuiltForEveryComputation)
{
    ParamCrcEngine engine;
    EXPECT_EQ(engine.crc("123456789", ParamCrcEngine::crc16Parameters), 0xBB3DU);
    // crcmod tables: crc-16 (reflected 0x8005) and xmodem (0x1021)
    EXPECT_EQ(engine.table()[1], 0xC0C1U);
    EXPECT_EQ(engine.table()[128], 0xA001U);
    EXPECT_EQ(engine.table()[255], 0x4040U);
    EXPECT_EQ(engine.crc("123456789", ParamCrcEngine::ccittParameters), 0x29B1U);
    EXPECT_EQ(engine.table()[1], 0x1021U);
    EXPECT_EQ(engine.table()[128], 0x9188U);
    EXPECT_EQ(engine.table()[255], 0x1EF0U);
    EXPECT_EQ(engine.crc("123456789", ParamCrcEngine::crc16Parameters), 0xBB3DU);
}

struct BadParameterVector {
    CrcParameters parameters;
    const char* message;
};

TEST(ParamCrcEngine, ParameterErrorsAreReportedAsDataAndNotPrinted)
{
    const std::vector<BadParameterVector> vectors = {
        {{0x18005, 0x0000, true, true}, "ERROR, invalid polynom."}, // polynomial with x^16
        {{0x1021, 0x10000, false, false}, "ERROR, invalid crcinit."},
        {{0x8005, 0xFFFFFFFF, true, true}, "ERROR, invalid crcinit."},
        // The polynomial is checked first, and the first failure ends the computation.
        {{0x11021, 0x10000, false, false}, "ERROR, invalid polynom."},
    };
    for (const auto& v : vectors) {
        ParamCrcEngine engine;
        testing::internal::CaptureStdout();
        const std::uint32_t value = engine.crc("123456789", v.parameters);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(value, 0U) << v.message;
        EXPECT_EQ(engine.parameterError(), v.message);
        EXPECT_EQ(printed, "");
        // A valid computation afterwards clears the error.
        EXPECT_EQ(engine.crc("123456789", ParamCrcEngine::crc16Parameters), 0xBB3DU);
        EXPECT_EQ(engine.parameterError(), "");
    }
}

TEST(ParamCrcEngine, FixedSetsPrintNothing)
{
    testing::internal::CaptureStdout();
    const std::uint32_t crc16 = ParamCrcEngine::textCrc16("123456789", false);
    const std::uint32_t ccitt = ParamCrcEngine::textCrc16("123456789", true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(crc16, 0xBB3DU); // catalogue CRC-16/ARC check
    EXPECT_EQ(ccitt, 0x29B1U); // catalogue CRC-16/IBM-3740 check
}

} // namespace
} // namespace talvex
