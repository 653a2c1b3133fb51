// The report text as the window saves it and talvexsum prints it: which lines appear, in which
// order, with which labels, and how the text ends. The rows' values are published test vectors
// (FIPS 180 and RFC 1321 for "abc" and the empty message, CRC-32 and ED2K of "123456789"); the
// report only places them, so any values would do, but real ones keep the tests readable.
#include "engine/text/report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace talvex {
namespace {

// Checks the text buildReport makes from a ReportState filled in by hand, with no hashing run. A
// test sets the input text, and where needed the mode and comparison, then fills rows through
// setRow. It compares the whole text with the expected lines, so a missing, extra or misplaced
// line fails. Most expectations pass through saved and joined, which must agree on CR LF between
// lines and none at the end. In a row's entries, index 0 belongs to the input and index 1 to the
// comparison.
constexpr const char* Sha1Abc = "a9993e364706816aba3e25717850c26c9cd0d89d";
constexpr const char* Md5Abc = "900150983cd24fb0d6963f7d28e17f72";
constexpr const char* Sha1Empty = "da39a3ee5e6b4b0d3255bfef95601890afd80709";
constexpr const char* Md5Empty = "d41d8cd98f00b204e9800998ecf8427e";
constexpr const char* Ed2kDigits = "2ae523785d0caf4d2fb557c12016185c";
constexpr const char* Ed2kLinkDigits =
    "ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|";

// Uses the enum's numeric value as the index, so rows must be laid out in HashKind's own
// numbering, which need not be the report's order. The returned reference lets setRow write
// straight into the state.
ReportRow& row(ReportState& state, HashKind kind)
{
    return state.rows[static_cast<std::size_t>(kind)];
}

// Replaces the whole row, so entries from an earlier call for the same kind don't linger. An empty
// list stands for a row that has no value yet.
void setRow(ReportState& state, HashKind kind, bool checked, std::vector<std::string> entries)
{
    row(state, kind) = ReportRow{checked, std::move(entries)};
}

// The lines of a saved report: CR LF between them, nothing after the last.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // Looks at the text, not at a line index, so the first line must not be empty or its
        // separator would be lost. Later empty lines work: "a", "", "b" gives a, CR LF, CR LF, b,
        // which is how the tests expect the gap before a comparison block.
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

std::string saved(const ReportState& state)
{
    return buildReport(state, "\r\n", FinalLineEnd::Omitted);
}

// Every type with its label, in the order the saved report lists them.
const std::vector<std::pair<HashKind, std::string>>& reportTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is the expected order of lines, and each label carries its own
    // trailing space because values are appended directly.
    static const std::vector<std::pair<HashKind, std::string>> table{
        {HashKind::SHA1, "SHA1: "},
        {HashKind::SHA256, "SHA256: "},
        {HashKind::SHA384, "SHA384: "},
        {HashKind::SHA512, "SHA512: "},
        {HashKind::MD2, "MD2: "},
        {HashKind::MD4, "MD4: "},
        {HashKind::MD5, "MD5: "},
        {HashKind::HAVAL, "HAVAL: "},
        {HashKind::Tiger, "Tiger: "},
        {HashKind::RIPEMD128, "RIPEMD-128: "},
        {HashKind::RIPEMD160, "RIPEMD-160: "},
        {HashKind::RIPEMD256, "RIPEMD-256: "},
        {HashKind::RIPEMD320, "RIPEMD-320: "},
        {HashKind::Whirlpool, "Whirlpool: "},
        {HashKind::Panama, "Panama: "},
        {HashKind::CRC16, "CRC16: "},
        {HashKind::CRC16CCITT, "CRC16-CCITT: "},
        {HashKind::CRC32, "CRC32: "},
        {HashKind::Adler32, "Adler32: "},
        {HashKind::GOST, "GOST Hash: "},
        {HashKind::FCS16, "FCS-16: "},
        {HashKind::FCS32, "FCS-32: "},
        {HashKind::GHash32_3, "GHash-32-3: "},
        {HashKind::GHash32_5, "GHash-32-5: "},
        {HashKind::SizeHash32, "SizeHash-32: "},
        {HashKind::Ed2kHash, "Ed2k Hash: "},
        {HashKind::Ed2kLink, "Ed2k Link: "},
        {HashKind::Ed2kHtmlLink, "Ed2k HTML Link: "},
    };
    return table;
}

