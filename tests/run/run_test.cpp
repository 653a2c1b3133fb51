// The events of plain, keyed and comparing runs in their order, the values each type receives
// and how runs that cannot finish end.
#include "run/run_support.h"

#include "engine/pass/fault_hooks.h"
#include "engine/run/request.h"
#include "engine/sources/ed2k_source.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace talvex {
namespace {

using test::compareWithFile;
using test::fileRun;
using test::Recorder;
using test::runToEnd;
using test::selectionOf;
using test::TempDir;
using test::textRun;

// The selection lists its types in one order and the expected trace shows another, so delivery
// order does not follow the order in which a selection is built. MD5, SHA-1 and CRC-32 each finish
// before the next begins. The six types after them form one group: their values come first and
// their done events afterwards, with GHash-32-5 opening the values and closing the done events.
// The ED2K types come last, the hash before the two links that contain it.
TEST(PlainRun, FileRunDeliversEveryGroupInItsOrder)
{
    const TempDir dir;
    const std::string path = dir.file("digits.txt", "123456789");
    const Recorder r = runToEnd(fileRun(path,
        selectionOf({HashKind::CRC32, HashKind::MD5, HashKind::SHA1, HashKind::FCS32,
            HashKind::CRC16, HashKind::GHash32_5, HashKind::SizeHash32, HashKind::CRC16CCITT,
            HashKind::FCS16, HashKind::Ed2kHtmlLink, HashKind::Ed2kLink, HashKind::Ed2kHash})));
    // In the trace, "start:" carries the number of types the run will deliver, "+" marks a value
    // and "done:" the end of a type. The comparison tests below add "+cmp:", "agrees:" and
    // "differs:".
    EXPECT_EQ(r.trace(),
        "start:12 +MD5 done:MD5 +SHA-1 done:SHA-1 +CRC-32 done:CRC-32 "
        "+GHash-32-5 +CRC-16 +CRC-16-CCITT +SizeHash-32 +FCS-16 +FCS-32 "
        "done:CRC-16 done:CRC-16-CCITT done:SizeHash-32 done:FCS-16 done:FCS-32 done:GHash-32-5 "
        "+Ed2k Hash done:Ed2k Hash +Ed2k Link done:Ed2k Link +Ed2k HTML Link done:Ed2k HTML Link "
        "finished");

    // Well-known values for the nine digits: md5sum, sha1sum, the CRC catalogue's check
    // values (CRC-32/ISO-HDLC, CRC-16/USB, CRC-16/GENIBUS, X-25 and CRC-32 for the FCS pair)
    // and the ED2K example, which is the file's MD4.
    EXPECT_EQ(r.value(HashKind::MD5), "25f9e794323b453885f5181f1b624d0b");
    EXPECT_EQ(r.value(HashKind::SHA1), "f7c3bc1d808e04732adf679965ccc34ca7ae3441");
    // CRC-32 and FCS-32 give the same number for these bytes and differ only in the case of their
    // letters. The strings are compared exactly, so a change of case in either row breaks this
    // test.
    EXPECT_EQ(r.value(HashKind::CRC32), "cbf43926");
    // These 16-bit values belong to file runs. The same nine characters given as a text yield BB3D
    // and 29B1, as the test of text runs below expects, so the two sets cannot be exchanged.
    EXPECT_EQ(r.value(HashKind::CRC16), "B4C8");
    EXPECT_EQ(r.value(HashKind::CRC16CCITT), "D64E");
    EXPECT_EQ(r.value(HashKind::FCS16), "906E");
    EXPECT_EQ(r.value(HashKind::FCS32), "CBF43926");
    EXPECT_EQ(r.value(HashKind::GHash32_5), "43B130DD");
    // The value is the byte count in eight upper-case hexadecimal digits: nine bytes give
    // 00000009.
    EXPECT_EQ(r.value(HashKind::SizeHash32), "00000009");
    EXPECT_EQ(r.value(HashKind::Ed2kHash), "2ae523785d0caf4d2fb557c12016185c");
    // The link holds the last component of the path, the size in decimal and the ED2K hash. The
    // temporary directory does not appear in it.
    EXPECT_EQ(
        r.value(HashKind::Ed2kLink), "ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|");
    EXPECT_EQ(r.value(HashKind::Ed2kHtmlLink),
        "<a href=\"ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|\">"
        "digits.txt</a>");
}

TEST(PlainRun, EveryTypeOfAFileInOneRun)
{
    const TempDir dir;
    const Recorder r = runToEnd(fileRun(dir.file("d", "123456789"), HashSelection::everything()));
    EXPECT_EQ(r.typeCount(), static_cast<int>(HashKindCount));
    // Done events are counted from the recorded events themselves. A total alone would miss one
    // type delivered twice while another is left out, so the loop over the catalogue also asks for
    // exactly one value per row.
    std::size_t done = 0;
    for (const RunEvent& e : r.events()) {
        done += std::holds_alternative<event::TypeDone>(e.body) ? 1 : 0;
    }
    EXPECT_EQ(done, HashKindCount);
    for (const HashInfo& row : HashCatalogue::all()) {
        EXPECT_EQ(r.values(row.kind).size(), 1U) << row.displayName;
    }
    // rhash --gost94 of the same nine bytes, in the row's upper case.
    EXPECT_EQ(r.value(HashKind::GOST),
        "264B4E433DEE474AEC465FA9C725FE963BC4B4ABC4FDAC63B7F73B671663AFC9");
    EXPECT_EQ(r.value(HashKind::GHash32_3), "8DCCB81D");
    EXPECT_FALSE(r.failed());
}

TEST(PlainRun, TextRunComputesOnlyTheTypesWithATextForm)
{
    const Recorder r = runToEnd(textRun("123456789", HashSelection::everything()));
    // The 19 of the first 28 that have a text form, and each added type.
    EXPECT_EQ(r.typeCount(), 19 + 15);
    // A file-only type must yield no value at all here, not an empty one. The catalogue decides
    // which rows those are, so a new row is checked without a change to this loop.
    for (const HashInfo& row : HashCatalogue::all()) {
        EXPECT_EQ(r.values(row.kind).size(), HashCatalogue::isFileOnly(row.kind) ? 0U : 1U)
            << row.displayName;
    }
    // The whole-text engine: CRC-16/ARC and CRC-16/IBM-3740 check values.
    EXPECT_EQ(r.value(HashKind::CRC16), "BB3D");
    EXPECT_EQ(r.value(HashKind::CRC16CCITT), "29B1");
    EXPECT_EQ(r.value(HashKind::SHA256),
        "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225");
}

// The text form prints the number without padding: for "h" the second value is C5E, three digits.
// File runs pad to four, as 0000 for the empty file and 0B16 in FileComparisonSequence show. The
// trace differs from a file run too: CRC-16 is done before the value of CRC-16-CCITT arrives.
TEST(PlainRun, TextCrc16ValuesHaveNoLeadingZeros)
{
    const Recorder r = runToEnd(textRun("h", selectionOf({HashKind::CRC16, HashKind::CRC16CCITT})));
    EXPECT_EQ(r.trace(), "start:2 +CRC-16 done:CRC-16 +CRC-16-CCITT done:CRC-16-CCITT finished");
    EXPECT_EQ(r.value(HashKind::CRC16), "EE01");
    EXPECT_EQ(r.value(HashKind::CRC16CCITT), "C5E");
}

// An empty selection is no failure. The run still announces itself, with zero types, and then
// finishes, so a listener gets both a beginning and an end.
TEST(PlainRun, NothingSelectedFinishesAtOnce)
{
    const TempDir dir;
    EXPECT_EQ(runToEnd(fileRun(dir.file("f", "x"), {})).trace(), "start:0 finished");
    EXPECT_EQ(runToEnd(textRun("x", {})).trace(), "start:0 finished");
}

// The run begins by saying which types it will deliver (those of the selection that have a
// form for its input and key) and how many bytes it will read of each side, where it knows.
TEST(PlainRun, StartedNamesTheTypesAndTheSizes)
{
    const TempDir dir;
    const HashSelection some = selectionOf({HashKind::MD5, HashKind::GOST, HashKind::CRC16});

    RunParameters files = fileRun(dir.file("nine", "123456789"), some);
    compareWithFile(files, dir.file("five", "abcde"));
    // dir.path only names the file that dir.file wrote for the first case, so this line has to
    // come after that one.
    RunParameters typed = fileRun(dir.path("nine"), some);
    // compareMode stays at its default here. The case expects no comparison size, because a typed
    // value is not a file with bytes to read.
    typed.compareRequested = true;
    typed.compareAnsi = "0000";
    RunParameters keyed = textRun("abc", HashSelection::everything());
    keyed.hmac = true;
    keyed.keyAnsi = "key";

    // The stream's bytes wait in the pipe: its reader is open before the writer comes.
    const std::string fifo = dir.path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RunParameters stream;
    stream.inputAnsi = fifo;
    stream.inputFile = OpenedFile::open(fifo, nullptr, true);
    ASSERT_TRUE(stream.inputFile.has_value());
    stream.selection = some;
    // A non-blocking open of a FIFO for writing fails with ENXIO while nobody has it open for
    // reading, so it must follow OpenedFile::open above. Once the writer is closed, the run reads
    // the three bytes and then meets the end of the stream.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "abc", 3), 3);
    ::close(writer);

    struct Case {
        const char* what;
        RunParameters parameters;
        HashSelection types;
        std::optional<std::uint64_t> inputBytes;
        std::optional<std::uint64_t> comparisonBytes;
    };
    // The expected set for the keyed text is built from the delivery order of the keyed types. The
    // run selects everything, so whatever has no keyed form has to drop out of the announced
    // types.
    HashSelection keyedTypes;
    for (const HashKind kind : HmacDeliveryOrder) {
        keyedTypes.set(kind);
    }
    // The array is not const because the loop moves the parameters out of each case into its run.
    // After that call c.parameters must not be used again, while the expected values beside it
    // stay intact.
    Case cases[] = {
        {"a file and a comparison file", std::move(files), some, 9, 5},
        {"a file and a typed value", std::move(typed), some, 9, std::nullopt},
        // "h\xc3\xa9llo" is five characters in six bytes; GOST has no text form.
        {"a text", textRun("h\xc3\xa9llo", some), selectionOf({HashKind::MD5, HashKind::CRC16}), 6,
            std::nullopt},
        {"a keyed text", std::move(keyed), keyedTypes, 3, std::nullopt},
        {"a stream", std::move(stream), some, std::nullopt, std::nullopt},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Recorder r = runToEnd(std::move(c.parameters));
        EXPECT_FALSE(r.failed());
        const std::optional<event::Started> started = r.started();
        ASSERT_TRUE(started.has_value());
        EXPECT_TRUE(started->types == c.types);
        EXPECT_EQ(started->inputBytes, c.inputBytes);
        EXPECT_EQ(started->comparisonBytes, c.comparisonBytes);
        // The started event has to be the very first one recorded, not merely present somewhere in
        // the run.
        EXPECT_TRUE(std::holds_alternative<event::Started>(r.events().front().body));
    }
}

// An empty file has ordinary digests, and CRC-16 keeps its four digits as 0000. The two ED2K types
// deliver an empty string instead of a hash, yet the run does not count as failed. The reason that
// goes with those empty values is checked in the Ed2kRows test at the end.
TEST(PlainRun, EmptyFileGivesTheDigestsOfNothingAndEmptyEd2kTexts)
{
    const TempDir dir;
    const Recorder r = runToEnd(fileRun(dir.file("empty", ""),
        selectionOf({HashKind::MD5, HashKind::GOST, HashKind::CRC16, HashKind::Ed2kHash,
            HashKind::Ed2kLink})));
    EXPECT_EQ(r.value(HashKind::MD5), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(r.value(HashKind::GOST),
        "CE85B99CC46752FFFEE35CAB9A7B0278ABB4C2D2055CFF685AF4912C49490F8D");
    EXPECT_EQ(r.value(HashKind::CRC16), "0000");
    EXPECT_EQ(r.value(HashKind::Ed2kHash), "");
    EXPECT_EQ(r.value(HashKind::Ed2kLink), "");
    EXPECT_FALSE(r.failed());
}

TEST(Comparison, IdenticalCopyAgreesOnEveryComparableType)
{
    const TempDir dir;
    const std::string content(100000, 'q');
    RunParameters p = fileRun(dir.file("a", content), HashSelection::everything());
    compareWithFile(p, dir.file("b", content));
    const Recorder r = runToEnd(std::move(p));
    EXPECT_FALSE(r.failed());
    // Comparable types deliver two values, the input's first and the comparison file's second, and
    // then a verdict. The others are computed for the input alone and must have no verdict, which
    // is different from a verdict that says they differ.
    for (const HashInfo& row : HashCatalogue::all()) {
        const auto values = r.values(row.kind);
        if (row.comparable) {
            // This is an ASSERT because the next line indexes both elements. With fewer than two
            // values the test has to stop here.
            ASSERT_EQ(values.size(), 2U) << row.displayName;
            EXPECT_EQ(values[0], values[1]) << row.displayName;
            EXPECT_EQ(r.verdict(row.kind), test::Agrees) << row.displayName;
        } else {
            EXPECT_EQ(values.size(), 1U) << row.displayName;
            EXPECT_FALSE(r.verdict(row.kind).has_value()) << row.displayName;
        }
    }
}

// Both sides of a type come before its verdict, and the verdict before its done event. In the
// group of GOST and CRC-16 the input values of both types come first, then a comparison value and
// verdict for each, and the done events follow in another order: CRC-16 before GOST. Ed2k Link has
// no "+cmp:" because it is not compared.
TEST(Comparison, FileComparisonSequence)
{
    const TempDir dir;
    RunParameters p = fileRun(dir.file("a", "a1"),
        selectionOf({HashKind::MD5, HashKind::GOST, HashKind::CRC16, HashKind::Ed2kHash,
            HashKind::Ed2kLink}));
    compareWithFile(p, dir.file("b", "a1"));
    const Recorder r = runToEnd(std::move(p));
    EXPECT_EQ(r.trace(),
        "start:5 +MD5 +cmp:MD5 agrees:MD5 done:MD5 "
        "+GOST +CRC-16 +cmp:GOST agrees:GOST +cmp:CRC-16 agrees:CRC-16 done:CRC-16 done:GOST "
        "+Ed2k Hash +cmp:Ed2k Hash agrees:Ed2k Hash done:Ed2k Hash "
        "+Ed2k Link done:Ed2k Link finished");
    // A CRC-16 with a leading zero keeps it on both sides.
    EXPECT_EQ(r.values(HashKind::CRC16), (std::vector<std::string>{"0B16", "0B16"}));
}

TEST(Comparison, DifferentFilesOfEqualLengthAgreeOnlyOnSizeHash)
{
    const TempDir dir;
    RunParameters p = fileRun(dir.file("a", "123456789"), HashSelection::everything());
    compareWithFile(p, dir.file("b", "abcdefghi"));
    const Recorder r = runToEnd(std::move(p));
    for (const HashInfo& row : HashCatalogue::all()) {
        if (!row.comparable) {
            continue;
        }
        // SizeHash-32 depends on nothing but the length. Both files have nine bytes, so both give
        // 00000009 and agree although their contents differ.
        EXPECT_EQ(
            r.verdict(row.kind), row.kind == HashKind::SizeHash32 ? test::Agrees : test::Differs)
            << row.displayName;
    }
    EXPECT_EQ(r.values(HashKind::CRC32), (std::vector<std::string>{"cbf43926", "8da988af"}));
}

TEST(Comparison, TypedValueIsComparedWithoutCaseAndUntrimmed)
{
    const TempDir dir;
    const std::string input = dir.file("a", "123456789");
    // A run consumes its parameters, so every typed value gets a freshly built set over the same
    // input file.
    const auto typed = [&](const std::string& value) {
        RunParameters p = fileRun(
            input, selectionOf({HashKind::MD5, HashKind::CRC32, HashKind::FCS32, HashKind::CRC16}));
        p.compareRequested = true;
        p.compareMode = CompareMode::HashValue;
        p.compareAnsi = value;
        return runToEnd(std::move(p));
    };
    Recorder r = typed("cbf43926"); // the request lower-cases what was typed
    // The one typed value is held against every selected type. It agrees with cbf43926 of CRC-32
    // and with CBF43926 of FCS-32, which shows that case is ignored, and differs from MD5 and
    // CRC-16. There is no "+cmp:" entry, as nothing is computed for the comparison side.
    EXPECT_EQ(r.trace(),
        "start:4 +MD5 differs:MD5 done:MD5 +CRC-32 agrees:CRC-32 done:CRC-32 "
        "+CRC-16 +FCS-32 differs:CRC-16 agrees:FCS-32 done:CRC-16 done:FCS-32 finished");
    EXPECT_EQ(r.values(HashKind::FCS32).size(), 1U);

    // The leading space is kept as part of the value, so the two types that agreed a moment ago
    // now differ.
    r = typed(" cbf43926");
    EXPECT_EQ(r.verdict(HashKind::CRC32), test::Differs);
    EXPECT_EQ(r.verdict(HashKind::FCS32), test::Differs);
}

TEST(Comparison, FilesRemovedAfterTheRequestAreStillReadThroughTheirDescriptors)
{
    const TempDir dir;
    RunParameters p = fileRun(dir.file("a", "abc"), selectionOf({HashKind::MD5}));
    compareWithFile(p, dir.file("b", "abc"));
    // Removing a file takes away its name, while its content lives on as long as a descriptor is
    // open. The parameters must therefore hold both files open by now. A run that opened the paths
    // again would fail.
    std::filesystem::remove(dir.path("a"));
    std::filesystem::remove(dir.path("b"));
    const Recorder r = runToEnd(std::move(p));
    // md5sum of "abc"
    EXPECT_EQ(r.values(HashKind::MD5),
        (std::vector<std::string>{
            "900150983cd24fb0d6963f7d28e17f72", "900150983cd24fb0d6963f7d28e17f72"}));
    EXPECT_EQ(r.verdict(HashKind::MD5), test::Agrees);
}

TEST(PlainRun, KernelFilesAreReadToTheirEndWhateverSizeTheyShow)
{
    // /proc says 0 bytes for a file that reads as a line of text.
    std::ifstream stream("/proc/version", std::ios::binary);
    // The file is read here to its real end, since its reported size cannot supply the expected
    // length.
    const std::string content{
        std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(content.empty());
    const Recorder r = runToEnd(fileRun("/proc/version", selectionOf({HashKind::SizeHash32})));
    // The message after the expectation is evaluated only when the expectation fails, so the empty
    // failure is not dereferenced in a good run.
    EXPECT_FALSE(r.failed()) << describeFailure(*r.failure());
    // Eight digits and the terminating zero fill the nine characters. A content of 180 bytes, for
    // example, gives 000000B4.
    char expected[9];
    std::snprintf(expected, sizeof expected, "%08zX", content.size());
    EXPECT_EQ(r.value(HashKind::SizeHash32), expected);
}

// The path is set but no opened file comes with it. The run does not open the path itself: it
// announces its two types, then fails with the input's role, the kind Open and the path it was
// given. No value and no "finished" follow.
TEST(Failures, FileModeWithoutAnOpenedFileFailsAtOnce)
{
    RunParameters p;
    p.inputAnsi = "/nowhere";
    p.selection = selectionOf({HashKind::MD5, HashKind::GOST});
    const Recorder r = runToEnd(std::move(p));
    EXPECT_EQ(r.trace(), "start:2 failed");
    ASSERT_TRUE(r.failure());
    EXPECT_EQ(r.failure()->file, FileRole::Input);
    EXPECT_EQ(r.failure()->failure, FailureKind::Open);
    EXPECT_EQ(r.failure()->path, "/nowhere");
}

// A type with its expected MAC in lower-case hexadecimal. Later tests take SHA-1 as jefe[0] and
// MD5 as jefe[4], so these rows must keep their places in the table below. New rows belong at its
// end.
struct HmacVector {
    HashKind kind;
    const char* expected;
};

// RFC 2202 test case 2 (MD5, SHA-1), RFC 4231 test case 2 (SHA-2), RFC 2286 test case 2
// (RIPEMD-128, RIPEMD-160): key "Jefe", data "what do ya want for nothing?".
const HmacVector jefe[] = {
    {HashKind::SHA1, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
    {HashKind::SHA256, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    {HashKind::SHA384,
        "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e"
        "69e2c78b3239ecfab21649"},
    {HashKind::SHA512,
        "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554975"
        "8bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
    {HashKind::MD5, "750c783e6ab0b503eaa86e310a5db738"},
    {HashKind::RIPEMD128, "875f828862b6b334b427c55f9f7ff09b"},
    {HashKind::RIPEMD160, "dda6c0213a485a9e24f4742064a7f033b43c4069"},
    // RFC 4231 test case 2 (HMAC-SHA-224).
    {HashKind::SHA224, "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44"},
};

TEST(HmacRun, KeyedValuesInTheirOrder)
{
    RunParameters p = textRun("what do ya want for nothing?", HashSelection::everything());
    p.hmac = true;
    p.keyAnsi = "Jefe";
    const Recorder r = runToEnd(std::move(p));
    std::string appended;
    // Value events are collected in the order they arrived, which makes the string a check of both
    // the order and the set of keyed types. The 24 names match the announced count of 14 + 10. The
    // vectors afterwards check the MACs of eight of them.
    for (const RunEvent& e : r.events()) {
        if (const auto* v = test::bodyOf<event::Value>(e)) {
            appended += std::string(HashCatalogue::info(v->kind).displayName) + " ";
        }
    }
    EXPECT_EQ(appended,
        "SHA-1 SHA-256 SHA-384 SHA-512 MD5 MD4 HAVAL Tiger RIPEMD-128 RIPEMD-160 "
        "RIPEMD-256 RIPEMD-320 Whirlpool Panama SHA-224 SHA-512/256 SHA3-224 SHA3-256 SHA3-384 "
        "SHA3-512 BLAKE2b-512 BLAKE2s-256 Streebog-256 Streebog-512 ");
    EXPECT_EQ(r.typeCount(), 14 + 10);
    for (const HmacVector& v : jefe) {
        EXPECT_EQ(r.value(v.kind), v.expected) << HashCatalogue::info(v.kind).displayName;
    }
}

TEST(HmacRun, HexKeyFileGivesTheSameKeyAsItsText)
{
    const TempDir dir;
    const std::string input = dir.file("in", "what do ya want for nothing?");
    // The digits 4a 65 66 65 are the bytes of "Jefe". The four spellings show that case, spaces
    // and line ends do not matter, and that a ninth digit without a partner is dropped: 4a6566657
    // still gives four bytes.
    for (const char* keyFile : {"4a656665", "4A656665\n", "4a 65\r\n66 65\n", "4a6566657"}) {
        RunParameters p = fileRun(input, selectionOf({HashKind::SHA1, HashKind::MD5}));
        p.hmac = true;
        p.keySource = KeySource::File;
        // The same name is written anew for each spelling, and the file is opened after that, so
        // each run reads its own content.
        p.keyAnsi = dir.file("key", keyFile);
        p.keyFile = test::opened(p.keyAnsi);
        const Recorder r = runToEnd(std::move(p));
        EXPECT_EQ(r.value(HashKind::SHA1), jefe[0].expected) << keyFile;
        EXPECT_EQ(r.value(HashKind::MD5), jefe[4].expected) << keyFile;
    }
}

TEST(HmacRun, EmptyKeyAndEmptyMessage)
{
    const TempDir dir;
    RunParameters p =
        fileRun(dir.file("empty", ""), selectionOf({HashKind::MD5, HashKind::SHA256}));
    // No key is set, and the run computes with an empty one. That is allowed for a key that does
    // not come from a file, whereas an empty key file is refused in
    // KeyFileThatGivesNoKeyIsRefused.
    p.hmac = true;
    // python3 hmac.new(b"", b"", ...).hexdigest()
    const Recorder r = runToEnd(std::move(p));
    EXPECT_EQ(r.value(HashKind::MD5), "74e6f7298a9c2d168935f58c001bad88");
    EXPECT_EQ(r.value(HashKind::SHA256),
        "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

// Of the six selected types Tiger alone has a keyed form. The others are left out without a
// failure or a plain digest in their place, and the announced count is already 1.
TEST(HmacRun, ComputesNothingButKeyedTypes)
{
    const TempDir dir;
    RunParameters p = fileRun(dir.file("in", "abc"),
        selectionOf({HashKind::MD2, HashKind::CRC32, HashKind::GOST, HashKind::Ed2kHash,
            HashKind::CRC16, HashKind::Tiger}));
    p.hmac = true;
    p.keyAnsi = "k";
    EXPECT_EQ(runToEnd(std::move(p)).trace(), "start:1 +Tiger done:Tiger finished");
}

TEST(HmacRun, ComparisonFileGetsTheKeyedDigestWithTheSameKey)
{
    const TempDir dir;
    RunParameters p =
        fileRun(dir.file("a", "what do ya want for nothing?"), selectionOf({HashKind::SHA1}));
    p.hmac = true;
    p.keyAnsi = "Jefe";
    compareWithFile(p, dir.file("b", "what do ya want for nothing?"));
    const Recorder r = runToEnd(std::move(p));
    EXPECT_EQ(
        r.values(HashKind::SHA1), (std::vector<std::string>{jefe[0].expected, jefe[0].expected}));
    EXPECT_EQ(r.verdict(HashKind::SHA1), test::Agrees);
}

TEST(HmacRun, KeyFileReplacedAfterTheRequestIsReadAsItWasOpened)
{
    const TempDir dir;
    RunParameters p =
        fileRun(dir.file("a", "what do ya want for nothing?"), selectionOf({HashKind::SHA1}));
    p.hmac = true;
    p.keySource = KeySource::File;
    p.keyAnsi = dir.file("key", "4a656665");
    p.keyFile = test::opened(p.keyAnsi);
    // Removing the name first matters. The next line then creates a separate file, while the open
    // descriptor still refers to the old one with 4a656665. Writing over the existing file would
    // change what the descriptor reads, and the test would no longer tell the two apart.
    std::filesystem::remove(p.keyAnsi);
    dir.file("key", "00");
    EXPECT_EQ(runToEnd(std::move(p)).value(HashKind::SHA1), jefe[0].expected);
}

// The input can be read, yet the run fails because a key source of File needs an opened key file.
// It must not fall back to an empty key. The failure names the key's role, so a message can point
// at the right file.
TEST(HmacRun, KeyFileThatWasNotOpenedFailsAtOnce)
{
    const TempDir dir;
    RunParameters p = fileRun(dir.file("a", "x"), selectionOf({HashKind::SHA1}));
    p.hmac = true;
    p.keySource = KeySource::File;
    p.keyAnsi = dir.path("no-key");
    const Recorder r = runToEnd(std::move(p));
    EXPECT_EQ(r.trace(), "start:1 failed");
    EXPECT_EQ(r.failure()->file, FileRole::Key);
}

// A key file with fewer than the two hexadecimal digits of one key byte gives no key: the run
// ends with the reason instead of computing MACs anyone could compute.
TEST(HmacRun, KeyFileThatGivesNoKeyIsRefused)
{
    const TempDir dir;
    // In "key" the letter e is the one hexadecimal digit, so its reason is the single-digit one,
    // the same as for "F". White space and the letters of "xyz" count as no digit. An empty file
    // has a reason of its own.
    const struct {
        const char* content;
        const char* reason;
    } cases[] = {
        {"", "it is empty, so it gives no HMAC key"},
        {"xyz\n", "it holds no hexadecimal digit, so it gives no HMAC key"},
        {" \r\n\t", "it holds no hexadecimal digit, so it gives no HMAC key"},
        {"key\n", "it holds a single hexadecimal digit, and a key byte takes two"},
        {"F", "it holds a single hexadecimal digit, and a key byte takes two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        RunParameters p = fileRun(dir.file("a", "x"), selectionOf({HashKind::SHA1}));
        p.hmac = true;
        p.keySource = KeySource::File;
        p.keyAnsi = dir.file("key", c.content);
        p.keyFile = test::opened(p.keyAnsi);
        const Recorder r = runToEnd(std::move(p));
        EXPECT_EQ(r.trace(), "start:1 failed");
        ASSERT_TRUE(r.failure().has_value());
        EXPECT_EQ(r.failure()->file, FileRole::Key);
        EXPECT_EQ(r.failure()->failure, FailureKind::Unusable);
        EXPECT_EQ(r.failure()->reason, c.reason);
        EXPECT_EQ(describeFailure(*r.failure()),
            "Cannot use " + dir.path("key") + ": " + std::string(c.reason));
    }
}

// The key alone, as the command line reads it once for all its inputs: what a run would use,
// or the failure it would end with.
TEST(HmacRun, TheKeyAloneIsReadAsTheRunReadsIt)
{
    const TempDir dir;
    // These parameters carry nothing but the key: no input and no selection. readRunKey therefore
    // has to work without them.
    const auto keyFrom = [&dir](const std::string& content) {
        RunParameters p;
        p.hmac = true;
        p.keySource = KeySource::File;
        p.keyAnsi = dir.file("key", content);
        p.keyFile = test::opened(p.keyAnsi);
        return readRunKey(std::move(p));
    };
    const RunKey jefeKey = keyFrom("4a 65\r\n66 65\n");
    EXPECT_FALSE(jefeKey.failure.has_value());
    EXPECT_EQ(jefeKey.key, "Jefe");
    // The result keeps the file's bytes as they were read beside the decoded key, with spaces and
    // line ends intact.
    EXPECT_EQ(jefeKey.content, "4a 65\r\n66 65\n");
    const RunKey none = keyFrom("key");
    ASSERT_TRUE(none.failure.has_value());
    EXPECT_EQ(none.failure->failure, FailureKind::Unusable);
    EXPECT_EQ(
        none.failure->reason, "it holds a single hexadecimal digit, and a key byte takes two");
    RunParameters unopened;
    unopened.hmac = true;
    unopened.keySource = KeySource::File;
    unopened.keyAnsi = dir.path("unopened");
    const RunKey missing = readRunKey(std::move(unopened));
    ASSERT_TRUE(missing.failure.has_value());
    // A key file that was never opened is reported as Open, while one that was read but gives no
    // key is Unusable, as just above.
    EXPECT_EQ(missing.failure->failure, FailureKind::Open);
}

// A key file far larger than any key (here sparse, so that nothing is written) is refused
// before it is read, with the reason, instead of being held in memory whole.
TEST(HmacRun, KeyFileOver16MiBIsRefusedUnread)
{
    const TempDir dir;
    RunParameters p = fileRun(dir.file("a", "x"), selectionOf({HashKind::SHA1}));
    p.hmac = true;
    p.keySource = KeySource::File;
    p.keyAnsi = dir.file("key", "");
    // The file is extended to 16,777,217 bytes, one more than the limit, before it is opened. It
    // holds nothing but zero bytes, which are no hexadecimal digits, so judging it by content
    // would give another reason. The expected one shows that the size is looked at first.
    std::filesystem::resize_file(p.keyAnsi, (std::uintmax_t{16} << 20) + 1);
    p.keyFile = test::opened(p.keyAnsi);
    const Recorder r = runToEnd(std::move(p));
    EXPECT_EQ(r.trace(), "start:1 failed");
    ASSERT_TRUE(r.failure().has_value());
    EXPECT_EQ(r.failure()->file, FileRole::Key);
    EXPECT_EQ(r.failure()->failure, FailureKind::Unusable);
    EXPECT_EQ(r.failure()->reason, "it is larger than 16 MiB");
}

// The limit itself is a size a key file may have: 16 MiB of digits are read whole, and one
// byte more is refused unread. The key, "Jefe" 2,097,152 times, is longer than SHA-1's block,
// so HMAC keys with its SHA-1: python's hmac and `openssl dgst -sha1 -mac HMAC` with that
// digest (from sha1sum) as the key give the same value.
TEST(HmacRun, KeyFileOfExactly16MiBIsReadAndOneByteMoreIsRefused)
{
    const TempDir dir;
    std::string digits;
    digits.reserve((std::size_t{16} << 20) + 1);
    // Eight characters are added at a time and 16 MiB is a multiple of eight, so the loop ends at
    // exactly 16,777,216 digits. They decode to a key of 8 MiB.
    while (digits.size() < (std::size_t{16} << 20)) {
        digits += "4a656665";
    }
    struct Case {
        const char* name;
        std::string content;
        const char* value; // null: refused
    };
    const Case cases[] = {
        {"exactly 16 MiB", digits, "9841266f3396a7a48ccba64fe8b5bf8d50c565e6"},
        {"16 MiB and a byte", digits + "0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunParameters p =
            fileRun(dir.file("a", "what do ya want for nothing?"), selectionOf({HashKind::SHA1}));
        p.hmac = true;
        p.keySource = KeySource::File;
        p.keyAnsi = dir.file("key", c.content);
        p.keyFile = test::opened(p.keyAnsi);
        const Recorder r = runToEnd(std::move(p));
        if (c.value != nullptr) {
            EXPECT_FALSE(r.failure().has_value());
            EXPECT_EQ(r.value(HashKind::SHA1), c.value);
        } else {
            EXPECT_EQ(r.trace(), "start:1 failed");
            ASSERT_TRUE(r.failure().has_value());
            EXPECT_EQ(r.failure()->file, FileRole::Key);
            EXPECT_EQ(r.failure()->reason, "it is larger than 16 MiB");
        }
    }
}

// A key read as a stream (a pipe at the command line) has no size to check first: no more than
// the limit is collected from it, and the run fails with the same reason.
TEST(HmacRun, KeyStreamOver16MiBIsRefused)
{
    const TempDir dir;
    RunParameters p = fileRun(dir.file("a", "x"), selectionOf({HashKind::SHA1}));
    p.hmac = true;
    p.keySource = KeySource::File;
    p.keyAnsi = dir.path("key");
    ASSERT_EQ(::mkfifo(p.keyAnsi.c_str(), 0600), 0);
    std::string error;
    // The writer thread starts further down, so this open must return without waiting for it. A
    // plain blocking open of a FIFO for reading would wait here forever.
    p.keyFile = OpenedFile::open(p.keyAnsi, &error, true);
    ASSERT_TRUE(p.keyFile.has_value()) << error;
    // Should the run stop reading early, the writer gets an error rather than SIGPIPE.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // The path is copied into the thread because p is moved into the run while the writer may
    // still be starting. A reference to p.keyAnsi could then see an emptied string.
    std::thread writer([path = p.keyAnsi] {
        std::ofstream out(path, std::ios::binary);
        const std::string block(1 << 20, '0');
        // Seventeen blocks of 1 MiB go one block past the limit. The loop also ends when a write
        // fails, which is what happens once the reading side is closed.
        for (int i = 0; i < 17 && out; ++i) {
            out << block;
        }
    });
    const Recorder r = runToEnd(std::move(p));
    writer.join();
    // The signal setting belongs to the whole process, so it is put back only after the writer has
    // been joined and can no longer write to a closed pipe.
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(r.trace(), "start:1 failed");
    ASSERT_TRUE(r.failure().has_value());
    EXPECT_EQ(r.failure()->file, FileRole::Key);
    EXPECT_EQ(r.failure()->failure, FailureKind::Unusable);
    EXPECT_EQ(r.failure()->reason, "it is larger than 16 MiB");
}

TEST(Worker, StopInTheMiddleOfALargeFileDeliversNothingMore)
{
    const TempDir dir;
    const std::string path = dir.file("large", std::string(std::size_t{48} << 20, 'z'));
    auto recorder = std::make_shared<Recorder>();
    HashWorker worker;
    // MD2 takes seconds over this file; the stop comes long before.
    const HashWorker::StartResult first =
        worker.start(fileRun(path, selectionOf({HashKind::MD2, HashKind::SHA1})), recorder);
    ASSERT_TRUE(first.started()) << first.error;
    EXPECT_EQ(worker.currentRunId(), first.runId);
    // The pause lets the run begin and deliver its started event. Without it the stop could come
    // first and the trace might not hold "start:2".
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(worker.alive());
    worker.stop();
    // Stopping takes effect for the caller at once: the current run id is 0 as soon as stop
    // returns, while the threads get up to ten seconds to end.
    EXPECT_EQ(worker.currentRunId(), 0U);
    // The trace is taken before the wait and compared with a second one after it, so an event that
    // slipped through while the threads were ending would show. A stopped run gives neither
    // "failed" nor "finished", but it is still reported as ended, exactly once.
    const std::string afterStop = recorder->trace();
    ASSERT_TRUE(worker.waitUntilEnded(std::chrono::seconds(10)));
    EXPECT_FALSE(worker.alive());
    EXPECT_EQ(afterStop, "start:2");
    EXPECT_EQ(recorder->trace(), "start:2");
    EXPECT_EQ(recorder->endedRuns(), std::vector<std::uint64_t>{first.runId});

    // The next run on the same worker starts cleanly and gets a new identity.
    auto second = std::make_shared<Recorder>();
    const HashWorker::StartResult next =
        worker.start(fileRun(dir.file("s", "abc"), selectionOf({HashKind::MD5})), second);
    ASSERT_TRUE(worker.waitUntilEnded(std::chrono::seconds(10)));
    // Run ids go up by one on the same worker. Each event carries the id of its run, which lets a
    // listener tell a late event of an old run from those of the new one.
    EXPECT_EQ(next.runId, first.runId + 1);
    EXPECT_EQ(second->value(HashKind::MD5), "900150983cd24fb0d6963f7d28e17f72");
    for (const RunEvent& e : second->events()) {
        EXPECT_EQ(e.runId, next.runId);
    }
    EXPECT_EQ(second->endedRuns(), std::vector<std::uint64_t>{next.runId});
}

TEST(Worker, PriorityReachesTheRunningThreadsAtOnce)
{
    const TempDir dir;
    const std::string path = dir.file("large", std::string(std::size_t{32} << 20, 'p'));
    auto recorder = std::make_shared<Recorder>();
    HashWorker worker;
    RunParameters p = fileRun(path, selectionOf({HashKind::MD2}));
    p.priority = ThreadPriority::BelowNormal;
    ASSERT_TRUE(worker.start(std::move(p), recorder).started());
    // The run needs a moment to create its threads before their ids can be asked for. MD2 over 32
    // MiB keeps them busy long enough for both checks.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<long> before = worker.runThreadIds();
    ASSERT_FALSE(before.empty());
    for (long id : before) {
        EXPECT_EQ(threadNiceValue(id), 10);
    }
    worker.setPriority(ThreadPriority::Lowest);
    // The ids are asked for again, since the set of threads may have changed since the first look.
    // Going from nice value 10 to 19 lowers the priority, which Linux allows without special
    // rights.
    for (long id : worker.runThreadIds()) {
        EXPECT_EQ(threadNiceValue(id), 19);
    }
    worker.stop();
    EXPECT_TRUE(worker.waitUntilEnded(std::chrono::seconds(10)));
}

TEST(Progress, BytesReadComesAtMostTenTimesASecondAndEndsAtTheSize)
{
    const TempDir dir;
    constexpr std::size_t block = std::size_t{1} << 20;
    // Twelve full blocks and a rest of seven bytes make 13 reads when a block is read at a time,
    // or about 520 ms at 40 ms each. The odd rest also shows that the last report gives the exact
    // size, not a multiple of the block.
    const std::string path = dir.file("slow", std::string(12 * block + 7, 'b'));
    // A slow disk: each read of a block takes 40 ms, so the read lasts about half a second.
    fault::Hooks hooks;
    hooks.read = [](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                     std::uint64_t offset) -> long {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return ::pread(fd, buffer, size, static_cast<off_t>(offset));
    };
    fault::setHooksForTests(std::move(hooks));
    const auto start = std::chrono::steady_clock::now();
    const Recorder r = runToEnd(fileRun(path, selectionOf({HashKind::CRC32})));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The hooks are shared by the whole process. They are cleared here so that the quick run below
    // and later tests read at normal speed.
    fault::setHooksForTests({});
    std::vector<event::BytesRead> progress;
    bool valueSeen = false;
    for (const RunEvent& e : r.events()) {
        if (const auto* p = test::bodyOf<event::BytesRead>(e)) {
            EXPECT_FALSE(valueSeen) << "the read is over before the first value";
            progress.push_back(*p);
        }
        valueSeen = valueSeen || std::holds_alternative<event::Value>(e.body);
    }
    ASSERT_FALSE(progress.empty());
    // The division drops the fraction, so a run of 560 ms may report at most 5 + 1 = 6 times. The
    // bound uses the measured time and therefore still holds on a slow machine.
    EXPECT_LE(
        progress.size(), static_cast<std::size_t>(elapsed / std::chrono::milliseconds(100)) + 1);
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i].file, FileRole::Input);
        EXPECT_EQ(progress[i].total, 12 * block + 7);
        // Testing i == 0 first keeps the index i - 1 from wrapping around. From the second report
        // on, the count must grow strictly, so a repeated report fails.
        EXPECT_TRUE(i == 0 || progress[i].done > progress[i - 1].done);
    }
    EXPECT_EQ(progress.back().done, 12 * block + 7);
    // The read's progress is no value and no type done; none for a file read at once.
    EXPECT_EQ(r.trace(), "start:1 +CRC-32 done:CRC-32 finished");
    const Recorder quick =
        runToEnd(fileRun(dir.file("quick", "abc"), selectionOf({HashKind::CRC32})));
    for (const RunEvent& e : quick.events()) {
        EXPECT_FALSE(std::holds_alternative<event::BytesRead>(e.body));
    }
}

// The index runs from the lowest priority to the highest, so nice values fall as it rises. An
// index past the end, such as 7, gives Normal. Only the mapping is checked and nothing is applied,
// so the negative values need no special rights here.
TEST(Priority, LevelsMapToNiceValues)
{
    EXPECT_EQ(niceValueOf(priorityAtIndex(0)), 19);
    EXPECT_EQ(niceValueOf(priorityAtIndex(1)), 10);
    EXPECT_EQ(niceValueOf(priorityAtIndex(2)), 0);
    EXPECT_EQ(niceValueOf(priorityAtIndex(3)), -5);
    EXPECT_EQ(niceValueOf(priorityAtIndex(4)), -10);
    EXPECT_EQ(priorityAtIndex(7), ThreadPriority::Normal);
}

TEST(Ed2kRows, AnEmptyFileHasNoValueAndOneOf4GiBHasRhashs)
{
    const test::TempDir dir;
    const std::string empty = dir.file("empty.bin", "");
    // A capture has to be ended by GetCapturedStderr before the next one starts, which is why the
    // two runs of this test are captured separately.
    testing::internal::CaptureStderr();
    const test::Recorder r =
        test::runToEnd(fileRun(empty, test::selectionOf({HashKind::Ed2kHash, HashKind::Ed2kLink})));
    const std::string messages = testing::internal::GetCapturedStderr();
    // One value is delivered and it is empty, which differs from no value at all. The reason
    // recorded beside it tells the listener why, and it is the same for the hash and the link.
    EXPECT_EQ(r.values(HashKind::Ed2kHash), std::vector<std::string>{""});
    EXPECT_EQ(r.values(HashKind::Ed2kLink), std::vector<std::string>{""});
    const std::vector<std::string> emptyReason{std::string(Ed2kEmptyFileReason)};
    EXPECT_EQ(r.reasons(HashKind::Ed2kHash), emptyReason);
    EXPECT_EQ(r.reasons(HashKind::Ed2kLink), emptyReason);
    EXPECT_EQ(messages, ""); // the engine prints nothing

    // 4 GiB of holes: read like any file, the ED2K hash rhash 1.4.3 gives them.
    const std::string huge = dir.path("huge.bin");
    // dir.file creates the empty file, and truncate extends it to 4,294,967,296 bytes without
    // writing data.
    ASSERT_EQ(::truncate(dir.file("huge.bin", "").c_str(), off_t{1} << 32), 0);
    testing::internal::CaptureStderr();
    const test::Recorder big = test::runToEnd(
        fileRun(huge, test::selectionOf({HashKind::Ed2kHash, HashKind::SizeHash32})));
    const std::string bigMessages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(big.failed());
    // The size is reduced to 32 bits: 2 to the power of 32 leaves 0, so this file shows the same
    // eight zeros as an empty one.
    EXPECT_EQ(big.value(HashKind::SizeHash32), "00000000");
    EXPECT_EQ(big.value(HashKind::Ed2kHash), "5b9346a48fb25672d19494da46c0f073");
    // A type that has a real value still has an entry for its reason, and that entry is empty.
    EXPECT_EQ(big.reasons(HashKind::Ed2kHash), std::vector<std::string>{""});
    EXPECT_EQ(big.reasons(HashKind::SizeHash32), std::vector<std::string>{""});
    EXPECT_EQ(bigMessages, "");
}

} // namespace
} // namespace talvex
