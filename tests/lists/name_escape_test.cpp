// The coreutils escaping of names that the command line's lines and the window's saved report
// share.

#include "engine/text/name_escape.h"
#include "engine/text/report.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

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
        EXPECT_EQ(nameNeedsEscape(c.name), c.field != c.name);
        // Read back, the body gives the name again.
        if (c.field != c.name) {
            EXPECT_EQ(unescapeNameBody(std::string_view(c.field).substr(1)), c.name);
        }
    }
    for (const char* invalid : {"a\\", "a\\t", "\\x41"}) {
        SCOPED_TRACE(invalid);
        EXPECT_FALSE(unescapeNameBody(invalid).has_value());
    }
    // Free text keeps its backslashes unless a line end forces the escaped form.
    EXPECT_EQ(escapedTextField("C:\\data"), "C:\\data");
    EXPECT_EQ(escapedTextField("two\nlines\\"), "\\two\\nlines\\\\");
}

TEST(NameEscape, TheReportCannotBeGivenAForgedLine)
{
    ReportState state;
    state.inputText = "x.bin\r\nSHA1: 0000";
    state.inputMode = InputMode::File;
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

} // namespace
} // namespace talvex
