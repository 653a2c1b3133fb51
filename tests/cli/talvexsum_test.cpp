// End-to-end checks of talvexsum: each test starts the real program as a process with small
// files of its own, and looks at what a user or a script sees: standard output, standard
// error and the exit status.

#include "cli_support.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

std::string labelOf(const std::string& line)
{
    return line.substr(0, line.find(": ") + 2);
}

using namespace testing::values;
// `rhash --gost94` of Nine.
const std::string NineGost = "264B4E433DEE474AEC465FA9C725FE963BC4B4ABC4FDAC63B7F73B671663AFC9";

const std::string Fox = "The quick brown fox jumps over the lazy dog";

// Every report label, in the order the report lists them.
const std::vector<std::string> FileLabels{
    "SHA1: ",
    "SHA256: ",
    "SHA384: ",
    "SHA512: ",
    "MD2: ",
    "MD4: ",
    "MD5: ",
    "HAVAL: ",
    "Tiger: ",
    "RIPEMD-128: ",
    "RIPEMD-160: ",
    "RIPEMD-256: ",
    "RIPEMD-320: ",
    "Whirlpool: ",
    "Panama: ",
    "CRC16: ",
    "CRC16-CCITT: ",
    "CRC32: ",
    "Adler32: ",
    "GOST Hash: ",
    "FCS-16: ",
    "FCS-32: ",
    "GHash-32-3: ",
    "GHash-32-5: ",
    "SizeHash-32: ",
    "Ed2k Hash: ",
    "Ed2k Link: ",
    "Ed2k HTML Link: ",
};
// A text has no value for the file-only types, which are the last nine of the report.
const std::vector<std::string> TextLabels(FileLabels.begin(), FileLabels.end() - 9);
const std::vector<std::string> KeyedLabels{
    "SHA1: ",
    "SHA256: ",
    "SHA384: ",
    "SHA512: ",
    "MD4: ",
    "MD5: ",
    "HAVAL: ",
    "Tiger: ",
    "RIPEMD-128: ",
    "RIPEMD-160: ",
    "RIPEMD-256: ",
    "RIPEMD-320: ",
    "Whirlpool: ",
    "Panama: ",
};
// All but the two link types, which are never compared.
const std::vector<std::string> ComparedLabels(FileLabels.begin(), FileLabels.end() - 2);

class Talvexsum : public testing::CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        m_nine = write("nine.bin", Nine);
    }

    std::string m_nine; // a file holding Nine
};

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

TEST_F(Talvexsum, PrintsKnownValuesInReportOrder)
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
    const std::vector<std::string> keyed{"-a", "md5,sha-1,sha-256", "--text", Fox};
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
        {"text", {"-a", "md5,ADLER32,crc-32", "--text", "abc"}, "",
            {"MD5: 900150983cd24fb0d6963f7d28e17f72", "CRC32: 352441c2", "Adler32: 024d0127"}},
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
        {"empty key text", withKey({"--hmac-key", ""}), "", foxWithEmptyKey},
        {"key file without digits", withKey({"--hmac-key-file", "KEYFILE"}), "xyz\n",
            foxWithEmptyKey,
            {"skipped 3 characters", "the first, 'x', at offset 0", "the key is 0 bytes long"}},
        // A passphrase: "key" holds one hexadecimal digit by accident, which has no pair.
        {"key file with a passphrase", withKey({"--hmac-key-file", "KEYFILE"}), "key\n",
            foxWithEmptyKey,
            {"skipped 2 characters", "'k'", "dropped the unpaired last of 1 digits",
                "the key is 0 bytes long"}},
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
        const auto text = std::find(arguments.begin(), arguments.end(), "--text");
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

