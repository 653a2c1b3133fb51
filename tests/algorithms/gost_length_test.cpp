// GOST R 34.11-94 keeps the message length as a 256-bit count of bits, hashed in at the end. Its
// low 32-bit word wraps after 2^29 bytes, and only the carry into the next word keeps such a
// message apart from a short one: these inputs are the smallest that reach it.
#include "engine/algorithms/gost.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace talvex {
namespace {

struct ZerosCase {
    const char* name;
    std::uint64_t size;
    const char* expected;
};

// rhash 1.4.3 --gost94 on sparse files of zeros made with `truncate -s SIZE`.
const ZerosCase Cases[] = {
    // The count wraps on the last block, which final() hashes.
    {"TwoToThe29", std::uint64_t{1} << 29,
        "E32372322284CC4E2E2897466EE39702E2BD5E20E66BAFF94227850735BC221A"},
    // It wraps inside update(), one byte before the end.
    {"TwoToThe29PlusOne", (std::uint64_t{1} << 29) + 1,
        "B14E0EEB5CD8E7741D722B39395318C8BEBD4E8F950E113BA429E37F7D55481D"},
    // Well past the wrap.
    {"SixHundredMiB", std::uint64_t{600} << 20,
        "5475EFF02CD716CE58A04CE3DDAA42FBC4A6B1412632853F09D537D729E0B41E"},
};

void PrintTo(const ZerosCase& c, std::ostream* out)
{
    *out << c.name;
}

// One case each, so that the long inputs are hashed side by side.
class GostLength : public testing::TestWithParam<ZerosCase> { };

TEST_P(GostLength, CountCarriesPastTwoToThe29Bytes)
{
    // Pieces of an odd length, so that blocks straddle the pieces all the way through.
    const std::vector<std::uint8_t> zeros((std::size_t{1} << 20) + 7, 0);
    GostHashStream stream;
    stream.init();
    for (std::uint64_t left = GetParam().size; left > 0;) {
        const std::size_t piece =
            left < zeros.size() ? static_cast<std::size_t>(left) : zeros.size();
        stream.update(zeros.data(), piece);
        left -= piece;
    }
    stream.final();
    EXPECT_EQ(stream.text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Zeros, GostLength, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<ZerosCase>& param) { return param.param.name; });

} // namespace
} // namespace talvex
