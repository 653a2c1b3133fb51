// --compare and --expect: the verdict lines after the report, the exit status, the types an
// expected value's length narrows the run to, and values that could not be computed.

#include "cli_support.h"

#include <algorithm>
#include <cctype>

namespace talvex {
namespace {

using testing::contains;
using testing::joinedLines;
using testing::linesOf;
using testing::Outcome;
namespace fs = std::filesystem;

using namespace testing::values;
using namespace testing::labels;

using CliComparison = testing::NineFileTest;

TEST_F(CliComparison, SameContentUnderAnotherNameMatchesOnEveryType)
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

TEST_F(CliComparison, DifferentFileOfEqualLengthAgreesOnlyOnSizeHash)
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

TEST_F(CliComparison, ExpectedValueIsComparedWithEveryType)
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

TEST_F(CliComparison, ExpectWithoutTypesComputesOnlyThoseOfTheValuesLength)
{
    write("nine.bin", Nine);
    struct Case {
        std::string value;
        int status;
        std::vector<std::string> labels; // the types computed, in report order
        std::string matching;
        bool weak;
        // The value is the one its length usually means (64 digits SHA-256, 40 SHA-1, 32 MD5,
        // 8 CRC-32): that type is computed first, and the others, which cannot plausibly
        // match as well, are not computed at all. Empty: every type of the length is.
        std::vector<std::string> notComputed;
        // --all-of-length: the others are computed when the usual type does not match.
        bool allOfLength = false;
        // Without it, the usual type that did not match: the others are left out too, and the
        // note says so and how to ask for them.
        std::string notUsual;
    };
    const Case cases[] = {
        // A 64-digit value: never MD2, which would take minutes on a large download.
        {NineSha256, 0, {"SHA256: ", "HAVAL: ", "RIPEMD-256: ", "Panama: ", "GOST Hash: "},
            "SHA-256", false, {"HAVAL: ", "RIPEMD-256: ", "Panama: ", "GOST Hash: "}, false, {}},
        {NineSha1, 0, {"SHA1: ", "RIPEMD-160: "}, "SHA-1", false, {"RIPEMD-160: "}, false, {}},
        {NineMd5, 0, {"MD2: ", "MD4: ", "MD5: ", "RIPEMD-128: ", "Ed2k Hash: "}, "MD5", false,
            {"MD2: ", "MD4: ", "RIPEMD-128: ", "Ed2k Hash: "}, false, {}},
        // FCS-32 is the same CRC as CRC-32 (RFC 1662 gives it the same check value), so it
        // is computed with it.
        {NineCrc32, 0,
            {"CRC32: ", "Adler32: ", "FCS-32: ", "GHash-32-3: ", "GHash-32-5: ", "SizeHash-32: "},
            "CRC-32, FCS-32", true, {"Adler32: ", "GHash-32-3: ", "GHash-32-5: ", "SizeHash-32: "},
            false, {}},
        // SizeHash-32 of nine bytes: the size, 00000009. No CRC-32, so with --all-of-length
        // every type is computed.
        {"00000009", 0,
            {"CRC32: ", "Adler32: ", "FCS-32: ", "GHash-32-3: ", "GHash-32-5: ", "SizeHash-32: "},
            "SizeHash-32", true, {}, true, {}},
        {std::string(64, 'f'), 1,
            {"SHA256: ", "HAVAL: ", "RIPEMD-256: ", "Panama: ", "GOST Hash: "}, "none", false, {},
            true, {}},
        // Without it a wrong value costs what a right one does: the usual type alone.
        {"00000009", 1,
            {"CRC32: ", "Adler32: ", "FCS-32: ", "GHash-32-3: ", "GHash-32-5: ", "SizeHash-32: "},
            "none", false, {"Adler32: ", "GHash-32-3: ", "GHash-32-5: ", "SizeHash-32: "}, false,
            "CRC-32"},
        {std::string(64, 'f'), 1,
            {"SHA256: ", "HAVAL: ", "RIPEMD-256: ", "Panama: ", "GOST Hash: "}, "none", false,
            {"HAVAL: ", "RIPEMD-256: ", "Panama: ", "GOST Hash: "}, false, "SHA-256"},
        {std::string(32, 'F'), 1, {"MD2: ", "MD4: ", "MD5: ", "RIPEMD-128: ", "Ed2k Hash: "},
            "none", false, {"MD2: ", "MD4: ", "RIPEMD-128: ", "Ed2k Hash: "}, false, "MD5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<std::string> arguments{"--expect", c.value, "nine.bin"};
        if (c.allOfLength) {
            arguments.insert(arguments.begin(), "--all-of-length");
        }
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, c.status);
        const std::vector<std::string> lines = linesOf(outcome.out);
        const std::size_t notes = c.notComputed.empty() ? 0 : 1;
        ASSERT_EQ(lines.size(), 1 + c.labels.size() + 3 + notes + c.labels.size() + 1)
            << outcome.out;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(lines[1 + i].rfind(c.labels[i], 0), 0U) << lines[1 + i];
            const bool left = std::find(c.notComputed.begin(), c.notComputed.end(), c.labels[i]) !=
                c.notComputed.end();
            // A type left out has no value, and no verdict but "not compared".
            EXPECT_EQ(lines[1 + i].size() == c.labels[i].size(), left) << lines[1 + i];
            const std::string& verdict = lines[1 + c.labels.size() + 3 + notes + i];
            if (left) {
                EXPECT_EQ(verdict, c.labels[i] + "not compared");
            }
        }
        if (notes != 0) {
            const std::string& note = lines[1 + c.labels.size() + 2];
            EXPECT_TRUE(note.starts_with("Not computed: ")) << note;
            if (c.notUsual.empty()) {
                EXPECT_TRUE(contains(note,
                    "the expected value is the file's " +
                        c.matching.substr(0, c.matching.find(','))))
                    << note;
            } else {
                EXPECT_TRUE(contains(note, "the expected value is not the file's " + c.notUsual))
                    << note;
                EXPECT_TRUE(contains(note, "--all-of-length")) << note;
            }
        }
        EXPECT_EQ(lines.back(), "Matching types: " + c.matching);
        if (c.weak) {
            std::string named = c.matching;
            const std::size_t comma = named.find(", ");
            if (comma != std::string::npos) {
                named.replace(comma, 2, " and ");
            }
            EXPECT_TRUE(contains(outcome.err,
                "talvexsum: warning: the value matched only " + named + ", " +
                    (comma == std::string::npos ? "a checksum and no digest"
                                                : "checksums and no digests")))
                << outcome.err;
        } else {
            EXPECT_EQ(outcome.err, "");
        }
    }

    // A value no type can have: nothing is read, and nothing matches.
    const Outcome odd = run({"--expect", "abc1234", "nine.bin"});
    EXPECT_EQ(odd.status, 1);
    EXPECT_TRUE(contains(odd.err, "no type has values of 7 characters")) << odd.err;
    EXPECT_EQ(linesOf(odd.out).back(), "Matching types: none");
}

TEST_F(CliComparison, ValuesThatCouldNotBeComputedAreNotComparedAndNothingComparedFails)
{
    // ED2K has no value for an empty file, so two such files do not agree: they were not
    // compared. A check that compared no type at all fails in both modes.
    const std::string emptyA = write("empty-a.bin", "");
    const std::string emptyB = write("empty-b.bin", "");
    const std::string other = write("other.bin", "other");
    const std::string nothing = "talvexsum: no selected type could be compared\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> verdicts;
        std::string err;
    };
    const Case cases[] = {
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

} // namespace
} // namespace talvex
