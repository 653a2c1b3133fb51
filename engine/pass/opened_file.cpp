#include "engine/pass/opened_file.h"

#include "platform/system_text.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace talvex {

namespace {

void setError(std::string* error, std::string text)
{
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// The kernel's own file systems give their files a size that says nothing of what a read
// returns (0 in /proc, 4096 in /sys): such a file is read as a stream, to its end. Those file
// systems have no device behind them (major number 0), so a file on a disk needs no look.
bool sizeIsMeaningless(int fd, const struct stat& file)
{
    if (major(file.st_dev) != 0) {
        return false;
    }
    struct statfs info { };
    if (::fstatfs(fd, &info) != 0) {
        return false;
    }
    switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC: return true;
    default: return false;
    }
}

bool clearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

OpenedFile::OpenedFile(int fd, std::uint64_t size, bool stream, std::string path)
    : m_fd(fd), m_size(size), m_stream(stream), m_path(std::move(path))
{
}

std::optional<OpenedFile> OpenedFile::open(
    const std::string& path, std::string* error, bool allowStream)
{
    if (path.empty()) {
        setError(error, systemErrorText(ENOENT));
        return std::nullopt;
    }
    // A device is never opened: opening one can act (a watchdog starts its timer, a tape
    // rewinds) before it could be refused. A path that cannot be looked at is left to the
    // open, whose failure gives the reason.
    struct stat before { };
    if (::stat(path.c_str(), &before) == 0 &&
        (S_ISCHR(before.st_mode) || S_ISBLK(before.st_mode) || S_ISSOCK(before.st_mode))) {
        setError(error, "not a regular file");
        return std::nullopt;
    }
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; O_NOCTTY: a terminal
    // named here never becomes ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        setError(error, systemErrorText(errno));
        return std::nullopt;
    }
    OpenedFile file(fd, 0, false, path);
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        setError(error, systemErrorText(errno));
        return std::nullopt;
    }
    if (S_ISREG(info.st_mode)) {
        if (sizeIsMeaningless(fd, info)) {
            file.m_stream = true;
        } else {
            file.m_size = static_cast<std::uint64_t>(info.st_size);
        }
    } else if (allowStream && S_ISFIFO(info.st_mode)) {
        file.m_stream = true;
    } else {
        setError(error, S_ISDIR(info.st_mode) ? systemErrorText(EISDIR) : "not a regular file");
        return std::nullopt;
    }
    // A regular file on a disk's file system reads the same with or without the flag; a FIFO,
    // and files that network or user-space file systems serve, may not.
    const bool onDisk = S_ISREG(info.st_mode) && major(info.st_dev) != 0;
    if (!onDisk && !clearNonBlocking(fd)) {
        setError(error, systemErrorText(errno));
        return std::nullopt;
    }
    return file;
}

OpenedFile OpenedFile::standardInput()
{
    // A failed duplicate (no standard input at all) leaves -1, which reads as a failed read.
    return OpenedFile(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0), 0, true, "-");
}

OpenedFile::OpenedFile(OpenedFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_size(other.m_size)
    , m_stream(other.m_stream)
    , m_path(std::move(other.m_path))
{
}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
        m_stream = other.m_stream;
        m_path = std::move(other.m_path);
    }
    return *this;
}

OpenedFile::~OpenedFile()
{
    close();
}

void OpenedFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace talvex