TEST_F(Talvexsum, AllSelectsWhatTheModeCanCompute)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const std::vector<std::string>& labels;
    };
    const Case cases[] = {
        {"file", {m_nine}, FileLabels},
        {"text", {"-a", "ALL", "--text", Fox}, TextLabels},
        {"keyed text", {"--hmac-key", "key", "--text", Fox}, KeyedLabels},
        {"keyed file", {"--hmac-key", "key", "-a", "all", m_nine}, KeyedLabels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 0);
        const std::vector<std::string> lines = linesOf(outcome.out);
        ASSERT_EQ(lines.size(), c.labels.size() + 1) << outcome.out;
        EXPECT_EQ(lines[0].rfind("File Name/Text: ", 0), 0U);
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(labelOf(lines[i + 1]), c.labels[i]);
            EXPECT_GT(lines[i + 1].size(), c.labels[i].size()) << "no value: " << lines[i + 1];
        }
    }
}

TEST_F(Talvexsum, SameContentUnderAnotherNameMatchesOnEveryType)
{
    // A copy, and the input itself under a path spelled differently, which is no "same file".
    const std::string copy = write("copy.bin", Nine);
    const std::string otherSpelling = (m_dir / "." / "nine.bin").string();
    for (const std::string& second : {copy, otherSpelling}) {
        SCOPED_TRACE(second);
        const Outcome outcome = run({"--compare", second, m_nine});
        EXPECT_EQ(outcome.status, 0);
        const std::vector<std::string> lines = linesOf(outcome.out);
        const std::size_t block1 = 1 + FileLabels.size();
        const std::size_t block2 = 1 + ComparedLabels.size();
        ASSERT_EQ(lines.size(), block1 + 1 + block2 + 1 + ComparedLabels.size()) << outcome.out;

        EXPECT_EQ(lines[0], "File Name/Text: " + m_nine);
        EXPECT_EQ(lines[block1], "");
        EXPECT_EQ(lines[block1 + 1], "File Name/Text: " + second);
        for (std::size_t i = 0; i < ComparedLabels.size(); ++i) {
            // The comparison value of each type equals the input's.
            EXPECT_EQ(lines[block1 + 2 + i], lines[1 + i]);
        }
        const std::size_t verdicts = block1 + 1 + block2 + 1;
        EXPECT_EQ(lines[verdicts - 1], "");
        for (std::size_t i = 0; i < ComparedLabels.size(); ++i) {
            EXPECT_EQ(lines[verdicts + i], ComparedLabels[i] + "match");
        }
    }
}

TEST_F(Talvexsum, DifferentFileOfEqualLengthAgreesOnlyOnSizeHash)
{
    const std::string other = write("letters.bin", "ABCDEFGHI");
    const Outcome outcome = run({"--compare", other, m_nine});
    EXPECT_EQ(outcome.status, 1);
    const std::vector<std::string> lines = linesOf(outcome.out);
    ASSERT_GE(lines.size(), ComparedLabels.size());
    const std::vector<std::string> verdicts(lines.end() - ComparedLabels.size(), lines.end());
    for (std::size_t i = 0; i < ComparedLabels.size(); ++i) {
        const bool sizeHash = ComparedLabels[i] == "SizeHash-32: ";
        EXPECT_EQ(verdicts[i], ComparedLabels[i] + (sizeHash ? "match" : "MISMATCH"));
    }
    EXPECT_EQ(*(lines.end() - ComparedLabels.size() - 1), "");
}

