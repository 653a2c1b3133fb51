#include "engine/pass/block_pass.h"

#include "engine/pass/fault_hooks.h"
#include "engine/pass/file_reader.h"
#include "engine/pass/opened_file.h"
#include "engine/pass/thread_budget.h"
#include "platform/system_text.h"
#include "platform/thread_priority.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace talvex {

namespace {

// About a millisecond of work between two looks at the stop, whatever the consumer's speed.
constexpr double SliceNanoseconds = 1.0e6;
constexpr std::size_t MinimumSlice = 4096;
constexpr long ReadAborted = FileReader::Aborted;

struct Slot {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    unsigned pending = 0; // consumers that have not yet taken this block
};

struct Side {
    const OpenedFile* file = nullptr;
    std::string_view memory;
    std::vector<Slot> slots; // the ring of a file; empty for memory
    std::size_t slotBytes = 0; // what a slot holds: a block, or a file smaller than one
    std::uint64_t produced = 0; // blocks published so far
    bool ended = false; // the last block is published
    unsigned consumers = 0;
    std::uint64_t bytesRead = 0;
    // When the pass takes the input's blocks apart: its blocks, those given to a thread so far
    // and those hashed.
    std::uint64_t blocks = 0;
    std::uint64_t claimed = 0;
    std::uint64_t completed = 0;
    std::uint64_t progressTold = 0; // guarded by the progress's own lock
    // A file's modification and status-change times as its read began: a byte written in place
    // leaves the size as it was, but not these.
    timespec modifiedBefore{};
    timespec statusChangedBefore{};
    PassOutcome outcome = PassOutcome::Completed;
    std::string error;
};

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

// One consumer and how far it has come. Only one thread feeds a consumer at a time, block after
// block in order.
struct Feed {
    BlockConsumer* consumer = nullptr;
    std::size_t index = 0; // among all the consumers, in the order the inputs give them
    std::size_t side = 0;
    std::size_t slice = 0; // bytes per call between looks at the stop
    std::uint64_t next = 0; // the next block it takes
    bool busy = false;
    bool done = false;
};

// Runs a function when the scope is left, however it is left.
template <class Function> class ScopeExit {
public:
    explicit ScopeExit(Function function) : m_function(std::move(function)) { }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

class Pass {
public:
    Pass(std::span<const PassInput> inputs, const PassOptions& options)
        : m_options(options)
        , m_meter(options.meter)
        , m_hooks(fault::installedHooks())
        , m_blockSize(std::max<std::size_t>(1, options.blockSize))
    {
        const std::size_t ringSlots = std::max<std::size_t>(2, options.blocksInFlight);
        m_sides.resize(inputs.size());
        double work = 0;
        double longest = 0;
        for (std::size_t s = 0; s < inputs.size(); ++s) {
            Side& side = m_sides[s];
            side.file = inputs[s].file;
            side.memory = inputs[s].memory;
            side.consumers = static_cast<unsigned>(inputs[s].consumers.size());
            const std::uint64_t bytes = side.file == nullptr ? side.memory.size()
                : side.file->isStream()                      ? std::uint64_t{1} << 30
                                                             : side.file->size();
            if (side.consumers == 0) {
                side.ended = true; // nothing to feed: the input is not read at all
            } else if (side.file == nullptr) {
                side.produced = (side.memory.size() + m_blockSize - 1) / m_blockSize;
                side.ended = true;
            } else {
                const bool stream = side.file->isStream();
                // A file that fits in one block needs one slot of its own size; a ring of
                // blocks only pays off when a reader runs ahead of the consumers.
                const bool oneBlock = !stream && side.file->size() <= m_blockSize;
                side.slots.resize(oneBlock ? 1 : ringSlots);
                side.slotBytes =
                    oneBlock ? static_cast<std::size_t>(side.file->size()) : m_blockSize;
                m_readers.push_back(s);
                m_anyStream = m_anyStream || stream;
                m_readInline = m_readInline && oneBlock;
            }
            for (BlockConsumer* consumer : inputs[s].consumers) {
                const double cost = std::max(consumer->costPerByte(), 1e-3);
                const double sliceBytes = std::floor(SliceNanoseconds / cost);
                Feed feed;
                feed.consumer = consumer;
                feed.index = m_feeds.size();
                feed.side = s;
                feed.slice =
                    std::clamp<std::size_t>(static_cast<std::size_t>(std::min(sliceBytes, 1e12)),
                        MinimumSlice, m_blockSize);
                m_feeds.push_back(feed);
                work += cost * static_cast<double>(bytes);
                longest = std::max(longest, cost * static_cast<double>(bytes));
            }
        }
        // The costliest first, so that of the consumers equally far behind it is served first.
        std::stable_sort(m_feeds.begin(), m_feeds.end(), [](const Feed& a, const Feed& b) {
            return a.consumer->costPerByte() > b.consumer->costPerByte();
        });
        for (Feed& feed : m_feeds) {
            markIfDone(feed);
        }
        std::size_t pieces = m_feeds.size();
        m_split = splitsEveryInput();
        if (m_split) {
            // The longest piece of work is now a block, and there are as many as blocks.
            longest = 0;
            pieces = 0;
            for (Side& side : m_sides) {
                side.blocks =
                    side.consumers == 0 ? 0 : (sizeOf(side) + m_blockSize - 1) / m_blockSize;
                pieces += static_cast<std::size_t>(side.blocks);
            }
            for (Feed& feed : m_feeds) {
                const Side& side = m_sides[feed.side];
                feed.consumer->splitBlocks()->startSplit(sizeOf(side), m_blockSize);
                longest = std::max(longest,
                    feed.consumer->costPerByte() *
                        static_cast<double>(std::min<std::uint64_t>(m_blockSize, sizeOf(side))));
            }
        }
        m_computeThreads = computeThreadsFor(work, longest, options.computeThreads, pieces);
        if (m_meter != nullptr) {
            m_meter->passStarts(m_feeds.size(), m_computeThreads);
        }
        // On a single core a reader thread of its own only takes turns with the consumers, and
        // fills the whole ring before they run, so each block has left the cache by the time a
        // digest reads it. Reading each block just before it is hashed keeps it in this
        // core's L2. With a second core the reader's copy runs beside the digest instead.
        m_sequential = !m_split && !m_readInline && m_computeThreads == 1 && usableCores() == 1;
        if (m_sequential) {
            for (const std::size_t side : m_readers) {
                m_sides[side].slots.resize(1);
            }
        }
        for (const std::size_t side : m_readers) {
            m_fileReaders.emplace(
                side, FileReader(*m_sides[side].file, side, m_hooks, m_aborted, m_interrupter));
        }
    }

    // Starts the threads, works as one of the compute threads itself, and returns once all
    // of them have ended.
    void run()
    {
        if (m_feeds.empty()) {
            return;
        }
        if (m_anyStream && !m_interrupter.open()) {
            fail(m_readers.front(), PassOutcome::ReadFailed, systemErrorText(errno));
            return;
        }
        std::vector<std::jthread> threads;
        threads.reserve(m_readers.size() + m_computeThreads);
        // Declared after the threads, so it runs first when the scope is left: every thread is
        // told to end before any join can wait for it.
        const ScopeExit endAll([this] { shutDown(); });
        if (m_split) {
            splitRun(threads);
            return;
        }
        if (m_sequential) {
            sequentialLoop();
            return;
        }
        if (m_readInline) {
            // Files that fit in one block each: this thread reads them before it computes.
            // Starting a reader would cost more than the read, and with every block in place
            // before the consumers start, a reader could not have overlapped with them anyway.
            // The reads, their checks, the stop and the failures are those of a reader.
            for (const std::size_t side : m_readers) {
                readerLoop(side);
            }
        }
        for (const std::size_t side : m_readInline ? std::span<const std::size_t>{} : m_readers) {
            try {
                threads.push_back(fault::startThread([this, side] {
                    const ThreadRegistration registration(m_options);
                    readerLoop(side);
                }));
            } catch (const std::system_error& e) {
                fail(side, PassOutcome::ComputeFailed,
                    std::string("cannot start a thread to read: ") + e.what());
                return;
            }
        }
        for (unsigned i = 1; i < m_computeThreads; ++i) {
            try {
                threads.push_back(fault::startThread([this] {
                    const ThreadRegistration registration(m_options);
                    computeLoop();
                }));
            } catch (const std::system_error&) {
                break; // fewer compute threads take longer, but give the same values
            }
        }
        computeLoop();
    }

    void stopAll()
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

    void fail(std::size_t side, PassOutcome outcome, std::string error)
    {
        {
            const std::lock_guard lock(m_mutex);
            recordFailure(side, outcome, std::move(error));
        }
        wake();
    }

    // Finishes every consumer once all inputs were read whole.
    void finishAll(const std::stop_token& stop)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_failed && stop.stop_requested()) {
            m_stopped = true;
        }
        if (m_failed || m_stopped) {
            return;
        }
        for (Feed& feed : m_feeds) {
            try {
                feed.consumer->finish();
            } catch (...) {
                auto [outcome, error] = currentFailure();
                recordFailure(feed.side, outcome, std::move(error));
                return;
            }
        }
    }