// Kinds not named here fall to the default and are expected in Text mode too. A new file-only kind
// in reportTable must therefore be added here as well.
bool fileOnly(HashKind kind)
{
    switch (kind) {
    case HashKind::GHash32_3:
    case HashKind::GHash32_5:
    case HashKind::FCS16:
    case HashKind::FCS32:
    case HashKind::GOST:
    case HashKind::SizeHash32:
    case HashKind::Ed2kHash:
    case HashKind::Ed2kLink:
    case HashKind::Ed2kHtmlLink: return true;
    default: return false;
    }
}

// A distinct value per type, so a line with the wrong row's value shows.
std::string valueOf(HashKind kind, int entry)
{
    // The "e" keeps the two numbers apart: kind 1 with entry 12 gives "v1e12" and kind 11 with
    // entry 2 gives "v11e2", where plain digits would both read 112.
    return "v" + std::to_string(static_cast<int>(kind)) + "e" + std::to_string(entry);
}

TEST(Report, BeforeAnyRunOnlyTheInputLine)
{
    ReportState state;
    state.inputText = "/home/user/digits.txt";
    // Checking the rows but giving them no entries shows that a checked row without a value adds
    // no line, not even its label.
    for (auto& reportRow : state.rows) {
        reportRow.checked = true;
    }
    EXPECT_EQ(saved(state), "File Name/Text: /home/user/digits.txt");
    // Without the third argument the text keeps its final line end, unlike the form saved asks
    // for.
    EXPECT_EQ(buildReport(state, "\n"), "File Name/Text: /home/user/digits.txt\n");

    state.inputText.clear();
    EXPECT_EQ(saved(state), "File Name/Text: ");
}

TEST(Report, Sha1LineComesBeforeMd5)
{
    ReportState state;
    state.inputText = "/data/abc.txt";
    // MD5 is filled before SHA1 so that the order of filling can't be what puts SHA1 first.
    setRow(state, HashKind::MD5, true, {Md5Abc});
    setRow(state, HashKind::SHA1, true, {Sha1Abc});
    EXPECT_EQ(saved(state),
        joined({"File Name/Text: /data/abc.txt", std::string("SHA1: ") + Sha1Abc,
            std::string("MD5: ") + Md5Abc}));
}

TEST(Report, EveryTypeInReportOrderWithItsLabel)
{
    ReportState state;
    state.inputText = "/data/all.bin";
    std::vector<std::string> lines{"File Name/Text: /data/all.bin"};
    std::string printed = lines.front() + "\n";
    // The input mode stays at its default, under which the file-only kinds are expected too. One
    // loop builds both expectations: lines gets its separators later from joined, while printed
    // ends each line with "\n" at once.
    for (const auto& [kind, label] : reportTable()) {
        setRow(state, kind, true, {valueOf(kind, 0)});
        lines.push_back(label + valueOf(kind, 0));
        printed += lines.back() + "\n";
    }
    EXPECT_EQ(saved(state), joined(lines));
    // The printed form keeps the end of its last line.
    EXPECT_EQ(buildReport(state, "\n"), printed);
}

TEST(Report, TextModeLeavesOutFileOnlyTypesEvenWhenChecked)
{
    ReportState state;
    state.inputText = "abc";
    state.inputMode = InputMode::Text;
    std::vector<std::string> lines{"File Name/Text: abc"};
    for (const auto& [kind, label] : reportTable()) {
        // As after "Select All" in Text mode, with values left from an earlier file run.
        setRow(state, kind, true, {valueOf(kind, 0)});
        if (!fileOnly(kind)) {
            lines.push_back(label + valueOf(kind, 0));
        }
    }
    // 28 kinds in the table less 9 file-only ones leave 19, plus the input line. The fixed number
    // catches a slip in fileOnly that changes how many kinds it names.
    EXPECT_EQ(lines.size(), 20U);
    EXPECT_EQ(saved(state), joined(lines));
}