TEST_F(Talvexsum, ExpectedValueIsComparedWithEveryType)
{
    struct Case {
        std::string value;
        int status;
        std::string matchingLabel; // empty: no type has the value
        std::string matchingType;
    };
    std::string upperMd5 = NineMd5;
    for (char& c : upperMd5) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string lowerGost = NineGost;
    for (char& c : lowerGost) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const Case cases[] = {
        {upperMd5, 0, "MD5: ", "MD5"},
        {lowerGost, 0, "GOST Hash: ", "GOST"}, // the row shows capitals
        {"not a hash at all", 1, "", "none"},
        {" " + NineMd5, 1, "", "none"}, // blanks take part in the comparison
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // "-a all" asks for every type whatever the value's length.
        const Outcome outcome = run({"-a", "all", "--expect", c.value, m_nine});
        EXPECT_EQ(outcome.status, c.status);
        const std::vector<std::string> lines = linesOf(outcome.out);
        const std::size_t block1 = 1 + FileLabels.size();
        ASSERT_EQ(lines.size(), block1 + 3 + ComparedLabels.size() + 1) << outcome.out;
        std::string lowered = c.value;
        for (char& ch : lowered) {
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        // A typed value gives the second block no values.
        EXPECT_EQ(lines[block1], "");
        EXPECT_EQ(lines[block1 + 1], "File Name/Text: " + lowered);
        EXPECT_EQ(lines[block1 + 2], "");
        for (std::size_t i = 0; i < ComparedLabels.size(); ++i) {
            const bool match = ComparedLabels[i] == c.matchingLabel;
            EXPECT_EQ(lines[block1 + 3 + i], ComparedLabels[i] + (match ? "match" : "MISMATCH"));
        }
        EXPECT_EQ(lines.back(), "Matching types: " + c.matchingType);
    }
}

TEST_F(Talvexsum, ValuesThatCouldNotBeComputedAreNotComparedAndNothingComparedFails)
{
    // ED2K has no value for an empty file or one of 4 GiB or more, so two such files do not
    // agree: they were not compared. A check that compared no type at all fails in both modes.
    const std::string emptyA = write("empty-a.bin", "");
    const std::string emptyB = write("empty-b.bin", "");
    const std::string bigA = write("big-a.bin", "");
    fs::resize_file(bigA, 5000000000U);
    const std::string bigB = write("big-b.bin", "");
    fs::resize_file(bigB, 5000000000U);
    {
        std::fstream b(bigB, std::ios::in | std::ios::out | std::ios::binary);
        b.seekp(1000);
        b.put('X');
    }
    const std::string other = write("other.bin", "other");
    const std::string nothing = "talvexsum: no selected type could be compared\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> verdicts;
        std::string err;
    };
    const Case cases[] = {
        {{"-a", "ed2k hash", "--compare", bigB, bigA}, 1, {"Ed2k Hash: not compared"}, nothing},
        {{"-a", "ed2k hash", "--compare", emptyB, emptyA}, 1, {"Ed2k Hash: not compared"}, nothing},
        {{"-a", "ed2k hash", "--expect", "31d6cfe0d16ae931b73c59d7e0c089c0", emptyA}, 1,
            {"Ed2k Hash: not compared"}, nothing},
        {{"-a", "ed2k link", "--compare", other, m_nine}, 1, {}, nothing},
        {{"-a", "ed2k link", "--expect", NineEd2k, m_nine}, 1, {}, nothing},
        // md5sum of no bytes; the other row does not spoil the agreement
        {{"-a", "md5,ed2k hash", "--compare", emptyB, emptyA}, 0,
            {"MD5: match", "Ed2k Hash: not compared"}, ""},
        {{"-a", "md5,ed2k hash", "--expect", "d41d8cd98f00b204e9800998ecf8427e", emptyA}, 0,
            {"MD5: match", "Ed2k Hash: not compared"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        std::vector<std::string> lines = linesOf(outcome.out);
        // An expected value ends with the types that have it, here only MD5 or none.
        if (std::find(c.arguments.begin(), c.arguments.end(), "--expect") != c.arguments.end()) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), c.status == 0 ? "Matching types: MD5" : "Matching types: none");
            lines.pop_back();
        }
        ASSERT_GE(lines.size(), c.verdicts.size() + 1);
        const std::vector<std::string> verdicts(lines.end() - c.verdicts.size(), lines.end());
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(*(lines.end() - c.verdicts.size() - 1), "");
        // The ED2K diagnostics go to stderr as well; the verdict about the check is last.
        EXPECT_TRUE(outcome.err.ends_with(c.err)) << outcome.err;
        if (c.err.empty()) {
            EXPECT_EQ(outcome.err.find("could be compared"), std::string::npos) << outcome.err;
        }
    }
}

