// A file opened once, by the request, and then only read through its descriptor: nothing of a
// run opens a path by name again, so whatever is put at the path later (a FIFO, another file)
// cannot reach the run. The open itself never blocks: it is made with O_NONBLOCK, the
// descriptor is checked with fstat, and only then is O_NONBLOCK cleared.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace talvex {

class OpenedFile final {
public:
    // Regular files only (a FIFO, folder, device is refused without blocking); with
    // `allowStream` (command line only) a FIFO/pipe is accepted and read as a stream whose size
    // is known only at its end. On refusal `error` (when given) gets the system's text.
    [[nodiscard]] static std::optional<OpenedFile> open(
        const std::string& path, std::string* error, bool allowStream = false);
    // "-" at the command line: a duplicate of descriptor 0, read as a stream; closing it leaves
    // the process's standard input alone.
    [[nodiscard]] static OpenedFile standardInput();

    OpenedFile(OpenedFile&& other) noexcept;
    OpenedFile& operator=(OpenedFile&& other) noexcept;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile();

    [[nodiscard]] int fd() const { return m_fd; }
    // The size fstat gave at the open; 0 for a stream.
    [[nodiscard]] std::uint64_t size() const { return m_size; }
    // A FIFO or pipe, or a file of the kernel's own file systems (/proc, /sys), whose size is
    // known only at its end.
    [[nodiscard]] bool isStream() const { return m_stream; }
    // The path as given, for messages and the ED2K file name.
    [[nodiscard]] const std::string& path() const { return m_path; }
    // Closes the descriptor now rather than at destruction.
    void close();

private:
    OpenedFile(int fd, std::uint64_t size, bool stream, std::string path);

    int m_fd = -1; // owned; -1 once closed or moved from
    std::uint64_t m_size = 0;
    bool m_stream = false;
    std::string m_path;
};

} // namespace talvex
