// The command line itself: usage errors, no FILE from a terminal, --help and --version.

#include "cli_support.h"

#include <regex>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliOptions = testing::NineFileTest;

TEST_F(CliOptions, UsageErrorsShowTheUsage)
{
    const std::vector<std::vector<std::string>> cases{
        {"--bogus", m_nine},
        {m_nine, "-a"},
        {"--compare"},
        {"--compare", m_nine, "--expect", NineMd5, m_nine},
        {"--hmac-key", "key", "--hmac-key-file", m_nine, m_nine},
        {"--message", "abc", m_nine},
        {"--expect", NineMd5, "--message", "abc"},
        {"--compare", m_nine, m_nine, m_nine + "2"}, // a comparison is of one FILE
        {"--expect", NineMd5, "-r", m_nine},
        {"--tag", "--sum", m_nine},
        {"--tag", "--expect", NineMd5, m_nine},
        {"--quiet", m_nine}, // the check options need --check
        {"--strict", m_nine},
        {"-c", "--message", "abc"},
        {"-c", "--tag", m_nine},
        {"-x", m_nine},
        {"--tag=yes", m_nine},
        {"-r", "--message", "abc"},
        {"-m"}, // the message is missing
        {"--text=yes", m_nine}, // --text is coreutils' mode, no option with a value
        {"--sfv", "--tag", m_nine},
        {"--sfv", "--sum", m_nine},
        {"--sfv", "--hmac-key", "key", m_nine},
        {"--sfv", "--expect", NineCrc32, m_nine},
        {"-c", "--sfv", m_nine},
        {"-z", m_nine}, // the report is no list of lines
        {"-c", "-z", m_nine}, // as coreutils refuses it
        {"--zero", "--compare", m_nine, m_nine},
        {"--all-of-length", m_nine}, // it widens what --expect computes
        {"--all-of-length", "--compare", m_nine, m_nine},
        {"-a", "sha256", "--expect", NineSha256, "--all-of-length", m_nine},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("usage: talvexsum"), std::string::npos) << outcome.err;
    }
}

// rhash's and coreutils' options that talvexsum lacks name what it has instead.
TEST_F(CliOptions, OtherToolsOptionsNameTheirEquivalent)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--md5", m_nine}, "unknown option '--md5'; use -a md5"},
        {{"--SHA256", m_nine}, "unknown option '--SHA256'; use -a sha256"},
        {{"--ed2k", m_nine}, "unknown option '--ed2k'; use -a ed2k"},
        {{"--bsd", m_nine}, "unknown option '--bsd'; use --tag"},
        {{"--simple", m_nine}, "unknown option '--simple'; use --sum"},
        {{"--ed2k-link", m_nine}, "unknown option '--ed2k-link'; use -a 'ed2k link' --sum"},
        {{"-L", m_nine}, "unknown option '-L'; use -a 'ed2k link' --sum"},
        {{"-M", m_nine}, "unknown option '-M'; use -a md5"},
        {{"-rH", m_nine}, "unknown option '-H'; use -a sha1"},
        {{"--bogus", m_nine}, "unknown option '--bogus'\n"},
        {{"--md5=x", m_nine}, "unknown option '--md5'; use -a md5"},
    };
    for (const auto& [arguments, said] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(contains(outcome.err, said)) << outcome.err;
    }
}

TEST_F(CliOptions, NoFileFromATerminalIsAUsageError)
{
    // Standard input stands in for FILE and SUMFILE only when it is no terminal; nobody is left
    // typing into a program that waits without saying so.
    testing::RunSetup terminal;
    terminal.inputIsTerminal = true;
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{}, {"-a", "md5"}, {"-c"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments, terminal);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(contains(outcome.err, "usage: talvexsum")) << outcome.err;
        EXPECT_TRUE(contains(outcome.err,
            arguments.empty() || arguments[0] != "-c" ? "no FILE given" : "no SUMFILE given"))
            << outcome.err;
    }
}