TEST_F(Talvexsum, RunningOutOfMemoryIsAFailedRunWithAMessage)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitized program reserves more address space than any of the limits";
#endif
    // 20 MB of real bytes against the nine digits, under ever less address space: the threads
    // and the rings of the two sides stop fitting somewhere on the way.
    std::string bytes(20000000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 2654435761U) >> 13);
    }
    const std::string big = write("big.bin", bytes);
    testing::RunSetup shell;
    shell.program = "/bin/sh";
    for (const int kib : {65536, 40000, 30000, 20000}) {
        SCOPED_TRACE(kib);
        const std::string script = "ulimit -v " + std::to_string(kib) + "; exec '" +
            TALVEXSUM_PATH + "' -a sha-512,whirlpool,gost,'ed2k hash',crc-32 --compare '" + big +
            "' '" + m_nine + "'";
        const Outcome outcome = run({"-c", script}, shell);
        // Never an abort: the run completes (the files differ: 1), or it fails and says why.
        ASSERT_NE(outcome.status, -1) << outcome.err;
        if (outcome.status == 1) {
            EXPECT_NE(outcome.out.find("SHA512: MISMATCH"), std::string::npos) << outcome.out;
            continue;
        }
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.err.starts_with("talvexsum: Cannot hash ")) << outcome.err;
        EXPECT_TRUE(outcome.err.ends_with(": out of memory\n") ||
            outcome.err.find(": cannot start a thread") != std::string::npos)
            << outcome.err;
        EXPECT_EQ(outcome.out, "") << "no values presented for a failed run";
    }
}

TEST_F(Talvexsum, RefusedRequestsNameTheProblem)
{
    const std::string missing = path("missing.bin");
    const std::string missingKey = path("key.txt");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{missing}, "talvexsum: " + missing + ": Invalid File Name!\n"},
        {{m_dir.string()}, "talvexsum: " + m_dir.string() + ": Invalid File Name!\n"},
        {{"--compare", missing, m_nine}, "talvexsum: " + missing + ": Invalid File Name!\n"},
        {{"--compare", m_nine, m_nine}, "talvexsum: Same file selected.\n"},
        {{"--hmac-key-file", missingKey, m_nine},
            "talvexsum: " + missingKey + ": Invalid HMAC File!\n"},
        {{"--hmac-key-file", missingKey, "--text", "abc"},
            "talvexsum: " + missingKey + ": Invalid HMAC File!\n"},
        {{"--text", ""}, "talvexsum: ---> Enter Text To Hash <---\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.message);
    }
}

TEST_F(Talvexsum, TypeListErrorsNameTheType)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
        bool listsValidNames;
    };
    const Case cases[] = {
        {{"-a", "md5,nosuch", m_nine}, "'nosuch'", true},
        {{"-a", "gost", "--text", "abc"}, "GOST", false},
        {{"-a", "ed2k link", "--text", "abc"}, "Ed2k Link", false},
        {{"-a", "md2", "--hmac-key", "key", m_nine}, "MD2", false},
        {{"-a", "crc-32", "--hmac-key", "key", "--text", "abc"}, "CRC-32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        if (c.listsValidNames) {
            for (const char* name :
                {"all", "MD2", "SHA-1", "Ed2k HTML Link", "CRC-16-CCITT", "GHash-32-5", "CRC-32"}) {
                EXPECT_NE(outcome.err.find(name), std::string::npos) << name;
            }
        }
    }
}

TEST_F(Talvexsum, UsageErrorsShowTheUsage)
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

TEST_F(Talvexsum, NoFileFromATerminalIsAUsageError)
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

TEST_F(Talvexsum, HelpAndVersion)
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

TEST_F(Talvexsum, FailedWritesOfEveryOutputExitWithTwo)
{
    testing::RunSetup full;
    full.standardOutput = "/dev/full";
    const std::string sums = write("nine.sha1", NineSha1 + "  nine.bin\n");
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"--list"}, {m_nine},
            {"--tag", m_nine}, {"-c", "-a", "sha1", sums}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments, full);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(contains(outcome.err, "talvexsum: cannot write to standard output: No space"))
            << outcome.err;
    }
}

} // namespace
} // namespace talvex
