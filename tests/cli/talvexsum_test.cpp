// End-to-end checks of talvexsum: each test starts the real program as a process with small
// files of its own, and looks at what a user or a script sees: standard output, standard
// error and the exit status.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace talvex {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1; // exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

std::string labelOf(const std::string& line)
{
    return line.substr(0, line.find(": ") + 2);
}

// "123456789", the usual check input.
const std::string NineDigits = "123456789";
// Values for NineDigits: sha1sum, md5sum, the CRC-32 check value of the CRC catalogue, and
// `rhash --ed2k --gost94` for the ED2K and GOST R 34.11-94 values.
const std::string NineSha1 = "f7c3bc1d808e04732adf679965ccc34ca7ae3441";
const std::string NineMd5 = "25f9e794323b453885f5181f1b624d0b";
const std::string NineCrc32 = "cbf43926";
const std::string NineEd2k = "2ae523785d0caf4d2fb557c12016185c";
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

class Talvexsum : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "talvexsum-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_nine = write("nine.bin", NineDigits);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    std::string write(const std::string& name, const std::string& content) const
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    // Runs the program with stdout and stderr going to files, which no pipe can fill up.
    // `program` replaces talvexsum, with `arguments` as its whole argument list.
    Outcome run(std::vector<std::string> arguments, const std::string& program = {}) const
    {
        const std::string outPath = path("stdout.captured");
        const std::string errPath = path("stderr.captured");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(
            &actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(
            &actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::string executable = program.empty() ? std::string(TALVEXSUM_PATH) : program;
        std::vector<char*> argv;
        if (program.empty()) {
            argv.push_back(executable.data());
        }
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        Outcome outcome;
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0) << "cannot start " << executable;
        if (spawned != 0) {
            return outcome;
        }
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.out = readAll(outPath);
        outcome.err = readAll(errPath);
        return outcome;
    }

    static std::string readAll(const std::string& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    fs::path m_dir;
    std::string m_nine; // a file holding NineDigits
};

// Known values, one run each. "FILE" stands for the NineDigits file and "KEYFILE" for a key
// file with the row's content.
struct KnownValueCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string keyFile;
    std::vector<std::string> expectedAfterNameLine;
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
        {"key file with an unpaired last digit", withKey({"--hmac-key-file", "KEYFILE"}), "6b6579f",
            foxWithKey},
        {"empty key text", withKey({"--hmac-key", ""}), "", foxWithEmptyKey},
        {"key file without digits", withKey({"--hmac-key-file", "KEYFILE"}), "xyz\n",
            foxWithEmptyKey},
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
        EXPECT_EQ(outcome.err, "");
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
    const std::string copy = write("copy.bin", NineDigits);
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
        {upperMd5, 0, "MD5: "}, {lowerGost, 0, "GOST Hash: "}, // the row shows capitals
        {"not a hash at all", 1, ""}, {" " + NineMd5, 1, ""}, // blanks take part in the comparison
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Outcome outcome = run({"--expect", c.value, m_nine});
        EXPECT_EQ(outcome.status, c.status);
        const std::vector<std::string> lines = linesOf(outcome.out);
        const std::size_t block1 = 1 + FileLabels.size();
        ASSERT_EQ(lines.size(), block1 + 3 + ComparedLabels.size()) << outcome.out;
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
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        const std::vector<std::string> lines = linesOf(outcome.out);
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
    for (const int kib : {65536, 40000, 30000, 20000}) {
        SCOPED_TRACE(kib);
        const std::string script = "ulimit -v " + std::to_string(kib) + "; exec '" +
            TALVEXSUM_PATH + "' -a sha-512,whirlpool,gost,'ed2k hash',crc-32 --compare '" + big +
            "' '" + m_nine + "'";
        const Outcome outcome = run({"/bin/sh", "-c", script}, "/bin/sh");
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
        {},
        {m_nine, m_nine},
        {"--text", "abc", m_nine},
        {"--expect", NineMd5, "--text", "abc"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("usage: talvexsum"), std::string::npos) << outcome.err;
    }
}

TEST_F(Talvexsum, HelpAndVersion)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* part :
        {"-a LIST", "--hmac-key TEXT", "--hmac-key-file FILE", "--compare FILE2", "--expect VALUE",
            "--text STRING", "--version", "match", "MISMATCH", "Exit status", "Ed2k HTML Link"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_TRUE(std::regex_match(version.out, std::regex("talvexsum [0-9]+(\\.[0-9]+)*\n")))
        << version.out;
}

} // namespace
} // namespace talvex
