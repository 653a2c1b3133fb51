// Reading a file the program opens by name (settings, registry, placement) without ever
// hanging or filling memory: the name is opened without blocking, so a FIFO or a device behind
// it cannot stop the caller's thread; only a regular file (or a link to one) is read; and no
// more than a given number of bytes is taken, so a link to /dev/zero or a huge file is refused
// instead of read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace talvex {

struct BoundedRead {
    enum class Status {
        Read, // `bytes` holds the whole file
        Missing, // nothing exists under the name (a dangling link included)
        NotRegular, // a folder, FIFO, device or socket
        TooLarge, // more than the limit
        Failed, // the system refused to open or read it; `code` is the errno
    };
    Status status = Status::Failed;
    std::string bytes;
    int code = 0;

    [[nodiscard]] bool read() const { return status == Status::Read; }
    // Why the file was not read, for a message after "Cannot read <name>: ".
    [[nodiscard]] std::string reason() const;

    std::size_t limit = 0;
    bool folder = false; // NotRegular because it is a folder
};

[[nodiscard]] BoundedRead readBoundedFile(const std::filesystem::path& path, std::size_t limit);

} // namespace talvex
