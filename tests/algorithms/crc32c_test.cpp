// CRC-32C in each of its forms: the catalogue's check value of "123456789", and rhash 1.4.3's
// values of the driver's pattern bytes at the edges of a word, of a stripe (4096 bytes) and of a
// part of three stripes, where the three streams are joined.
#include "engine/algorithms/crc32c.h"
#include "stream_driver.h"
#include "stream_forms.h"

#include <gtest/gtest.h>

namespace talvex::test {
namespace {

template <class Form> class Crc32cFormTest : public FormTest<Form> {
};

using Crc32cForms = ::testing::Types<FormOf<Crc32cForm::Table>, FormOf<Crc32cForm::Instruction>>;
TYPED_TEST_SUITE(Crc32cFormTest, Crc32cForms, FormNames);

TYPED_TEST(Crc32cFormTest, CheckValueAndRhashValues)
{
    using Stream = WithForm<Crc32cStream, TypeParam::form>;
    expectStreamText<Stream>("123456789", "e3069283");
    const struct {
        std::size_t size;
        const char* crc;
    } vectors[] = {
        {0, "00000000"},
        {1, "86b737ba"},
        {7, "5110a112"},
        {8, "40795c72"},
        {9, "6fe35da6"},
        {255, "0fd95f5e"},
        {4096, "e1c2f7e8"},
        {12287, "72f5ecc8"},
        {12288, "72b22863"},
        {12289, "f453e504"},
        {36865, "f34a8fec"},
        {1048577, "3865ccfc"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.size);
        expectStreamText<Stream>(pattern(v.size), v.crc);
    }
}

} // namespace
} // namespace talvex::test
