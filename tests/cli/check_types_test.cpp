// talvexsum --check never calls an intact file FAILED for a type it guessed: lists named for a
// type, values of a length several types share, tag lines of types not known here, and the two
// ED2K values in use for a whole number of blocks. The lists come from the peers, run here.

#include "cli_support.h"
#include "engine/algorithms/ed2k_stream.h"
#include "engine/catalogue.h"

#include <algorithm>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;

using namespace testing::values;

class CliCheckTypes : public testing::CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        write("one file.bin", Nine);
        write("two.bin", "abc");
    }

    // Whether a case can run: its tool is installed and Talvex has the type it needs (named by
    // any spelling; empty for none).
    static bool canRun(const std::string& tool, const std::string& type)
    {
        if (!haveTool(tool)) {
            std::cout << "skipped: " << tool << " is not installed\n";
            return false;
        }
        if (!type.empty() && !HashCatalogue::kindFromName(type)) {
            std::cout << "skipped: Talvex does not compute " << type << "\n";
            return false;
        }
        return true;
    }

    // The list the command writes for the two files, under `name`.
    std::string peerList(const std::string& command, const std::string& name) const
    {
        const std::optional<std::string> list = tool(command + " 'one file.bin' two.bin");
        EXPECT_TRUE(list) << command;
        return write(name, list.value_or(""));
    }
};

