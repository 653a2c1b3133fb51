// The pass fed through rings: a reader thread per file fills its ring of blocks, and the
// compute threads feed each block to every consumer of its input, in order. The pass on a
// single core (block_pass_one_core.cpp) takes the same steps on one thread, with one slot.
#include "engine/pass/block_pass_internal.h"

#include "platform/system_text.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include <sys/stat.h>

namespace talvex::pass_detail {

Feed* Pass::nextWork()
{
    Feed* best = nullptr;
    for (Feed& feed : m_feeds) {
        if (runnable(feed) && (best == nullptr || feed.next < best->next)) {
            best = &feed;
        }
    }
    return best;
}

bool Pass::runnable(const Feed& feed) const
{
    return !feed.busy && !feed.done && feed.next < m_sides[feed.side].produced;
}

std::pair<const std::uint8_t*, std::size_t> Pass::block(const Side& side, std::uint64_t sequence)
{
    if (side.file == nullptr) {
        const std::uint64_t offset = sequence * m_blockSize;
        return {reinterpret_cast<const std::uint8_t*>(side.memory.data()) + offset,
            std::min<std::uint64_t>(m_blockSize, side.memory.size() - offset)};
    }
    const Slot& slot = side.slots[sequence % side.slots.size()];
    return {slot.data.get(), slot.size};
}

void Pass::computeLoop(bool untilIdle)
{
    guarded(0, [this, untilIdle] {
        std::unique_lock lock(m_mutex);
        Feed* last = nullptr; // the consumer this thread fed last
        for (;;) {
            // A thread stays with its consumer while that one has a block ready: its state
            // and tables stay in this core's caches. Only then does it look for the one
            // furthest behind.
            Feed* feed = last != nullptr && runnable(*last) ? last : nullptr;
            while (!m_aborted && m_feedsDone < m_feeds.size() && feed == nullptr &&
                (feed = nextWork()) == nullptr && !untilIdle) {
                if (m_meter != nullptr) {
                    m_meter->waitStarts();
                }
                m_work.wait(lock);
                if (m_meter != nullptr) {
                    m_meter->waitEnds();
                }
            }
            if (feed == nullptr) {
                return;
            }
            feed->busy = true;
            last = feed;
            // One more thread is woken only while there is work for it.
            if (nextWork() != nullptr) {
                m_work.notify_one();
            }
            const std::uint64_t sequence = feed->next;
            const std::pair<const std::uint8_t*, std::size_t> data =
                block(m_sides[feed->side], sequence);
            lock.unlock();
            if (m_meter != nullptr) {
                m_meter->blockStarts(feed->index);
            }
            const bool fed =
                guarded(feed->side, [&] { take(*feed, sequence, data.first, data.second); });
            if (m_meter != nullptr) {
                m_meter->blockEnds(feed->index);
            }
            lock.lock();
            feed->busy = false;
            if (!fed || m_aborted) {
                return;
            }
            ++feed->next;
            Side& side = m_sides[feed->side];
            if (side.file != nullptr && --side.slots[sequence % side.slots.size()].pending == 0) {
                m_space.notify_all();
            }
            markIfDone(*feed);
            if (m_feedsDone == m_feeds.size()) {
                m_work.notify_all();
            }
        }
    });
}

void Pass::take(Feed& feed, std::uint64_t sequence, const std::uint8_t* data, std::size_t size)
{
    if (m_hooks && m_hooks->consume) {
        m_hooks->consume(feed.side, sequence);
    }
    for (std::size_t offset = 0; offset < size; offset += feed.slice) {
        if (m_aborted.load(std::memory_order_relaxed)) {
            return;
        }
        feed.consumer->consume(data + offset, std::min(feed.slice, size - offset));
    }
}

Pass::ReadStep Pass::readStep(std::size_t s, std::uint64_t sequence, std::uint64_t& done)
{
    Side& side = m_sides[s];
    const bool stream = side.file->isStream();
    const std::uint64_t expected = side.file->size();
    if (!stream && sequence == 0) {
        struct stat info { };
        if (::fstat(side.file->fd(), &info) != 0) {
            fail(s, PassOutcome::ReadFailed, systemErrorText(errno));
            return ReadStep::Over;
        }
        side.modifiedBefore = info.st_mtim;
        side.statusChangedBefore = info.st_ctim;
    }
    if (!stream && done == expected) {
        return unchanged(s) ? ReadStep::Ended : ReadStep::Over;
    }
    Slot* slot = nullptr;
    {
        std::unique_lock lock(m_mutex);
        Slot& next = side.slots[sequence % side.slots.size()];
        m_space.wait(lock, [&] { return m_aborted || next.pending == 0; });
        if (m_aborted) {
            return ReadStep::Over;
        }
        slot = &next;
    }
    // No consumer holds this slot now, so it is written without the lock.
    if (!slot->data) {
        if (m_hooks && m_hooks->failAllocation && m_hooks->failAllocation()) {
            throw std::bad_alloc();
        }
        slot->data = std::make_unique_for_overwrite<std::uint8_t[]>(side.slotBytes);
    }
    const std::size_t wanted =
        stream ? m_blockSize : std::min<std::uint64_t>(m_blockSize, expected - done);
    const long n = readBlock(s, slot->data.get(), wanted, done);
    if (n == ReadAborted) {
        return ReadStep::Over;
    }
    if (n < 0) {
        fail(s, PassOutcome::ReadFailed, systemErrorText(errno));
        return ReadStep::Over;
    }
    const auto got = static_cast<std::size_t>(n);
    if (!stream && got < wanted) {
        fail(s, PassOutcome::Changed, "changed while it was read");
        return ReadStep::Over;
    }
    if (got > 0) {
        {
            const std::lock_guard lock(m_mutex);
            slot->size = got;
            slot->pending = side.consumers;
            ++side.produced;
            side.bytesRead += got;
        }
        m_work.notify_all();
        done += got;
        if (m_options.progress) {
            m_options.progress(s, done);
        }
    }
    // A stream ends with its first short read.
    return stream && got < wanted ? ReadStep::Ended : ReadStep::Published;
}

void Pass::readerLoop(std::size_t s)
{
    guarded(s, [&] {
        std::uint64_t done = 0;
        for (std::uint64_t sequence = 0;; ++sequence) {
            const ReadStep step = readStep(s, sequence, done);
            if (step == ReadStep::Over) {
                return;
            }
            if (step == ReadStep::Ended) {
                break;
            }
        }
        markEnded(s);
    });
}

} // namespace talvex::pass_detail
