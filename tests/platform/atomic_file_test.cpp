// Replacing a file in one step: the new content whole or the old file untouched, whichever step
// fails, with the system's reason and no temporary file left behind.
#include "platform/atomic_file.h"
#include "platform_support.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Each step is asked in order, the folder's flush last: only after it is the rename on the
// disk. Its failure fails the call with the system's reason, and says the new file is in place.
TEST_F(AtomicFileTest, TheFolderIsFlushedAfterTheRename)
{
    const fs::path file = path("config.xml");
    writeFile(file, "earlier");
    std::vector<ReplaceStep> asked;
    setReplaceFailureForTests([&asked](ReplaceStep step) {
        asked.push_back(step);
        return 0;
    });
    std::string reason;
    ReplaceDetails details;
    ASSERT_TRUE(replaceFileAtomically(file, "later", &reason, &details)) << reason;
    EXPECT_TRUE(details.inPlace);
    EXPECT_EQ(asked,
        (std::vector<ReplaceStep>{ReplaceStep::Create, ReplaceStep::Write, ReplaceStep::Flush,
            ReplaceStep::Close, ReplaceStep::Rename, ReplaceStep::SyncFolder}));

    setReplaceFailureForTests(
        [](ReplaceStep step) { return step == ReplaceStep::SyncFolder ? EIO : 0; });
    EXPECT_FALSE(replaceFileAtomically(file, "latest", &reason, &details));
    EXPECT_EQ(reason, std::strerror(EIO));
    EXPECT_TRUE(details.inPlace);
    EXPECT_EQ(readFile(file), "latest");
    EXPECT_EQ(names(), std::vector<std::string>{"config.xml"});
}

// A link to a name that does not exist yet is written at its target, through a chain of links,
// relative ones taken from their own folder; the links stay. A chain that never ends and a
// target in a missing folder are refused with the system's reason, and nothing changes.
TEST_F(AtomicFileTest, ADanglingLinkIsWrittenAtItsTarget)
{
    fs::create_directory(path("dotfiles"));
    fs::create_symlink("dotfiles/hop", path("config.xml"));
    fs::create_symlink("../store/config.xml", path("dotfiles/hop"));
    fs::create_directory(path("store"));
    std::string reason;
    ASSERT_TRUE(replaceFileAtomically(path("config.xml"), "text", &reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(path("config.xml")));
    EXPECT_TRUE(fs::is_symlink(path("dotfiles/hop")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("store/config.xml"))));
    EXPECT_EQ(readFile(path("store/config.xml")), "text");
    EXPECT_EQ(names(), (std::vector<std::string>{"config.xml", "dotfiles", "store"}));
    EXPECT_EQ(
        fs::status(path("store/config.xml")).permissions() & fs::perms::all, fs::perms(0666 & ~[] {
            const mode_t mask = ::umask(022);
            ::umask(mask);
            return mask;
        }()));

    fs::create_symlink("loop-b", path("loop-a"));
    fs::create_symlink("loop-a", path("loop-b"));
    EXPECT_FALSE(replaceFileAtomically(path("loop-a"), "text", &reason));
    EXPECT_EQ(reason, std::strerror(ELOOP));
    fs::create_symlink("missing/config.xml", path("astray"));
    EXPECT_FALSE(replaceFileAtomically(path("astray"), "text", &reason));
    EXPECT_EQ(reason, std::strerror(ENOENT));
    EXPECT_TRUE(fs::is_symlink(path("loop-a")));
    EXPECT_TRUE(fs::is_symlink(path("astray")));
    EXPECT_EQ(names(),
        (std::vector<std::string>{
            "astray", "config.xml", "dotfiles", "loop-a", "loop-b", "store"}));
}

// By the mode bits, not only by what the caller may do: root may write a 0444 file, but a
// replacement must not get past what the user set.
TEST_F(AtomicFileTest, AFileNoOneMayWriteIsRefused)
{
    const fs::path file = path("config.xml");
    writeFile(file, "x");
    const struct {
        mode_t mode;
        int refusal;
    } cases[] = {{0444, EACCES}, {0400, EACCES}, {0555, EACCES}, {0644, 0}, {0600, 0}, {0200, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        EXPECT_EQ(writeRefusal(file), c.refusal);
    }
    fs::create_symlink("config.xml", path("link"));
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(writeRefusal(path("link")), EACCES);
    EXPECT_EQ(writeRefusal(path("missing")), 0);
    fs::create_symlink("nowhere", path("dangling"));
    EXPECT_EQ(writeRefusal(path("dangling")), 0);
}

// The new file is given the old one's owner and group. Root can make the case for real: once
// with its own rights, which keep them, and once in a child that has dropped to a user the
// system does not let give a file away, which says so.
TEST_F(AtomicFileTest, TheOwnerIsKeptOrTheChangeIsSaid)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    constexpr uid_t other = 54321;
    constexpr gid_t otherGroup = 54322;
    constexpr uid_t nobody = 65534;
    const fs::path file = path("config.xml");
    writeFile(file, "earlier");
    ASSERT_EQ(::chown(file.c_str(), other, otherGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    std::string reason;
    ReplaceDetails details;
    ASSERT_TRUE(replaceFileAtomically(file, "kept", &reason, &details)) << reason;
    EXPECT_FALSE(details.ownerChanged);
    struct stat info { };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, other);
    EXPECT_EQ(info.st_gid, otherGroup);
    EXPECT_EQ(info.st_mode & 07777, mode_t{0666});

    // The child may write into the folder and the file, but not give the new file away.
    ASSERT_EQ(::chmod(m_folder.path().toLocal8Bit().constData(), 0777), 0);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(3);
        }
        std::string why;
        ReplaceDetails seen;
        const bool written = replaceFileAtomically(file, "given up", &why, &seen);
        const std::string line = std::to_string(written ? 1 : 0) + " " +
            std::to_string(seen.ownerChanged ? 1 : 0) + " " + std::to_string(seen.oldOwner) + " " +
            std::to_string(seen.oldGroup) + " " + std::to_string(seen.newOwner) + " " +
            std::to_string(seen.newGroup) + " " + seen.ownerReason;
        const bool sent =
            ::write(report[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(report[1]);
    std::string received;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(received, "1 1 54321 54322 65534 65534 " + std::string(std::strerror(EPERM)));
    EXPECT_EQ(readFile(file), "given up");
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_mode & 07777, mode_t{0666});
}

TEST(OwnerText, NamesWhereTheSystemHasThemAndNumbersElse)
{
    // Debian's base files name user and group 0 "root".
    EXPECT_EQ(ownerText(0, 0), "root:root");
    EXPECT_EQ(ownerText(54321, 54322), "54321:54322");
}

} // namespace
} // namespace talvex::test
