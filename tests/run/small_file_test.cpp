// Small files hashed whole in the calling thread give what an ordinary run gives, for every
// type, plain and keyed, file after file with the same hasher; anything out of the ordinary is
// left to an ordinary run.
#include "run/fault_support.h"
#include "run/run_support.h"

#include "engine/pass/fault_hooks.h"
#include "engine/run/small_file.h"
#include "engine/sources/ed2k_source.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace talvex {
namespace {

using test::TempDir;

constexpr std::size_t Limit = 70000;

std::string bytesOfSize(std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<char>((i * 2654435761U) >> 13);
    }
    return data;
}

HashSelection computable(bool keyed)
{
    HashSelection selection;
    for (const HashInfo& row : HashCatalogue::all()) {
        if (HashCatalogue::computedFor(row.kind, InputMode::File, keyed)) {
            selection.set(row.kind);
        }
    }
    return selection;
}

const RowValue* find(const std::vector<SmallFileValue>& values, HashKind kind)
{
    for (const SmallFileValue& value : values) {
        if (value.kind == kind) {
            return &value.value;
        }
    }
    return nullptr;
}

TEST(SmallFile, EveryTypeAsAnOrdinaryRunGivesItFileAfterFile)
{
    const TempDir dir;
    for (const bool keyed : {false, true}) {
        SCOPED_TRACE(keyed ? "keyed" : "plain");
        const std::string key = "Jefe";
        // One hasher for every file: its sources go from one file to the next.
        SmallFileHasher hasher(Limit, keyed, key);
        const HashSelection selection = computable(keyed);
        // Empty, around the blocks of 64 and 128 bytes, and the limit itself.
        for (const std::size_t size :
            {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{129},
                std::size_t{1000}, std::size_t{65536}, Limit, std::size_t{3}}) {
            SCOPED_TRACE(size);
            const std::string path =
                dir.file(std::string("f").append(std::to_string(size)), bytesOfSize(size));
            std::vector<SmallFileValue> values;
            ASSERT_EQ(hasher.hash(path, selection, values), SmallFileOutcome::Hashed);
            RunParameters p = test::fileRun(path, selection);
            p.hmac = keyed;
            p.keyAnsi = key;
            const test::Recorder ordinary = test::runToEnd(std::move(p));
            ASSERT_FALSE(ordinary.failed());
            std::size_t count = 0;
            for (const HashInfo& row : HashCatalogue::all()) {
                if (!selection.has(row.kind)) {
                    continue;
                }
                SCOPED_TRACE(std::string(row.displayName));
                ++count;
                const RowValue* value = find(values, row.kind);
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(std::vector<std::string>{value->text}, ordinary.values(row.kind));
                EXPECT_EQ(std::vector<std::string>{value->reason}, ordinary.reasons(row.kind));
            }
            EXPECT_EQ(values.size(), count);
        }
    }
}

