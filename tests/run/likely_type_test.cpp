// A typed value's likely type first: on a match the other types of its length are not computed
// and say why; on a mismatch they are, from a second read, with the values of an ordinary run,
// unless the run was asked for the likely type alone.
#include "run/run_support.h"

#include "engine/run/likely_type.h"
#include "engine/run/request.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace talvex {
namespace {

using test::Recorder;
using test::TempDir;

// Of "abc": FIPS 180-2 (SHA-256), the RIPEMD authors' page (RIPEMD-256), RFC 1321 (MD5).
constexpr const char* Sha256OfAbc =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr const char* Ripemd256OfAbc =
    "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65";

// The types a 64-digit value can be.
HashSelection sixtyFourDigits()
{
    HashSelection selection;
    for (const HashInfo& row : HashCatalogue::all()) {
        if (row.comparable && HashCatalogue::valueLength(row.kind) == 64) {
            selection.set(row.kind);
        }
    }
    return selection;
}

RunParameters expecting(RunParameters p, const std::string& value, bool likelyFirst)
{
    p.compareRequested = true;
    p.compareMode = CompareMode::HashValue;
    p.compareAnsi = lowerCaseAscii(value);
    p.likelyTypeFirst = likelyFirst;
    return p;
}

TEST(LikelyType, TheCommonConventionByLength)
{
    const std::pair<std::size_t, std::optional<HashKind>> cases[] = {
        {8, HashKind::CRC32},
        {32, HashKind::MD5},
        {40, HashKind::SHA1},
        {64, HashKind::SHA256},
        {96, HashKind::SHA384},
        {128, HashKind::SHA512},
        {4, std::nullopt},
        {48, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& [length, kind] : cases) {
        EXPECT_EQ(likelyTypeOfLength(length), kind) << length;
    }
}

TEST(LikelyType, AMatchLeavesTheOtherTypesNotComputedWithTheReason)
{
    const TempDir dir;
    const std::string path = dir.file("abc", "abc");
    const HashSelection selection = sixtyFourDigits();
    ASSERT_TRUE(selection.has(HashKind::SHA256) && selection.has(HashKind::RIPEMD256) &&
        selection.has(HashKind::GOST));
    const Recorder r = test::runToEnd(expecting(test::fileRun(path, selection),
        "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD", true));
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value(HashKind::SHA256), Sha256OfAbc);
    EXPECT_EQ(r.verdict(HashKind::SHA256), test::Agrees);
    for (const HashInfo& row : HashCatalogue::all()) {
        if (!selection.has(row.kind) || row.kind == HashKind::SHA256) {
            continue;
        }
        SCOPED_TRACE(row.displayName);
        EXPECT_EQ(r.values(row.kind), std::vector<std::string>{""});
        EXPECT_EQ(r.reasons(row.kind),
            std::vector<std::string>{likelyTypeMatchedReason(HashKind::SHA256)});
        EXPECT_EQ(r.verdict(row.kind), std::nullopt);
    }
    // Every type is still delivered, not computed, and done: the run ends like any other.
    const Recorder ordinary =
        test::runToEnd(expecting(test::fileRun(path, selection), Sha256OfAbc, false));
    EXPECT_EQ(r.typeCount(), ordinary.typeCount());
    std::string expectedTrace = ordinary.trace();
    for (const HashInfo& row : HashCatalogue::all()) {
        if (selection.has(row.kind) && row.kind != HashKind::SHA256) {
            const std::string name(row.displayName);
            const std::string differs = " differs:" + name;
            expectedTrace.erase(expectedTrace.find(differs), differs.size());
            const std::string value = " +" + name + " ";
            expectedTrace.replace(expectedTrace.find(value), value.size(), " -" + name + " ");
        }
    }
    EXPECT_EQ(r.trace(), expectedTrace);
    EXPECT_NE(likelyTypeMatchedReason(HashKind::SHA256).find("SHA-256"), std::string::npos);
}

TEST(LikelyType, AMismatchComputesEveryTypeAsAnOrdinaryRunDoes)
{
    const TempDir dir;
    // Larger than a block, so the second read goes through the ring as well.
    std::string data(std::size_t{3} << 20, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<char>((i * 131) >> 5);
    }
    const HashSelection selection = sixtyFourDigits();
    struct Case {
        std::string content;
        std::string value;
    };
    const Case cases[] = {
        {"abc", Ripemd256OfAbc}, // another type of the length has it
        {"abc", std::string(64, '0')}, // none has it
        {data, std::string(64, 'f')},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("in", c.content);
        SCOPED_TRACE(c.value);
        const Recorder first =
            test::runToEnd(expecting(test::fileRun(path, selection), c.value, true));
        const Recorder ordinary =
            test::runToEnd(expecting(test::fileRun(path, selection), c.value, false));
        ASSERT_FALSE(first.failed());
        EXPECT_EQ(first.trace(), ordinary.trace());
        for (const HashInfo& row : HashCatalogue::all()) {
            if (selection.has(row.kind)) {
                EXPECT_EQ(first.values(row.kind), ordinary.values(row.kind)) << row.displayName;
                EXPECT_EQ(first.reasons(row.kind), ordinary.reasons(row.kind)) << row.displayName;
                EXPECT_FALSE(first.value(row.kind).empty()) << row.displayName;
            }
        }
    }
    const Recorder ripemd = test::runToEnd(
        expecting(test::fileRun(dir.file("abc", "abc"), selection), Ripemd256OfAbc, true));
    EXPECT_EQ(ripemd.verdict(HashKind::RIPEMD256), test::Agrees);
    EXPECT_EQ(ripemd.verdict(HashKind::SHA256), test::Differs);
}

// Asked for the likely type alone, a mismatch leaves the others as a match does, each with the
// reason that names the type tried; a match is as without the request.
TEST(LikelyType, AloneAMismatchLeavesTheOtherTypesNotComputedWithTheReason)
{
    const TempDir dir;
    const std::string path = dir.file("abc", "abc");
    const HashSelection selection = sixtyFourDigits();
    const auto alone = [&](const std::string& value) {
        RunParameters p = expecting(test::fileRun(path, selection), value, true);
        p.likelyTypeAlone = true;
        return test::runToEnd(std::move(p));
    };
    // RIPEMD-256 has this value, but it is not the type a 64-digit value usually is.
    for (const std::string& value : {std::string(Ripemd256OfAbc), std::string(64, '0')}) {
        SCOPED_TRACE(value);
        const Recorder r = alone(value);
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value(HashKind::SHA256), Sha256OfAbc);
        EXPECT_EQ(r.verdict(HashKind::SHA256), test::Differs);
        for (const HashInfo& row : HashCatalogue::all()) {
            if (!selection.has(row.kind) || row.kind == HashKind::SHA256) {
                continue;
            }
            SCOPED_TRACE(row.displayName);
            EXPECT_EQ(r.values(row.kind), std::vector<std::string>{""});
            EXPECT_EQ(r.reasons(row.kind),
                std::vector<std::string>{likelyTypeMismatchedReason(HashKind::SHA256)});
            EXPECT_EQ(r.verdict(row.kind), std::nullopt);
        }
        const Recorder ordinary =
            test::runToEnd(expecting(test::fileRun(path, selection), value, false));
        EXPECT_EQ(r.typeCount(), ordinary.typeCount());
    }
    const Recorder right = alone(Sha256OfAbc);
    const Recorder before =
        test::runToEnd(expecting(test::fileRun(path, selection), Sha256OfAbc, true));
    EXPECT_EQ(right.trace(), before.trace());
    EXPECT_EQ(right.reasons(HashKind::GOST), before.reasons(HashKind::GOST));
    EXPECT_NE(likelyTypeMismatchedReason(HashKind::SHA256).find("not the file's SHA-256"),
        std::string::npos);
}

