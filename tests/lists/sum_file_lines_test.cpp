// The reading of one sum-file line in each form, the agreement of values, and our own lines
// read back.

#include "engine/lists/sum_format.h"
#include "engine/lists/sum_list.h"
#include "engine/text/ed2k_link.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

TEST(SumFileLines, EachFormIsRecognised)
{
    const std::string sha256 = "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";
    const std::string ed2k = "2ae523785d0caf4d2fb557c12016185c";
    struct Case {
        std::string line;
        SumFileLine::Form form;
        std::optional<HashKind> kind;
        std::string fileName;
        std::string value;
        bool keyed = false;
    };
    using F = SumFileLine::Form;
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
        // A name holding ") = " and a link's or an anchor's start of its own: the name ends
        // at the last ") = " followed by a whole link, as coreutils takes the last one.
        {"Ed2k Link (a) = ed2k://|file|b) = ed2k://|file|a) = ed2k://%7Cfile%7Cb|9|" + ed2k + "|",
            F::Tag, HashKind::Ed2kLink, "a) = ed2k://|file|b",
            "ed2k://|file|a) = ed2k://%7Cfile%7Cb|9|" + ed2k + "|"},
        {"Ed2k HTML Link (a) = <a href=\"b) = <a href=\"ed2k://|file|a) = &lt;a href=&quot;b|9|" +
                ed2k + "|\">a) = &lt;a href=&quot;b</a>",
            F::Tag, HashKind::Ed2kHtmlLink, "a) = <a href=\"b",
            "<a href=\"ed2k://|file|a) = &lt;a href=&quot;b|9|" + ed2k +
                "|\">a) = &lt;a href=&quot;b</a>"},
        // sha256sum's line for a file named "\n 907e5c3a": escaped, and no SFV line for all
        // that its end is a blank and 8 hexadecimal digits.
        {"\\" + sha256 + "  \\n 907e5c3a", F::Gnu, {}, "\n 907e5c3a", sha256},
        {"ed2k://|file|a%7Cb|9|" + ed2k + "|", F::Link, HashKind::Ed2kLink, "a|b",
            "ed2k://|file|a%7Cb|9|" + ed2k + "|"},
        {"<a href=\"ed2k://|file|&lt;x&gt;|9|" + ed2k + "|\">&lt;x&gt;</a>", F::Link,
            HashKind::Ed2kHtmlLink, "<x>",
            "<a href=\"ed2k://|file|&lt;x&gt;|9|" + ed2k + "|\">&lt;x&gt;</a>"},
        // Links as rhash -L and the file-sharing programs write them: an AICH part, sources,
        // a closing slash, a percent-encoded name.
        {"ed2k://|file|x|9|" + ed2k + "|/", F::Link, HashKind::Ed2kLink, "x",
            "ed2k://|file|x|9|" + ed2k + "|/"},
        {"ed2k://|file|x|9|" + ed2k + "|h=OCT4ICDV3LDOKSUQOTNX2GWM6P5SJVNK|/", F::Link,
            HashKind::Ed2kLink, "x",
            "ed2k://|file|x|9|" + ed2k + "|h=OCT4ICDV3LDOKSUQOTNX2GWM6P5SJVNK|/"},
        {"ed2k://|file|x|9|" + ed2k + "|p=1.2.3.4:4662|s=http://a.example/x|/", F::Link,
            HashKind::Ed2kLink, "x",
            "ed2k://|file|x|9|" + ed2k + "|p=1.2.3.4:4662|s=http://a.example/x|/"},
        {"ed2k://|file|a%20b.txt|9|" + ed2k + "|", F::Link, HashKind::Ed2kLink, "a b.txt",
            "ed2k://|file|a%20b.txt|9|" + ed2k + "|"},
        {"ed2k://|file|p%257Cq|9|" + ed2k + "|", F::Link, HashKind::Ed2kLink, "p%7Cq",
            "ed2k://|file|p%257Cq|9|" + ed2k + "|"},
        {"ed2k://|file|100%|9|" + ed2k + "|", F::Link, HashKind::Ed2kLink, "100%",
            "ed2k://|file|100%|9|" + ed2k + "|"},
        {"ed2k://|file|", F::Malformed, {}, "", ""},
        {"ed2k://|file||", F::Malformed, {}, "", ""},
        {"ed2k://|file||9|" + ed2k + "|", F::Malformed, {}, "", ""},
        {"ed2k://|file|x|9|" + ed2k, F::Malformed, {}, "", ""},
        {"ed2k://|file|x|9|" + ed2k + "||/", F::Malformed, {}, "", ""},
        {"ed2k://|file|x|9|" + ed2k + "|//", F::Malformed, {}, "", ""},
        {"ed2k://|file|a%00b|9|" + ed2k + "|", F::Malformed, {}, "", ""},
        {"not a line", F::Malformed, {}, "", ""},
        {sha256 + "  ", F::Malformed, {}, "", ""},
        {"SHA256 () = " + sha256, F::Malformed, {}, "", ""},
        {"\\" + sha256 + "  a\\qb", F::Malformed, {}, "", ""},
        {"ed2k://|file|x|nine|" + ed2k + "|", F::Malformed, {}, "", ""},
        {"<a href=\"ed2k://|file|x|9|" + ed2k + "|\">y</a>", F::Malformed, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const SumFileLine line = parseSumFileLine(c.line);
        EXPECT_EQ(line.form, c.form);
        if (c.form == F::Ignored || c.form == F::Malformed) {
            continue;
        }
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.fileName, c.fileName);
        EXPECT_EQ(line.value, c.value);
        EXPECT_EQ(line.keyed, c.keyed);
    }
}

