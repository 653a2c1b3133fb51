// The one reader of Name=Value lines: a registry line taken as it stands, and the groups of a
// desktop entry or mimeapps.list.
#include "platform/key_value_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace talvex::keyvalue {
namespace {

// Checks the two parsers on literal text, without touching the disk. splitLine cuts a single line
// into name and value and leaves blanks alone, while parseGroups walks a whole text, trims the
// blanks and gathers the pairs under their bracketed headers. The first test is a table of lines
// with their expected halves, the second a single text that packs in the edge cases.
TEST(KeyValueFile, ALineSplitsAtItsFirstEqualsSignAndKeepsItsBlanks)
{
    struct Case {
        std::string_view line;
        std::optional<std::pair<std::string_view, std::string_view>> expected;
    };
    // Only a trailing carriage return is dropped. A lone "=" is still a pair, of two empty halves,
    // while a line without the sign gives nullopt.
    const Case cases[] = {
        {"Install_Dir=/home/u/.config/talvex", {{"Install_Dir", "/home/u/.config/talvex"}}},
        {"Remember Window Location 2=True", {{"Remember Window Location 2", "True"}}},
        {" a = b ", {{" a ", " b "}}},
        {"a=b=c", {{"a", "b=c"}}},
        {"a=b\r", {{"a", "b"}}},
        {"=", {{"", ""}}},
        {"no equals sign", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line));
        const std::optional<Line> split = splitLine(c.line);
        // Stopping here on a mismatch keeps c.expected from being read below when it holds
        // nothing.
        ASSERT_EQ(split.has_value(), c.expected.has_value());
        if (split) {
            EXPECT_EQ(split->name, c.expected->first);
            EXPECT_EQ(split->value, c.expected->second);
        }
    }
}

TEST(KeyValueFile, GroupsOfADesktopFile)
{
    const Groups groups = parseGroups("Orphan=before any header\n"
                                      "# a comment\n"
                                      "[Desktop Entry]\r\n"
                                      "Type = Application\r\n"
                                      "  Exec=mule %u  \n"
                                      "Exec=second is ignored\n"
                                      "=no key\n"
                                      "no equals sign\n"
                                      "\n"
                                      "[Default Applications]\n"
                                      "x-scheme-handler/ed2k=mule.desktop;other.desktop;\n"
                                      "[Desktop Entry]\n"
                                      "Name=Mule\n"
                                      "MimeType=a=b");
    ASSERT_EQ(groups.size(), 2U);
    const Group& entry = groups.at("Desktop Entry");
    // The first Exec wins over the second, and the repeated header adds Name and MimeType to the
    // group already there.
    EXPECT_EQ(entry,
        (Group{
            {"Type", "Application"}, {"Exec", "mule %u"}, {"Name", "Mule"}, {"MimeType", "a=b"}}));
    EXPECT_EQ(groups.at("Default Applications"),
        (Group{{"x-scheme-handler/ed2k", "mule.desktop;other.desktop;"}}));
    EXPECT_TRUE(parseGroups("").empty());
    // A header behind "#" opens no group, so the pair before it has nowhere to go.
    EXPECT_TRUE(parseGroups("a=b\n#[x]\n").empty());
}

} // namespace
} // namespace talvex::keyvalue
