// Sum files and lines exchanged with the checksum tools of this machine (coreutils, perl's
// shasum, rhash, b3sum, xxhsum):
// each case is skipped with a message where its tool is missing.

#include "cli_support.h"

#include <algorithm>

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
        std::string listName = "tool.sums";
    };
    const Case cases[] = {
        {"sha256sum", "sha256sum --tag 'one file.bin' two.bin", {}},
        // Without -a the list's usual name says the type.
        {"sha256sum", "sha256sum 'one file.bin' two.bin", {}, "SHA256SUMS"},
        {"sha256sum", "sha256sum 'one file.bin' two.bin", {}, "release.sha256"},
        {"sha256sum", "sha256sum 'one file.bin' two.bin", {"-a", "sha256"}},
        {"sha512sum", "sha512sum --tag 'one file.bin' two.bin", {}},
        {"md5sum", "md5sum 'one file.bin' two.bin", {"-a", "md5"}},
        {"md5sum", "md5sum --tag 'one file.bin' two.bin", {}},
        {"sha1sum", "sha1sum -b 'one file.bin' two.bin", {"-a", "SHA1"}},
        {"rhash",
            "rhash --bsd --crc32 --md4 --md5 --sha1 --tiger --ed2k --whirlpool --ripemd160 "
            "--gost94 --sha256 --sha384 --sha512 'one file.bin' two.bin",
            {}},
        // Links with the AICH part and the closing slash, the blank percent-encoded.
        {"rhash", "rhash -L 'one file.bin' two.bin", {}},
        // SFV lists, by their name or by the form of their lines, comments and all.
        {"rhash", "rhash --sfv 'one file.bin' two.bin", {}, "album.sfv"},
        {"rhash", "rhash --sfv 'one file.bin' two.bin", {}},
        {"cksfv", "cksfv 'one file.bin' two.bin", {}, "album.SFV"},
        {"cksfv", "cksfv 'one file.bin' two.bin", {}},
        // The newer types, in the peers' tag lines and, typed with -a, in their plain lists.
        {"sha224sum", "sha224sum --tag 'one file.bin' two.bin", {}},
        {"sha224sum", "sha224sum 'one file.bin' two.bin", {"-a", "sha224"}},
        {"shasum", "shasum -a 512256 --tag 'one file.bin' two.bin", {}},
        {"b2sum", "b2sum --tag 'one file.bin' two.bin", {}},
        {"b2sum", "b2sum 'one file.bin' two.bin", {"-a", "b2"}},
        {"b3sum", "b3sum 'one file.bin' two.bin", {"-a", "b3"}},
        {"xxhsum", "xxhsum -H1 --tag 'one file.bin' two.bin", {}},
        {"xxhsum", "xxhsum -H3 'one file.bin' two.bin", {}}, // tag lines of its own accord
        {"xxhsum", "xxhsum -H2 --tag 'one file.bin' two.bin", {}},
        {"xxhsum", "xxhsum -H2 'one file.bin' two.bin", {"-a", "xxh128"}},
        {"xxhsum", "xxhsum 'one file.bin' two.bin", {"-a", "xxh64"}},
        {"rhash",
            "rhash --bsd --sha224 --sha3-224 --sha3-256 --sha3-384 --sha3-512 --blake2s "
            "--blake2b --crc32c --gost12-256 --gost12-512 'one file.bin' two.bin",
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
        const std::string sumFile = write(c.listName, *sums);
        std::vector<std::string> arguments{"-c"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(sumFile);
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0) << *sums << outcome.err;
        EXPECT_EQ(outcome.err, "") << *sums;
        // One verdict per line: per file, one line per type the tool wrote.
        const std::vector<std::string> lines = linesOf(*sums);
        const std::size_t types =
            static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(),
                [](const std::string& line) { return !line.starts_with(";"); })) /
            2;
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
        {"sha224sum", "sha224", coreutilsOk},
        {"b2sum", "blake2b", coreutilsOk},
        {"shasum", "sha512-256", coreutilsOk},
        {"xxhsum", "xxh64,xxh3,xxh128", ""},
        {"rhash",
            "sha224,sha3-224,sha3-256,sha3-384,sha3-512,blake2b,blake2s,crc32c,streebog256,"
            "streebog512",
            ""},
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

