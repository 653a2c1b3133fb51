// Replacing a file in one step: the new content whole or the old file untouched, whichever step
// fails, with the system's reason and no temporary file left behind.
#include "platform/atomic_file.h"
#include "platform_support.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace talvex::test {
namespace {

// A temporary folder for one test; the failure seam is reset when it goes.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    void TearDown() override { setReplaceFailureForTests({}); }

    [[nodiscard]] fs::path path(const char* name) const
    {
        return fs::path(m_folder.path().toStdString()) / name;
    }
    [[nodiscard]] std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(m_folder.path().toStdString())) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    QTemporaryDir m_folder;
};

TEST_F(AtomicFileTest, ANewFileGetsTheWholeTextAndTheModeTheUmaskAllows)
{
    for (const auto& [mask, mode] : {std::pair<mode_t, fs::perms>{022, fs::perms(0644)},
             std::pair<mode_t, fs::perms>{077, fs::perms(0600)}}) {
        const fs::path file = path(mask == 022 ? "open.txt" : "private.txt");
        const mode_t previous = ::umask(mask);
        std::string reason;
        const bool written = replaceFileAtomically(file, std::string("a\0b\r\n", 5), &reason);
        ::umask(previous);
        ASSERT_TRUE(written) << reason;
        EXPECT_EQ(readFile(file), std::string("a\0b\r\n", 5));
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, mode);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"open.txt", "private.txt"}));
}

TEST_F(AtomicFileTest, AnExistingFileIsReplacedAndKeepsItsMode)
{
    const fs::path file = path("config.xml");
    writeFile(file, "old");
    ::chmod(file.c_str(), 0640);
    const fs::path second = path("second-name");
    fs::create_hard_link(file, second);
    std::string reason;
    ASSERT_TRUE(replaceFileAtomically(file, "new text", &reason)) << reason;
    EXPECT_EQ(readFile(file), "new text");
    EXPECT_EQ(readFile(second), "old"); // replaced, not rewritten in place
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
    ASSERT_TRUE(replaceFileAtomically(file, "", &reason)) << reason;
    EXPECT_EQ(readFile(file), "");
}

TEST_F(AtomicFileTest, AMissingFolderIsNotMade)
{
    std::string reason;
    EXPECT_FALSE(replaceFileAtomically(path("missing/file.txt"), "x", &reason));
    EXPECT_EQ(reason, std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists(path("missing")));
}

// The commit itself failing for real, not through the test hook: a folder stands under the
// name, and no rename can put a file over it, for root neither.
TEST_F(AtomicFileTest, ACommitTheSystemRefusesIsAFailure)
{
    const fs::path folder = path("report.txt");
    fs::create_directory(folder);
    writeFile(folder / "inside", "kept");
    std::string reason;
    EXPECT_FALSE(replaceFileAtomically(folder, "new text", &reason));
    EXPECT_EQ(reason, std::strerror(EISDIR));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(readFile(folder / "inside"), "kept");
    EXPECT_EQ(names(), std::vector<std::string>{"report.txt"});
}

// Every step that can fail: the file keeps its old content, the reason is the system's, no
// temporary file stays, and the next replacement works again.
TEST_F(AtomicFileTest, AFailureAtAnyStepLeavesTheOldFile)
{
    const fs::path file = path("report.txt");
    for (const auto& [step, code] : {std::pair{ReplaceStep::Create, EACCES},
             std::pair{ReplaceStep::Write, ENOSPC}, std::pair{ReplaceStep::Flush, EIO},
             std::pair{ReplaceStep::Close, EDQUOT}, std::pair{ReplaceStep::Rename, EXDEV}}) {
        SCOPED_TRACE(static_cast<int>(step));
        writeFile(file, "earlier");
        setReplaceFailureForTests([failing = step, code = code](
                                      ReplaceStep asked) { return asked == failing ? code : 0; });
        std::string reason;
        EXPECT_FALSE(replaceFileAtomically(file, std::string(100000, 'n'), &reason));
        EXPECT_EQ(reason, std::strerror(code));
        EXPECT_EQ(readFile(file), "earlier");
        EXPECT_EQ(names(), std::vector<std::string>{"report.txt"});
        setReplaceFailureForTests({});
        ASSERT_TRUE(replaceFileAtomically(file, "later", &reason)) << reason;
        EXPECT_EQ(readFile(file), "later");
    }
}

} // namespace
} // namespace talvex::test
