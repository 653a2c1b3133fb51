// The ED2K stream against published MD4 vectors and independently computed values at the block
// boundaries, the link and HTML texts built from their parts, and the file entries with the
// reasons they give when a file has no value (and nothing printed).
#include "engine/algorithms/ed2k_stream.h"
#include "engine/run/ed2k_file.h"
#include "engine/sources/ed2k_source.h"
#include "engine/text/ed2k_link.h"

#include "algorithms/stream_driver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace talvex {
namespace {

// Byte i is i % 251: a prime period, so no two blocks hold the same bytes and a block read from
// the wrong offset changes the value.
std::string patternBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i % 251);
    }
    return bytes;
}

std::string hexOf(const Ed2kDigest& digest)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const std::uint8_t byte : digest) {
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
    return out;
}

struct TextVector {
    std::string_view input;
    std::string_view expected;
};

// Below one block the ED2K hash is the MD4 digest of the input.
constexpr TextVector SingleBlockVectors[] = {
    // RFC 1320, A.5
    {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
    {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
    {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
    {"message digest", "d9130a8164549fe818874806e1c7014b"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
        "e33b4ddc9c38f2199c3e7b164fcc0536"},
    // rhash --md4 and rhash --ed2k of a file holding the nine digits
    {"123456789", "2ae523785d0caf4d2fb557c12016185c"},
};

TEST(Ed2kStream, SingleBlockVectors)
{
    for (const TextVector& v : SingleBlockVectors) {
        SCOPED_TRACE(std::string(v.input));
        test::expectStreamText<Ed2kStream>(v.input, std::string(v.expected));
    }
}

struct BoundaryVector {
    std::size_t size;
    bool zeros; // all zero bytes instead of the i % 251 pattern
    std::size_t blocks;
    std::string_view expected;
};

// Files made with python3 (bytes i % 251) or head -c N /dev/zero. One block: rhash --md4 of the
// file. Several blocks: each block cut with dd bs=9728000, hashed with rhash --md4, the binary
// digests concatenated with xxd -r -p and that hashed with rhash --md4. Where rhash --ed2k adds
// an empty block for exact multiples (9728000, 19456000) its value differs; the others agree.
constexpr BoundaryVector BoundaryVectors[] = {
    {Ed2kBlockSize - 1, false, 1, "8bc46f92ea3ad078998cc7baf97c31c3"},
    {Ed2kBlockSize, false, 1, "91c008dff530be53d16bdf71ee9ba342"},
    {Ed2kBlockSize + 1, false, 2, "07149b89efa248c03d7e2c5e734d2d88"},
    {std::size_t{2} * Ed2kBlockSize, false, 2, "90955b3afd7d14b68b672c584f88dd93"},
    {std::size_t{2} * Ed2kBlockSize + 1, false, 3, "2bd1f2c5e81ab3f0fe4410ffe9658859"},
    {Ed2kBlockSize, true, 1, "d7def262a127cd79096a108e7a9fc138"},
    {Ed2kBlockSize + 1, true, 2, "06329e9dba1373512c06386fe29e3c65"},
    {std::size_t{2} * Ed2kBlockSize, true, 2, "194ee9e4fa79b2ee9f8829284c466051"},
};

TEST(Ed2kStream, BlockBoundaries)
{
    for (const BoundaryVector& v : BoundaryVectors) {
        SCOPED_TRACE(std::to_string(v.size) + (v.zeros ? " zero bytes" : " pattern bytes"));
        const std::string input = v.zeros ? std::string(v.size, '\0') : patternBytes(v.size);
        test::expectStreamText<Ed2kStream>(input, std::string(v.expected));

        Ed2kStream stream;
        stream.update(test::bytesOf(input), input.size());
        stream.final();
        EXPECT_EQ(stream.blockDigests().size(), v.blocks);
        EXPECT_EQ(stream.size(), v.size);
    }
}

TEST(Ed2kStream, BlockDigestsAndNumericValue)
{
    const std::string input = patternBytes(Ed2kBlockSize + 1);
    Ed2kStream stream;
    stream.update(test::bytesOf(input), input.size());
    stream.final();
    ASSERT_EQ(stream.blockDigests().size(), 2u);
    // rhash --md4 of the first 9728000 pattern bytes, and of the one byte f4 after them
    EXPECT_EQ(hexOf(stream.blockDigests()[0]), "91c008dff530be53d16bdf71ee9ba342");
    EXPECT_EQ(hexOf(stream.blockDigests()[1]), "f2afb54a094c0397e996397459e0d7bb");
    EXPECT_EQ(hexOf(stream.digest()), stream.text());
}

// The second value in use for a whole number of blocks, with an empty block's digest after the
// others: rhash 1.4.3's ED2K of 9728000 and 19456000 zero bytes. Other sizes have none.
TEST(Ed2kStream, WholeBlocksAlsoHaveTheValueWithAnEmptyLastBlock)
{
    const struct {
        std::size_t size;
        const char* value;
    } cases[] = {
        {Ed2kBlockSize, "fc21d9af828f92a8df64beac3357425d"},
        {std::size_t{2} * Ed2kBlockSize, "114b21c63a74b6ca922291a11177dd5c"},
        {Ed2kBlockSize - 1, ""},
        {Ed2kBlockSize + 1, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string input(c.size, '\0');
        Ed2kStream stream;
        stream.update(test::bytesOf(input), input.size());
        stream.final();
        EXPECT_EQ(stream.textWithEmptyLastBlock(), c.value);
        EXPECT_NE(stream.text(), c.value);
    }
}

TEST(Ed2kStream, FinalTwiceKeepsTheValue)
{
    const std::string input = patternBytes(std::size_t{2} * Ed2kBlockSize);
    Ed2kStream stream;
    stream.update(test::bytesOf(input), input.size());
    stream.final();
    stream.final();
    // as in BlockBoundaries: two full blocks, no empty third
    EXPECT_EQ(stream.text(), "90955b3afd7d14b68b672c584f88dd93");
    EXPECT_EQ(stream.blockDigests().size(), 2u);
}

constexpr std::string_view DigitsHash = "2ae523785d0caf4d2fb557c12016185c";

TEST(Ed2kTexts, LinkAndHtmlOfTheDigitsFile)
{
    // the hash part as above; rhash --ed2k-link of digits.txt gives the same link before its
    // AICH part (h=...)
    EXPECT_EQ(makeEd2kLink("digits.txt", 9, DigitsHash),
        "ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|");
    EXPECT_EQ(makeEd2kHtml("digits.txt", 9, DigitsHash),
        "<a href=\"ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|\">"
        "digits.txt</a>");
}

TEST(Ed2kTexts, LargestSizeIsPrintedInFull)
{
    EXPECT_EQ(makeEd2kLink("big.bin", 4294967295u, DigitsHash),
        "ed2k://|file|big.bin|4294967295|2ae523785d0caf4d2fb557c12016185c|");
}

struct NameVector {
    std::string_view fileName;
    std::string_view link; // the plain link keeps the name as it is, but for a bar (%7C) and a
                           // percent sign (%25)
    std::string_view html; // the anchor escapes it, in the href and in the visible text
};

constexpr NameVector SpecialNames[] = {
    // a bar would end the name field of the link: written %7C there, and only there
    {"a b|c.txt", "ed2k://|file|a b%7Cc.txt|9|2ae523785d0caf4d2fb557c12016185c|",
        "<a href=\"ed2k://|file|a b%7Cc.txt|9|2ae523785d0caf4d2fb557c12016185c|\">a b|c.txt</a>"},
    {"||", "ed2k://|file|%7C%7C|9|2ae523785d0caf4d2fb557c12016185c|",
        "<a href=\"ed2k://|file|%7C%7C|9|2ae523785d0caf4d2fb557c12016185c|\">||</a>"},
    // readers decode %XX in the name, so a percent sign is written %25 and a %7C already in the
    // name reads back as itself, not as a bar (rhash -L writes these names the same way)
    {"100%7C.txt", "ed2k://|file|100%257C.txt|9|2ae523785d0caf4d2fb557c12016185c|",
        "<a href=\"ed2k://|file|100%257C.txt|9|2ae523785d0caf4d2fb557c12016185c|\">100%7C.txt</a>"},
    {"50%", "ed2k://|file|50%25|9|2ae523785d0caf4d2fb557c12016185c|",
        "<a href=\"ed2k://|file|50%25|9|2ae523785d0caf4d2fb557c12016185c|\">50%</a>"},
    {"x&y <b>\"q\".txt", "ed2k://|file|x&y <b>\"q\".txt|9|2ae523785d0caf4d2fb557c12016185c|",
        "<a href=\"ed2k://|file|x&amp;y &lt;b&gt;&quot;q&quot;.txt|9|"
        "2ae523785d0caf4d2fb557c12016185c|\">x&amp;y &lt;b&gt;&quot;q&quot;.txt</a>"},
    // an entity already in the name is escaped again, so the browser shows the name itself
    {"&amp;'.txt", "ed2k://|file|&amp;'.txt|9|2ae523785d0caf4d2fb557c12016185c|",
        "<a href=\"ed2k://|file|&amp;amp;'.txt|9|2ae523785d0caf4d2fb557c12016185c|\">"
        "&amp;amp;'.txt</a>"},
    // UTF-8 bytes pass through untouched
    {"\xc3\xa9t\xc3\xa9.txt",
        "ed2k://|file|\xc3\xa9t\xc3\xa9.txt|9|2ae523785d0caf4d2fb557c12016185c|",
        "<a href=\"ed2k://|file|\xc3\xa9t\xc3\xa9.txt|9|2ae523785d0caf4d2fb557c12016185c|\">"
        "\xc3\xa9t\xc3\xa9.txt</a>"},
};

TEST(Ed2kTexts, SpecialCharactersInTheFileName)
{
    for (const NameVector& v : SpecialNames) {
        SCOPED_TRACE(std::string(v.fileName));
        EXPECT_EQ(makeEd2kLink(v.fileName, 9, DigitsHash), v.link);
        EXPECT_EQ(makeEd2kHtml(v.fileName, 9, DigitsHash), v.html);
    }
}

// The form handed to another program: the name's bytes percent-encoded but for A-Z a-z 0-9
// - . _ ~ (expected values from Python's urllib.parse.quote(name, safe="-._~")).
TEST(Ed2kTexts, LinkForAHandlerEncodesEveryByteOfTheNameOutsideTheUnreserved)
{
    struct Case {
        std::string_view fileName;
        std::string_view encodedName;
    };
    constexpr Case Cases[] = {
        {"digits.txt", "digits.txt"},
        {"-._~AZaz09", "-._~AZaz09"},
        {"a;touch PWNED #.bin", "a%3Btouch%20PWNED%20%23.bin"},
        {"$(id)`id`'\"&<>!*.iso", "%24%28id%29%60id%60%27%22%26%3C%3E%21%2A.iso"},
        // the shown link's own escapes stand for the bytes they encode
        {"a b|c.txt", "a%20b%7Cc.txt"},
        {"100%7C.txt", "100%257C.txt"},
        {"50%", "50%25"},
        {"\xc3\xa9t\xc3\xa9.txt", "%C3%A9t%C3%A9.txt"},
        {"\xe9\n", "%E9%0A"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.fileName));
        const std::string shown = makeEd2kLink(c.fileName, 9, DigitsHash);
        EXPECT_EQ(ed2kLinkForHandler(shown),
            "ed2k://|file|" + std::string(c.encodedName) + "|9|2ae523785d0caf4d2fb557c12016185c|");
    }
    EXPECT_EQ(
        ed2kLinkForHandler("ed2k://|file|big.bin|5368709120|2AE523785D0CAF4D2FB557C12016185C|"),
        "ed2k://|file|big.bin|5368709120|2AE523785D0CAF4D2FB557C12016185C|");
}

TEST(Ed2kTexts, LinkForAHandlerRefusesWhatIsNoLinkOfAFile)
{
    for (const std::string_view text :
        {"", "ed2k://", "file:///etc/passwd", "|file|a.iso|9|2ae523785d0caf4d2fb557c12016185c|",
            "ed2k://|file||9|2ae523785d0caf4d2fb557c12016185c|",
            "ed2k://|file|a.iso|9|2ae523785d0caf4d2fb557c12016185c",
            "ed2k://|file|a.iso||2ae523785d0caf4d2fb557c12016185c|",
            "ed2k://|file|a.iso|9 |2ae523785d0caf4d2fb557c12016185c|",
            "ed2k://|file|a.iso|9|2ae523785d0caf4d2fb557c12016185|",
            "ed2k://|file|a.iso|9|2ae523785d0caf4d2fb557c12016185cx|",
            "ed2k://|file|a.iso|9|2ae523785d0caf4d2fb557c12016185c|h=X|/",
            "ed2k://|server|1.2.3.4|4661|"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(ed2kLinkForHandler(text).has_value());
    }
}

TEST(Ed2kTexts, FileNameIsTheTextAfterTheLastSlash)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/data/digits.txt", "digits.txt"},
        {"digits.txt", "digits.txt"},
        {"a/b/c/digits.txt", "digits.txt"},
        // a backslash is an ordinary character in a Linux file name
        {"C:\\data\\digits.txt", "C:\\data\\digits.txt"},
        {"/data/sub\\digits.txt", "sub\\digits.txt"},
        {"/data/", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(ed2kFileNameOf(path), name) << path;
    }
}

class Ed2kFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_dir = std::filesystem::temp_directory_path() /
            ("talvex_ed2k_" + std::to_string(::getpid()) + "_" + test);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::permissions(
            m_dir / "locked.bin", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string writeFile(const std::string& relative, std::string_view bytes) const
    {
        const std::filesystem::path path = m_dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // A file of the given length that occupies no disk space.
    std::string sparseFile(const std::string& name, std::uintmax_t size) const
    {
        std::string path = writeFile(name, "");
        std::filesystem::resize_file(path, size);
        return path;
    }

    std::filesystem::path m_dir;
};

TEST_F(Ed2kFile, DigitsFileGivesTheThreeTexts)
{
    const std::string path = writeFile("digits.txt", "123456789");
    testing::internal::CaptureStderr();
    // rhash --ed2k and rhash --ed2k-link (without its h= part) of the same file; the anchor wraps
    // that link around the file name
    EXPECT_EQ(ed2kHashText(path), "2ae523785d0caf4d2fb557c12016185c");
    EXPECT_EQ(ed2kLinkText(path), "ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|");
    EXPECT_EQ(ed2kHtmlText(path),
        "<a href=\"ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|\">"
        "digits.txt</a>");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Ed2kFile, RecordOfOneComputation)
{
    const std::string path = writeFile("digits.txt", "123456789");
    const std::optional<Ed2kFileInfo> info = ed2kHashFile(path);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->path, path);
    EXPECT_EQ(info->fileName, "digits.txt");
    EXPECT_EQ(info->size, 9u);
    EXPECT_EQ(info->blockCount, 1u);
    ASSERT_EQ(info->blockDigests.size(), 1u);
    // RFC 1320 MD4 of the nine digits; rhash --md4 agrees
    EXPECT_EQ(hexOf(info->blockDigests[0]), "2ae523785d0caf4d2fb557c12016185c");
    EXPECT_EQ(hexOf(info->digest), "2ae523785d0caf4d2fb557c12016185c");
    EXPECT_EQ(info->hashText, "2ae523785d0caf4d2fb557c12016185c");
}

struct FileBoundaryVector {
    std::size_t size;
    std::uint32_t blocks;
    std::string_view expected;
    std::string_view lastBlock; // MD4 of the last block
};

// Pattern files (bytes i % 251) as for the stream, values from rhash --md4 as described there.
// The last block of 9728001 bytes is the one byte f4, that of 19456001 bytes the one byte ed
// (rhash --md4 of each byte alone); that of 19456000 bytes was cut with dd bs=9728000 skip=1.
constexpr FileBoundaryVector FileBoundaries[] = {
    {Ed2kBlockSize, 1, "91c008dff530be53d16bdf71ee9ba342", "91c008dff530be53d16bdf71ee9ba342"},
    {Ed2kBlockSize + 1, 2, "07149b89efa248c03d7e2c5e734d2d88", "f2afb54a094c0397e996397459e0d7bb"},
    {std::size_t{2} * Ed2kBlockSize, 2, "90955b3afd7d14b68b672c584f88dd93",
        "54f7576746e704fd5c2903ddb7e96acb"},
    {std::size_t{2} * Ed2kBlockSize + 1, 3, "2bd1f2c5e81ab3f0fe4410ffe9658859",
        "0c2c2674d1bce4453fae4ffdb6a234bb"},
};

TEST_F(Ed2kFile, BlocksAreReadFromTheirOffsets)
{
    for (const FileBoundaryVector& v : FileBoundaries) {
        SCOPED_TRACE(std::to_string(v.size) + " bytes");
        const std::string path = writeFile("block.bin", patternBytes(v.size));
        const std::optional<Ed2kFileInfo> info = ed2kHashFile(path);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->hashText, v.expected);
        EXPECT_EQ(info->size, v.size);
        EXPECT_EQ(info->blockCount, v.blocks);
        ASSERT_EQ(info->blockDigests.size(), v.blocks);
        // rhash --md4 of the first 9728000 pattern bytes
        EXPECT_EQ(hexOf(info->blockDigests.front()), "91c008dff530be53d16bdf71ee9ba342");
        EXPECT_EQ(hexOf(info->blockDigests.back()), v.lastBlock);
        EXPECT_EQ(ed2kLinkText(path),
            "ed2k://|file|block.bin|" + std::to_string(v.size) + "|" + std::string(v.expected) +
                "|");
    }
}

TEST_F(Ed2kFile, PathAndSpecialCharactersInTheName)
{
    const std::string path = writeFile("sub dir/a b|c&<>\"q\".txt", "123456789");
    EXPECT_EQ(
        ed2kLinkText(path), "ed2k://|file|a b%7Cc&<>\"q\".txt|9|2ae523785d0caf4d2fb557c12016185c|");
    EXPECT_EQ(ed2kHtmlText(path),
        "<a href=\"ed2k://|file|a b%7Cc&amp;&lt;&gt;&quot;q&quot;.txt|9|"
        "2ae523785d0caf4d2fb557c12016185c|\">a b|c&amp;&lt;&gt;&quot;q&quot;.txt</a>");
}

class Ed2kFailure : public Ed2kFile {
protected:
    // Each of the three entries returns an empty text (a success comes first, so nothing of it
    // may be left over), prints nothing, and one computation says why.
    void expectFailure(const std::string& path, const std::string& reason) const
    {
        const std::string good = writeFile("good.txt", "123456789");
        for (const auto entry : {&ed2kHashText, &ed2kLinkText, &ed2kHtmlText}) {
            ASSERT_FALSE(entry(good).empty());
            testing::internal::CaptureStderr();
            testing::internal::CaptureStdout();
            EXPECT_EQ(entry(path), "");
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
        std::string given;
        EXPECT_FALSE(ed2kHashFile(path, &given).has_value());
        EXPECT_EQ(given, reason);
    }

    std::string dir() const { return m_dir.string(); }
};

TEST_F(Ed2kFailure, MissingFile)
{
    const std::string path = dir() + "/missing.txt";
    // glibc's strerror(ENOENT)
    expectFailure(path, "cannot open " + path + ": No such file or directory");
}

TEST_F(Ed2kFailure, EmptyFileHasNoValue)
{
    const std::string path = writeFile("empty.bin", "");
    expectFailure(path, std::string(Ed2kEmptyFileReason));
}

TEST_F(Ed2kFailure, EmptyPath)
{
    expectFailure("", "no file name");
}

TEST_F(Ed2kFailure, UnreadableFile)
{
    // Root reads a file whatever its permissions, but not a write-only kernel setting: the
    // kernel checks those bits for root too.
    std::string path = "/proc/sys/vm/drop_caches";
    if (::geteuid() == 0 && !std::filesystem::exists(path)) {
        GTEST_SKIP() << "root reads files whatever their permissions, and " << path
                     << " is not there";
    }
    if (::geteuid() != 0) {
        path = writeFile("locked.bin", "123456789");
        std::filesystem::permissions(path, std::filesystem::perms::none);
    }
    // glibc's strerror(EACCES)
    expectFailure(path, "cannot open " + path + ": Permission denied");
}

TEST_F(Ed2kFailure, SizesBeyond32BitsAreMeasured)
{
    testing::internal::CaptureStderr();
    for (const std::uint64_t size :
        {std::uint64_t{4294967295}, std::uint64_t{4294967296}, std::uint64_t{5368709120}}) {
        EXPECT_EQ(ed2kFileSize(sparseFile("sized.bin", size)), std::optional<std::uint64_t>(size));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// rhash 1.4.3's hash and link of a sparse file of 5 GiB (holes read as zeros): the link carries
// the size in full.
TEST_F(Ed2kFailure, AFileOf5GiBHasItsValueAndLink)
{
    const std::string path = sparseFile("big.bin", std::uint64_t{5} << 30);
    const std::optional<Ed2kFileInfo> info = ed2kHashFile(path);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->hashText, "39c60987529f91053a52a28b21998dfa");
    EXPECT_EQ(info->size, 5368709120U);
    EXPECT_EQ(info->blockCount, 552U); // 5 GiB / 9728000, rounded up
    EXPECT_EQ(makeEd2kLink(info->fileName, info->size, info->hashText),
        "ed2k://|file|big.bin|5368709120|39c60987529f91053a52a28b21998dfa|");
}

TEST_F(Ed2kFailure, OneComputationSaysWhyThereIsNoValue)
{
    const std::string path = writeFile("empty.bin", "");
    testing::internal::CaptureStderr();
    std::string reason;
    EXPECT_FALSE(ed2kHashFile(path, &reason).has_value());
    EXPECT_EQ(reason, Ed2kEmptyFileReason);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace talvex
