// talvexsum where rhash or coreutils would be: the lines rhash writes for a message and for ed2k
// links, and the lists and verdicts of md5sum -c, each set beside the peer run here.

#include "cli_support.h"

#include <algorithm>
#include <regex>

namespace talvex {
namespace {

using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;

using CliDropIn = testing::CliTest;

std::vector<std::string> sortedLines(const std::string& text)
{
    std::vector<std::string> lines = linesOf(text);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(CliDropIn, MessageLinesAreThoseRhashWrites)
{
    if (!haveTool("rhash")) {
        std::cout << "skipped: rhash is not installed\n";
        return;
    }
    // Each type by our name and rhash's option; the messages as the shell hands them over.
    const std::pair<std::string, std::string> types[] = {{"md4", "--md4"}, {"md5", "--md5"},
        {"sha1", "--sha1"}, {"sha256", "--sha256"}, {"sha384", "--sha384"}, {"sha512", "--sha512"},
        {"tiger", "--tiger"}, {"whirlpool", "--whirlpool"}, {"rmd160", "--ripemd160"},
        {"crc32", "--crc32"}};
    const std::pair<std::string, std::string> messages[] = {{"abc", "abc"}, {"", "''"},
        {"two words\nand a line", "\"$(printf 'two words\\nand a line')\""}};
    for (const auto& [type, option] : types) {
        for (const auto& [message, quoted] : messages) {
            std::string arguments = option;
            arguments.append(" -m ").append(quoted);
            SCOPED_TRACE(arguments);
            const std::optional<std::string> sum = tool("rhash --simple " + arguments);
            ASSERT_TRUE(sum);
            const Outcome ours = run({"--sum", "-a", type, "-m", message});
            EXPECT_EQ(ours.status, 0) << ours.err;
            EXPECT_EQ(ours.out, *sum);

            // rhash pads a short name to five characters ("MD5   ((message)) = "); ours is the
            // one form both rhash -c and sha256sum -c read, "MD5 ((message)) = ".
            const std::optional<std::string> bsd = tool("rhash --bsd " + arguments);
            ASSERT_TRUE(bsd);
            const std::string unpadded =
                std::regex_replace(*bsd, std::regex("^([^ ]+) +\\("), "$1 (");
            EXPECT_EQ(run({"--tag", "-a", type, "-m", message}).out, unpadded);
        }
    }
    // Several types: one line each, in our order.
    const std::optional<std::string> several = tool("rhash --bsd --md5 --sha1 --sha256 -m abc");
    ASSERT_TRUE(several);
    const Outcome ours = run({"--tag", "-a", "md5,sha1,sha256", "-m", "abc"});
    EXPECT_EQ(sortedLines(ours.out),
        sortedLines(std::regex_replace(*several, std::regex("([^ \n]+) +\\("), "$1 (")));
    // An SFV list is of files.
    EXPECT_EQ(run({"--sfv", "-m", "abc"}).status, 2);
}

TEST_F(CliDropIn, Ed2kLinksAreListedAsRhashLWritesThem)
{
    if (!haveTool("rhash")) {
        std::cout << "skipped: rhash is not installed\n";
        return;
    }
    const std::vector<std::string> names{"one file.bin", "a+b (1) [x] ~\xC3\xA9;&'\"!*#$=,.bin",
        "100%.txt", "p|q", "sub/in a folder.bin"};
    std::string quoted;
    for (std::size_t i = 0; i < names.size(); ++i) {
        write(names[i], "content " + std::to_string(i));
        std::string name = names[i];
        for (std::size_t at = name.find('\''); at != std::string::npos;
             at = name.find('\'', at + 4)) {
            name.replace(at, 1, "'\\''");
        }
        quoted += " '" + name + "'";
    }
    const std::optional<std::string> theirs = tool("rhash -L" + quoted);
    ASSERT_TRUE(theirs);
    std::vector<std::string> arguments{"--sum", "-a", "ed2k link"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    const Outcome ours = run(arguments);
    EXPECT_EQ(ours.status, 0) << ours.err;
    // The same bare links without the AICH part, which Talvex does not compute.
    EXPECT_EQ(ours.out, std::regex_replace(*theirs, std::regex("\\|h=[a-z2-7]+\\|/"), "|/"));
    EXPECT_EQ(linesOf(ours.out).size(), names.size());

    // A link names the file without its folder.
    EXPECT_TRUE(
        ours.out.ends_with("|file|in%20a%20folder.bin|9|16ffdb9c59f6bc41b9098969c104a000|/\n"))
        << ours.out;

    // Both checks read the links of the files here, and both tell a damaged file.
    const std::vector<std::string> links = linesOf(ours.out);
    const std::string list =
        write("links", joinedLines(std::vector<std::string>(links.begin(), links.end() - 1)));
    EXPECT_TRUE(tool("rhash -c links").has_value()) << ours.out;
    const Outcome checked = run({"-c", list});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(checked.out,
        joinedLines({"one file.bin: OK", names[1] + ": OK", "100%.txt: OK", "p|q: OK"}));
    write("p|q", "changed");
    EXPECT_FALSE(tool("rhash -c links").has_value());
    EXPECT_EQ(run({"-c", list}).status, 1);
}

// Each list checked by md5sum -c and by talvexsum -c: the same verdicts on standard output and
// the same exit status.
class CliAsMd5sum : public testing::CliTest {
protected:
    void expectAsMd5sum(const std::string& list, const std::vector<std::string>& options = {})
    {
        SCOPED_TRACE(::testing::PrintToString(list));
        write("list", list);
        std::string flags;
        for (const std::string& option : options) {
            flags += " " + option;
        }
        const int status = std::system(
            ("cd '" + m_dir.string() + "' && md5sum -c" + flags + " list > md5sum.out 2>/dev/null")
                .c_str());
        std::vector<std::string> arguments{"-c", "-a", "md5"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("list");
        const Outcome ours = run(arguments);
        EXPECT_EQ(ours.out, testing::readAll(path("md5sum.out")));
        EXPECT_EQ(ours.status, WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ours.err;
    }
};

TEST_F(CliAsMd5sum, ATabBetweenValueAndNameReadsAsCoreutilsReadsIt)
{
    if (!haveTool("md5sum")) {
        std::cout << "skipped: md5sum is not installed\n";
        return;
    }
    // Three files whose names differ by a blank or a tab before them; the value is that of m.
    write("m", "abc");
    write(" m", "other");
    write("\tm", "another");
    const std::string h = "900150983cd24fb0d6963f7d28e17f72"; // `md5sum` of "abc"
    for (const std::string& line : {h + "\tm", h + "\t m", h + "\t*m", h + " \tm", h + "\t\tm",
             h + "  \tm", "\\" + h + "\tm", h + "\tm\t", h + "\t\\m", "  " + h + "\tm"}) {
        expectAsMd5sum(line + "\n");
    }
    // The first line settles the form: after a tab alone, " m" is a name.
    expectAsMd5sum(h + "\tm\n" + h + "  m\n");
    expectAsMd5sum(h + "  m\n" + h + "\tm\n");
}

TEST_F(CliAsMd5sum, VerdictNamesAreShownAsMd5sumShowsThem)
{
    if (!haveTool("md5sum")) {
        std::cout << "skipped: md5sum is not installed\n";
        return;
    }
    const std::vector<std::string> names{
        "plain", "back\\slash", "two\\\\back\\", "line\nend", "both\\and\nend", "t\tab"};
    std::string quoted;
    for (std::size_t i = 0; i < names.size(); ++i) {
        write(names[i], "content " + std::to_string(i));
        quoted += " '" + names[i] + "'";
    }
    const std::optional<std::string> list = tool("md5sum" + quoted);
    ASSERT_TRUE(list);
    ASSERT_EQ(linesOf(*list).size(), names.size()) << *list;
    expectAsMd5sum(*list);
    // A damaged file and a missing one, with backslashes in their names.
    write("back\\slash", "changed");
    const std::string missing = "ffffffffffffffffffffffffffffffff  gone\\file\n";
    expectAsMd5sum(*list + missing);
    expectAsMd5sum(*list + missing, {"--quiet"});
}

} // namespace
} // namespace talvex
