// Which typed values can be values of which types, by their form alone. The lengths are those
// of the digests' published sizes (FIPS 180-4, RFC 1320/1321, the RIPEMD, Whirlpool, Tiger,
// HAVAL and GOST R 34.11-94 papers, ED2K as rhash writes it): two hex digits a byte.
#include "engine/text/value_form.h"

#include <gtest/gtest.h>

#include <string>

namespace talvex {
namespace {

std::string digits(std::size_t count, char digit = 'a')
{
    return std::string(count, digit);
}

TEST(ValueForm, ATypedValueHasTheFormOfTheTypesOfItsLengthAndDigits)
{
    const struct {
        HashKind kind;
        std::string typed;
        InputMode mode;
        bool form;
    } cases[] = {
        {HashKind::SHA256, digits(64), InputMode::File, true},
        {HashKind::SHA256, digits(64, 'F'), InputMode::File, true}, // either case
        {HashKind::SHA256, "0123456789abcdefABCDEF" + digits(42, '0'), InputMode::File, true},
        {HashKind::SHA256, digits(63), InputMode::File, false},
        {HashKind::SHA256, digits(65), InputMode::File, false},
        {HashKind::SHA256, digits(63) + "g", InputMode::File, false}, // not a hex digit
        {HashKind::SHA256, " " + digits(63), InputMode::File, false}, // a blank is no digit
        {HashKind::SHA256, digits(32), InputMode::File, false},
        {HashKind::MD2, digits(32), InputMode::File, true},
        {HashKind::MD4, digits(32), InputMode::File, true},
        {HashKind::MD5, digits(32), InputMode::File, true},
        {HashKind::RIPEMD128, digits(32), InputMode::File, true},
        {HashKind::Ed2kHash, digits(32), InputMode::File, true},
        {HashKind::MD5, digits(40), InputMode::File, false},
        {HashKind::SHA1, digits(40), InputMode::File, true},
        {HashKind::RIPEMD160, digits(40), InputMode::File, true},
        {HashKind::Tiger, digits(48), InputMode::File, true},
        {HashKind::HAVAL, digits(64), InputMode::File, true},
        {HashKind::Panama, digits(64), InputMode::File, true},
        {HashKind::GOST, digits(64, 'C'), InputMode::File, true},
        {HashKind::RIPEMD320, digits(80), InputMode::File, true},
        {HashKind::SHA384, digits(96), InputMode::File, true},
        {HashKind::SHA512, digits(128), InputMode::File, true},
        {HashKind::Whirlpool, digits(128), InputMode::File, true},
        {HashKind::CRC32, digits(8), InputMode::File, true},
        {HashKind::Adler32, digits(8), InputMode::File, true},
        {HashKind::FCS32, digits(8), InputMode::File, true},
        {HashKind::GHash32_3, digits(8), InputMode::File, true},
        {HashKind::SizeHash32, digits(8), InputMode::File, true},
        {HashKind::CRC32, digits(4), InputMode::File, false},
        {HashKind::FCS16, digits(4), InputMode::File, true},
        {HashKind::CRC16, "0ABC", InputMode::File, true},
        {HashKind::CRC16, "ABC", InputMode::File, false}, // a file's CRC-16 has four digits
        {HashKind::CRC16, "ABC", InputMode::Text, true}, // a text's has no leading zeros
        {HashKind::CRC16CCITT, "0ABC", InputMode::Text, false},
        {HashKind::CRC16CCITT, "0", InputMode::Text, true},
        {HashKind::CRC16CCITT, "12345", InputMode::Text, false},
        {HashKind::CRC16, "", InputMode::Text, false},
        {HashKind::SHA1, "", InputMode::File, false},
        {HashKind::Ed2kLink, "ed2k://|file|a|1|" + digits(32) + "|/", InputMode::File, false},
        {HashKind::Ed2kLink, digits(32), InputMode::File, false},
        {HashKind::Ed2kHtmlLink, digits(32), InputMode::File, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasValueFormOf(c.kind, c.typed, c.mode), c.form)
            << HashCatalogue::info(c.kind).displayName << " \"" << c.typed << "\""
            << (c.mode == InputMode::Text ? " (Text)" : " (File)");
    }
}

} // namespace
} // namespace talvex
