#include "engine/pass/file_reader.h"

#include "engine/pass/opened_file.h"

#include <array>
#include <cerrno>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace talvex {

Interrupter::~Interrupter()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool Interrupter::open()
{
    m_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return m_fd >= 0;
}

void Interrupter::signal() const
{
    if (m_fd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_fd, &one, sizeof one);
    }
}

FileReader::FileReader(const OpenedFile& file, std::size_t input,
    std::shared_ptr<const fault::Hooks> hooks, const std::atomic<bool>& aborted,
    const Interrupter& interrupter)
    : m_file(file)
    , m_input(input)
    , m_hooks(std::move(hooks))
    , m_aborted(aborted)
    , m_interrupter(interrupter)
{
}

bool FileReader::waitReadable() const
{
    std::array<pollfd, 2> fds{{{m_file.fd(), POLLIN, 0}, {m_interrupter.fd(), POLLIN, 0}}};
    for (;;) {
        if (m_aborted.load()) {
            return false;
        }
        const int n = ::poll(fds.data(), fds.size(), -1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n > 0 && fds[1].revents == 0;
    }
}

long FileReader::readBlock(std::uint8_t* buffer, std::size_t size, std::uint64_t offset) const
{
    std::size_t done = 0;
    while (done < size) {
        if (m_aborted.load(std::memory_order_relaxed)) {
            return Aborted;
        }
        ssize_t n = 0;
        if (m_hooks && m_hooks->read) {
            n = m_hooks->read(m_input, m_file.fd(), buffer + done, size - done, offset + done);
        } else if (m_file.isStream()) {
            if (!waitReadable()) {
                return Aborted;
            }
            n = ::read(m_file.fd(), buffer + done, size - done);
        } else {
            n = ::pread(m_file.fd(), buffer + done, size - done, static_cast<off_t>(offset + done));
        }
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

} // namespace talvex
