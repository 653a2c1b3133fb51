// What the parts of a pass share: the inputs (sides) with their rings, the consumers (feeds)
// and how far each has come, and the pass itself. Its ways of feeding the consumers live in
// files of their own: a reader thread per file and a ring (block_pass_ring.cpp), one thread
// reading and hashing on a single core (block_pass_one_core.cpp), every thread reading and
// hashing blocks of its own (block_pass_split.cpp). Only the files of the pass include it.
#pragma once

#include "engine/pass/block_pass.h"
#include "engine/pass/fault_hooks.h"
#include "engine/pass/file_reader.h"
#include "engine/pass/opened_file.h"
#include "platform/thread_priority.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace talvex::pass_detail {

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

class Pass {
public:
    Pass(std::span<const PassInput> inputs, const PassOptions& options);

    // Starts the threads, works as one of the compute threads itself, and returns once all
    // of them have ended.
    void run();

    void stopAll();

    void fail(std::size_t side, PassOutcome outcome, std::string error);

    // Finishes every consumer once all inputs were read whole.
    void finishAll(const std::stop_token& stop);

    std::vector<PassResult> results() const;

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

    void wake();

    // Ends every thread without recording anything; the outcome is already settled.
    void shutDown();

    // Inside a catch: what the exception being handled means for the pass.
    static std::pair<PassOutcome, std::string> currentFailure();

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
    void recordFailure(std::size_t side, PassOutcome outcome, std::string error);

    // Under the lock.
    void markIfDone(Feed& feed);

    // Under the lock: of the consumers whose next block is ready and that no other thread is
    // feeding, the one furthest behind, the costliest of those. A consumer left behind holds
    // its blocks in the ring, and a full ring stops the reader and with it the slowest
    // consumer, which sets the pace of the whole pass.
    Feed* nextWork();

    // Under the lock.
    bool runnable(const Feed& feed) const;

    std::pair<const std::uint8_t*, std::size_t> block(const Side& side, std::uint64_t sequence);

    // Feeds consumers until all are done; with `untilIdle`, only until none has a block ready.
    void computeLoop(bool untilIdle = false);

    // Feeds one block to one consumer in slices, looking at the stop between them.
    void take(Feed& feed, std::uint64_t sequence, const std::uint8_t* data, std::size_t size);

    long readBlock(std::size_t s, std::uint8_t* buffer, std::size_t size, std::uint64_t offset);

    // A file read up to its size must end there and still be the version whose read began: a
    // file that grew, was cut or was written in place while it was read gives values of no
    // version of it.
    bool unchanged(std::size_t s);

    enum class ReadStep : std::uint8_t {
        Published, // a block is in its slot
        Ended, // the input is read whole
        Over, // a stop or a failure (recorded) ends the pass
    };

    // Reads block `sequence` of side `s` into its slot once no consumer holds that slot;
    // `done` counts the bytes read so far.
    ReadStep readStep(std::size_t s, std::uint64_t sequence, std::uint64_t& done);

    void markEnded(std::size_t s);

    void readerLoop(std::size_t s);

    static std::uint64_t sizeOf(const Side& side)
    {
        return side.file == nullptr ? side.memory.size() : side.file->size();
    }

    // Whether the pass takes every input apart: each consumer of each input can take the
    // input's blocks in any order (SplitBlocks), and no input is a stream. A metered pass does
    // not, as its meter follows one thread per consumer.
    bool splitsEveryInput() const;

    // Every compute thread takes the next block of an input, reads it itself (as the reader
    // would, into a block of its own) and hashes it, so that the reads run on as many cores as
    // the digests. The times each file had when its read began are taken before any block; the
    // thread that hashes a file's last block checks that it is still that version.
    void splitRun(std::vector<std::jthread>& threads);

    void splitLoop();

    // Reads (for a file) and hashes block `index` of input `s`; false when the pass is over.
    bool splitStep(std::size_t s, std::uint64_t index, std::unique_ptr<std::uint8_t[]>& buffer);

    // One thread reads a block of each input in turn and feeds it to that input's consumers
    // before it reads the next one into the same slot: the block the kernel has just copied is
    // still in this core's cache when the digests read it, and no thread waits for another.
    void sequentialLoop();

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

} // namespace talvex::pass_detail
