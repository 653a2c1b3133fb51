/*
 * Feeds one read of a file, or a text in memory, to several consumers. The calling thread reads
 * blocks into a ring of slots, and each compute thread passes them in sequence order to its own
 * group of consumers. A slot goes from acquireForWriting through publish and waitForBlock to
 * release, and is refilled once its pending count is back at 0. A stop, a read error or a throwing
 * consumer aborts the ring, which wakes the waiting threads so that they can be joined. Consumers
 * are finished after that join, in the calling thread, and only if the outcome is still Completed.
 */
#include "engine/block_pass.h"

#include "engine/opened_file.h"
#include "engine/system_text.h"
#include "platform/thread_priority.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <numeric>
#include <sched.h>
#include <thread>
#include <unistd.h>

namespace talvex {

FunctionConsumer::FunctionConsumer(double cost,
    std::function<void(const std::uint8_t*, std::size_t)> consume, std::function<void()> finish)
    : m_cost(cost), m_consume(std::move(consume)), m_finish(std::move(finish))
{
}

void FunctionConsumer::consume(const std::uint8_t* data, std::size_t size)
{
    // This function must be set: an empty std::function throws std::bad_function_call, which a
    // pass reports as ComputeFailed.
    m_consume(data, size);
}

void FunctionConsumer::finish()
{
    // Unlike the consume function, this one may be left empty.
    if (m_finish) {
        m_finish();
    }
}

unsigned usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) {
            return static_cast<unsigned>(count);
        }
    }
    // Reached when the affinity mask could not be read; hardware_concurrency() may return 0 for
    // "unknown", hence the floor of 1.
    return std::max(1U, std::thread::hardware_concurrency());
}

// Greedy: takes the costs in falling order and gives each to the group with the smallest load so
// far. Costs {1, 4, 3, 2} in 2 groups: 4 goes to group 0, 3 to group 1, 2 to group 1 (load 5), 1
// to group 0 (load 5), which returns {0, 0, 1, 1}.
std::vector<unsigned> balanceByCost(const std::vector<double>& costs, unsigned groups)
{
    std::vector<unsigned> assignment(costs.size(), 0);
    if (groups <= 1 || costs.empty()) {
        return assignment;
    }
    std::vector<std::size_t> order(costs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A stable sort, and min_element taking the first of equal loads, make the split the same on
    // each run with the same costs.
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return costs[a] > costs[b]; });
    std::vector<double> load(groups, 0.0);
    for (std::size_t index : order) {
        const auto lightest =
            static_cast<unsigned>(std::min_element(load.begin(), load.end()) - load.begin());
        assignment[index] = lightest;
        load[lightest] += costs[index];
    }
    return assignment;
}

namespace {

struct Slot {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    unsigned pending = 0; // groups that have not yet taken this block
};

// The ring shared by the reader and the compute threads. Every field below the mutex is
// guarded by it; blocks themselves are written only while no group holds them.
class BlockRing {
public:
    BlockRing(std::size_t blocks, std::size_t blockSize, unsigned groups)
        : m_slots(blocks), m_blockSize(blockSize), m_groups(groups)
    {
    }

    std::size_t blockSize() const { return m_blockSize; }

    // Reader side: the next slot to fill, once every group is done with it; null on abort.
    Slot* acquireForWriting(std::uint64_t sequence)
    {
        std::unique_lock lock(m_mutex);
        // Sequence numbers keep growing and wrap onto the slots: with 16 slots, block 17 reuses
        // slot 1. The reader therefore waits here while the slowest group still holds block 1.
        Slot& slot = m_slots[sequence % m_slots.size()];
        m_changed.wait(lock, [&] { return m_abort || slot.pending == 0; });
        if (m_abort) {
            return nullptr;
        }
        // Buffers are allocated on first use, so a short file does not pay for the whole ring. The
        // slot is then filled without the lock: no group reads it until publish() raises
        // m_produced past its sequence.
        if (!slot.data) {
            slot.data = std::make_unique<std::uint8_t[]>(m_blockSize);
        }
        return &slot;
    }

    void publish(Slot& slot, std::size_t size)
    {
        {
            const std::lock_guard lock(m_mutex);
            slot.size = size;
            // Set together with m_produced under one lock, so a group that sees the new block also
            // finds its full count to release.
            slot.pending = m_groups;
            ++m_produced;
        }
        m_changed.notify_all();
    }