    std::vector<PassResult> results() const
    {
        std::vector<PassResult> out(m_sides.size());
        for (std::size_t s = 0; s < m_sides.size(); ++s) {
            out[s].bytesRead = m_sides[s].bytesRead;
            if (m_stopped) {
                out[s].outcome = PassOutcome::Stopped;
            } else if (m_failed) {
                out[s].outcome = m_sides[s].outcome == PassOutcome::Completed ? PassOutcome::Stopped
                                                                              : m_sides[s].outcome;
                out[s].error = m_sides[s].error;
            }
        }
        return out;
    }

private:
    // Registers a thread of the pass with its owner for the priority changes.
    class ThreadRegistration {
    public:
        explicit ThreadRegistration(const PassOptions& options) : m_options(options)
        {
            if (m_options.threadHook) {
                m_id = currentThreadId();
                notify(true);
            }
        }
        ~ThreadRegistration()
        {
            if (m_options.threadHook) {
                notify(false);
            }
        }
        ThreadRegistration(const ThreadRegistration&) = delete;
        ThreadRegistration& operator=(const ThreadRegistration&) = delete;

    private:
        void notify(bool started) const noexcept
        {
            try {
                m_options.threadHook(m_id, started);
            } catch (...) {
                // Only the priority of this thread is at stake.
            }
        }
        const PassOptions& m_options;
        long m_id = 0;
    };

