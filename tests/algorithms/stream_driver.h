// The one driver every streaming algorithm goes through: the whole input at once, the same
// input cut into pieces of 1, 3 and 512 bytes with empty updates in between, and the same
// object reused after init. A value that depends on how the input was cut, or on state left
// over from the previous message, fails here whatever the algorithm.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvex::test {

// The 256 byte values in ascending order.
inline std::string allByteValues()
{
    std::string s;
    for (int i = 0; i < 256; ++i) {
        s.push_back(static_cast<char>(i));
    }
    return s;
}

// Byte i is (31 i + 7) mod 256; the same bytes are easy to make in any independent tool.
inline std::string pattern(std::size_t size)
{
    std::string s;
    for (std::size_t i = 0; i < size; ++i) {
        s.push_back(static_cast<char>((i * 31 + 7) & 0xFF));
    }
    return s;
}

inline const std::uint8_t* bytesOf(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// Stream: init(), update(const std::uint8_t*, std::size_t), final(), text().
template <class Stream> void feedInPieces(Stream& stream, std::string_view input, std::size_t piece)
{
    stream.init();
    const std::uint8_t* data = bytesOf(input);
    std::size_t done = 0;
    while (done < input.size()) {
        const std::size_t n = std::min(piece, input.size() - done);
        stream.update(data + done, 0);
        stream.update(data + done, n);
        done += n;
    }
    stream.update(data + done, 0);
    stream.final();
}

// The driver's checks on a stream that is given (one that needs arguments to be made).
template <class Stream>
void expectStreamTextOf(Stream& stream, std::string_view input, const std::string& expected)
{
    stream.init();
    stream.update(bytesOf(input), input.size());
    stream.final();
    EXPECT_EQ(stream.text(), expected) << "whole input, " << input.size() << " bytes";

    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{512}}) {
        feedInPieces(stream, input, piece);
        EXPECT_EQ(stream.text(), expected)
            << "pieces of " << piece << ", " << input.size() << " bytes";
    }

    // A different message in between must leave nothing behind once init runs again.
    stream.init();
    stream.update(bytesOf("leftover state"), 14);
    stream.final();
    stream.init();
    stream.update(bytesOf(input), input.size());
    stream.final();
    EXPECT_EQ(stream.text(), expected) << "reuse after init";
}

template <class Stream> void expectStreamText(std::string_view input, const std::string& expected)
{
    Stream stream;
    expectStreamTextOf(stream, input, expected);
}

} // namespace talvex::test
