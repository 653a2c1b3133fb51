// Hashing files and folders as the list window does: names relative to the common folder,
// the walk's order, entries that are not read with their reason, link loops not followed,
// names that are not UTF-8 hashed by their bytes.

#include "engine/lists/list_jobs.h"
#include "lists/list_support.h"
#include "platform/file_walk.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>

namespace talvex {
namespace {

using namespace testing::known;
using testing::JobRecord;
using testing::TempFolder;

// A single type, so that each hashed row can be checked against one known value.
HashSelection sha256()
{
    HashSelection types;
    types.set(HashKind::SHA256);
    return types;
}

TEST(HashFiles, AFolderIsWalkedInByteOrderAndNamedBelowItself)
{
    TempFolder folder;
    // Written out of order on purpose: the order of the rows must come from the walk, not from
    // when the files were made.
    folder.write("photos/b.txt", Nine);
    folder.write("photos/a b.txt", Abc);
    // An empty file is hashed like the others, and counts among the four Hashed rows below.
    folder.write("photos/sub/c.txt", "");
    folder.write("photos/Z.txt", Abc);
    JobRecord record;
    hashFiles({{folder.path("photos")}, sha256()}, record.sink());
    // Depth first, each folder's names in byte order: capitals first.
    EXPECT_EQ(record.names(), (std::vector<std::string>{"Z.txt", "a b.txt", "b.txt", "sub/c.txt"}));
    EXPECT_EQ(testing::valueOf(record.resultOf("a b.txt"), HashKind::SHA256), AbcSha256);
    EXPECT_EQ(testing::valueOf(record.resultOf("b.txt"), HashKind::SHA256), NineSha256);
    EXPECT_EQ(testing::valueOf(record.resultOf("sub/c.txt"), HashKind::SHA256), EmptySha256);
    EXPECT_EQ(record.resultOf("b.txt").outcome, RowOutcome::Hashed);
    EXPECT_EQ(record.resultOf("b.txt").size, 9U);
    ASSERT_TRUE(record.summary.has_value());
    EXPECT_EQ(record.summary->count(RowOutcome::Hashed), 4U);

    // Several inputs are named below the folder that holds them all.
    JobRecord several;
    hashFiles(
        {{folder.path("photos/sub/c.txt"), folder.path("photos/b.txt")}, sha256()}, several.sink());
    // Inputs keep the order they were given in, unlike the entries of a walked folder: sorted,
    // b.txt would come first.
    EXPECT_EQ(several.names(), (std::vector<std::string>{"sub/c.txt", "b.txt"}));
    // For two files the common folder is the deepest one above both, which is why c.txt keeps its
    // "sub/" and b.txt has no prefix.
    EXPECT_EQ(commonFolder({folder.path("photos/sub/c.txt"), folder.path("photos/b.txt")}),
        folder.path("photos"));
    // A single folder is its own common folder, not its parent; otherwise the names in the first
    // job would all begin with "photos/".
    EXPECT_EQ(commonFolder({folder.path("photos")}), folder.path("photos"));
}

TEST(HashFiles, WhatIsNoFileIsARowWithItsReasonAndNothingIsFollowedRound)
{
    TempFolder folder;
    folder.write("top/file.txt", Abc);
    // A link back up: a loop, were it followed.
    std::filesystem::create_directory_symlink("..", folder.path("top/loop"));
    std::filesystem::create_symlink("file.txt", folder.path("top/link.txt"));
    std::filesystem::create_symlink("nowhere", folder.path("top/dangling"));
    std::filesystem::create_symlink("/dev/null", folder.path("top/device"));
    // Opening a FIFO to read normally waits for a writer, and none comes here: a job that tried to
    // hash it would hang, not fail.
    ASSERT_EQ(::mkfifo(folder.path("top/fifo").c_str(), 0600), 0);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder.path("top/socket");
    // Strictly less, because the path needs a zero byte after it. The structure was zeroed above
    // and copy() adds no terminator, so the byte after the name is already zero. A long temporary
    // folder path fails here and is not cut short.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the entry in the folder; nothing needs to listen on it or connect to
    // it.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    JobRecord record;
    hashFiles({{folder.path("top")}, sha256()}, record.sink());
    ::close(socket);
    // All seven entries give a row, readable or not, and the loop gives just one, with nothing
    // listed below it.
    EXPECT_EQ(record.names(),
        (std::vector<std::string>{
            "dangling", "device", "fifo", "file.txt", "link.txt", "loop", "socket"}));
    EXPECT_EQ(record.resultOf("file.txt").outcome, RowOutcome::Hashed);
    // A link to a file is a file to the user.
    EXPECT_EQ(testing::valueOf(record.resultOf("link.txt"), HashKind::SHA256), AbcSha256);
    struct Expected {
        const char* name;
        RowOutcome outcome;
        const char* reason;
    };
    // A link to nothing is Missing, while a link to something that exists but is no regular file
    // is NotAFile. The reason says "a link to" for the device but not for the FIFO and the socket,
    // which stand in the folder themselves.
    for (const Expected& expected : {Expected{"dangling", RowOutcome::Missing, "a link to nothing"},
             Expected{"device", RowOutcome::NotAFile, "a link to a character device"},
             Expected{"fifo", RowOutcome::NotAFile, "a FIFO"},
             Expected{"loop", RowOutcome::NotAFile, "a link to a folder, not followed"},
             Expected{"socket", RowOutcome::NotAFile, "a socket"}}) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(record.resultOf(expected.name).outcome, expected.outcome);
        EXPECT_EQ(record.resultOf(expected.name).reason, expected.reason);
        // No value may be left on a row that was not hashed, or it could pass for a result.
        EXPECT_TRUE(record.resultOf(expected.name).values.empty());
    }
}

TEST(HashFiles, ANameThatIsNotUtf8IsHashedByItsBytes)
{
    TempFolder folder;
    // No byte from 0xe9 on is valid UTF-8 as placed here. Were the name converted to text and back
    // with replacement characters, the path would lead to no file.
    const std::string name = "caf\xe9 \xff\xfe.bin";
    folder.write("in/" + name, Abc);
    JobRecord record;
    hashFiles({{folder.path("in")}, sha256()}, record.sink());
    // An assertion that stops the test, since front() on an empty list below would be undefined.
    ASSERT_EQ(record.names(), std::vector<std::string>{name});
    EXPECT_EQ(record.rows.front().path, folder.path("in") + "/" + name);
    EXPECT_EQ(testing::valueOf(record.resultOf(name), HashKind::SHA256), AbcSha256);
}

TEST(HashFiles, AFolderThatCannotBeReadIsSaid)
{
    if (testing::runningAsRoot()) {
        GTEST_SKIP() << "root reads a folder whatever its mode";
    }
    TempFolder folder;
    folder.write("top/shut/inside.txt", Abc);
    folder.write("top/open.txt", Abc);
    // The file inside is written first: with no permissions left on the folder, it could not be
    // created.
    std::filesystem::permissions(folder.path("top/shut"), std::filesystem::perms::none);
    folder.lock(folder.path("top/shut"));
    JobRecord record;
    hashFiles({{folder.path("top")}, sha256()}, record.sink());
    // The shut folder gets a row under its own name in place of its contents, so what could not be
    // read is not silently left out.
    EXPECT_EQ(record.names(), (std::vector<std::string>{"open.txt", "shut"}));
    // Unreadable, not NotAFile: the kind of entry is not the trouble, and the reason is the
    // system's own text for the error.
    EXPECT_EQ(record.resultOf("shut").outcome, RowOutcome::Unreadable);
    EXPECT_EQ(record.resultOf("shut").reason, "Permission denied");
}

TEST(FileWalk, EveryEntryIsToldAndTheFilesListed)
{
    TempFolder folder;
    folder.write("w/a.txt", Abc);
    folder.write("w/sub/b.txt", Abc);
    ASSERT_EQ(::mkfifo(folder.path("w/fifo").c_str(), 0600), 0);
    std::vector<std::string> told;
    walkFolder(folder.path("w"), [&](const WalkEntry& entry) {
        // Entries carry their whole path; cutting the folder's length plus one for the slash
        // leaves the name below it.
        told.push_back(entry.path.substr(folder.path("w").size() + 1));
        if (entry.path.ends_with("fifo")) {
            EXPECT_EQ(entry.kind, WalkEntry::Kind::NotAFile);
        }
    });
    // The folder "sub" is not told as an entry of its own, only the file in it.
    EXPECT_EQ(told, (std::vector<std::string>{"a.txt", "fifo", "sub/b.txt"}));
    // The files talvexsum -r hashes: no FIFO among them, and no error for it.
    const std::vector<std::string> files = regularFilesUnder(folder.path("w"),
        [](const std::string& path, const std::string&) { ADD_FAILURE() << path; });
    EXPECT_EQ(
        files, (std::vector<std::string>{folder.path("w/a.txt"), folder.path("w/sub/b.txt")}));
    // A stop asked for ends the walk.
    std::size_t seen = 0;
    // The condition holds only while exactly one entry has been seen. A walk that did not ask
    // again before its second entry would pass that point and go on to all three.
    walkFolder(
        folder.path("w"), [&](const WalkEntry&) { ++seen; }, [&] { return seen == 1; });
    EXPECT_EQ(seen, 1U);
}

} // namespace
} // namespace talvex
