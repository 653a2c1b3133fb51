// The report talvexsum prints by default: the block the window's "Save Data" writes, one per
// input, with names that could forge a line escaped.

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

using CliReport = testing::NineFileTest;

// Known values, one run each. "FILE" stands for the Nine file and "KEYFILE" for a key
// file with the row's content.
struct KnownValueCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string keyFile;
    std::vector<std::string> expectedAfterNameLine;
    // What standard error must say, as parts of its one line; none: it stays empty.
    std::vector<std::string> warning = {};
};

TEST_F(CliReport, PrintsKnownValuesInReportOrder)
{
    // HMAC values of the fox sentence with the key "key": the examples published with
    // HMAC on Wikipedia, checked with python3 hmac; with the empty key: python3 hmac.
    const std::vector<std::string> foxWithKey{
        "SHA1: de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9",
        "SHA256: f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8",
        "MD5: 80070713463e7749b90c2dc24911e275",
    };
    const std::vector<std::string> foxWithEmptyKey{
        "SHA1: 2ba7f707ad5f187c412de3106583c3111d668de8",
        "SHA256: fb011e6154a19b9a4c767373c305275a5a69e8b68b0b4c9200c383dced19a416",
        "MD5: ad262969c53bc16032f160081c4a07a0",
    };
    const std::vector<std::string> keyed{"-a", "md5,sha-1,sha-256", "--message", Fox};
    const auto withKey = [&keyed](std::vector<std::string> key) {
        key.insert(key.end(), keyed.begin(), keyed.end());
        return key;
    };

    const KnownValueCase cases[] = {
        // SHA-1 is listed first although MD5 comes first in the list given.
        {"mixed-case names", {"-a", "md5,SHA-1,Crc-32", "FILE"}, "",
            {"SHA1: " + NineSha1, "MD5: " + NineMd5, "CRC32: " + NineCrc32}},
        {"names with blanks, own pass and ED2K", {"-a", "ED2K HASH, gost", "FILE"}, "",
            {"GOST Hash: " + NineGost, "Ed2k Hash: " + NineEd2k}},
        // "abc": md5sum; CRC-32 and Adler-32 from python3 zlib.
        {"text", {"-a", "md5,ADLER32,crc-32", "--message", "abc"}, "",
            {"MD5: 900150983cd24fb0d6963f7d28e17f72", "CRC32: 352441c2", "Adler32: 024d0127"}},
        // The empty string is a message too: md5sum and sha1sum of no bytes.
        {"empty text", {"-a", "md5,sha-1", "--message", ""}, "",
            {"SHA1: da39a3ee5e6b4b0d3255bfef95601890afd80709", "MD5: " + EmptyMd5}},
        {"key as text", withKey({"--hmac-key", "key"}), "", foxWithKey},
        {"key file with a line end", withKey({"--hmac-key-file", "KEYFILE"}), "6b6579\n",
            foxWithKey},
        {"key file in capitals with blanks", withKey({"--hmac-key-file=KEYFILE"}), "6B 65\t79\r\n",
            foxWithKey},
        // The key is still the one the digits give, but the user hears what was left out.
        {"key file with an unpaired last digit", withKey({"--hmac-key-file", "KEYFILE"}), "6b6579f",
            foxWithKey,
            {"warning: ", "key.hex", "dropped the unpaired last of 7 digits",
                "the key is 3 bytes long"}},
        {"key file with separators", withKey({"--hmac-key-file", "KEYFILE"}), "6b:65:79\n",
            foxWithKey,
            {"skipped 2 characters", "the first, ':', at offset 2", "the key is 3 bytes long"}},
        // A typed empty key is the user's choice; a key file that gives none is refused
        // (failures_test.cpp).
        {"empty key text", withKey({"--hmac-key", ""}), "", foxWithEmptyKey},
    };
    for (const KnownValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string keyPath = write("key.hex", c.keyFile);
        std::vector<std::string> arguments;
        std::string nameLine = "File Name/Text: " + m_nine;
        for (std::string argument : c.arguments) {
            if (argument == "FILE") {
                argument = m_nine;
            }
            const std::size_t key = argument.find("KEYFILE");
            if (key != std::string::npos) {
                argument.replace(key, 7, keyPath);
            }
            arguments.push_back(argument);
        }
        const auto text = std::find(arguments.begin(), arguments.end(), "--message");
        if (text != arguments.end()) {
            nameLine = "File Name/Text: " + *(text + 1);
        }
        std::vector<std::string> expected{nameLine};
        expected.insert(
            expected.end(), c.expectedAfterNameLine.begin(), c.expectedAfterNameLine.end());

        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, joinedLines(expected));
        if (c.warning.empty()) {
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_EQ(linesOf(outcome.err).size(), 1U) << outcome.err;
            EXPECT_EQ(outcome.err.rfind("talvexsum: warning: ", 0), 0U) << outcome.err;
            for (const std::string& part : c.warning) {
                EXPECT_TRUE(contains(outcome.err, part)) << part << " in " << outcome.err;
            }
        }
    }
}

TEST_F(CliReport, SeveralFilesGiveOneReportBlockEach)
{
    write("nine.bin", Nine);
    write("abc.txt", "abc");
    const Outcome outcome = run({"-a", "md5,sha256", "nine.bin", "abc.txt"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
        joinedLines({"File Name/Text: nine.bin", "SHA256: " + NineSha256, "MD5: " + NineMd5, "",
            "File Name/Text: abc.txt", "SHA256: " + AbcSha256, "MD5: " + AbcMd5}));
}

TEST_F(CliReport, NamesThatCouldForgeALineAreEscapedInTheReport)
{
    // Without escaping, this name would print a second, fake SHA256 line.
    const std::string crafted = "x.bin\nSHA256: " + std::string(64, '0');
    write(crafted, Nine);
    write("back\\slash", Nine);
    const Outcome outcome = run({"-a", "sha256,ed2k-link", crafted, "back\\slash"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
        joinedLines({
            "File Name/Text: \\x.bin\\nSHA256: " + std::string(64, '0'),
            "SHA256: " + NineSha256,
            "Ed2k Link: \\ed2k://|file|x.bin\\nSHA256: " + std::string(64, '0') + "|9|" + NineEd2k +
                "|",
            "",
            // A backslash alone needs no escape: the report holds the name and the link
            // exactly as they are.
            "File Name/Text: back\\slash",
            "SHA256: " + NineSha256,
            "Ed2k Link: ed2k://|file|back\\slash|9|" + NineEd2k + "|",
        }));

    // --tag marks the whole line, as coreutils does.
    const Outcome tag = run({"--tag", "-a", "md5", crafted});
    EXPECT_EQ(tag.out, "\\MD5 (x.bin\\nSHA256: " + std::string(64, '0') + ") = " + NineMd5 + "\n");

    // A text is escaped only when it holds a line end, so that backslashes in it stay as typed.
    const Outcome text = run({"-a", "md5", "--message", "a\\b"});
    EXPECT_EQ(linesOf(text.out).front(), "File Name/Text: a\\b");
    const Outcome twoLines = run({"-a", "md5", "--message", "a\nb\\"});
    EXPECT_EQ(linesOf(twoLines.out).front(), "File Name/Text: \\a\\nb\\\\");
}

} // namespace
} // namespace talvex
