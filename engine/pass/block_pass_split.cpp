// The pass that takes its inputs apart: every consumer takes blocks in any order (SplitBlocks),
// so each compute thread reads a block of its own and hashes it.
#include "engine/pass/block_pass_internal.h"

#include "platform/system_text.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

#include <sys/stat.h>

namespace talvex::pass_detail {

bool Pass::splitsEveryInput() const
{
    if (m_meter != nullptr || m_feeds.empty()) {
        return false;
    }
    return std::all_of(m_feeds.begin(), m_feeds.end(), [this](const Feed& feed) {
        const Side& side = m_sides[feed.side];
        const SplitBlocks* split = feed.consumer->splitBlocks();
        return split != nullptr && (side.file == nullptr || !side.file->isStream()) &&
            split->canSplit(sizeOf(side), m_blockSize);
    });
}

void Pass::splitRun(std::vector<std::jthread>& threads)
{
    for (const std::size_t s : m_readers) {
        Side& side = m_sides[s];
        struct stat info { };
        if (::fstat(side.file->fd(), &info) != 0) {
            fail(s, PassOutcome::ReadFailed, systemErrorText(errno));
            return;
        }
        side.modifiedBefore = info.st_mtim;
        side.statusChangedBefore = info.st_ctim;
    }
    for (unsigned i = 1; i < m_computeThreads; ++i) {
        try {
            threads.push_back(fault::startThread([this] {
                const ThreadRegistration registration(m_options);
                splitLoop();
            }));
        } catch (const std::system_error&) {
            break; // fewer threads take longer, but give the same values
        }
    }
    splitLoop();
    // The others may still hash their last blocks; finish() must come after them.
    std::unique_lock lock(m_mutex);
    m_work.wait(lock, [this] { return m_aborted || m_feedsDone == m_feeds.size(); });
}

void Pass::splitLoop()
{
    std::unique_ptr<std::uint8_t[]> buffer; // this thread's block, for the files
    for (;;) {
        std::size_t s = 0;
        std::uint64_t index = 0;
        {
            const std::lock_guard lock(m_mutex);
            while (s < m_sides.size() && m_sides[s].claimed == m_sides[s].blocks) {
                ++s;
            }
            if (m_aborted || s == m_sides.size()) {
                return;
            }
            index = m_sides[s].claimed++;
        }
        // What a block's step throws (its buffer, its read, the last block's check) fails the
        // input the block belongs to, not the first one.
        bool more = false;
        if (!guarded(s, [&] { more = splitStep(s, index, buffer); }) || !more) {
            return;
        }
    }
}

bool Pass::splitStep(std::size_t s, std::uint64_t index, std::unique_ptr<std::uint8_t[]>& buffer)
{
    Side& side = m_sides[s];
    const std::uint64_t offset = index * m_blockSize;
    const auto size =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_blockSize, sizeOf(side) - offset));
    const std::uint8_t* data = nullptr;
    if (side.file == nullptr) {
        data = reinterpret_cast<const std::uint8_t*>(side.memory.data()) + offset;
    } else {
        if (!buffer) {
            if (m_hooks && m_hooks->failAllocation && m_hooks->failAllocation()) {
                throw std::bad_alloc();
            }
            buffer = std::make_unique_for_overwrite<std::uint8_t[]>(m_blockSize);
        }
        long n = 0;
        {
            // A test's read hook expects one reader of an input at a time.
            std::unique_lock hookLock(m_hookMutex, std::defer_lock);
            if (m_hooks && m_hooks->read) {
                hookLock.lock();
            }
            n = readBlock(s, buffer.get(), size, offset);
        }
        if (n == ReadAborted) {
            return false;
        }
        if (n < 0) {
            fail(s, PassOutcome::ReadFailed, systemErrorText(errno));
            return false;
        }
        if (static_cast<std::size_t>(n) < size) {
            fail(s, PassOutcome::Changed, "changed while it was read");
            return false;
        }
        data = buffer.get();
    }
    for (Feed& feed : m_feeds) {
        if (feed.side != s) {
            continue;
        }
        if (m_aborted.load(std::memory_order_relaxed)) {
            return false;
        }
        const bool fed = guarded(s, [&] {
            if (m_hooks && m_hooks->consume) {
                m_hooks->consume(s, index);
            }
            feed.consumer->splitBlocks()->take(index, data, size);
        });
        if (!fed) {
            return false;
        }
    }
    bool last = false;
    std::uint64_t done = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_aborted) {
            return false;
        }
        side.bytesRead += side.file == nullptr ? 0 : size;
        done = side.bytesRead;
        last = ++side.completed == side.blocks;
    }
    if (side.file != nullptr && m_options.progress) {
        // Not under the pass's lock, which a stop takes, perhaps from inside the progress's
        // own observer. Counts taken later may arrive first; only a larger one is told.
        const std::lock_guard progressLock(m_progressMutex);
        if (done > side.progressTold) {
            side.progressTold = done;
            m_options.progress(s, done);
        }
    }
    if (!last) {
        return true;
    }
    if (side.file != nullptr && !unchanged(s)) {
        return false;
    }
    {
        const std::lock_guard lock(m_mutex);
        side.produced = side.blocks;
        for (Feed& feed : m_feeds) {
            if (feed.side == s) {
                feed.next = side.blocks;
            }
        }
    }
    markEnded(s);
    return true;
}

} // namespace talvex::pass_detail
