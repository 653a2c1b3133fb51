// The reads of one file of a pass: whole blocks from an offset (pread) for a regular file, or
// what a stream gives (read, waiting with poll so that an abort wakes it).
#pragma once

#include "engine/pass/fault_hooks.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace talvex {

class OpenedFile;

// Wakes a reader blocked on a pipe when the pass is aborted: an eventfd polled beside it.
class Interrupter {
public:
    Interrupter() = default;
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;
    ~Interrupter();
    bool open();
    void signal() const;
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

class FileReader {
public:
    // readBlock's result when the pass was aborted before the read ended.
    static constexpr long Aborted = -2;

    FileReader(const OpenedFile& file, std::size_t input, std::shared_ptr<const fault::Hooks> hooks,
        const std::atomic<bool>& aborted, const Interrupter& interrupter);

    // Reads up to `size` bytes at `offset` (a stream: where it stands), fewer only at the end
    // of the input. The byte count, -1 with errno set, or Aborted.
    long readBlock(std::uint8_t* buffer, std::size_t size, std::uint64_t offset) const;

    [[nodiscard]] const OpenedFile& file() const { return m_file; }

private:
    // Waits until the stream has bytes (or its end) to give; false once the pass is aborted.
    bool waitReadable() const;

    const OpenedFile& m_file;
    std::size_t m_input;
    std::shared_ptr<const fault::Hooks> m_hooks;
    const std::atomic<bool>& m_aborted;
    const Interrupter& m_interrupter;
};

} // namespace talvex
