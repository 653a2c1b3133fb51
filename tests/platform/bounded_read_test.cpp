// Reading a named file without blocking and with a size limit: what comes back for a regular
// file, a missing name, a folder, a FIFO, a device and a file over the limit.
#include "platform/bounded_read.h"
#include "platform_support.h"

#include <cerrno>
#include <cstring>

namespace talvex::test {
namespace {

class BoundedReadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    [[nodiscard]] fs::path path(const char* name) const
    {
        return fs::path(m_folder.path().toStdString()) / name;
    }
    QTemporaryDir m_folder;
};

TEST_F(BoundedReadTest, ARegularFileOrALinkToOneIsReadWhole)
{
    const std::string text("line\r\n\0binary\xff", 14);
    writeFile(path("file"), text);
    fs::create_symlink(path("file"), path("link"));
    for (const char* name : {"file", "link"}) {
        const BoundedRead file = readBoundedFile(path(name), 14);
        EXPECT_EQ(file.status, BoundedRead::Status::Read) << name;
        EXPECT_EQ(file.bytes, text) << name;
    }
    writeFile(path("empty"), "");
    const BoundedRead empty = readBoundedFile(path("empty"), 0);
    EXPECT_TRUE(empty.read());
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(BoundedReadTest, AFileOverTheLimitIsRefusedUnread)
{
    writeFile(path("file"), std::string(1025, 'x'));
    const BoundedRead file = readBoundedFile(path("file"), 1024);
    EXPECT_EQ(file.status, BoundedRead::Status::TooLarge);
    EXPECT_TRUE(file.bytes.empty());
    EXPECT_EQ(file.reason(), "it is larger than 1 KiB");
    EXPECT_EQ(readBoundedFile(path("file"), std::size_t{16} * 1024 * 1024).bytes.size(), 1025U);
    EXPECT_EQ(readBoundedFile(path("file"), std::size_t{16} * 1024 * 1024 - 1).limit,
        16U * 1024 * 1024 - 1);
}

// The size the system gives is only where reading starts: a regular file of the kernel's own
// file system says 0 bytes and holds more, and the limit still holds while it is read.
TEST_F(BoundedReadTest, TheLimitHoldsForAFileLargerThanItsSizeSays)
{
    ASSERT_EQ(fs::file_size("/proc/self/status"), 0U);
    const BoundedRead small = readBoundedFile("/proc/self/status", 16);
    EXPECT_EQ(small.status, BoundedRead::Status::TooLarge);
    EXPECT_TRUE(small.bytes.empty());
    const BoundedRead whole = readBoundedFile("/proc/self/status", std::size_t{1024} * 1024);
    ASSERT_TRUE(whole.read());
    EXPECT_EQ(whole.bytes.rfind("Name:", 0), 0U) << whole.bytes.substr(0, 40);
    EXPECT_GT(whole.bytes.size(), 16U);
}

TEST_F(BoundedReadTest, WhatIsNoRegularFileIsNotRead)
{
    EXPECT_EQ(readBoundedFile(path("missing"), 100).status, BoundedRead::Status::Missing);
    fs::create_symlink(path("nowhere"), path("dangling"));
    EXPECT_EQ(readBoundedFile(path("dangling"), 100).status, BoundedRead::Status::Missing);

    fs::create_directory(path("folder"));
    const BoundedRead folder = readBoundedFile(path("folder"), 100);
    EXPECT_EQ(folder.status, BoundedRead::Status::NotRegular);
    EXPECT_EQ(folder.reason(), "it is a folder");

    // A FIFO nobody writes to: a blocking open would wait here for ever.
    const Fifo fifo(path("fifo"));
    const BoundedRead pipe = readBoundedFile(path("fifo"), 100);
    EXPECT_EQ(pipe.status, BoundedRead::Status::NotRegular);
    EXPECT_EQ(pipe.reason(), "it is not a regular file");
    EXPECT_TRUE(fifo.intact());

    // A link to an endless device: never read, so memory does not grow.
    fs::create_symlink("/dev/zero", path("zero"));
    EXPECT_EQ(readBoundedFile(path("zero"), 1U << 30).status, BoundedRead::Status::NotRegular);
}

TEST_F(BoundedReadTest, ASystemFailureCarriesItsReason)
{
    // /proc/self/mem is a regular file whose first page is never mapped: reading it fails
    // with EIO, for root as well.
    const BoundedRead memory = readBoundedFile("/proc/self/mem", 100);
    EXPECT_EQ(memory.status, BoundedRead::Status::Failed);
    EXPECT_EQ(memory.code, EIO);
    EXPECT_EQ(memory.reason(), std::strerror(EIO));
    const BoundedRead notFolder = readBoundedFile(path("missing/x"), 100);
    EXPECT_EQ(notFolder.status, BoundedRead::Status::Missing);
}

} // namespace
} // namespace talvex::test