TEST_F(CliCheckTypes, AListNamedForATypeIsReadAsThatType)
{
    struct Case {
        std::string type; // the type Talvex needs for it
        std::string tool;
        std::string command;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", "rhash", "rhash --simple --ripemd160", {"RMD160SUMS", "x.rmd160", "x.RIPEMD-160"}},
        {"", "rhash", "rhash --simple --whirlpool", {"WHIRLPOOLSUMS", "x.whirlpool"}},
        {"", "rhash", "rhash --simple --gost94", {"GOST94SUMS", "x.gost94"}},
        {"", "rhash", "rhash --simple --ed2k", {"ED2KSUMS", "x.ed2k"}},
        {"", "rhash", "rhash --simple --md4", {"MD4SUMS", "x.md4sum"}},
        {"", "rhash", "rhash --simple --crc32", {"CRC32SUMS", "x.crc32"}},
        {"SHA-224", "sha224sum", "sha224sum", {"SHA224SUMS", "x.sha224"}},
        {"BLAKE2b", "b2sum", "b2sum", {"B2SUMS", "x.b2", "x.blake2b"}},
        {"SHA3-256", "rhash", "rhash --simple --sha3-256", {"SHA3-256SUMS", "x.sha3-256"}},
        {"SHA3-512", "rhash", "rhash --simple --sha3-512", {"SHA3-512SUMS", "x.sha3-512"}},
        {"BLAKE2s", "rhash", "rhash --simple --blake2s", {"BLAKE2SSUMS", "x.blake2s"}},
        {"BLAKE3", "b3sum", "b3sum", {"B3SUMS", "x.b3", "x.blake3"}},
        {"XXH64", "xxhsum", "xxhsum -H1", {"XXH64SUMS", "x.xxh64"}},
        {"XXH128", "xxhsum", "xxhsum -H2", {"XXH128SUMS", "x.xxh128"}},
        {"CRC32C", "rhash", "rhash --simple --crc32c", {"CRC32CSUMS", "x.crc32c"}},
        {"GOST12-256", "rhash", "rhash --simple --gost12-256", {"x.gost12-256"}},
        {"GOST12-512", "rhash", "rhash --simple --gost12-512", {"x.gost12-512"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        if (!canRun(c.tool, c.type)) {
            continue;
        }
        write("two.bin", "abc");
        const std::string list = testing::readAll(peerList(c.command, "made"));
        for (const std::string& name : c.names) {
            SCOPED_TRACE(name);
            write(name, list);
            write("two.bin", "abc");
            const Outcome intact = run({"-c", name});
            EXPECT_EQ(intact.status, 0) << list;
            EXPECT_EQ(intact.out, "one file.bin: OK\ntwo.bin: OK\n");
            EXPECT_EQ(intact.err, "");
            // The damaged file fails, and it alone.
            write("two.bin", "abd");
            const Outcome damaged = run({"-c", name});
            EXPECT_EQ(damaged.status, 1);
            EXPECT_EQ(damaged.out, "one file.bin: OK\ntwo.bin: FAILED\n");
        }
    }
}

TEST_F(CliCheckTypes, AListNamedForATypeTalvexDoesNotComputeIsRefused)
{
    struct Case {
        std::string command;
        std::string name;
        std::string type;
    };
    const Case cases[] = {
        // 8 digits would be taken for CRC-32, 40 for SHA-1: every file would fail.
        {"xxhsum -H0", "x.xxh32", "XXH32"},
        {"xxhsum -H0", "XXH32SUMS", "XXH32"},
        {"rhash --simple --has160", "release.has160", "HAS-160"},
        {"rhash --simple --tth", "TTHSUMS", "TTH"},
    };
    const std::string good = makeSums("good.sha1", {"--sum", "-a", "sha1", "two.bin"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tool = c.command.substr(0, c.command.find(' '));
        if (!canRun(tool, "")) {
            continue;
        }
        peerList(c.command, c.name);
        const std::string refusal = "talvexsum: " + c.name +
            ": the list's name says its values are " + c.type +
            ", which talvexsum does not compute\n";
        const Outcome refused = run({"-c", c.name});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, refusal);
        // The other lists are checked still; the status says something was refused.
        const Outcome withOther = run({"-c", c.name, good});
        EXPECT_EQ(withOther.status, 2);
        EXPECT_EQ(withOther.out, "two.bin: OK\n");
        EXPECT_EQ(withOther.err, refusal);
    }
    // -a says the type, whatever the name says.
    write("named.xxh32", "352441c2  two.bin\n"); // `rhash --crc32` of "abc"
    const Outcome typed = run({"-c", "-a", "crc32", "named.xxh32"});
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.out, "two.bin: OK\n");
}

TEST_F(CliCheckTypes, AValueOfALengthTypesShareIsTriedForEachOfThem)
{
    struct Case {
        std::string type; // the type Talvex needs for it
        std::string tool;
        std::string command;
        std::string usual; // the type taken first for that length
        std::size_t digits;
    };
    const Case cases[] = {
        {"RIPEMD-160", "rhash", "rhash --simple --ripemd160", "SHA-1", 40},
        {"Whirlpool", "rhash", "rhash --simple --whirlpool", "SHA-512", 128},
        {"GOST", "rhash", "rhash --simple --gost94", "SHA-256", 64},
        // The ED2K hash of a file under one block is its MD4, and MD4 comes first.
        {"MD4", "rhash", "rhash --simple --md4", "MD5", 32},
        {"MD4", "rhash", "rhash --simple --ed2k", "MD5", 32},
        {"BLAKE2b", "b2sum", "b2sum", "SHA-512", 128},
        {"SHA3-512", "rhash", "rhash --simple --sha3-512", "SHA-512", 128},
        {"SHA3-256", "rhash", "rhash --simple --sha3-256", "SHA-256", 64},
        {"BLAKE2s", "rhash", "rhash --simple --blake2s", "SHA-256", 64},
        {"BLAKE3", "b3sum", "b3sum", "SHA-256", 64},
        {"GOST12-512", "rhash", "rhash --simple --gost12-512", "SHA-512", 128},
        {"XXH128", "xxhsum", "xxhsum -H2", "MD5", 32},
        {"CRC32C", "rhash", "rhash --simple --crc32c", "CRC-32", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        if (!canRun(c.tool, c.type)) {
            continue;
        }
        write("two.bin", "abc");
        const std::string list = "list";
        peerList(c.command, list);
        const std::string note = " (" +
            std::string(HashCatalogue::info(*HashCatalogue::kindFromName(c.type)).displayName) +
            ")";
        const std::string said = "talvexsum: list: values of " + std::to_string(c.digits) +
            " digits taken for " + c.usual + ", or for another type of that length where " +
            c.usual + " does not match, as neither -a nor the file's name gives their type\n";
        const Outcome intact = run({"-c", list});
        EXPECT_EQ(intact.status, 0) << testing::readAll(list);
        EXPECT_EQ(intact.out, joinedLines({"one file.bin: OK" + note, "two.bin: OK" + note}));
        EXPECT_EQ(intact.err, said);
        write("two.bin", "abd");
        const Outcome damaged = run({"-c", list});
        EXPECT_EQ(damaged.status, 1);
        EXPECT_EQ(damaged.out, joinedLines({"one file.bin: OK" + note, "two.bin: FAILED"}));
        EXPECT_EQ(damaged.err, said + "talvexsum: WARNING: 1 computed checksum did NOT match\n");
    }
    write("two.bin", "abc");

    // The usual type where it matches, another where it does not, in one list; `sha256sum` and
    // `rhash --gost94` wrote the values.
    const std::string mixed = write("mixed",
        NineSha256 + "  one file.bin\n" +
            "f3134348c44fb1b2a277729e2285ebb5cb5e0f29c975bc753b70497c06a4d51d  two.bin\n");
    const Outcome both = run({"-c", mixed});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out, "one file.bin: OK\ntwo.bin: OK (GOST)\n");

    // A stream is read once, for all the types its value may be.
    const std::string fifo = this->fifo("stream");
    const testing::FifoFeeder feeder(fifo, Nine);
    const Outcome streamed = run({"-c", write("streamed", NineRipemd160 + "  stream\n")});
    EXPECT_EQ(streamed.status, 0) << streamed.err;
    EXPECT_EQ(streamed.out, "stream: OK (RIPEMD-160)\n");
}

TEST_F(CliCheckTypes, TagLinesOfTypesNotKnownHereAreImproperlyFormatted)
{
    if (!canRun("rhash", "")) {
        return;
    }
    // rhash --bsd -a writes every type it has, TTH, AICH, HAS-160 and EDON-R among them.
    const std::string list = peerList("rhash --bsd -a", "all.tags");
    const std::vector<std::string> lines = linesOf(testing::readAll(list));
    const Outcome intact = run({"-c", list});
    EXPECT_EQ(intact.status, 0) << intact.err;
    const std::vector<std::string> verdicts = linesOf(intact.out);
    const auto count = [&verdicts](const std::string& verdict) {
        return static_cast<std::size_t>(std::count(verdicts.begin(), verdicts.end(), verdict));
    };
    // Per file the dozen types of the older peers at least: CRC32, MD4, MD5, SHA1, TIGER, ED2K,
    // WHIRLPOOL, RMD160, GOST94, SHA256, SHA384, SHA512.
    EXPECT_GE(count("one file.bin: OK"), 12U) << intact.out;
    EXPECT_EQ(count("one file.bin: OK"), count("two.bin: OK"));
    EXPECT_EQ(count("one file.bin: OK") + count("two.bin: OK"), verdicts.size()) << intact.out;
    const std::size_t unknown = lines.size() - verdicts.size();
    ASSERT_GT(unknown, 0U);
    EXPECT_EQ(intact.err,
        "talvexsum: WARNING: " + std::to_string(unknown) + " lines are improperly formatted\n");
    // -w names each of them; --strict fails on them.
    const std::vector<std::string> warnings = linesOf(run({"-c", "-w", list}).err);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(warnings.begin(), warnings.end(),
                  [](const std::string& line) {
                      return line.ends_with(": improperly formatted checksum line");
                  })),
        unknown);
    EXPECT_EQ(run({"-c", "--strict", list}).status, 1);

    write("two.bin", "abd");
    const Outcome damaged = run({"-c", list});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(linesOf(damaged.out).size(), verdicts.size());
    for (const std::string& verdict : linesOf(damaged.out)) {
        EXPECT_TRUE(verdict == "one file.bin: OK" || verdict == "two.bin: FAILED") << verdict;
    }
    EXPECT_FALSE(contains(damaged.err, "could not be read")) << damaged.err;

    // xxhsum's XXH32 tags: none of them is a line to verify, and no file named "XXH32 (x) =".
    if (canRun("xxhsum", "")) {
        const std::string tags = peerList("xxhsum --tag -H0", "x32.tags");
        const Outcome none = run({"-c", tags});
        EXPECT_EQ(none.status, 1);
        EXPECT_EQ(none.out, "");
        EXPECT_EQ(
            none.err, "talvexsum: " + tags + ": no properly formatted checksum lines found\n");
    }
}