// Lines of megabytes whose names hold tens of thousands of ") = " and link starts read as their
// short forms do (how long they take is the fuzz replay's matter: fuzz/regressions/sum_line).
TEST(SumFileLines, LongLinesWithManyLinkStartsReadAsShortOnesDo)
{
    const std::string ed2k = "2ae523785d0caf4d2fb557c12016185c";
    constexpr int Pieces = 40000;
    const auto repeated = [](const std::string& piece) {
        std::string text;
        for (int i = 0; i < Pieces; ++i) {
            text += piece;
        }
        return text;
    };
    struct Case {
        const char* what;
        std::string line;
        HashKind kind;
        std::string fileName;
        std::string value;
    };
    // The size "z" is none, so no piece starts a whole link: only the first parenthesis does.
    const std::string badLinks = repeated(") = ed2k://|file|a|z|" + ed2k + "|");
    const std::string goodLink = "ed2k://|file|x|9|" + ed2k + "|";
    const std::string names = repeated("a) = ed2k://|file|a|z|" + ed2k + "|");
    const std::string anchors = repeated(") = <a href=\"ed2k://|file|a|1|" + ed2k + "|\">a</a>");
    const std::string goodAnchor = "<a href=\"ed2k://|file|b|9|" + ed2k + "|\">b</a>";
    const Case cases[] = {
        {"the name ends at the first parenthesis", "Ed2k Link (x) = " + goodLink + badLinks,
            HashKind::Ed2kLink, "x", goodLink + badLinks},
        {"the same, escaped", "\\Ed2k Link (x\\\\) = " + goodLink + badLinks, HashKind::Ed2kLink,
            "x\\", goodLink + badLinks},
        {"the name ends at the last parenthesis", "Ed2k Link (" + names + ") = " + goodLink,
            HashKind::Ed2kLink, names, goodLink},
        {"anchors in the name", "Ed2k HTML Link (n" + anchors + ") = " + goodAnchor,
            HashKind::Ed2kHtmlLink, "n" + anchors, goodAnchor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SumFileLine line = parseSumFileLine(c.line);
        EXPECT_EQ(line.form, SumFileLine::Form::Tag);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_TRUE(line.fileName == c.fileName) << line.fileName.size() << " bytes of name";
        EXPECT_TRUE(line.value == c.value) << line.value.size() << " bytes of value";
    }
    // Nothing at all to find: every piece's link lacks a part, and the end has none.
    EXPECT_EQ(parseSumFileLine("Ed2k Link (" + badLinks).form, SumFileLine::Form::Malformed);
    EXPECT_EQ(parseSumFileLine("Ed2k HTML Link (" + anchors + "x</a>").form,
        SumFileLine::Form::Malformed);
}

TEST(SumFileLines, ValuesAgreeWithoutRegardToCase)
{
    EXPECT_TRUE(valuesAgree(HashKind::GOST, "264B4E43", "264b4e43"));
    EXPECT_FALSE(valuesAgree(HashKind::GOST, "264B4E43", "264B4E44"));
    EXPECT_FALSE(valuesAgree(HashKind::Ed2kHash, "", ""));
    const std::string link = "ed2k://|file|x|9|2ae523785d0caf4d2fb557c12016185c|";
    EXPECT_TRUE(valuesAgree(
        HashKind::Ed2kLink, link, "ed2k://|file|x|9|2AE523785D0CAF4D2FB557C12016185C|"));
    EXPECT_FALSE(valuesAgree(
        HashKind::Ed2kLink, link, "ed2k://|file|X|9|2ae523785d0caf4d2fb557c12016185c|"));
}

TEST(SumFileLines, OurLinesReadBack)
{
    const std::string hash = "2ae523785d0caf4d2fb557c12016185c";
    const std::string value = "00ff";
    // Names that hold a line end, a backslash, a tag's own ") = " or the start of a link or an
    // anchor, or that end like an SFV line.
    const std::string names[] = {"odd\nname\\ (x) = y", "a) = ed2k://|file|b", "a) = <a href=\"b",
        "\n 907e5c3a", "x) = y|9|" + hash + "|", "\\r) = \r"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SumFileLine tag = parseSumFileLine(tagLine(HashKind::FCS16, false, name, value));
        EXPECT_EQ(tag.form, SumFileLine::Form::Tag);
        EXPECT_EQ(tag.kind, HashKind::FCS16);
        EXPECT_EQ(tag.fileName, name);
        EXPECT_EQ(tag.value, value);
        const SumFileLine gnu = parseSumFileLine(sumLine(value, name));
        EXPECT_EQ(gnu.form, SumFileLine::Form::Gnu);
        EXPECT_EQ(gnu.fileName, name);
        EXPECT_EQ(gnu.value, value);
        // The ED2K rows of the file, named by its path.
        const std::string base = ed2kFileNameOf(name);
        for (const HashKind kind : {HashKind::Ed2kLink, HashKind::Ed2kHtmlLink}) {
            const std::string link = kind == HashKind::Ed2kLink ? makeEd2kLink(base, 9, hash)
                                                                : makeEd2kHtml(base, 9, hash);
            const SumFileLine row = parseSumFileLine(tagLine(kind, false, name, link));
            EXPECT_EQ(row.form, SumFileLine::Form::Tag);
            EXPECT_EQ(row.kind, kind);
            EXPECT_EQ(row.fileName, name);
            EXPECT_EQ(row.value, link);
        }
    }
}

// A tab between the value and the name, as sha256sum -c 9.1 reads it (checked against md5sum -c
// itself in tests/cli/drop_in_test.cpp): the value ends at the first blank or tab, after which
// a blank or an asterisk is the mode character, and a tab is none.
TEST(SumFileLines, ATabEndsTheValueAsCoreutilsReadsIt)
{
    const std::string md5 = "25f9e794323b453885f5181f1b624d0b";
    struct Case {
        std::string line;
        std::string name;
        ListForm form;
    };
    const Case cases[] = {
        {md5 + "\tm", "m", ListForm::SingleBlank},
        {md5 + "\t m", "m", ListForm::ModeCharacter},
        {md5 + "\t*m", "m", ListForm::ModeCharacter},
        {md5 + " \tm", "\tm", ListForm::SingleBlank},
        {md5 + "\t\tm", "\tm", ListForm::SingleBlank},
        {md5 + "  \tm", "\tm", ListForm::ModeCharacter},
        {md5 + "\tm\t", "m\t", ListForm::SingleBlank},
        {"\\" + md5 + "\ta\\nb", "a\nb", ListForm::SingleBlank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ListForm form = ListForm::Unknown;
        const SumFileLine line = parseSumFileLine(c.line, form);
        EXPECT_EQ(line.form, SumFileLine::Form::Gnu);
        EXPECT_EQ(line.value, md5);
        EXPECT_EQ(line.fileName, c.name);
        EXPECT_EQ(form, c.form);
    }
}

TEST(SumFileLines, TheFirstGnuLineSettlesTheFormOfTheList)
{
    const std::string md5 = "25f9e794323b453885f5181f1b624d0b";
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> names; // empty: malformed
        ListForm start = ListForm::Unknown; // Sfv: a list named *.sfv
    };
    const Case cases[] = {
        {"md5 -r form", {md5 + " a", md5 + "  b", md5 + " *c"}, {"a", " b", "*c"}},
        {"coreutils form", {md5 + "  a", md5 + " *b", md5 + "   c"}, {"a", "b", " c"}},
        {"single blank after the coreutils form", {md5 + "  a", md5 + " b"}, {"a", ""}},
        // Comments and tags leave the form open.
        {"tags first", {"# x", "MD5 (t) = " + md5, md5 + "  a", md5 + " b"}, {"", "t", "a", ""}},
        // cksum's decimal "CRC SIZE FILE".
        {"cksum lines", {"12738659 1 g", "4294967295 12 file", "1234 5 x"}, {"", "", ""}},
        {"cksum line after the md5 -r form", {md5 + " a", "12738659 1 g"}, {"a", ""}},
        // A name is opened as a C string: a NUL would cut it.
        {"NUL in a GNU name", {md5 + "  a" + std::string(1, '\0') + "b"}, {""}},
        {"NUL in a tag name", {"MD5 (a" + std::string(1, '\0') + "b) = " + md5}, {""}},
        {"sha256sum -z list",
            {md5 + "  a" + std::string(1, '\0') + md5 + "  b" + std::string(1, '\0')}, {""}},
        // SFV, as rhash --sfv and cksfv write it: told by a first line that is no GNU line.
        {"SFV form", {"; made by cksfv", "n.bin CBF43926", "a b.txt  352441c2", md5 + "  x"},
            {"", "n.bin", "a b.txt", ""}},
        {"SFV name that could be a value", {"; x", "abc CBF43926", "cafe CBF43926"},
            {"", "abc", "cafe"}},
        {"SFV-shaped line after the md5 -r form", {md5 + " a", "n.bin CBF43926"}, {"a", ""}},
        {"SFV-shaped line after the coreutils form", {md5 + "  a", "n.bin CBF43926"}, {"a", ""}},
        // Where both readings fit, the GNU one wins unless the list's name says SFV.
        {"GNU reading first", {"cbf43926 deadbeef"}, {"deadbeef"}},
        {"SFV list by its name", {"cbf43926 deadbeef", md5 + "  a", "MD5 (t) = " + md5},
            {"cbf43926", "", ""}, ListForm::Sfv},
        {"CRC-32 tag line", {"CRC32 (n.bin) = cbf43926", "x.bin CBF43926"}, {"n.bin", "x.bin"}},
        {"SFV value of another length", {"n.bin CBF4392", "n.bin CBF439261"}, {"", ""}},
        // Tag lines of types not known here, as rhash --bsd -a and xxhsum --tag write them:
        // improperly formatted, never SFV lines for files named "XXH32 (m) =", so the list's
        // form stays open and the lines after them read as what they are.
        {"tags of unknown types",
            {"XXH32 (m) = 32d153ff", "TTH   (m) = asd4ujseh5m47pdyb46kbtsqtsgdklbhyxomuia",
                "HAS-160 (m) = 975e810488cf2a3d49838478124afce4b1c78804",
                std::string("GOST94-CRYPTOPRO (m) = ") +
                    "b285056dbf18d7392d7677369524dd14747459ed8143997e163b2986f92fd42c",
                "HMAC-XXH32 (m) = 32d153ff", "MD5   (m) = " + md5, md5 + " a"},
            {"", "", "", "", "", "m", "a"}},
        // A name that is no type name, or a value of two words, leaves the SFV reading.
        {"SFV names with parentheses",
            {"My Song (Live) = 1.flac CBF43926", "(x) = y CBF43926", "7up (x) = y CBF43926"},
            {"My Song (Live) = 1.flac", "(x) = y", "7up (x) = y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListForm form = c.start;
        ASSERT_EQ(c.lines.size(), c.names.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const SumFileLine line = parseSumFileLine(c.lines[i], form);
            if (c.lines[i].starts_with("#") || c.lines[i].starts_with(";")) {
                EXPECT_EQ(line.form, SumFileLine::Form::Ignored);
            } else if (c.names[i].empty()) {
                EXPECT_EQ(line.form, SumFileLine::Form::Malformed);
            } else {
                EXPECT_NE(line.form, SumFileLine::Form::Malformed);
                EXPECT_EQ(line.fileName, c.names[i]);
            }
        }
    }
}

TEST(SumFileLines, AListIsKnownByItsName)
{
    for (const char* name : {"SHA256SUMS", "/downloads/MD5SUMS", "x.sha256", "x.SHA1", "a.md5sum",
             "album.sfv", "Fedora-Workstation-39-1.5-x86_64-CHECKSUM", "CHECKSUMS"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isChecksumListName(name));
    }
    for (const char* name : {"-", "a.iso", "SUMS", "notes.txt", ".sha256", "sha256"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isChecksumListName(name));
    }
    EXPECT_EQ(typeOfListName("SHA512SUMS"), HashKind::SHA512);
    EXPECT_EQ(typeOfListName("x.md5"), HashKind::MD5);
    EXPECT_FALSE(typeOfListName("-").has_value());
}

} // namespace
} // namespace talvex
