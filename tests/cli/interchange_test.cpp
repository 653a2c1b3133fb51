// Sum files and lines exchanged with the checksum tools of this machine (coreutils, rhash):
// each case is skipped with a message where its tool is missing.

#include "cli_support.h"

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliInterchange = testing::CliTest;

// Sum files other tools write on this machine, for a file with a blank in its name.
TEST_F(CliInterchange, SumFilesOfOtherToolsVerify)
{
    write("one file.bin", Nine);
    write("two.bin", "abc");
    struct Case {
        std::string tool;
        std::string commandLine;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"sha256sum", "sha256sum --tag 'one file.bin' two.bin", {}},
        {"sha256sum", "sha256sum 'one file.bin' two.bin", {"-a", "sha256"}},
        {"sha512sum", "sha512sum --tag 'one file.bin' two.bin", {}},
        {"md5sum", "md5sum 'one file.bin' two.bin", {"-a", "md5"}},
        {"md5sum", "md5sum --tag 'one file.bin' two.bin", {}},
        {"sha1sum", "sha1sum -b 'one file.bin' two.bin", {"-a", "SHA1"}},
        {"rhash",
            "rhash --bsd --crc32 --md4 --md5 --sha1 --tiger --ed2k --whirlpool --ripemd160 "
            "--gost94 --sha256 --sha384 --sha512 'one file.bin' two.bin",
            {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        if (!haveTool(c.tool)) {
            std::cout << "skipped: " << c.tool << " is not installed\n";
            continue;
        }
        const std::optional<std::string> sums = tool(c.commandLine);
        ASSERT_TRUE(sums);
        const std::string sumFile = write("tool.sums", *sums);
        std::vector<std::string> arguments{"-c"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(sumFile);
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0) << *sums << outcome.err;
        // One verdict per line: per file, one line per type the tool wrote.
        const std::size_t types = linesOf(*sums).size() / 2;
        std::vector<std::string> verdicts(types, "one file.bin: OK");
        verdicts.insert(verdicts.end(), types, "two.bin: OK");
        EXPECT_EQ(outcome.out, joinedLines(verdicts)) << *sums;
    }

    // sha256sum escapes a name with a line end; its check and ours read it back alike.
    if (haveTool("sha256sum")) {
        write("line\nend", Nine);
        const std::optional<std::string> sums = tool("sha256sum \"$(printf 'line\\nend')\"");
        ASSERT_TRUE(sums);
        EXPECT_EQ(sums->front(), '\\');
        const Outcome outcome = run({"-c", "-a", "sha256", write("escaped.sums", *sums)});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "\\line\\nend: OK\n");
    }
}

TEST_F(CliInterchange, TagLinesOfEverySharedTypeVerifyWithThePeers)
{
    write("one file.bin", Nine);
    write("two.bin", "abc");
    struct Case {
        std::string tool;
        std::string types;
        std::string expected; // the tool's output; empty: only its exit status is looked at
    };
    const std::string coreutilsOk = "one file.bin: OK\ntwo.bin: OK\n";
    const Case cases[] = {
        {"md5sum", "md5", coreutilsOk},
        {"sha1sum", "sha1", coreutilsOk},
        {"sha256sum", "sha256", coreutilsOk},
        {"sha384sum", "sha384", coreutilsOk},
        {"sha512sum", "sha512", coreutilsOk},
        {"rhash", "crc32,md4,md5,sha1,tiger,ed2k,whirlpool,rmd160,gost94,sha256,sha384,sha512", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        if (!haveTool(c.tool)) {
            std::cout << "skipped: " << c.tool << " is not installed\n";
            continue;
        }
        write("two.bin", "abc");
        makeSums("tags", {"--tag", "-a", c.types, "one file.bin", "two.bin"});
        const std::optional<std::string> verified = tool(c.tool + " -c tags");
        ASSERT_TRUE(verified) << c.tool << " -c refused:\n" << testing::readAll(path("tags"));
        if (!c.expected.empty()) {
            EXPECT_EQ(*verified, c.expected);
        }
        // The tool really compares: a damaged file fails its check.
        write("two.bin", "abd");
        EXPECT_FALSE(tool(c.tool + " -c tags").has_value()) << c.tool << " passed a damaged file";
    }
}

} // namespace
} // namespace talvex