    void wake()
    {
        m_work.notify_all();
        m_space.notify_all();
        m_interrupter.signal();
    }

    // Ends every thread without recording anything; the outcome is already settled.
    void shutDown()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_aborted = true;
        }
        wake();
    }

    // Inside a catch: what the exception being handled means for the pass.
    static std::pair<PassOutcome, std::string> currentFailure()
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

    // Runs `work`; whatever it throws fails the pass for `side`.
    template <class Work> bool guarded(std::size_t side, Work&& work)
    {
        try {
            work();
            return true;
        } catch (...) {
            auto [outcome, error] = currentFailure();
            fail(side, outcome, std::move(error));
        }
        return false;
    }

    // Under the lock: the first failure (before any stop) is the one the pass reports.
    void recordFailure(std::size_t side, PassOutcome outcome, std::string error)
    {
        if (!m_failed && !m_stopped) {
            m_failed = true;
            m_sides[side].outcome = outcome;
            m_sides[side].error = std::move(error);
        }
        m_aborted = true;
    }

    // Under the lock.
    void markIfDone(Feed& feed)
    {
        const Side& side = m_sides[feed.side];
        if (!feed.done && side.ended && feed.next == side.produced) {
            feed.done = true;
            ++m_feedsDone;
        }
    }

    // Under the lock: of the consumers whose next block is ready and that no other thread is
    // feeding, the one furthest behind, the costliest of those. A consumer left behind holds
    // its blocks in the ring, and a full ring stops the reader and with it the slowest
    // consumer, which sets the pace of the whole pass.
    Feed* nextWork()
    {
        Feed* best = nullptr;
        for (Feed& feed : m_feeds) {
            if (runnable(feed) && (best == nullptr || feed.next < best->next)) {
                best = &feed;
            }
        }
        return best;
    }

    // Under the lock.
    bool runnable(const Feed& feed) const
    {
        return !feed.busy && !feed.done && feed.next < m_sides[feed.side].produced;
    }

    std::pair<const std::uint8_t*, std::size_t> block(const Side& side, std::uint64_t sequence)
    {
        if (side.file == nullptr) {
            const std::uint64_t offset = sequence * m_blockSize;
            return {reinterpret_cast<const std::uint8_t*>(side.memory.data()) + offset,
                std::min<std::uint64_t>(m_blockSize, side.memory.size() - offset)};
        }
        const Slot& slot = side.slots[sequence % side.slots.size()];
        return {slot.data.get(), slot.size};
    }

    // Feeds consumers until all are done; with `untilIdle`, only until none has a block ready.
    void computeLoop(bool untilIdle = false)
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
                if (side.file != nullptr &&
                    --side.slots[sequence % side.slots.size()].pending == 0) {
                    m_space.notify_all();
                }
                markIfDone(*feed);
                if (m_feedsDone == m_feeds.size()) {
                    m_work.notify_all();
                }
            }
        });
    }

    // Feeds one block to one consumer in slices, looking at the stop between them.
    void take(Feed& feed, std::uint64_t sequence, const std::uint8_t* data, std::size_t size)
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

    long readBlock(std::size_t s, std::uint8_t* buffer, std::size_t size, std::uint64_t offset)
    {
        return m_fileReaders.at(s).readBlock(buffer, size, offset);
    }

    // A file read up to its size must end there and still be the version whose read began: a
    // file that grew, was cut or was written in place while it was read gives values of no
    // version of it.
    bool unchanged(std::size_t s)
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

    enum class ReadStep : std::uint8_t {
        Published, // a block is in its slot
        Ended, // the input is read whole
        Over, // a stop or a failure (recorded) ends the pass
    };

    // Reads block `sequence` of side `s` into its slot once no consumer holds that slot;
    // `done` counts the bytes read so far.
    ReadStep readStep(std::size_t s, std::uint64_t sequence, std::uint64_t& done)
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

    void markEnded(std::size_t s)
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

    void readerLoop(std::size_t s)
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

    static std::uint64_t sizeOf(const Side& side)
    {
        return side.file == nullptr ? side.memory.size() : side.file->size();
    }

    // Whether the pass takes every input apart: each consumer of each input can take the
    // input's blocks in any order (SplitBlocks), and no input is a stream. A metered pass does
    // not, as its meter follows one thread per consumer.
    bool splitsEveryInput() const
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

    // Every compute thread takes the next block of an input, reads it itself (as the reader
    // would, into a block of its own) and hashes it, so that the reads run on as many cores as
    // the digests. The times each file had when its read began are taken before any block; the
    // thread that hashes a file's last block checks that it is still that version.
    void splitRun(std::vector<std::jthread>& threads)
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

    void splitLoop()
    {
        std::unique_ptr<std::uint8_t[]> buffer; // this thread's block, for the files
        guarded(0, [&] {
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
                if (!splitStep(s, index, buffer)) {
                    return;
                }
            }
        });
    }

    // Reads (for a file) and hashes block `index` of input `s`; false when the pass is over.
    bool splitStep(std::size_t s, std::uint64_t index, std::unique_ptr<std::uint8_t[]>& buffer)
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

    // One thread reads a block of each input in turn and feeds it to that input's consumers
    // before it reads the next one into the same slot: the block the kernel has just copied is
    // still in this core's cache when the digests read it, and no thread waits for another.
    void sequentialLoop()
    {
        std::vector<std::uint64_t> done(m_sides.size(), 0);
        std::vector<std::uint64_t> sequence(m_sides.size(), 0);
        std::vector<bool> reading(m_sides.size(), false);
        for (const std::size_t side : m_readers) {
            reading[side] = true;
        }
        for (bool any = true; any;) {
            any = false;
            for (const std::size_t s : m_readers) {
                if (!reading[s]) {
                    continue;
                }
                ReadStep step = ReadStep::Over;
                if (!guarded(s, [&] { step = readStep(s, sequence[s]++, done[s]); }) ||
                    step == ReadStep::Over) {
                    return;
                }
                if (step == ReadStep::Ended) {
                    markEnded(s);
                    reading[s] = false;
                } else {
                    any = true;
                }
            }
            computeLoop(true);
            if (m_aborted) {
                return;
            }
        }
    }

    const PassOptions& m_options;
    PassMeter* m_meter; // null: no clock is read
    std::shared_ptr<const fault::Hooks> m_hooks;
    std::size_t m_blockSize;
    unsigned m_computeThreads = 1;
    bool m_anyStream = false;
    bool m_readInline = true; // every file fits in one block: read by the thread of run()
    bool m_sequential = false; // one thread reads and computes, block after block
    bool m_split = false; // every input is taken apart: each thread reads and hashes blocks
    std::mutex m_hookMutex; // a test's read hook sees one read at a time
    std::mutex m_progressMutex; // the progress is told by one thread at a time
    std::vector<std::size_t> m_readers; // the sides read by a thread of their own
    Interrupter m_interrupter;
    std::map<std::size_t, FileReader> m_fileReaders; // by side, for the sides that are files

    // Everything below is guarded by the mutex, except that blocks are written while no
    // consumer holds them and `m_aborted` is also read without it between slices.
    std::mutex m_mutex;
    std::condition_variable m_work; // compute threads wait here for a block to feed
    std::condition_variable m_space; // readers wait here for a free slot
    std::vector<Side> m_sides;
    std::vector<Feed> m_feeds;
    std::size_t m_feedsDone = 0;
    std::atomic<bool> m_aborted{false}; // a stop, a failure or the end of the pass
    bool m_stopped = false; // a stop came before any failure
    bool m_failed = false; // the first failure is recorded in its side
};

} // namespace

