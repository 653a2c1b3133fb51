// talvexsum --check over the lists it reads: its own --tag and --sum output, mixed lists of
// every form, standard input, and keyed values.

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

using CliCheckLists = testing::CliTest;

TEST_F(CliCheckLists, TagOutputOfEveryTypeVerifies)
{
    // Names with blanks, line ends, backslashes, and an empty file (which has no ED2K value).
    const std::vector<std::string> names{"plain.bin", "two words.txt", "line\nend", "back\\slash",
        "cr\rname", "bar|name",
        // A tag's own ") = " followed by the start of a link or an anchor, in a folder's name
        // and in a file's.
        "a) = ed2k://|file|b", "a) = <a href=\"b", "empty"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        write(names[i], names[i] == "empty" ? std::string() : "content " + std::to_string(i));
    }
    std::vector<std::string> arguments{"--tag"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    makeSums("all.tags", arguments);

    const Outcome outcome = run({"-c", "all.tags"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // One verdict per line, as sha256sum -c gives: 28 types for each file, and 25 for the
    // empty one, which has no ED2K hash, link or HTML link. Names shown as sha256sum -c 9.1
    // shows them, escaped where they hold a line end (a carriage return too, here).
    std::vector<std::string> verdicts;
    for (const char* shown : {"plain.bin: OK", "two words.txt: OK", "\\line\\nend: OK",
             "back\\slash: OK", "\\cr\\rname: OK", "bar|name: OK", "a) = ed2k://|file|b: OK",
             "a) = <a href=\"b: OK", "empty: OK"}) {
        verdicts.insert(verdicts.end(), shown == std::string("empty: OK") ? 25 : 28, shown);
    }
    EXPECT_EQ(outcome.out, joinedLines(verdicts));
}

TEST_F(CliCheckLists, SumOutputVerifiesWithTheSameType)
{
    write("a.bin", "abc");
    write("b c.bin", Nine);
    makeSums("sha1.sums", {"--sum", "-a", "sha1", "a.bin", "b c.bin"});
    makeSums("tiger.sums", {"--sum", "-a", "tiger", "a.bin", "b c.bin"});

    const Outcome typed = run({"-c", "-a", "sha1", "sha1.sums"});
    EXPECT_EQ(typed.status, 0);
    EXPECT_EQ(typed.out, "a.bin: OK\nb c.bin: OK\n");

    // 40 digits may be SHA-1 or RIPEMD-160: without -a, the usual meaning, SHA-1, said once,
    // and RIPEMD-160 where SHA-1 does not match.
    const Outcome untyped = run({"-c", "sha1.sums"});
    EXPECT_EQ(untyped.status, 0);
    EXPECT_EQ(untyped.out, "a.bin: OK\nb c.bin: OK\n");
    EXPECT_EQ(untyped.err,
        "talvexsum: sha1.sums: values of 40 digits taken for SHA-1, or for another type of that "
        "length where SHA-1 does not match, as neither -a nor the file's name gives their type\n");
    // When -a leaves two, the user has to say which.
    const Outcome twoTyped = run({"-c", "-a", "sha1,rmd160", "sha1.sums"});
    EXPECT_EQ(twoTyped.status, 2);
    EXPECT_EQ(twoTyped.out, "");
    EXPECT_TRUE(contains(twoTyped.err,
        "talvexsum: sha1.sums: 1: a value of 40 digits can be SHA-1 or RIPEMD-160: name its type "
        "with -a"))
        << twoTyped.err;

    // Tiger alone has 48 digits.
    const Outcome guessed = run({"-c", "tiger.sums"});
    EXPECT_EQ(guessed.status, 0);
    EXPECT_EQ(guessed.out, "a.bin: OK\nb c.bin: OK\n");

    // A type of another length makes every line malformed.
    const Outcome wrongType = run({"-c", "-a", "md5", "sha1.sums"});
    EXPECT_EQ(wrongType.status, 1);
    EXPECT_EQ(wrongType.out, "");
    EXPECT_EQ(wrongType.err, "talvexsum: sha1.sums: no properly formatted checksum lines found\n");
}

TEST_F(CliCheckLists, MixedSumFilesVerifyLineByLine)
{
    write("nine.bin", Nine);
    write("abc.txt", "abc");
    write("a&b <c>.txt", "abc");
    write("x|y", "abc");
    const std::string sums = write("mixed",
        "# a comment, then an empty line\n"
        "\n"
        "SHA256 (nine.bin) = " +
            NineSha256 + "\n" + // coreutils
            "RMD160 (nine.bin) = " + NineRipemd160 + "\r\n" + // rhash, with a CR LF line end
            "MD5   (abc.txt) = " + AbcMd5 + "\n" + // rhash pads the names
            "Ed2k Hash (abc.txt) = " + AbcEd2k + "\n" + // ours
            "SHA1(abc.txt)= " + AbcSha1 + "\n" + // OpenSSL
            "ed2k://|file|nine.bin|9|" + NineEd2k + "|\n" + // the ED2K Link row
            "<a href=\"ed2k://|file|a&amp;b &lt;c&gt;.txt|3|" + AbcEd2k +
            "|\">a&amp;b &lt;c&gt;.txt</a>\n" + // the ED2K HTML row
            "ed2k://|file|x%7Cy|3|" + AbcEd2k + "|\n" + // a bar in a link's name
            AbcTiger + " *abc.txt\n" + // GNU, binary mark; Tiger alone has 48 digits
            "  " + AbcTiger + "  a&b <c>.txt\n"); // leading blanks are skipped
    const Outcome outcome = run({"-c", sums});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
        joinedLines({"nine.bin: OK", "nine.bin: OK", "abc.txt: OK", "abc.txt: OK", "abc.txt: OK",
            "nine.bin: OK", "a&b <c>.txt: OK", "x|y: OK", "abc.txt: OK", "a&b <c>.txt: OK"}));

    // A wrong size in a link is a failure even with the right hash.
    const std::string badLink = write("bad.link", "ed2k://|file|nine.bin|10|" + NineEd2k + "|\n");
    const Outcome wrongSize = run({"-c", badLink});
    EXPECT_EQ(wrongSize.status, 1);
    EXPECT_EQ(wrongSize.out, "nine.bin: FAILED\n");
}

TEST_F(CliCheckLists, SumsFromStandardInput)
{
    write("abc.txt", "abc");
    const std::string sums = write("sums", "MD5 (abc.txt) = " + AbcMd5 + "\n");
    testing::RunSetup fromFile;
    fromFile.standardInput = sums;
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{"-c", "-"}, {"-c"}, {"--check"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments, fromFile);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "abc.txt: OK\n");
    }
    testing::RunSetup empty;
    const Outcome nothing = run({"-c", "-"}, empty);
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(
        nothing.err, "talvexsum: standard input: no properly formatted checksum lines found\n");
}

