#include "engine/pass/file_reader.h"

#include "engine/pass/opened_file.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace talvex {

namespace {

// A read interrupted by a signal, or a descriptor with nothing to give just now, is tried again.
// One that keeps failing that way is a read failure, not a loop at full speed: the first retries
// follow at once, the others a millisecond apart (a stop still ends the wait between them), about
// a second in all. Any byte read starts the count again.
constexpr int ImmediateRetries = 16;
constexpr int RetryLimit = 1000;
constexpr auto RetryPause = std::chrono::milliseconds(1);

} // namespace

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
    int retries = 0;
    while (done < size) {
        if (m_aborted.load(std::memory_order_relaxed)) {
            return Aborted;
        }
        ssize_t n = 0;
        if (m_hooks && m_hooks->read) {
            n = m_hooks->read(m_input, m_file.fd(), buffer + done, size - done, offset + done);
        } else if (m_file.isStream()) {
            if (!waitReadable()) {
                // Not aborted: poll itself failed (errno says why), a read failure rather than
                // a reader that ends without a word while the consumers wait for its blocks.
                return m_aborted.load() ? Aborted : -1;
            }
            n = ::read(m_file.fd(), buffer + done, size - done);
        } else {
            n = ::pread(m_file.fd(), buffer + done, size - done, static_cast<off_t>(offset + done));
        }
        if (n < 0) {
            if ((errno == EINTR || errno == EAGAIN) && ++retries <= RetryLimit) {
                if (retries > ImmediateRetries) {
                    std::this_thread::sleep_for(RetryPause);
                }
                continue;
            }
            return -1;
        }
        retries = 0;
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

} // namespace talvex
