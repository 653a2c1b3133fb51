// What every way of feeding a pass shares: a stop, the first failure, the end of an input and
// the check that a file read whole is still the version whose read began.
#include "engine/pass/block_pass_internal.h"

#include "platform/system_text.h"

#include <cerrno>
#include <exception>
#include <new>

#include <sys/stat.h>

namespace talvex::pass_detail {

namespace {

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the file fstat describes after the read is the version that was read: the size it
// had at the open, the times it had when the read began. Every write moves the status-change
// time, also one whose writer puts the modification time back.
bool sameVersion(const Side& side, const struct stat& info)
{
    return static_cast<std::uint64_t>(info.st_size) == side.file->size() &&
        sameTime(info.st_mtim, side.modifiedBefore) &&
        sameTime(info.st_ctim, side.statusChangedBefore);
}

} // namespace

void Pass::stopAll()
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_failed) {
            m_stopped = true;
        }
        m_aborted = true;
    }
    wake();
}

void Pass::fail(std::size_t side, PassOutcome outcome, std::string error)
{
    {
        const std::lock_guard lock(m_mutex);
        recordFailure(side, outcome, std::move(error));
    }
    wake();
}

void Pass::wake()
{
    m_work.notify_all();
    m_space.notify_all();
    m_interrupter.signal();
}

void Pass::shutDown()
{
    {
        const std::lock_guard lock(m_mutex);
        m_aborted = true;
    }
    wake();
}

std::pair<PassOutcome, std::string> Pass::currentFailure()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return {PassOutcome::OutOfMemory, "out of memory"};
    } catch (const std::exception& e) {
        return {PassOutcome::ComputeFailed, e.what()};
    } catch (...) {
        return {PassOutcome::ComputeFailed, "unknown error"};
    }
}

void Pass::recordFailure(std::size_t side, PassOutcome outcome, std::string error)
{
    if (!m_failed && !m_stopped) {
        m_failed = true;
        m_sides[side].outcome = outcome;
        m_sides[side].error = std::move(error);
    }
    m_aborted = true;
}

void Pass::markIfDone(Feed& feed)
{
    const Side& side = m_sides[feed.side];
    if (!feed.done && side.ended && feed.next == side.produced) {
        feed.done = true;
        ++m_feedsDone;
    }
}

long Pass::readBlock(std::size_t s, std::uint8_t* buffer, std::size_t size, std::uint64_t offset)
{
    return m_fileReaders.at(s).readBlock(buffer, size, offset);
}

bool Pass::unchanged(std::size_t s)
{
    const OpenedFile& file = *m_sides[s].file;
    std::uint8_t probe = 0;
    const long n = readBlock(s, &probe, 1, file.size());
    if (n == ReadAborted) {
        return false;
    }
    if (n < 0) {
        fail(s, PassOutcome::ReadFailed, systemErrorText(errno));
        return false;
    }
    struct stat info { };
    if (n > 0 || ::fstat(file.fd(), &info) != 0 || !sameVersion(m_sides[s], info)) {
        fail(s, PassOutcome::Changed, "changed while it was read");
        return false;
    }
    return true;
}

void Pass::markEnded(std::size_t s)
{
    {
        const std::lock_guard lock(m_mutex);
        m_sides[s].ended = true;
        for (Feed& feed : m_feeds) {
            markIfDone(feed);
        }
    }
    m_work.notify_all();
}

} // namespace talvex::pass_detail