TEST(SmallFile, PublishedValuesAndTheEmptyFile)
{
    const TempDir dir;
    SmallFileHasher hasher(Limit, false, {});
    std::vector<SmallFileValue> values;
    const HashSelection selection =
        test::selectionOf({HashKind::SHA256, HashKind::MD5, HashKind::Ed2kHash, HashKind::CRC32});
    ASSERT_EQ(hasher.hash(dir.file("abc", "abc"), selection, values), SmallFileOutcome::Hashed);
    // FIPS 180-2 and RFC 1321; zlib's crc32("abc").
    EXPECT_EQ(find(values, HashKind::SHA256)->text,
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(find(values, HashKind::MD5)->text, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(find(values, HashKind::CRC32)->text, "352441c2");
    ASSERT_EQ(hasher.hash(dir.file("empty", ""), selection, values), SmallFileOutcome::Hashed);
    EXPECT_EQ(find(values, HashKind::MD5)->text, "d41d8cd98f00b204e9800998ecf8427e");
    const RowValue* ed2k = find(values, HashKind::Ed2kHash);
    EXPECT_FALSE(ed2k->computed);
    EXPECT_EQ(ed2k->reason, Ed2kEmptyFileReason);
    // The types it was not asked for are not there.
    EXPECT_EQ(find(values, HashKind::SHA1), nullptr);
}

TEST(SmallFile, AnythingOutOfTheOrdinaryIsLeftToARun)
{
    const TempDir dir;
    SmallFileHasher hasher(Limit, false, {});
    const HashSelection selection = test::selectionOf({HashKind::MD5});
    std::vector<SmallFileValue> values;
    const std::string fifo = dir.path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string cases[] = {
        dir.file("large", bytesOfSize(Limit + 1)), // more than it reads whole
        dir.path("missing"),
        "",
        dir.path(""), // the folder
        fifo, // never opened for its writer, so never waited for
        "/dev/null", // a device: not even opened
        "/proc/self/status", // its size says nothing of what a read gives
        // The kernel's again, though its size (of the kernel's build notes) is what a read
        // gives: sysfs is no file system whose sizes are taken on trust.
        "/sys/kernel/notes",
    };
    const auto started = std::chrono::steady_clock::now();
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        values.push_back({HashKind::MD2, RowValue::of("left over")});
        EXPECT_EQ(hasher.hash(path, selection, values), SmallFileOutcome::Ordinary);
        EXPECT_TRUE(values.empty());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // A run's fault hooks would not see its reads: with hooks in place every file goes to a run.
    fault::Hooks hooks;
    hooks.consume = [](std::size_t, std::uint64_t) {};
    fault::setHooksForTests(hooks);
    SmallFileHasher hooked(Limit, false, {});
    const std::string abc = dir.file("abc", "abc");
    EXPECT_EQ(hooked.hash(abc, selection, values), SmallFileOutcome::Ordinary);
    fault::setHooksForTests({});
    EXPECT_EQ(
        SmallFileHasher(Limit, false, {}).hash(abc, selection, values), SmallFileOutcome::Hashed);
}

TEST(SmallFile, AFileChangedInPlaceWhileItWasReadHasNoValue)
{
    const TempDir dir;
    const HashSelection selection = test::selectionOf({HashKind::MD5});
    std::vector<SmallFileValue> values;
    // The file's times are set well in the past first, so that a change during the read shows
    // in them however coarse the file system's clock.
    const auto oldFile = [&](const std::string& name, const std::string& bytes) {
        std::string path = dir.file(name, bytes);
        const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), past, 0), 0);
        return path;
    };
    struct Case {
        const char* name;
        // Done once, after the first read gave the file's bytes.
        std::function<void(const std::string& path)> change;
        SmallFileOutcome outcome;
    };
    const Case cases[] = {
        {"a byte rewritten at the same size",
            [](const std::string& path) {
                const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                EXPECT_EQ(::pwrite(fd, "X", 1, 3), 1);
                ::close(fd);
            },
            SmallFileOutcome::Changed},
        {"grown by a byte",
            [](const std::string& path) {
                const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                EXPECT_EQ(::write(fd, "X", 1), 1);
                ::close(fd);
            },
            SmallFileOutcome::Changed},
        // Only the status change time tells this one; it is set by the clock, which is made to
        // move past the look's first.
        {"a byte rewritten and the modification time put back",
            [](const std::string& path) {
                struct stat looked { };
                ASSERT_EQ(::stat(path.c_str(), &looked), 0);
                const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                EXPECT_EQ(::pwrite(fd, "X", 1, 3), 1);
                ::close(fd);
                const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
                struct stat now { };
                do {
                    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), past, 0), 0);
                    ASSERT_EQ(::stat(path.c_str(), &now), 0);
                } while (now.st_ctim.tv_sec == looked.st_ctim.tv_sec &&
                    now.st_ctim.tv_nsec == looked.st_ctim.tv_nsec);
            },
            SmallFileOutcome::Changed},
        {"its times alone set back as they were: no change", [](const std::string&) {},
            SmallFileOutcome::Hashed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Early in a second, so that the look and a change during the read fall in the same
        // second (unless the machine stalls for most of one), where only the nanoseconds differ.
        timespec clock{};
        ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &clock), 0);
        if (clock.tv_nsec > 200000000) {
            const timespec rest{0, 1000000000 - clock.tv_nsec};
            ::nanosleep(&rest, nullptr);
        }
        const std::string path = oldFile("in", bytesOfSize(100));
        bool changed = false;
        fault::Hooks hooks;
        hooks.read = [&](std::size_t input, int fd, std::uint8_t* buffer, std::size_t size,
                         std::uint64_t offset) {
            EXPECT_EQ(input, 0U);
            const long n = test::plainRead(fd, buffer, size, offset);
            if (n > 0 && !changed) {
                changed = true;
                c.change(path);
            }
            return n;
        };
        const test::HookScope scope(std::move(hooks));
        SmallFileHasher hasher(Limit, false, {});
        values.push_back({HashKind::MD2, RowValue::of("left over")});
        EXPECT_EQ(hasher.hash(path, selection, values), c.outcome);
        EXPECT_TRUE(changed) << "the read went through the hook";
        EXPECT_EQ(values.empty(), c.outcome != SmallFileOutcome::Hashed);
    }
}

// A read that meets the end before the size the look gave is no whole file, whatever the
// file's times and size say after it: it goes to an ordinary run.
TEST(SmallFile, AReadEndingShortOfTheSizeIsLeftToARun)
{
    const TempDir dir;
    const std::string path = dir.file("in", bytesOfSize(100));
    fault::Hooks hooks;
    hooks.read = [](std::size_t, int fd, std::uint8_t* buffer, std::size_t size,
                     std::uint64_t offset) -> long {
        if (offset >= 60) {
            return 0;
        }
        return test::plainRead(fd, buffer, std::min<std::size_t>(size, 60 - offset), offset);
    };
    const test::HookScope scope(std::move(hooks));
    SmallFileHasher hasher(Limit, false, {});
    std::vector<SmallFileValue> values;
    EXPECT_EQ(
        hasher.hash(path, test::selectionOf({HashKind::MD5}), values), SmallFileOutcome::Ordinary);
    EXPECT_TRUE(values.empty());
}

TEST(SmallFile, AFileInMemoryIsHashedWhole)
{
    // tmpfs has no device of its own, as /proc has none; its sizes hold, and it is taken.
    struct statfs info { };
    if (::statfs("/dev/shm", &info) != 0 || info.f_type != TMPFS_MAGIC ||
        ::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no writable tmpfs at /dev/shm";
    }
    std::string pattern = "/dev/shm/talvex-small-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);
    SmallFileHasher hasher(Limit, false, {});
    std::vector<SmallFileValue> values;
    const bool hashed = hasher.hash(pattern, test::selectionOf({HashKind::MD5}), values) ==
        SmallFileOutcome::Hashed;
    ::unlink(pattern.c_str());
    ASSERT_TRUE(hashed);
    EXPECT_EQ(find(values, HashKind::MD5)->text, "900150983cd24fb0d6963f7d28e17f72"); // RFC 1321
}

} // namespace
} // namespace talvex