std::vector<PassResult> runPass(
    std::span<const PassInput> inputs, const std::stop_token& stop, const PassOptions& options)
{
    try {
        Pass pass(inputs, options);
        {
            const std::stop_callback onStop(stop, [&pass] { pass.stopAll(); });
            pass.run();
        }
        pass.finishAll(stop);
        return pass.results();
    } catch (const std::bad_alloc&) {
        std::vector<PassResult> results(inputs.size());
        for (PassResult& result : results) {
            result.outcome = PassOutcome::OutOfMemory;
            result.error = "out of memory";
        }
        return results;
    }
}

PassResult runFilePass(const OpenedFile& file, const std::vector<BlockConsumer*>& consumers,
    const std::stop_token& stop, const PassOptions& options)
{
    const PassInput input{&file, {}, consumers};
    return runPass(std::span(&input, 1), stop, options).front();
}

PassResult runMemoryPass(std::string_view data, const std::vector<BlockConsumer*>& consumers,
    const std::stop_token& stop, const PassOptions& options)
{
    const PassInput input{nullptr, data, consumers};
    PassResult result = runPass(std::span(&input, 1), stop, options).front();
    if (result.outcome == PassOutcome::Completed) {
        result.bytesRead = data.size();
    }
    return result;
}

} // namespace talvex