    void endOfInput()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_changed.notify_all();
    }

    void abort()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_abort = true;
        }
        m_changed.notify_all();
    }

    // Compute side: the block with this sequence number, or null when the input ended before
    // it or the pass was aborted.
    const Slot* waitForBlock(std::uint64_t sequence)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_abort || m_produced > sequence || m_ended; });
        // Blocks published before the end of input are still handed out, because m_ended alone
        // does not give null; an abort does, even if unread blocks remain.
        if (m_abort || m_produced <= sequence) {
            return nullptr;
        }
        return &m_slots[sequence % m_slots.size()];
    }

    // Each group calls this exactly once per block it has consumed, and must not touch the block's
    // data afterwards, since the reader may overwrite it.
    void release(std::uint64_t sequence)
    {
        bool freed = false;
        {
            const std::lock_guard lock(m_mutex);
            Slot& slot = m_slots[sequence % m_slots.size()];
            freed = --slot.pending == 0;
        }
        // Only the reader waits for a slot to empty, so there is nobody to wake until the last
        // group lets go.
        if (freed) {
            m_changed.notify_all();
        }
    }

private:
    std::vector<Slot> m_slots;
    std::size_t m_blockSize;
    unsigned m_groups;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_produced = 0; // blocks published so far
    bool m_ended = false; // the reader has published its last block
    bool m_abort = false; // stop, read failure or compute failure
};

