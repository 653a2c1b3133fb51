// The verification of a checksum list as the list window runs it: every form talvexsum -c
// reads, each outcome of a line, names taken from the list's folder, lines that are no
// checksum lines counted and shown but never hashed, lists that are no lists, a bad
// signature, and a list of a million lines read as a stream in bounded memory.

#include "engine/lists/list_jobs.h"
#include "lists/gnupg_home.h"
#include "lists/list_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace talvex {
namespace {

using namespace testing::known;
using testing::JobRecord;
using testing::TempFolder;

class VerifyListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.root().empty()); }

    JobRecord verified(const std::string& listName, const VerifyListJob& given = {}) const
    {
        VerifyListJob job = given;
        job.list = m_folder.path(listName);
        JobRecord record;
        verifyList(job, record.sink());
        EXPECT_TRUE(record.summary.has_value());
        return record;
    }

    TempFolder m_folder;
};

TEST_F(VerifyListTest, EachOutcomeOfALine)
{
    m_folder.write("good.txt", Abc);
    m_folder.write("damaged.txt", "abd");
    m_folder.write("empty", "");
    m_folder.write("sub/nine.txt", Nine);
    std::filesystem::create_directory(m_folder.path("folder"));
    ASSERT_EQ(::mkfifo(m_folder.path("fifo").c_str(), 0600), 0);
    const std::string list = AbcSha256 + "  good.txt\n" + AbcSha256 + "  damaged.txt\n" +
        AbcSha256 + "  missing.txt\n" + NineSha256 + "  sub/nine.txt\n" + AbcSha256 + "  folder\n" +
        AbcSha256 + "  fifo\n" + "MD5 (good.txt) = " + AbcMd5 + "\n";
    m_folder.write("SHA256SUMS", list);
    // An empty file has no ED2K hash: its line is not computed, no mismatch.
    m_folder.write("empty.tags", "ED2K (empty) = " + NineEd2k + "\n");

    const JobRecord record = verified("SHA256SUMS");
    EXPECT_EQ(record.names(),
        (std::vector<std::string>{"good.txt", "damaged.txt", "missing.txt", "sub/nine.txt",
            "folder", "fifo", "good.txt"}));
    EXPECT_EQ(record.resultOf("good.txt").outcome, RowOutcome::Agrees);
    EXPECT_EQ(record.resultOf("good.txt").size, 3U);
    EXPECT_EQ(testing::valueOf(record.resultOf("good.txt"), HashKind::SHA256), AbcSha256);
    EXPECT_EQ(record.resultOf("damaged.txt").outcome, RowOutcome::Disagrees);
    EXPECT_EQ(record.resultOf("missing.txt").outcome, RowOutcome::Missing);
    EXPECT_EQ(record.resultOf("missing.txt").reason, "No such file or directory");
    EXPECT_EQ(record.resultOf("sub/nine.txt").outcome, RowOutcome::Agrees);
    EXPECT_EQ(record.resultOf("folder").outcome, RowOutcome::NotAFile);
    EXPECT_EQ(record.resultOf("folder").reason, "a folder");
    EXPECT_EQ(record.resultOf("fifo").outcome, RowOutcome::NotAFile);
    EXPECT_EQ(record.resultOf("fifo").reason, "a FIFO");
    ASSERT_TRUE(record.signature.has_value());
    EXPECT_EQ(record.signature->state, ListSignature::State::NotSigned);
    const ListSummary& summary = *record.summary;
    EXPECT_EQ(summary.rows, 7U);
    EXPECT_EQ(summary.count(RowOutcome::Agrees), 3U);
    EXPECT_EQ(summary.count(RowOutcome::Disagrees), 1U);
    EXPECT_EQ(summary.count(RowOutcome::Missing), 1U);
    EXPECT_EQ(summary.count(RowOutcome::NotAFile), 2U);
    EXPECT_TRUE(record.problems.empty());
    // The progress counts the bytes of the regular files listed, each read once, and ends with
    // all of them read and every row known.
    std::optional<list_event::Progress> lastProgress;
    for (const ListEventBody& event : record.events) {
        if (const auto* progress = std::get_if<list_event::Progress>(&event)) {
            lastProgress = *progress;
        }
    }
    ASSERT_TRUE(lastProgress.has_value());
    EXPECT_EQ(lastProgress->bytesTotal, 3U + 3U + 9U);
    EXPECT_EQ(lastProgress->bytesDone, lastProgress->bytesTotal);
    EXPECT_EQ(lastProgress->filesDone, 7U);
    EXPECT_EQ(lastProgress->filesTotal, 7U);
    EXPECT_TRUE(lastProgress->complete);

    const JobRecord empty = verified("empty.tags");
    EXPECT_EQ(empty.resultOf("empty").outcome, RowOutcome::NotComputed);
    EXPECT_FALSE(empty.resultOf("empty").reason.empty());
}

