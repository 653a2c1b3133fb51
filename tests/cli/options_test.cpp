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
        {"--text", "abc", m_nine},
        {"--expect", NineMd5, "--text", "abc"},
        {"--compare", m_nine, m_nine, m_nine + "2"}, // a comparison is of one FILE
        {"--expect", NineMd5, "-r", m_nine},
        {"--tag", "--sum", m_nine},
        {"--tag", "--expect", NineMd5, m_nine},
        {"--quiet", m_nine}, // the check options need --check
        {"--strict", m_nine},
        {"-c", "--text", "abc"},
        {"-c", "--tag", m_nine},
        {"-x", m_nine},
        {"--tag=yes", m_nine},
        {"-r", "--text", "abc"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("usage: talvexsum"), std::string::npos) << outcome.err;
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
    for (const char* part :
        {"-a LIST", "--list", "--hmac-key TEXT", "--hmac-key-file FILE", "--compare FILE2",
            "--expect VALUE", "--text STRING", "-r, --recursive", "--tag", "--sum", "--progress",
            "--no-progress", "-c, --check", "--ignore-missing", "--quiet", "--status", "--strict",
            "-w, --warn", "--help", "--version", "Examples:", "talvexsum -c -a sha256 SHA256SUMS",
            "match", "MISMATCH", "Exit status", "Ed2k HTML Link"}) {
        EXPECT_TRUE(contains(help.out, part)) << part;
    }

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_TRUE(std::regex_match(version.out, std::regex("talvexsum [0-9]+(\\.[0-9]+)*\n")))
        << version.out;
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
