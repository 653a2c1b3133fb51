// The reading of one sum-file line in each form, the agreement of values, and our own lines
// read back.

#include "app/cli/sum_format.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

using cli::SumFileLine;

// Feeds single lines to parseSumFileLine and compares the form, algorithm, file name and value it
// finds with a table. The other tests in the file cover valuesAgree, which compares two values of
// one kind, and the round trip from tagLine and sumLine back through the parser. No files or
// shared state are involved, so a new line form needs only a new row.
TEST(SumFileLines, EachFormIsRecognised)
{
    const std::string sha256 = "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";
    const std::string ed2k = "2ae523785d0caf4d2fb557c12016185c";
    struct Case {
        std::string line;
        SumFileLine::Form form;
        // Stays empty for Gnu rows, since such a line does not name its algorithm.
        std::optional<HashKind> kind;
        std::string fileName;
        std::string value;
        bool keyed = false;
    };
    using F = SumFileLine::Form;
    // A leading backslash turns escapes on: "a\nb" gives a real line feed, and an unknown escape
    // such as "\q" makes the line malformed. In the Ed2k Link row ") = " occurs three times, in
    // the name, after it and in the link, so splitting at the first or the last would both go
    // wrong. Link rows decode the name, "a%7Cb" to "a|b", but keep the value as written.
    const Case cases[] = {
        {"", F::Ignored, {}, "", ""},
        {"# comment", F::Ignored, {}, "", ""},
        {sha256 + "  a b.txt", F::Gnu, {}, "a b.txt", sha256},
        {sha256 + " *bin.dat", F::Gnu, {}, "bin.dat", sha256},
        {sha256 + " reversed", F::Gnu, {}, "reversed", sha256},
        {"\\" + sha256 + "  a\\nb", F::Gnu, {}, "a\nb", sha256},
        {"SHA256 (x (1).txt) = " + sha256, F::Tag, HashKind::SHA256, "x (1).txt", sha256},
        {"SHA-256 (x) = " + sha256, F::Tag, HashKind::SHA256, "x", sha256},
        {"MD5   (x) = " + ed2k, F::Tag, HashKind::MD5, "x", ed2k},
        {"SHA256(x)= " + sha256, F::Tag, HashKind::SHA256, "x", sha256},
        {"HMAC-SHA-256 (x) = " + sha256, F::Tag, HashKind::SHA256, "x", sha256, true},
        {"\\RMD160 (a\\\\b) = " + sha256.substr(0, 40), F::Tag, HashKind::RIPEMD160, "a\\b",
            sha256.substr(0, 40)},
        {"Ed2k Link (x) = y) = ed2k://|file|x) = y|9|" + ed2k + "|", F::Tag, HashKind::Ed2kLink,
            "x) = y", "ed2k://|file|x) = y|9|" + ed2k + "|"},
        {"ed2k://|file|a%7Cb|9|" + ed2k + "|", F::Link, HashKind::Ed2kLink, "a|b",
            "ed2k://|file|a%7Cb|9|" + ed2k + "|"},
        {"<a href=\"ed2k://|file|&lt;x&gt;|9|" + ed2k + "|\">&lt;x&gt;</a>", F::Link,
            HashKind::Ed2kHtmlLink, "<x>",
            "<a href=\"ed2k://|file|&lt;x&gt;|9|" + ed2k + "|\">&lt;x&gt;</a>"},
        {"not a line", F::Malformed, {}, "", ""},
        {sha256 + "  ", F::Malformed, {}, "", ""},
        {"SHA256 () = " + sha256, F::Malformed, {}, "", ""},
        {"\\" + sha256 + "  a\\qb", F::Malformed, {}, "", ""},
        {"ed2k://|file|x|nine|" + ed2k + "|", F::Malformed, {}, "", ""},
        {"<a href=\"ed2k://|file|x|9|" + ed2k + "|\">y</a>", F::Malformed, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const SumFileLine line = cli::parseSumFileLine(c.line);
        EXPECT_EQ(line.form, c.form);
        // Only the form is compared for these rows; their other columns are fillers.
        if (c.form == F::Ignored || c.form == F::Malformed) {
            continue;
        }
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.fileName, c.fileName);
        EXPECT_EQ(line.value, c.value);
        EXPECT_EQ(line.keyed, c.keyed);
    }
}

TEST(SumFileLines, ValuesAgreeWithoutRegardToCase)
{
    EXPECT_TRUE(cli::valuesAgree(HashKind::GOST, "264B4E43", "264b4e43"));
    EXPECT_FALSE(cli::valuesAgree(HashKind::GOST, "264B4E43", "264B4E44"));
    // Two empty values are equal as strings but must not count as agreement.
    EXPECT_FALSE(cli::valuesAgree(HashKind::Ed2kHash, "", ""));
    const std::string link = "ed2k://|file|x|9|2ae523785d0caf4d2fb557c12016185c|";
    EXPECT_TRUE(cli::valuesAgree(
        HashKind::Ed2kLink, link, "ed2k://|file|x|9|2AE523785D0CAF4D2FB557C12016185C|"));
    // Case is ignored in the link's digest but not in its file name: "x" and "X" are different
    // files.
    EXPECT_FALSE(cli::valuesAgree(
        HashKind::Ed2kLink, link, "ed2k://|file|X|9|2ae523785d0caf4d2fb557c12016185c|"));
}

TEST(SumFileLines, OurLinesReadBack)
{
    // The name holds a line feed, a backslash and ") = ", so it comes back intact only if writer
    // and parser agree on escaping and on where the name ends.
    const std::string name = "odd\nname\\ (x) = y";
    const std::string value = "00ff";
    const SumFileLine tag =
        cli::parseSumFileLine(cli::tagLine(HashKind::FCS16, false, name, value));
    EXPECT_EQ(tag.form, SumFileLine::Form::Tag);
    EXPECT_EQ(tag.kind, HashKind::FCS16);
    EXPECT_EQ(tag.fileName, name);
    EXPECT_EQ(tag.value, value);
    const SumFileLine gnu = cli::parseSumFileLine(cli::sumLine(value, name));
    // Four digits are enough for the Gnu form, so short checksums read back too.
    EXPECT_EQ(gnu.form, SumFileLine::Form::Gnu);
    EXPECT_EQ(gnu.fileName, name);
    EXPECT_EQ(gnu.value, value);
}

} // namespace
} // namespace talvex