// FCS-32 is CRC-32 under another name (RFC 1662 gives both the same check value): it has the
// value whenever CRC-32 does, so it is computed with it; the other 8-digit types are not.
TEST(LikelyType, TheSameFunctionUnderAnotherNameGoesWithTheLikelyType)
{
    const TempDir dir;
    const std::string path = dir.file("abc", "abc");
    const HashSelection selection = test::selectionOf(
        {HashKind::CRC32, HashKind::FCS32, HashKind::Adler32, HashKind::GHash32_3});
    // zlib's crc32("abc")
    const Recorder r = test::runToEnd(expecting(test::fileRun(path, selection), "352441c2", true));
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.verdict(HashKind::CRC32), test::Agrees);
    EXPECT_EQ(r.verdict(HashKind::FCS32), test::Agrees);
    for (const HashKind kind : {HashKind::Adler32, HashKind::GHash32_3}) {
        EXPECT_EQ(r.values(kind), std::vector<std::string>{""});
        EXPECT_EQ(
            r.reasons(kind), std::vector<std::string>{likelyTypeMatchedReason(HashKind::CRC32)});
    }
}

// A stream can be read once only: every type is computed in that read.
TEST(LikelyType, AStreamFeedsEveryTypeInItsOneRead)
{
    const TempDir dir;
    const std::string path = dir.path("fifo");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&path] {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            (void)!::write(fd, "abc", 3);
            ::close(fd);
        }
    });
    RunParameters p;
    p.inputMode = InputMode::File;
    p.inputAnsi = path;
    p.inputFile = OpenedFile::open(path, nullptr, true);
    p.selection = sixtyFourDigits();
    const Recorder r = test::runToEnd(expecting(std::move(p), Sha256OfAbc, true));
    writer.join();
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.verdict(HashKind::SHA256), test::Agrees);
    EXPECT_EQ(r.value(HashKind::RIPEMD256), Ripemd256OfAbc);
    EXPECT_EQ(r.verdict(HashKind::RIPEMD256), test::Differs);
}

// The window compares its selected rows as they are: no likely type unless asked for.
TEST(LikelyType, WithoutTheRequestEveryTypeIsComputed)
{
    const TempDir dir;
    const std::string path = dir.file("abc", "abc");
    const Recorder r =
        test::runToEnd(expecting(test::fileRun(path, sixtyFourDigits()), Sha256OfAbc, false));
    EXPECT_EQ(r.value(HashKind::RIPEMD256), Ripemd256OfAbc);
    EXPECT_EQ(r.verdict(HashKind::RIPEMD256), test::Differs);
}

} // namespace
} // namespace talvex
