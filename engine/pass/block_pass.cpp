#include "engine/pass/block_pass.h"

#include "engine/pass/block_pass_internal.h"
#include "engine/pass/thread_budget.h"
#include "platform/system_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>
#include <new>
#include <system_error>
#include <utility>

namespace talvex::pass_detail {

namespace {

// About a millisecond of work between two looks at the stop, whatever the consumer's speed.
constexpr double SliceNanoseconds = 1.0e6;
constexpr std::size_t MinimumSlice = 4096;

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

} // namespace

Pass::Pass(std::span<const PassInput> inputs, const PassOptions& options)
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
            side.slotBytes = oneBlock ? static_cast<std::size_t>(side.file->size()) : m_blockSize;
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
            feed.slice = std::clamp<std::size_t>(
                static_cast<std::size_t>(std::min(sliceBytes, 1e12)), MinimumSlice, m_blockSize);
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
            side.blocks = side.consumers == 0 ? 0 : (sizeOf(side) + m_blockSize - 1) / m_blockSize;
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

void Pass::run()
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

void Pass::finishAll(const std::stop_token& stop)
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

std::vector<PassResult> Pass::results() const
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

} // namespace talvex::pass_detail

namespace talvex {

std::vector<PassResult> runPass(
    std::span<const PassInput> inputs, const std::stop_token& stop, const PassOptions& options)
{
    try {
        pass_detail::Pass pass(inputs, options);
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