TEST_F(CliCheckLists, HmacValuesVerifyWithTheirKey)
{
    write("fox.txt", "The quick brown fox jumps over the lazy dog");
    makeSums("keyed", {"--tag", "-a", "sha1,sha256,md5", "--hmac-key", "key", "fox.txt"});
    EXPECT_EQ(run({"-c", "--hmac-key", "key", "keyed"}).out,
        "fox.txt: OK\n"
        "fox.txt: OK\n"
        "fox.txt: OK\n");
    const Outcome otherKey = run({"-c", "--hmac-key", "other", "keyed"});
    EXPECT_EQ(otherKey.status, 1);
    EXPECT_EQ(otherKey.out,
        "fox.txt: FAILED\n"
        "fox.txt: FAILED\n"
        "fox.txt: FAILED\n");
    // Without the key, the keyed lines cannot be checked at all.
    const Outcome noKey = run({"-c", "keyed"});
    EXPECT_EQ(noKey.status, 1);
    EXPECT_TRUE(contains(noKey.err, "no properly formatted checksum lines found")) << noKey.err;
}

TEST_F(CliCheckLists, Ed2kLinksInTheirUsualForms)
{
    // The ED2K values of Nine and of "abc": `rhash --ed2k`.
    write("nine.bin", Nine);
    write("a b.txt", "abc");
    struct Case {
        std::string link;
        std::string verdict;
    };
    const Case cases[] = {
        {"ed2k://|file|nine.bin|9|" + NineEd2k + "|", "nine.bin: OK"},
        {"ed2k://|file|nine.bin|9|" + NineEd2k + "|/", "nine.bin: OK"},
        {"ed2k://|file|nine.bin|9|" + NineEd2k + "|h=OCT4ICDV3LDOKSUQOTNX2GWM6P5SJVNK|/",
            "nine.bin: OK"},
        {"ed2k://|file|nine.bin|9|" + NineEd2k + "|p=10.0.0.1:4662|s=http://a.example/n|/",
            "nine.bin: OK"},
        {"ed2k://|file|a%20b.txt|3|" + AbcEd2k + "|", "a b.txt: OK"},
        // The size is checked with the hash.
        {"ed2k://|file|nine.bin|10|" + NineEd2k + "|h=OCT4ICDV3LDOKSUQOTNX2GWM6P5SJVNK|/",
            "nine.bin: FAILED"},
        {"ed2k://|file|a%20b.txt|3|" + NineEd2k + "|", "a b.txt: FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const Outcome outcome = run({"-c", write("links", c.link + "\n")});
        EXPECT_EQ(outcome.out, c.verdict + "\n");
        EXPECT_EQ(outcome.status, c.verdict.ends_with("OK") ? 0 : 1) << outcome.err;
    }
}

TEST_F(CliCheckLists, OurLinksReadBackToTheSameName)
{
    // A percent sign is written %25 and a bar %7C, so a name that looks encoded already stays
    // itself; rhash -c reads the same names from the links.
    const std::vector<std::string> names{"p%7Cq", "a b|c%d", "50%", "%", "%%41"};
    std::vector<std::string> arguments{"--tag", "-a", "ed2k link,ed2k html"};
    std::string verdicts;
    for (const std::string& name : names) {
        write(name, "x");
        arguments.push_back(name);
        for (int row = 0; row < 2; ++row) {
            verdicts.append(name).append(": OK\n");
        }
    }
    const std::string list = makeSums("links", arguments);
    EXPECT_TRUE(contains(testing::readAll(list), "|p%257Cq|")) << testing::readAll(list);
    const Outcome outcome = run({"-c", list});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, verdicts);

    if (!haveTool("rhash")) {
        std::cout << "skipped: rhash is not installed\n";
        return;
    }
    arguments[2] = "ed2k link";
    const Outcome tags = run(arguments);
    std::string bare;
    for (const std::string& line : linesOf(tags.out)) {
        bare += line.substr(line.find(" = ") + 3) + '\n';
    }
    write("bare", bare);
    EXPECT_TRUE(tool("rhash -c bare").has_value()) << bare;
    write("p%7Cq", "y");
    EXPECT_FALSE(tool("rhash -c bare").has_value()) << "rhash passed a changed file";
}