TEST_F(CliCheckTypes, TheTypeTakenForALengthIsSaidOncePerRun)
{
    // Lists as dpkg keeps them, one per package: the note comes once, with the first list.
    std::vector<std::string> arguments{"-c"};
    std::string verdicts;
    const std::string list = joinedLines({NineMd5 + "  one file.bin", AbcMd5 + "  two.bin"});
    for (int i = 0; i < 40; ++i) {
        const std::string name = "pkg" + std::to_string(i) + ".md5sums";
        write(name, list);
        arguments.push_back(name);
        verdicts += "one file.bin: OK\ntwo.bin: OK\n";
    }
    write("last.list", NineSha1 + "  one file.bin\n");
    arguments.push_back("last.list");
    verdicts += "one file.bin: OK\n";
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, verdicts);
    EXPECT_EQ(outcome.err,
        "talvexsum: pkg0.md5sums: values of 32 digits taken for MD5, or for another type of that "
        "length where MD5 does not match, as neither -a nor the file's name gives their type\n"
        "talvexsum: last.list: values of 40 digits taken for SHA-1, or for another type of that "
        "length where SHA-1 does not match, as neither -a nor the file's name gives their type\n");
}

// ED2K of a whole number of 9728000-byte blocks has two values in use: ours, and rhash's with
// an empty block's digest last. A check takes either and says when it was rhash's form; what
// talvexsum writes stays its own.
TEST_F(CliCheckTypes, Ed2kOfWholeBlocksVerifiesInEitherForm)
{
    if (!canRun("rhash", "")) {
        return;
    }
    std::string block(std::size_t{Ed2kBlockSize}, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
    }
    write("block.bin", block);
    write("blocks.bin", block + block);
    write("short.bin", block.substr(1));
    const std::string files = " block.bin blocks.bin short.bin";
    const std::string hashNote = " (Ed2k Hash with an empty last block)";
    const std::string linkNote = " (Ed2k Link with an empty last block)";
    struct Case {
        std::string command;
        std::string name;
        std::string note;
        std::string said; // the note on the type taken, if any
        std::string shortNote; // the verdict's note for the file of less than a block
    };
    const Case cases[] = {
        {"rhash --simple --ed2k", "x.ed2k", hashNote, "", ""},
        {"rhash --bsd --ed2k", "tags", hashNote, "", ""},
        {"rhash -L", "links", linkNote, "", ""},
        // Without the name, 32 digits are an MD5 first, then the other types of that length.
        // The ED2K hash of a file under one block is its MD4 as well; it is named ED2K here,
        // as the type that matched last goes first.
        {"rhash --simple --ed2k", "list", hashNote,
            "talvexsum: list: values of 32 digits taken for MD5, or for another type of that "
            "length where MD5 does not match, as neither -a nor the file's name gives their "
            "type\n",
            " (Ed2k Hash)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " " + c.name);
        const std::optional<std::string> list = tool(c.command + files);
        ASSERT_TRUE(list);
        write(c.name, *list);
        const Outcome outcome = run({"-c", c.name});
        EXPECT_EQ(outcome.status, 0) << *list;
        EXPECT_EQ(outcome.out,
            "block.bin: OK" + c.note + "\nblocks.bin: OK" + c.note + "\nshort.bin: OK" +
                c.shortNote + "\n");
        EXPECT_EQ(outcome.err, c.said);
    }

    // Ours: one block's ED2K is that block's MD4, which rhash --md4 gives; the list of it
    // verifies with no note.
    const std::optional<std::string> md4 = tool("rhash --simple --md4 block.bin");
    ASSERT_TRUE(md4);
    const Outcome ours = run({"--tag", "-a", "ed2k", "block.bin"});
    EXPECT_EQ(ours.out, "ED2K (block.bin) = " + md4->substr(0, 32) + "\n");
    const Outcome own = run({"-c", write("own.tags", ours.out)});
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.out, "block.bin: OK\n");

    // A damaged whole-block file has neither value.
    block[4096] = static_cast<char>(block[4096] ^ 1);
    write("block.bin", block);
    const Outcome damaged = run({"-c", "links", "own.tags"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.out,
        "block.bin: FAILED\nblocks.bin: OK" + linkNote + "\nshort.bin: OK\nblock.bin: FAILED\n");
}

} // namespace
} // namespace talvex