TEST_F(CliOptions, HelpAndVersion)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // Every option, and an example.
    for (const char* part : {"-a LIST", "--list", "--hmac-key TEXT", "--hmac-key-file FILE",
             "--compare FILE2", "--expect VALUE", "--all-of-length", "-m, --message STRING",
             "-b, --binary", "-t, --text", "-z, --zero", "--sfv", "-r, --recursive", "--tag",
             "--sum", "--progress", "--no-progress", "-c, --check", "--ignore-missing", "--quiet",
             "--status", "--strict", "-w, --warn", "--help", "--version", "Examples:",
             "talvexsum -c SHA256SUMS", "match", "MISMATCH", "Exit status", "Ed2k HTML Link"}) {
        EXPECT_TRUE(contains(help.out, part)) << part;
    }
    // How many types "all" stands for in each kind of run.
    EXPECT_TRUE(contains(
        help.out, "28 for a file, 19 for a text, and the\n                        14 keyed types"))
        << help.out;

    // The manual page describes every option --help does, short and long spellings alike.
    const std::string manual =
        testing::readAll((fs::path(__FILE__).parent_path() / "../../docs/talvexsum.1").string());
    ASSERT_FALSE(manual.empty());
    std::string groffHelp;
    for (const char c : help.out) {
        groffHelp += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    const std::regex option(R"((^|[ ,])(\\-(\\-)?[a-z]([a-z]|\\-)*))");
    std::size_t options = 0;
    for (const std::string& line : linesOf(groffHelp)) {
        // The option column of the help's option lines.
        if (!line.starts_with("  \\-") || line.starts_with("  talvexsum")) {
            continue;
        }
        const std::string column = line.substr(0, line.find("  ", 2));
        for (std::sregex_iterator it(column.begin(), column.end(), option), end; it != end; ++it) {
            const std::string name = (*it)[2].str();
            ++options;
            EXPECT_TRUE(contains(manual, "\\fB" + name) || contains(manual, "\\fR" + name) ||
                contains(manual, ".B " + name) || contains(manual, ".BR " + name) ||
                contains(manual, "\" " + name))
                << name << " is not in the manual page";
        }
    }
    EXPECT_GE(options, 30U);

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_TRUE(std::regex_match(version.out, std::regex("talvexsum [0-9]+(\\.[0-9]+)*\n")))
        << version.out;
}

TEST_F(CliOptions, CoreutilsModeOptionsChangeNothingAndMessageNamesTheText)
{
    // -b, --binary, -t and --text are accepted as sha256sum accepts them and change nothing, so
    // its command lines work with "talvexsum -a sha256" in front.
    write("abc", "abc");
    const std::string sumOfNine = NineSha256 + "  nine.bin\n";
    const std::string list = write("SHA256SUMS", sumOfNine);
    for (const char* mode : {"-b", "--binary", "-t", "--text", "-bt"}) {
        SCOPED_TRACE(mode);
        const Outcome sum = run({"-a", "sha256", "--sum", mode, "nine.bin"});
        EXPECT_EQ(sum.status, 0);
        EXPECT_EQ(sum.out, sumOfNine);
        EXPECT_EQ(sum.err, "");
        const Outcome check = run({"-a", "sha256", "-c", mode, list});
        EXPECT_EQ(check.status, 0);
        EXPECT_EQ(check.out, "nine.bin: OK\n");
    }
    // --text FILE is a FILE, not the text of its name: no hashing of a file name by mistake.
    const Outcome named = run({"-a", "md5", "--sum", "--text", "missing"});
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.out, "");
    EXPECT_EQ(named.err, "talvexsum: missing: No such file or directory\n");

    // The text to hash is -m or --message (rhash's spelling), in every usual form.
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{"-m", "abc"}, {"-mabc"}, {"--message", "abc"},
            {"--message=abc"}, {"-t", "-m", "abc"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        std::vector<std::string> all{"-a", "md5"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const Outcome outcome = run(all);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "File Name/Text: abc\nMD5: " + AbcMd5 + "\n");
    }
}

TEST_F(CliOptions, DoubleDashEndsTheOptions)
{
    // After "--", names that look like options are files; a second "--" is a file too.
    write("-c", "abc");
    write("--tag", Nine);
    write("--", "abc");
    const Outcome outcome = run({"--sum", "-a", "md5", "--", "-c", "--tag", "--"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, AbcMd5 + "  -c\n" + NineMd5 + "  --tag\n" + AbcMd5 + "  --\n");
    // Before "--" the same word is an option.
    const Outcome option = run({"--sum", "-a", "md5", "--tag"});
    EXPECT_EQ(option.status, 2);
}

} // namespace
} // namespace talvex