TEST_F(CliCheckLists, ListsOfOtherFormsAreReadAsTheirToolsMeantThem)
{
    write("a", "abc");
    write(" lead", Nine);
    write("*star", "abc");
    write("g", "x");
    write("\n 907e5c3a", "abc");
    struct Case {
        const char* name;
        std::string list;
        std::string type;
        int status;
        std::string out;
        std::string err;
    };
    const std::string none = ": no properly formatted checksum lines found\n";
    const std::string nul(1, '\0');
    const Case cases[] = {
        // `md5 -r`: one blank, so names with a leading blank or asterisk are read whole.
        {"md5 -r", AbcMd5 + " a\n" + NineMd5 + "  lead\n" + AbcMd5 + " *star\n", "md5", 0,
            "a: OK\n lead: OK\n*star: OK\n", ""},
        // `cksum g` of "x": CRC 12738659 in decimal and the size, no value for a file "1 g".
        {"cksum", "12738659 1 g\n", "crc32", 1, "", "talvexsum: LIST" + none},
        // `sha256sum -z a g`: NUL-terminated lines, one "line" with NULs in its name.
        {"sha256sum -z",
            AbcSha256 + "  a" + nul +
                "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881  g" + nul,
            "sha256", 1, "", "talvexsum: LIST" + none},
        // `sha256sum` of a file named "\n 907e5c3a" ("abc"): the name escaped, and its end,
        // a blank and 8 hexadecimal digits, no SFV value.
        {"sha256sum, escaped name", "\\" + AbcSha256 + "  \\n 907e5c3a\n", "sha256", 0,
            "\\\\n 907e5c3a: OK\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string list = write("list", c.list);
        const Outcome outcome = run({"-c", "-a", c.type, list});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        std::string err = c.err;
        if (const std::size_t at = err.find("LIST"); at != std::string::npos) {
            err.replace(at, 4, list);
        }
        EXPECT_EQ(outcome.err, err);
    }
    // The same lists as the tools write them here.
    if (haveTool("cksum")) {
        EXPECT_EQ(tool("cksum g"), "12738659 1 g\n");
    }
    if (haveTool("sha256sum")) {
        EXPECT_EQ(tool("sha256sum -z a g"), cases[2].list);
        EXPECT_EQ(tool("sha256sum '\n 907e5c3a'"), cases[3].list);
    }
    // Ours is the same line, and reads back without -a.
    const Outcome written = run({"--sum", "-a", "sha256", "\n 907e5c3a"});
    EXPECT_EQ(written.out, cases[3].list);
    const Outcome untyped = run({"-c", write("SHA256SUMS", written.out)});
    EXPECT_EQ(untyped.status, 0) << untyped.err;
    EXPECT_EQ(untyped.out, cases[3].out);
}

TEST_F(CliCheckLists, GnuListsWithoutATypeTakeItFromTheNameOrTheUsualLength)
{
    write("one file.bin", Nine);
    write("two.bin", "abc");
    const std::string ok = "one file.bin: OK\ntwo.bin: OK\n";
    struct Case {
        std::string tool; // writes the list
        std::string listName;
        std::string err; // "" when the type needs no saying
    };
    const auto assumed = [](const std::string& name, int digits, const std::string& type) {
        return "talvexsum: " + name + ": values of " + std::to_string(digits) +
            " digits taken for " + type + ", or for another type of that length where " + type +
            " does not match, as neither -a nor the file's name gives their type\n";
    };
    const Case cases[] = {
        {"sha256sum", "SHA256SUMS", ""},
        {"sha256sum", "release.sha256", ""},
        {"sha256sum", "release.sha256sum", ""},
        {"md5sum", "MD5SUMS", ""},
        {"md5sum", "x.md5", ""},
        {"sha1sum", "SHA1SUMS", ""},
        {"sha1sum", "x.sha1", ""},
        {"sha384sum", "x.sha384", ""},
        {"sha512sum", "SHA512SUMS", ""},
        {"sha512sum", "x.sha512", ""},
        {"sha256sum", "checksums", assumed("checksums", 64, "SHA-256")},
        {"md5sum", "list.txt", assumed("list.txt", 32, "MD5")},
        {"sha1sum", "list", assumed("list", 40, "SHA-1")},
        // SHA-384 alone has 96 digits: nothing to assume.
        {"sha384sum", "list", ""},
        {"sha512sum", "list", assumed("list", 128, "SHA-512")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listName);
        if (!haveTool(c.tool)) {
            std::cout << "skipped: " << c.tool << " is not installed\n";
            continue;
        }
        const std::optional<std::string> list = tool(c.tool + " 'one file.bin' two.bin");
        ASSERT_TRUE(list);
        write(c.listName, *list);
        const Outcome outcome = run({"-c", c.listName});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, ok);
        EXPECT_EQ(outcome.err, c.err);
        // --status says nothing at all.
        const Outcome silent = run({"-c", "--status", c.listName});
        EXPECT_EQ(silent.status, 0);
        EXPECT_EQ(silent.out + silent.err, "");
    }

    // CRC-32 by its usual 8 digits (`rhash --crc32` of Nine: cbf43926).
    write("crc.list", "cbf43926  one file.bin\n");
    const Outcome crc = run({"-c", "crc.list"});
    EXPECT_EQ(crc.out, "one file.bin: OK\n");
    EXPECT_EQ(crc.err, assumed("crc.list", 8, "CRC-32"));

    // The name's type holds like -a: values of another length are no lines of it.
    write("MD5SUMS", NineSha256 + "  one file.bin\n" + NineMd5 + "  one file.bin\n");
    const Outcome mixed = run({"-c", "-w", "MD5SUMS"});
    EXPECT_EQ(mixed.status, 0);
    EXPECT_EQ(mixed.out, "one file.bin: OK\n");
    EXPECT_EQ(mixed.err,
        "talvexsum: MD5SUMS: 1: improperly formatted checksum line\n"
        "talvexsum: WARNING: 1 line is improperly formatted\n");
    // And -a goes before the name.
    const Outcome typed = run({"-c", "-a", "md4", "MD5SUMS"});
    EXPECT_EQ(typed.out, "one file.bin: FAILED\n");
}

} // namespace
} // namespace talvex
