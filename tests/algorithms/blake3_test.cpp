// BLAKE3 in each of its forms. Input n is the n bytes 0, 1, ..., 250, 0, 1, ... (byte i is
// i mod 251), the input of BLAKE3's published test vectors; the values are b3sum 1.3's for the
// same bytes, and agree with the published vectors where both have the size. The sizes sit
// where the tree changes: inside the first block and chunk, at chunk edges, and where it gains
// a level (2, 4, 8, 16, 32, 64 and 1024 chunks, and one byte past them).
#include "engine/algorithms/blake3.h"
#include "stream_driver.h"
#include "stream_forms.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace talvex::test {

namespace {

std::string vectorInput(std::size_t size)
{
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        s[i] = static_cast<char>(i % 251);
    }
    return s;
}

struct Vector {
    std::size_t size;
    const char* digest;
};

constexpr Vector Vectors[] = {
    {0, "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262"},
    {1, "2d3adedff11b61f14c886e35afa036736dcd87a74d27b5c1510225d0f592e213"},
    {63, "e9bc37a594daad83be9470df7f7b3798297c3d834ce80ba85d6e207627b7db7b"},
    {64, "4eed7141ea4a5cd4b788606bd23f46e212af9cacebacdc7d1f4c6dc7f2511b98"},
    {65, "de1e5fa0be70df6d2be8fffd0e99ceaa8eb6e8c93a63f2d8d1c30ecb6b263dee"},
    {1023, "10108970eeda3eb932baac1428c7a2163b0e924c9a9e25b35bba72b28f70bd11"},
    {1024, "42214739f095a406f3fc83deb889744ac00df831c10daa55189b5d121c855af7"},
    {1025, "d00278ae47eb27b34faecf67b4fe263f82d5412916c1ffd97c8cb7fb814b8444"},
    {2048, "e776b6028c7cd22a4d0ba182a8bf62205d2ef576467e838ed6f2529b85fba24a"},
    {2049, "5f4d72f40d7a5f82b15ca2b2e44b1de3c2ef86c426c95c1af0b6879522563030"},
    {3072, "b98cb0ff3623be03326b373de6b9095218513e64f1ee2edd2525c7ad1e5cffd2"},
    {3073, "7124b49501012f81cc7f11ca069ec9226cecb8a2c850cfe644e327d22d3e1cd3"},
    {4096, "015094013f57a5277b59d8475c0501042c0b642e531b0a1c8f58d2163229e969"},
    {4097, "9b4052b38f1c5fc8b1f9ff7ac7b27cd242487b3d890d15c96a1c25b8aa0fb995"},
    {5120, "9cadc15fed8b5d854562b26a9536d9707cadeda9b143978f319ab34230535833"},
    {5121, "628bd2cb2004694adaab7bbd778a25df25c47b9d4155a55f8fbd79f2fe154cff"},
    {8192, "aae792484c8efe4f19e2ca7d371d8c467ffb10748d8a5a1ae579948f718a2a63"},
    {8193, "bab6c09cb8ce8cf459261398d2e7aef35700bf488116ceb94a36d0f5f1b7bc3b"},
    {16384, "f875d6646de28985646f34ee13be9a576fd515f76b5b0a26bb324735041ddde4"},
    {31744, "62b6960e1a44bcc1eb1a611a8d6235b6b4b78f32e7abc4fb4c6cdcce94895c47"},
    {65536, "68d647e619a930e7b1082f74f334b0c65a315725569bdc123f0ee11881717bfe"},
    {102400, "bc3e3d41a1146b069abffad3c0d44860cf664390afce4d9661f7902e7943e085"},
    {1048577, "2f053cd7472cf0cd2f9adaf45c1180255b91b9a865404a63671a0ee5f792ed33"},
};

template <class Form> class Blake3FormTest : public FormTest<Form> {
};

using Blake3Forms = ::testing::Types<FormOf<Blake3Form::Plain>, FormOf<Blake3Form::Avx2>,
    FormOf<Blake3Form::Avx512>>;
TYPED_TEST_SUITE(Blake3FormTest, Blake3Forms, FormNames);

TYPED_TEST(Blake3FormTest, PublishedVectorsWholeAndInPieces)
{
    using Stream = WithForm<Blake3Stream, TypeParam::form>;
    for (const Vector& v : Vectors) {
        SCOPED_TRACE(v.size);
        expectStreamText<Stream>(vectorInput(v.size), v.digest);
    }
}

// Pieces that end inside chunks and across subtrees of every size, so that the many-chunk path
// starts at every kind of chunk boundary.
TYPED_TEST(Blake3FormTest, PiecesThatCrossChunksAndSubtrees)
{
    const std::string input = vectorInput(1048577);
    for (const std::size_t piece : {std::size_t{1000}, std::size_t{3073}, std::size_t{65535},
             std::size_t{262144}, std::size_t{300001}}) {
        SCOPED_TRACE(piece);
        Blake3Stream stream(TypeParam::form);
        feedInPieces(stream, input, piece);
        EXPECT_EQ(
            stream.text(), "2f053cd7472cf0cd2f9adaf45c1180255b91b9a865404a63671a0ee5f792ed33");
    }
}

// The published vector of 1024 chunks and one byte, its chunks hashed as separate subtrees of
// every size from one chunk to all of them and joined in order, the last byte fed after them.
TYPED_TEST(Blake3FormTest, SubtreesHashedApartAndJoinedInOrder)
{
    const std::string input = vectorInput(1048577);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.data());
    for (const std::size_t chunks :
        {std::size_t{1}, std::size_t{2}, std::size_t{16}, std::size_t{256}, std::size_t{1024}}) {
        SCOPED_TRACE(chunks);
        Blake3Stream stream(TypeParam::form);
        for (std::size_t first = 0; first < 1024; first += chunks) {
            stream.appendSubtree(Blake3Stream::subtreeValue(TypeParam::form,
                                     bytes + first * Blake3ChunkBytes, chunks, first),
                chunks);
        }
        stream.update(bytes + 1048576, 1);
        stream.final();
        EXPECT_EQ(
            stream.text(), "2f053cd7472cf0cd2f9adaf45c1180255b91b9a865404a63671a0ee5f792ed33");
    }
}

// A subtree goes only where one of its size starts: at a chunk boundary that is a multiple
// of it.
TEST(Blake3Subtree, MisplacedSubtreeIsRefused)
{
    const std::string input = vectorInput(4096);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.data());
    Blake3Stream stream;
    stream.appendSubtree(Blake3Stream::subtreeValue(fastestBlake3Form(), bytes, 1, 0), 1);
    EXPECT_THROW(stream.appendSubtree(
                     Blake3Stream::subtreeValue(fastestBlake3Form(), bytes + 1024, 2, 1), 2),
        std::logic_error);
    Blake3Stream inChunk;
    inChunk.update(bytes, 10);
    EXPECT_THROW(
        inChunk.appendSubtree(Blake3Stream::subtreeValue(fastestBlake3Form(), bytes, 1, 0), 1),
        std::logic_error);
}

} // namespace
} // namespace talvex::test
