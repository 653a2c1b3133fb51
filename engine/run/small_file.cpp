#include "engine/run/small_file.h"

#include "engine/pass/fault_hooks.h"
#include "engine/sources/source_table.h"

#include <array>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace talvex {

namespace {

// A read interrupted by a signal is tried again a few times; one that keeps failing is left to
// an ordinary run, which waits longer and says why.
constexpr int ReadRetries = 16;

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

class Descriptor final {
public:
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

SmallFileHasher::SmallFileHasher(std::size_t limit, bool keyed, std::string key)
    : m_limit(limit)
    , m_keyed(keyed)
    , m_key(std::move(key))
    , m_hooks(fault::installedHooks())
    // A hook on a pass's threads, ring or consumers would not see a small file's read: with
    // one in place every file goes to an ordinary run. A read hook replaces the read here too.
    , m_hooked(m_hooks && (m_hooks->failThreadStart || m_hooks->failAllocation || m_hooks->consume))
{
}

SmallFileHasher::~SmallFileHasher() = default;

bool SmallFileHasher::sizesHold(std::uint64_t device, int fd)
{
    for (const auto& [known, hold] : m_devices) {
        if (known == device) {
            return hold;
        }
    }
    // A file system without a device of its own (major number 0) may be the kernel's (/proc,
    // /sys), whose sizes say nothing, or one served over a network or by a program, where a
    // descriptor opened without waiting may read differently; those go through an ordinary
    // run. The memory and local ones whose files read as on a disk are taken here.
    struct statfs info { };
    bool hold = false;
    if (::fstatfs(fd, &info) == 0) {
        switch (static_cast<unsigned long>(info.f_type)) {
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case OVERLAYFS_SUPER_MAGIC: hold = true; break;
        default: break;
        }
    }
    m_devices.emplace_back(device, hold);
    return hold;
}

SmallFileRead SmallFileHasher::readWhole(const std::string& path, std::size_t& size)
{
    // The look at the path keeps anything but a regular file from being opened (opening a
    // device can act before it could be refused) and tells the size to read.
    struct stat before { };
    if (path.empty() || ::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode) ||
        before.st_size < 0 || static_cast<std::uint64_t>(before.st_size) > m_limit) {
        return SmallFileRead::Ordinary;
    }
    // O_NONBLOCK: should a FIFO have taken the file's place since the look, it opens at once
    // instead of waiting for a writer, and its read then fails.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0 || (major(before.st_dev) == 0 && !sizesHold(before.st_dev, file.fd()))) {
        return SmallFileRead::Ordinary;
    }
    if (!m_buffer) {
        m_buffer = std::make_unique_for_overwrite<std::uint8_t[]>(m_limit + 1);
    }
    // One byte more than the size is asked for: a read of a regular file on these file systems
    // stops short of what it asks only at the file's end, so a read that gives the size and no
    // more has met the end there and read the whole file as it then was; a file that grew or
    // was cut since the look gives another count.
    const auto expected = static_cast<std::size_t>(before.st_size);
    std::size_t done = 0;
    int retries = 0;
    while (done <= expected) {
        std::uint8_t* const into = m_buffer.get() + done;
        const std::size_t wanted = expected + 1 - done;
        const ssize_t n = m_hooks && m_hooks->read
            ? m_hooks->read(0, file.fd(), into, wanted, done)
            : ::pread(file.fd(), into, wanted, static_cast<off_t>(done));
        if (n < 0) {
            if ((errno == EINTR || errno == EAGAIN) && ++retries <= ReadRetries) {
                continue;
            }
            return SmallFileRead::Ordinary;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
        if (done == expected) {
            break;
        }
    }
    // The bytes may have changed in place, at the same size, while they were read: the file's
    // modification and status change times (with their nanoseconds) and its size after the
    // read, against those of the look before the open, tell it; so does another file put in
    // its place between the look and the open. A file that changed has no value; its run fails
    // as an ordinary run's does.
    struct stat after { };
    if (::fstat(file.fd(), &after) != 0) {
        return SmallFileRead::Ordinary;
    }
    if (after.st_dev != before.st_dev || after.st_ino != before.st_ino ||
        after.st_size != before.st_size || !sameTime(after.st_mtim, before.st_mtim) ||
        !sameTime(after.st_ctim, before.st_ctim)) {
        return SmallFileRead::Changed;
    }
    size = done;
    return done == expected ? SmallFileRead::Whole : SmallFileRead::Ordinary;
}

SmallFileOutcome SmallFileHasher::hash(
    const std::string& path, const HashSelection& selection, std::vector<SmallFileValue>& values)
{
    values.clear();
    if (m_hooked) {
        return SmallFileOutcome::Ordinary;
    }
    std::size_t size = 0;
    switch (readWhole(path, size)) {
    case SmallFileRead::Whole: break;
    case SmallFileRead::Ordinary: return SmallFileOutcome::Ordinary;
    case SmallFileRead::Changed: return SmallFileOutcome::Changed;
    }
    SourceContext context;
    context.keyed = m_keyed;
    context.key = m_key;
    context.path = path;
    context.knownSize = size;
    // Whatever a library throws, or memory running out, is for an ordinary run to report.
    try {
        std::array<RowSource*, HashKindCount> fed{}; // by group, the sources of this file
        for (const HashInfo& row : HashCatalogue::all()) {
            if (!selection.has(row.kind) ||
                !HashCatalogue::computedFor(row.kind, InputMode::File, m_keyed)) {
                continue;
            }
            const auto group = static_cast<std::size_t>(HashCatalogue::sourceGroupOf(row.kind));
            RowSource*& source = fed[group];
            if (source == nullptr) {
                std::unique_ptr<RowSource>& kept = m_sources[group];
                if (!kept || !kept->restart()) {
                    kept = makeSource(row.kind, context);
                }
                if (!kept) {
                    continue;
                }
                source = kept.get();
                // As a pass does: a source that knows its values without the bytes is neither
                // fed nor finished.
                if (source->needsBytes()) {
                    source->consume(m_buffer.get(), size);
                    source->finish();
                }
            }
            values.push_back({row.kind, source->value(row.kind)});
        }
    } catch (const std::exception&) {
        // A source left in the middle of a file is no source to restart.
        for (std::unique_ptr<RowSource>& kept : m_sources) {
            kept.reset();
        }
        values.clear();
        return SmallFileOutcome::Ordinary;
    }
    return SmallFileOutcome::Hashed;
}

} // namespace talvex