TEST(Report, ComparisonWithAFileAddsTheSecondBlockWithoutLinkLines)
{
    ReportState state;
    state.inputText = "/data/abc.txt";
    state.compareText = "/data/empty.txt";
    // Asks for the second block, which has its own input line and takes entry 1 of the rows.
    state.compareRequested = true;
    setRow(state, HashKind::SHA1, true, {Sha1Abc, Sha1Empty});
    setRow(state, HashKind::MD5, true, {Md5Abc, Md5Empty});
    setRow(state, HashKind::Ed2kHash, true, {Ed2kDigits, "31d6cfe0d16ae931b73c59d7e0c089c0"});
    // The link rows never get a comparison value.
    setRow(state, HashKind::Ed2kLink, true, {Ed2kLinkDigits});
    setRow(state, HashKind::Ed2kHtmlLink, true,
        {std::string("<a href=\"") + Ed2kLinkDigits + "\">digits.txt</a>"});
    EXPECT_EQ(saved(state),
        joined({
            "File Name/Text: /data/abc.txt",
            std::string("SHA1: ") + Sha1Abc,
            std::string("MD5: ") + Md5Abc,
            std::string("Ed2k Hash: ") + Ed2kDigits,
            std::string("Ed2k Link: ") + Ed2kLinkDigits,
            std::string("Ed2k HTML Link: <a href=\"") + Ed2kLinkDigits + "\">digits.txt</a>",
            "",
            "File Name/Text: /data/empty.txt",
            std::string("SHA1: ") + Sha1Empty,
            std::string("MD5: ") + Md5Empty,
            "Ed2k Hash: 31d6cfe0d16ae931b73c59d7e0c089c0",
        }));
}

TEST(Report, TypedValueComparisonGivesOnlyTheValueLine)
{
    ReportState state;
    state.inputText = "/data/abc.txt";
    state.compareText = "a9993e364706816aba3e25717850c26c9cd0d89d"; // as the request lower-cased it
    state.compareRequested = true;
    // With one entry per row there is nothing to list under the typed value, so the second block
    // ends after its input line.
    setRow(state, HashKind::SHA1, true, {Sha1Abc});
    setRow(state, HashKind::MD5, true, {Md5Abc});
    EXPECT_EQ(saved(state),
        joined({"File Name/Text: /data/abc.txt", std::string("SHA1: ") + Sha1Abc,
            std::string("MD5: ") + Md5Abc, "",
            "File Name/Text: a9993e364706816aba3e25717850c26c9cd0d89d"}));
}

TEST(Report, RowUncheckedAfterTheRunIsLeftOut)
{
    ReportState state;
    state.inputText = "/data/abc.txt";
    state.compareText = "/data/empty.txt";
    state.compareRequested = true;
    // Both entries are present, so only the cleared flag can keep SHA1 out, and it must do so in
    // both blocks.
    setRow(state, HashKind::SHA1, false, {Sha1Abc, Sha1Empty});
    setRow(state, HashKind::MD5, true, {Md5Abc, Md5Empty});
    setRow(state, HashKind::CRC32, false, {"352441c2", "00000000"});
    EXPECT_EQ(saved(state),
        joined({"File Name/Text: /data/abc.txt", std::string("MD5: ") + Md5Abc, "",
            "File Name/Text: /data/empty.txt", std::string("MD5: ") + Md5Empty}));
}

TEST(Report, RowsWithoutTheNeededEntryAreSkippedLineByLine)
{
    ReportState state;
    state.inputText = "/data/abc.txt";
    state.compareText = "/data/empty.txt";
    state.compareRequested = true;
    // The three rows hold two, zero and one entries: SHA1 appears in both blocks, MD5 in neither,
    // and CRC32 only in the first.
    setRow(state, HashKind::SHA1, true, {Sha1Abc, Sha1Empty});
    setRow(state, HashKind::MD5, true, {}); // checked after the run
    setRow(state, HashKind::CRC32, true, {"352441c2"}); // as if the comparison never reached it
    EXPECT_EQ(saved(state),
        joined({"File Name/Text: /data/abc.txt", std::string("SHA1: ") + Sha1Abc, "CRC32: 352441c2",
            "", "File Name/Text: /data/empty.txt", std::string("SHA1: ") + Sha1Empty}));
}

TEST(Report, ValuesAndNamesAreWrittenAsTheRowsHoldThem)
{
    ReportState state;
    // The name mixes non-ASCII letters, a space, a percent sign and a bar, which would come out
    // altered if the text were escaped or used as a format string.
    state.inputText = "/tmp/Größe 100%|a.txt";
    // Three digits here and a leading zero in the next row show that values are neither padded nor
    // trimmed, and that upper case is kept.
    setRow(state, HashKind::CRC16, true, {"ABC"});
    setRow(state, HashKind::FCS16, true, {"0ABC"});
    EXPECT_EQ(saved(state),
        joined({"File Name/Text: /tmp/Größe 100%|a.txt", "CRC16: ABC", "FCS-16: 0ABC"}));
}

} // namespace
} // namespace talvex
