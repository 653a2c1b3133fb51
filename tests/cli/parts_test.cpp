// The pieces of talvexsum that need no process: the coreutils escaping of names (which the
// window's saved report uses too), the reading of sum-file lines, the progress line's text and
// the key file warning.

#include "app/cli/key_file_check.h"
#include "app/cli/progress_line.h"
#include "app/cli/sum_format.h"
#include "app/cli/type_names.h"
#include "engine/text/name_escape.h"
#include "engine/text/report.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

using cli::SumFileLine;

// The escaped form is one leading backslash as a mark, then the name with each backslash, line
// feed and carriage return written as a two-character escape. A name with none of these stays as
// it is, without the mark.
TEST(NameEscape, EscapesBackslashAndLineEndsLikeCoreutils)
{
    // The forms sha256sum 9.1 writes for these names (its output, checked by hand).
    struct Case {
        std::string name;
        std::string field;
    };
    const Case cases[] = {
        {"plain.bin", "plain.bin"},
        {"two words", "two words"},
        {"a\nb", "\\a\\nb"},
        {"c\\d", "\\c\\\\d"},
        {"e\rf", "\\e\\rf"},
        {"\\", "\\\\\\"},
        {"x\n\\n", "\\x\\n\\\\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(escapedNameField(c.name), c.field);
        // The mark alone makes an escaped field differ from its name, so the predicate must be
        // true exactly when the field changed.
        EXPECT_EQ(nameNeedsEscape(c.name), c.field != c.name);
        // Read back, the body gives the name again.
        if (c.field != c.name) {
            // The mark is not part of the body, so it is cut off first. The name x, line feed,
            // backslash, n shows why escapes must be read in pairs from the left: in its body
            // x\n\\n the last n belongs to no escape, and reading \n there would yield a second
            // line feed.
            EXPECT_EQ(unescapeNameBody(std::string_view(c.field).substr(1)), c.name);
        }
    }
    // A lone backslash at the end and escapes the writer does not produce are refused rather than
    // taken literally.
    for (const char* invalid : {"a\\", "a\\t", "\\x41"}) {
        SCOPED_TRACE(invalid);
        EXPECT_FALSE(unescapeNameBody(invalid).has_value());
    }
    // Free text keeps its backslashes unless a line end forces the escaped form.
    EXPECT_EQ(escapedTextField("C:\\data"), "C:\\data");
    // Once the mark is there, backslashes must be doubled as well, or a reader could not tell them
    // from escapes.
    EXPECT_EQ(escapedTextField("two\nlines\\"), "\\two\\nlines\\\\");
}

TEST(NameEscape, TheReportCannotBeGivenAForgedLine)
{
    // The name carries a line end followed by what looks like a digest row. It reaches the report
    // twice, as the input text and inside the link, and both places have to escape it.
    ReportState state;
    state.inputText = "x.bin\r\nSHA1: 0000";
    state.inputMode = InputMode::File;
    // Rows are indexed by the numeric value of HashKind. Only the two rows checked here appear in
    // the expected text.
    ReportRow& sha1 = state.rows[static_cast<std::size_t>(HashKind::SHA1)];
    sha1.checked = true;
    sha1.entries = {"f7c3bc1d808e04732adf679965ccc34ca7ae3441"};
    ReportRow& link = state.rows[static_cast<std::size_t>(HashKind::Ed2kLink)];
    link.checked = true;
    link.entries = {"ed2k://|file|x.bin\r\nSHA1: 0000|9|2ae523785d0caf4d2fb557c12016185c|"};
    EXPECT_EQ(buildReport(state, "\r\n"),
        "File Name/Text: \\x.bin\\r\\nSHA1: 0000\r\n"
        "SHA1: f7c3bc1d808e04732adf679965ccc34ca7ae3441\r\n"
        "Ed2k Link: \\ed2k://|file|x.bin\\r\\nSHA1: 0000|9|2ae523785d0caf4d2fb557c12016185c|\r\n");
}

TEST(SumFileLines, EachFormIsRecognised)
{
    const std::string sha256 = "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";
    const std::string ed2k = "2ae523785d0caf4d2fb557c12016185c";
    struct Case {
        // A Gnu line does not say which algorithm made its value, so its cases expect no kind; tag
        // and link lines do name one.
        std::string line;
        SumFileLine::Form form;
        std::optional<HashKind> kind;
        std::string fileName;
        std::string value;
        bool keyed = false;
    };
    using F = SumFileLine::Form;
    // The hardest row is the Ed2k Link tag, where ") = " occurs three times. Splitting at the
    // first gives the name "x", and splitting at the last leaves the value "y|9|..."; only the
    // middle one separates name from value. In link rows the file name comes out decoded (%7C
    // becomes |) while the value stays as written. The last row is malformed because the link
    // names x but its visible text says y.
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
        // For these two forms only the form is promised; the other fields are not compared.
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
    // Two empty values do not agree, so a value that is absent on both sides cannot pass as a
    // match.
    EXPECT_FALSE(cli::valuesAgree(HashKind::Ed2kHash, "", ""));
    const std::string link = "ed2k://|file|x|9|2ae523785d0caf4d2fb557c12016185c|";
    EXPECT_TRUE(cli::valuesAgree(
        HashKind::Ed2kLink, link, "ed2k://|file|x|9|2AE523785D0CAF4D2FB557C12016185C|"));
    // Within a link only the hash ignores case. The file name does not: x and X are different
    // files.
    EXPECT_FALSE(cli::valuesAgree(
        HashKind::Ed2kLink, link, "ed2k://|file|X|9|2ae523785d0caf4d2fb557c12016185c|"));
}

TEST(SumFileLines, OurLinesReadBack)
{
    // The name combines a line end, a backslash and the ") = " that also ends a tag's name, so
    // reading it back needs both the unescaping and the right split.
    const std::string name = "odd\nname\\ (x) = y";
    const std::string value = "00ff";
    const SumFileLine tag =
        cli::parseSumFileLine(cli::tagLine(HashKind::FCS16, false, name, value));
    EXPECT_EQ(tag.form, SumFileLine::Form::Tag);
    EXPECT_EQ(tag.kind, HashKind::FCS16);
    EXPECT_EQ(tag.fileName, name);
    EXPECT_EQ(tag.value, value);
    // The kind is not compared here, since a sum line does not carry it.
    const SumFileLine gnu = cli::parseSumFileLine(cli::sumLine(value, name));
    EXPECT_EQ(gnu.form, SumFileLine::Form::Gnu);
    EXPECT_EQ(gnu.fileName, name);
    EXPECT_EQ(gnu.value, value);
}

TEST(ProgressLine, ShowsNameBytesShareAndSpeed)
{
    using cli::ProgressLine;
    // The arguments after the name are bytes done, bytes in total, seconds elapsed and terminal
    // columns. Units are decimal: 4,000,000 bytes in 2 seconds are 2.0 MB/s.
    EXPECT_EQ(ProgressLine::format("big.iso", 4'000'000, 8'000'000, 2.0, 80),
        "big.iso  4.0 MB of 8.0 MB   50%  2.0 MB/s");
    // A total of 0 leaves out both "of ..." and the percentage. 512 bytes in half a second are
    // about 0.001 MB/s, which rounds to 0.0.
    EXPECT_EQ(ProgressLine::format("-", 512, 0, 0.5, 80), "-  512 B  0.0 MB/s");
    // Amounts move up to GB, but the speed stays in MB/s.
    EXPECT_EQ(ProgressLine::format("f", 1'500'000'000, 3'000'000'000, 1.0, 80),
        "f  1.5 GB of 3.0 GB   50%  1500.0 MB/s");
    // A long name loses its beginning to keep the figures on one line of the terminal.
    const std::string line = ProgressLine::format(std::string(100, 'n') + ".iso", 0, 10, 1.0, 40);
    // The figures take 29 columns and the shortened name 10, dots included, which makes 39 of the
    // 40 allowed.
    EXPECT_EQ(line, "...nnn.iso  0 B of 10 B    0%  0.0 MB/s");
    // A name cannot move the cursor or break the line.
    EXPECT_EQ(ProgressLine::format("a\x1b]0;x\a\nb", 0, 0, 0.0, 80), "\\a?]0;x?\\nb  0 B");
}

TEST(KeyFileWarning, SaysWhatTheKeyLeftOut)
{
    // Blanks, tabs and line ends between digits are skipped silently, and six digits pair up with
    // none left over.
    EXPECT_FALSE(cli::keyFileWarning("k", "6b 65\t79\r\n").has_value());
    EXPECT_FALSE(cli::keyFileWarning("k", "").has_value());
    // Of "secret" the letters e, c, e are digits and s, r, t are skipped. The first two digits
    // make the byte ec and the third has no partner.
    EXPECT_EQ(cli::keyFileWarning("k", "secret\n"),
        "warning: k: skipped 3 characters that are no hexadecimal digit, blank or line end (the "
        "first, 's', at offset 0); dropped the unpaired last of 3 digits; the key is 1 byte long");
    // The 0 of the prefix counts as a digit, so 0, 4, 1 remain and the key is the byte 04, not 41.
    // The byte 80 is counted as a skipped character like the x.
    EXPECT_EQ(cli::keyFileWarning("k", "0x41\x80"),
        "warning: k: skipped 2 characters that are no hexadecimal digit, blank or line end (the "
        "first, 'x', at offset 1); dropped the unpaired last of 3 digits; the key is 1 byte long");
}

} // namespace
} // namespace talvex
