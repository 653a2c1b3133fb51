#include "platform/bounded_read.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace talvex {

namespace {

// An open or read interrupted this many times in a row counts as failed rather than retried
// for ever.
constexpr int InterruptedReadLimit = 1000;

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
    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

BoundedRead failed(BoundedRead::Status status, std::size_t limit, int code = 0)
{
    BoundedRead result;
    result.status = status;
    result.code = code;
    result.limit = limit;
    return result;
}

std::string sizeText(std::size_t bytes)
{
    constexpr std::size_t Mebibyte = std::size_t{1024} * 1024;
    if (bytes >= Mebibyte && bytes % Mebibyte == 0) {
        return std::to_string(bytes / Mebibyte) + " MiB";
    }
    if (bytes >= 1024 && bytes % 1024 == 0) {
        return std::to_string(bytes / 1024) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

} // namespace

std::string BoundedRead::reason() const
{
    switch (status) {
    case Status::Read: return {};
    case Status::Missing: return std::generic_category().message(ENOENT);
    case Status::NotRegular: return folder ? "it is a folder" : "it is not a regular file";
    case Status::TooLarge: return "it is larger than " + sizeText(limit);
    case Status::Failed: return std::generic_category().message(code);
    }
    return {};
}

BoundedRead readBoundedFile(const std::filesystem::path& path, std::size_t limit)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int opened = -1;
    for (int attempt = 0; attempt < InterruptedReadLimit; ++attempt) {
        opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (opened >= 0 || errno != EINTR) {
            break;
        }
    }
    const Descriptor fd(opened);
    if (fd.get() < 0) {
        const int code = errno;
        return failed(code == ENOENT ? BoundedRead::Status::Missing : BoundedRead::Status::Failed,
            limit, code);
    }
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0) {
        return failed(BoundedRead::Status::Failed, limit, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        BoundedRead result = failed(BoundedRead::Status::NotRegular, limit);
        result.folder = S_ISDIR(info.st_mode);
        return result;
    }
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > limit) {
        return failed(BoundedRead::Status::TooLarge, limit);
    }
    BoundedRead result = failed(BoundedRead::Status::Read, limit);
    // The size is only a hint (the file may grow while it is read): one byte more than the
    // limit is asked for, so a file that grew past it is still refused.
    result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t done = 0;
    int interrupted = 0;
    for (;;) {
        if (done == result.bytes.size()) {
            if (done > limit) {
                return failed(BoundedRead::Status::TooLarge, limit);
            }
            result.bytes.resize(std::min(limit + 1, done * 2 + 4096));
        }
        const ssize_t got =
            ::read(fd.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0) {
            if ((errno == EINTR || errno == EAGAIN) && ++interrupted < InterruptedReadLimit) {
                continue;
            }
            return failed(BoundedRead::Status::Failed, limit, errno);
        }
        interrupted = 0;
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    result.bytes.resize(done);
    return result;
}

} // namespace talvex