// The plain lists of the newer types that b3sum, b2sum and xxhsum read: ours are theirs.
TEST_F(CliInterchange, PlainListsOfTheNewerTypesVerifyWithThePeers)
{
    write("one file.bin", Nine);
    struct Case {
        std::string tool;
        std::string type;
        std::string peerList; // the peer's own list of the same files
    };
    const Case cases[] = {
        {"b3sum", "blake3", "b3sum 'one file.bin' two.bin"},
        {"b2sum", "blake2b", "b2sum 'one file.bin' two.bin"},
        {"xxhsum", "xxh64", "xxhsum -H1 'one file.bin' two.bin"},
        {"xxhsum", "xxh128", "xxhsum -H2 'one file.bin' two.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        if (!haveTool(c.tool)) {
            std::cout << "skipped: " << c.tool << " is not installed\n";
            continue;
        }
        write("two.bin", "abc");
        makeSums("sums", {"--sum", "-a", c.type, "one file.bin", "two.bin"});
        EXPECT_EQ(tool(c.peerList), testing::readAll(path("sums")));
        EXPECT_EQ(tool(c.tool + " -c sums"), "one file.bin: OK\ntwo.bin: OK\n");
        write("two.bin", "abd");
        EXPECT_FALSE(tool(c.tool + " -c sums").has_value()) << c.tool << " passed a damaged file";
    }
}

TEST_F(CliInterchange, SfvListsAreThoseOfRhashAndCksfvAndTheyVerifyThem)
{
    write("one file.bin", Nine);
    write("two.bin", "abc");
    write("sub/three", "");
    const Outcome made = run({"--sfv", "one file.bin", "two.bin", "sub/three"});
    EXPECT_EQ(made.status, 0);
    EXPECT_EQ(made.err, "");
    // rhash --sfv writes the same lines after its comment header.
    if (haveTool("rhash")) {
        const std::optional<std::string> theirs =
            tool("rhash --sfv 'one file.bin' two.bin sub/three");
        ASSERT_TRUE(theirs);
        std::string lines;
        for (const std::string& line : linesOf(*theirs)) {
            if (!line.starts_with(";")) {
                lines += line + '\n';
            }
        }
        EXPECT_EQ(made.out, lines);
    } else {
        std::cout << "skipped: rhash is not installed\n";
    }
    // -a may name CRC-32, and nothing else.
    EXPECT_EQ(run({"--sfv", "-a", "crc-32", "one file.bin", "two.bin", "sub/three"}).out, made.out);
    const Outcome md5 = run({"--sfv", "-a", "md5", "two.bin"});
    EXPECT_EQ(md5.status, 2);
    EXPECT_EQ(md5.out, "");
    EXPECT_TRUE(contains(md5.err, "--sfv")) << md5.err;

    write("album.sfv", made.out);
    struct Peer {
        std::string tool;
        std::string check;
    };
    for (const Peer& peer :
        {Peer{"cksfv", "cksfv -q -f album.sfv"}, Peer{"rhash", "rhash -c album.sfv"}}) {
        SCOPED_TRACE(peer.check);
        if (!haveTool(peer.tool)) {
            std::cout << "skipped: " << peer.tool << " is not installed\n";
            continue;
        }
        write("two.bin", "abc");
        EXPECT_TRUE(tool(peer.check).has_value()) << peer.check << " refused:\n" << made.out;
        write("two.bin", "abd");
        EXPECT_FALSE(tool(peer.check).has_value()) << peer.check << " passed a damaged file";
    }

    // Our own check reads it back, and tells the damaged file.
    const Outcome checked = run({"-c", "album.sfv"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out, "one file.bin: OK\ntwo.bin: FAILED\nsub/three: OK\n");

    // A name with a line end has no SFV line; with -z it does, as it stands.
    write("two.bin", "abc");
    write("line\nend", Nine);
    const Outcome lineEnd = run({"--sfv", "two.bin", "line\nend"});
    EXPECT_EQ(lineEnd.status, 2);
    EXPECT_EQ(lineEnd.out, "two.bin 352441C2\n");
    EXPECT_TRUE(contains(lineEnd.err, "\\line\\nend: ")) << lineEnd.err;
    const Outcome zero = run({"--sfv", "-z", "two.bin", "line\nend"});
    EXPECT_EQ(zero.status, 0);
    EXPECT_EQ(zero.out, std::string("two.bin 352441C2") + '\0' + "line\nend CBF43926" + '\0');
}

} // namespace
} // namespace talvex