TEST_F(VerifyListTest, EveryFormTalvexsumReads)
{
    m_folder.write("nine.txt", Nine);
    m_folder.write("two words.txt", Abc);
    // The GNU form with sha256sum's escapes, BSD tags in several spellings, a link, an anchor;
    // and an SFV list, which is told by its name.
    m_folder.write("back\\slash", Nine);
    m_folder.write("mixed",
        "\\" + NineSha256 + "  back\\\\slash\n" + "SHA256 (two words.txt) = " + AbcSha256 + "\n" +
            "MD5 (two words.txt) = " + AbcMd5 + "\n" + "ed2k://|file|nine.txt|9|" + NineEd2k +
            "|\n" + "<a href=\"ed2k://|file|nine.txt|9|" + NineEd2k + "|\">nine.txt</a>\n" +
            "CRC32 (nine.txt) = " + NineCrc32 + "\n");
    m_folder.write("files.sfv", "; made by hand\nnine.txt CBF43926\ntwo words.txt 352441C2\n");

    const JobRecord mixed = verified("mixed");
    ASSERT_EQ(mixed.rows.size(), 6U);
    for (const auto& [index, result] : mixed.results) {
        SCOPED_TRACE(mixed.rows[index].name);
        EXPECT_EQ(result.outcome, RowOutcome::Agrees);
    }
    EXPECT_EQ(mixed.rows[0].name, "back\\slash");
    EXPECT_EQ(mixed.rows[1].listedType, HashKind::SHA256);
    EXPECT_EQ(mixed.rows[2].listedType, HashKind::MD5);
    EXPECT_EQ(mixed.rows[3].listedType, HashKind::Ed2kLink);
    EXPECT_EQ(mixed.rows[4].listedType, HashKind::Ed2kHtmlLink);
    EXPECT_EQ(mixed.rows[5].lineNumber, 6U);
    EXPECT_TRUE(mixed.lines.empty());

    const JobRecord sfv = verified("files.sfv");
    ASSERT_EQ(sfv.rows.size(), 2U);
    EXPECT_EQ(sfv.resultOf("nine.txt").outcome, RowOutcome::Agrees);
    EXPECT_EQ(sfv.resultOf("two words.txt").outcome, RowOutcome::Agrees);
}

TEST_F(VerifyListTest, NamesAreTakenFromTheListsFolderOrTheOneGiven)
{
    m_folder.write("downloads/a.iso", Abc);
    m_folder.write("downloads/SHA256SUMS", AbcSha256 + "  a.iso\n");
    // The job runs from another folder than the list's.
    const JobRecord beside = verified("downloads/SHA256SUMS");
    EXPECT_EQ(beside.resultOf("a.iso").outcome, RowOutcome::Agrees);
    EXPECT_EQ(beside.rows.front().path, m_folder.path("downloads") + "/a.iso");

    m_folder.write("elsewhere/a.iso", "abd");
    VerifyListJob job;
    job.baseFolder = m_folder.path("elsewhere");
    const JobRecord there = verified("downloads/SHA256SUMS", job);
    EXPECT_EQ(there.resultOf("a.iso").outcome, RowOutcome::Disagrees);
}