// Reads until the buffer is full or the file ends, so that blocks are whole except the last.
// Returns the byte count, or -1 with errno set.
// A stream is read where it stands; a file from the offset, whatever its descriptor's position.
long readFully(int fd, bool stream, std::uint64_t offset, std::uint8_t* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = stream
            ? ::read(fd, buffer + done, size - done)
            : ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            // A signal interrupted the call before it read anything; the same range is tried
            // again.
            if (errno == EINTR) {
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

// Pairs the two hook calls by scope, so the end is reported on whichever path the thread function
// returns. It keeps a reference to the options, which must outlive the thread.
class ThreadHookScope {
public:
    explicit ThreadHookScope(const PassOptions& options) : m_options(options)
    {
        if (m_options.threadHook) {
            m_id = currentThreadId();
            m_options.threadHook(m_id, true);
        }
    }
    ~ThreadHookScope()
    {
        if (m_options.threadHook) {
            m_options.threadHook(m_id, false);
        }
    }
    ThreadHookScope(const ThreadHookScope&) = delete;
    ThreadHookScope& operator=(const ThreadHookScope&) = delete;

private:
    const PassOptions& m_options;
    long m_id = 0;
};

// Finishes every consumer once its whole input was read; the library reports failures here
// too, as exceptions.
void finishAll(const std::vector<BlockConsumer*>& consumers, PassResult& result)
{
    // The first exception ends the loop, so the consumers after the failing one are not finished.
    try {
        for (BlockConsumer* consumer : consumers) {
            consumer->finish();
        }
    } catch (const std::exception& e) {
        result.outcome = PassOutcome::ComputeFailed;
        result.error = e.what();
    }
}

} // namespace

PassResult runFilePass(const OpenedFile& file, const std::vector<BlockConsumer*>& consumers,
    std::stop_token stop, const PassOptions& options)
{
    PassResult result;
    const int fd = file.fd();
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    std::vector<double> costs;
    costs.reserve(consumers.size());
    for (const BlockConsumer* consumer : consumers) {
        costs.push_back(consumer->costPerByte());
    }
    const unsigned wanted = options.computeThreads != 0 ? options.computeThreads : usableCores();
    // No more groups than consumers, but at least one: with 8 cores and 3 consumers there are 3
    // threads, and with no consumers a single thread still releases the blocks, so the file is
    // read and counted.
    const auto groupCount = static_cast<unsigned>(
        std::max<std::size_t>(1, std::min<std::size_t>(wanted, consumers.size())));
    const std::vector<unsigned> assignment = balanceByCost(costs, groupCount);
    std::vector<std::vector<BlockConsumer*>> groups(groupCount);
    for (std::size_t i = 0; i < consumers.size(); ++i) {
        groups[assignment[i]].push_back(consumers[i]);
    }

    // At least two slots, so that the reader can fill one block while the groups work on another.
    BlockRing ring(std::max<std::size_t>(2, options.blocksInFlight), options.blockSize, groupCount);
    std::atomic<bool> computeFailed{false};
    std::mutex errorMutex;
    std::string computeError;

    std::vector<std::thread> threads;
    threads.reserve(groupCount);
    for (unsigned g = 0; g < groupCount; ++g) {
        // The threads use this function's locals by reference, so they must be joined before it
        // returns; g is copied because the loop changes it.
        threads.emplace_back([&, g] {
            const ThreadHookScope hook(options);
            for (std::uint64_t sequence = 0;; ++sequence) {
                const Slot* slot = ring.waitForBlock(sequence);
                if (slot == nullptr) {
                    return;
                }
                // Crypto++ reports its failures as exceptions; none may leave this thread.
                try {
                    for (BlockConsumer* consumer : groups[g]) {
                        consumer->consume(slot->data.get(), slot->size);
                    }
                } catch (const std::exception& e) {
                    {
                        const std::lock_guard lock(errorMutex);
                        computeError = e.what();
                    }
                    // Set before the abort, so that the null slot the reader may get is explained
                    // by the flag once the threads are joined.
                    computeFailed = true;
                    ring.abort();
                    return;
                }
                ring.release(sequence);
            }
        });
    }

    // This thread is the reader.
    for (std::uint64_t sequence = 0;; ++sequence) {
        if (stop.stop_requested()) {
            result.outcome = PassOutcome::Stopped;
            ring.abort();
            break;
        }
        Slot* slot = ring.acquireForWriting(sequence);
        if (slot == nullptr) {
            break; // a compute thread failed
        }
        const long n =
            readFully(fd, file.isStream(), result.bytesRead, slot->data.get(), ring.blockSize());
        if (n < 0) {
            result.outcome = PassOutcome::ReadFailed;
            result.error = systemErrorText(errno);
            ring.abort();
            break;
        }
        if (n == 0) {
            ring.endOfInput();
            break;
        }
        result.bytesRead += static_cast<std::uint64_t>(n);
        ring.publish(*slot, static_cast<std::size_t>(n));
        // A short block can only be the last. With 1 MiB blocks, a 2.5 MiB file ends here at its
        // third block, while a 2 MiB file ends above, when the third read gives 0 bytes.
        if (static_cast<std::size_t>(n) < ring.blockSize()) {
            ring.endOfInput();
            break;
        }
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    // The joins make computeError readable without its mutex. A compute failure replaces a stop or
    // a read error noted by the reader.
    if (computeFailed) {
        result.outcome = PassOutcome::ComputeFailed;
        result.error = computeError;
    }
    // Catches a stop that came after the reader's last look at the flag, so consumers are not
    // finished for a stopped pass.
    if (result.outcome == PassOutcome::Completed && stop.stop_requested()) {
        result.outcome = PassOutcome::Stopped;
    }
    if (result.outcome == PassOutcome::Completed) {
        finishAll(consumers, result);
    }
    return result;
}

PassResult runMemoryPass(std::string_view data, const std::vector<BlockConsumer*>& consumers,
    std::stop_token stop, const PassOptions& options)
{
    PassResult result;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    try {
        std::size_t done = 0;
        while (done < data.size()) {
            if (stop.stop_requested()) {
                result.outcome = PassOutcome::Stopped;
                return result;
            }
            const std::size_t n = std::min(options.blockSize, data.size() - done);
            for (BlockConsumer* consumer : consumers) {
                consumer->consume(bytes + done, n);
            }
            done += n;
        }
        // Set only after the last block, so a stopped or failed loop reports 0 bytes, unlike the
        // file pass, which counts as it reads. An empty text skips the loop and goes on to finish
        // the consumers.
        result.bytesRead = done;
    } catch (const std::exception& e) {
        result.outcome = PassOutcome::ComputeFailed;
        result.error = e.what();
        return result;
    }
    if (stop.stop_requested()) {
        result.outcome = PassOutcome::Stopped;
        return result;
    }
    finishAll(consumers, result);
    return result;
}

} // namespace talvex