TEST_F(VerifyListTest, LinesThatAreNoChecksumLinesAreCountedShownAndNeverHashed)
{
    m_folder.write("a.txt", Abc);
    const std::string longName(400, 'x');
    m_folder.write("SHA256SUMS",
        "# a comment\n" + AbcSha256 + "  a.txt\nnot a checksum line\n" + AbcSha256.substr(0, 60) +
            "  a.txt\nMD5 (" + longName + ") = 0\n\n");
    const JobRecord record = verified("SHA256SUMS");
    EXPECT_EQ(record.names(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(record.summary->linesNotUnderstood, 3U);
    ASSERT_EQ(record.lines.size(), 3U);
    EXPECT_EQ(record.lines[0].number, 3U);
    EXPECT_EQ(record.lines[0].text, "not a checksum line");
    EXPECT_FALSE(record.lines[0].cut);
    EXPECT_EQ(record.lines[1].number, 4U);
    // What is kept of a long line is its start.
    EXPECT_EQ(record.lines[2].number, 5U);
    EXPECT_TRUE(record.lines[2].cut);
    EXPECT_EQ(record.lines[2].text, ("MD5 (" + longName).substr(0, 256));

    // The values a line gives for a type no GNU line can be of are not taken for another.
    VerifyListJob sha1;
    sha1.types.only = HashSelection{};
    sha1.types.only->set(HashKind::SHA1);
    const JobRecord typed = verified("SHA256SUMS", sha1);
    EXPECT_TRUE(typed.rows.empty());
    EXPECT_EQ(typed.summary->linesNotUnderstood, 4U);
    ASSERT_EQ(typed.problems.size(), 1U);
    EXPECT_EQ(typed.problems.front().kind, ListProblem::Kind::NoChecksumLines);
}

TEST_F(VerifyListTest, WhatIsNoListGivesAClearMessageAndNoRows)
{
    struct Case {
        const char* name;
        std::string content;
        ListProblem::Kind kind;
    };
    std::string binary = "\x7f"
                         "ELF\x02\x01\x01";
    binary += std::string(64, '\0') + AbcSha256 + "  a.txt\n";
    const Case cases[] = {
        {"binary", binary, ListProblem::Kind::Binary},
        {"utf16", std::string("\xff\xfe") + std::string("e\0d\0e\0", 6), ListProblem::Kind::Utf16},
        {"long line", std::string(std::size_t{3} << 20, 'a') + "\n" + AbcSha256 + "  a.txt\n",
            ListProblem::Kind::LineTooLong},
        {"no lines", "hello\nworld\n", ListProblem::Kind::NoChecksumLines},
        {"empty", "", ListProblem::Kind::NoChecksumLines},
    };
    m_folder.write("a.txt", Abc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_folder.write(c.name, c.content);
        const JobRecord record = verified(c.name);
        EXPECT_TRUE(record.rows.empty());
        ASSERT_EQ(record.problems.size(), 1U);
        EXPECT_EQ(record.problems.front().kind, c.kind);
        EXPECT_FALSE(record.problems.front().describe().empty());
    }

    // A folder, a missing list: the system's reason.
    std::filesystem::create_directory(m_folder.path("a folder"));
    for (const char* name : {"a folder", "missing"}) {
        SCOPED_TRACE(name);
        const JobRecord record = verified(name);
        EXPECT_TRUE(record.rows.empty());
        ASSERT_EQ(record.problems.size(), 1U);
        EXPECT_EQ(record.problems.front().kind, ListProblem::Kind::CannotRead);
        EXPECT_EQ(record.problems.front().describe(),
            m_folder.path(name) + ": " +
                (name == std::string("missing") ? "No such file or directory" : "Is a directory"));
    }

    // Damage after the checksum lines: the lines read stay, the damaged ones are not understood.
    m_folder.write("damaged",
        AbcSha256 + "  a.txt\n" + std::string("\0\0\x01garbage\n", 11) + AbcSha256.substr(0, 20));
    const JobRecord damaged = verified("damaged");
    EXPECT_EQ(damaged.names(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(damaged.resultOf("a.txt").outcome, RowOutcome::Agrees);
    EXPECT_EQ(damaged.summary->linesNotUnderstood, 2U);
    EXPECT_TRUE(damaged.problems.empty());
}

TEST_F(VerifyListTest, ABadSignatureMakesNoLineVerified)
{
    testing::GnupgHome home;
    ASSERT_TRUE(home.ok());
    ASSERT_TRUE(home.makeKey("Verifier <v@example.org>").has_value());
    m_folder.write("a.txt", Abc);
    const std::string list = m_folder.write("SHA256SUMS", AbcSha256 + "  a.txt\n");
    ASSERT_TRUE(home.signDetached(list, list + ".sig", false));
    const testing::GnupgHomeInUse inUse(home.path());

    const JobRecord good = verified("SHA256SUMS");
    ASSERT_TRUE(good.signature.has_value());
    EXPECT_EQ(good.signature->state, ListSignature::State::Good);
    EXPECT_EQ(good.signature->verdict.signer, "Verifier <v@example.org>");
    EXPECT_EQ(good.resultOf("a.txt").outcome, RowOutcome::Agrees);
    EXPECT_EQ(good.summary->signature, ListSignature::State::Good);

    // A line added: its value agrees, but the list is not what was signed.
    m_folder.write("b.txt", Abc);
    m_folder.write("SHA256SUMS", AbcSha256 + "  a.txt\n" + AbcSha256 + "  b.txt\n");
    const JobRecord bad = verified("SHA256SUMS");
    EXPECT_EQ(bad.signature->state, ListSignature::State::Bad);
    EXPECT_EQ(bad.resultOf("a.txt").outcome, RowOutcome::AgreesWithBadList);
    EXPECT_EQ(bad.resultOf("b.txt").outcome, RowOutcome::AgreesWithBadList);
    EXPECT_EQ(bad.summary->count(RowOutcome::Agrees), 0U);

    // A clearsigned list is read from its signed text.
    const std::string plain = m_folder.write("plain", "SHA256 (a.txt) = " + AbcSha256 + "\n");
    ASSERT_TRUE(home.clearsign(plain, m_folder.path("CHECKSUM")));
    const JobRecord wrapped = verified("CHECKSUM");
    EXPECT_EQ(wrapped.signature->state, ListSignature::State::Good);
    EXPECT_TRUE(wrapped.signature->clearsigned);
    EXPECT_EQ(wrapped.names(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(wrapped.summary->linesNotUnderstood, 0U);
}

TEST_F(VerifyListTest, AMillionLinesAreReadAsAStreamInBoundedMemory)
{
    m_folder.write("a.txt", AbcLf);
    const std::string line = AbcLfSha256 + "  a.txt\n";
    constexpr std::size_t Lines = 1'000'000;
    {
        std::ofstream list(m_folder.path("SHA256SUMS"), std::ios::binary);
        for (std::size_t i = 0; i < Lines; ++i) {
            list << line;
        }
    }
    // The rows go to a counter, as a window's model keeps them: the job itself holds a
    // stretch of them at a time, far less than the list's 75 MB.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    std::size_t rows = 0;
    std::size_t agreed = 0;
    bool resultsBeforeLastRows = false;
    std::optional<ListSummary> summary;
    const ListSink sink = [&](ListEventBody body) {
        if (const auto* added = std::get_if<list_event::Rows>(&body)) {
            rows += added->rows.size();
            resultsBeforeLastRows = resultsBeforeLastRows || agreed > 0;
        } else if (const auto* results = std::get_if<list_event::Results>(&body)) {
            for (const RowResult& result : results->results) {
                agreed += result.outcome == RowOutcome::Agrees ? 1 : 0;
            }
        } else if (const auto* finished = std::get_if<list_event::Finished>(&body)) {
            summary = finished->summary;
        }
        return true;
    };
    VerifyListJob job;
    job.list = m_folder.path("SHA256SUMS");
    verifyList(job, sink);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(rows, Lines);
    EXPECT_EQ(agreed, Lines);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->count(RowOutcome::Agrees), Lines);
    // Results came while the list was still being read.
    EXPECT_TRUE(resultsBeforeLastRows);
    // ru_maxrss is in KiB: the peak grew by less than a third of the list. AddressSanitizer
    // keeps freed memory aside for a while to catch late uses, which says nothing of ours.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 24 * 1024) << "KiB";
#endif
}

} // namespace
} // namespace talvex
