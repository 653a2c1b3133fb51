// One read of each file (or of a text held in memory) feeds every selected algorithm. A reader
// thread per file fills a fixed ring of blocks; one pool of compute threads serves the
// consumers of all inputs, each consumer taking the same read-only blocks in order, so memory
// stays at the rings' size whatever the file size and the pass costs about as much as its
// slowest consumer instead of the sum of all of them. When every consumer can take an input's
// blocks apart (BLAKE3, whose tree makes each aligned block a subtree), there is no reader and
// no ring: each compute thread reads the next block itself and hashes it, so that the reads too
// run on every core the pass has. Whichever input fails first ends the reads of all; a stop
// ends every thread of the pass within a slice of work.
#pragma once

#include "engine/sources/block_consumer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

class OpenedFile;

enum class PassOutcome : std::uint8_t {
    Completed,
    Stopped, // a stop, or another input failed first
    ReadFailed,
    Changed, // a file read more or fewer bytes than its size at the open
    ComputeFailed, // a consumer threw, or no thread could be started to read
    OutOfMemory,
};

struct PassResult {
    PassOutcome outcome = PassOutcome::Completed;
    std::uint64_t bytesRead = 0;
    // The system's text for a failed read, the library's for a compute failure.
    std::string error;
};

// One input of a pass: an opened file, read by a thread of its own from its start (a stream
// where it stands), or bytes held in memory; and what it feeds.
struct PassInput {
    const OpenedFile* file = nullptr; // null: `memory` is the input
    std::string_view memory;
    std::vector<BlockConsumer*> consumers;
};

// Told where the time of a pass goes, for the benchmarks: PassTimes (pass_times.h) reads the
// clocks. A pass without a meter reads none.
class PassMeter {
public:
    PassMeter() = default;
    PassMeter(const PassMeter&) = delete;
    PassMeter& operator=(const PassMeter&) = delete;
    virtual ~PassMeter() = default;

    // Before any thread of the pass starts: how many consumers all inputs have, and how many
    // compute threads the pass plans to run. Running out of memory here (std::bad_alloc) fails the
    // pass as its own set-up would; it throws nothing else.
    virtual void passStarts(std::size_t consumers, unsigned computeThreads) = 0;
    // Around each block fed to a consumer (numbered over all inputs in the order given), on the
    // thread that feeds it. One thread feeds a consumer at a time.
    virtual void blockStarts(std::size_t consumer) noexcept = 0;
    virtual void blockEnds(std::size_t consumer) noexcept = 0;
    // When a compute thread begins and ends a wait for a block. Called under the pass's lock,
    // so never two at once.
    virtual void waitStarts() noexcept = 0;
    virtual void waitEnds() noexcept = 0;
};

struct PassOptions {
    // A block the kernel copies into a slot and a digest then reads back should still be in
    // the core's L2 (512 KiB on the machines we measure) beside the digest's own state:
    // bench/block_size measures 64 KiB to 1 MiB.
    std::size_t blockSize = std::size_t{256} << 10;
    std::size_t blocksInFlight = 16; // ring slots per file
    unsigned computeThreads = 0; // 0: as many as the work and the free cores call for
    // Called by every thread the pass starts with its kernel id, once when it starts and once
    // when it ends, so the run's priority can reach all of them.
    std::function<void(long threadId, bool started)> threadHook;
    // Called by the reader of input `input` after each block with the bytes read so far (in a
    // pass that takes its inputs apart, by whichever thread read a block, one at a time, with
    // counts that only grow).
    std::function<void(std::size_t input, std::uint64_t done)> progress;
    // When set, told where the pass's time goes.
    PassMeter* meter = nullptr;
};

// Reads all inputs at once and feeds their consumers. No consumer sees a block after a stop or
// a failure, and finish() is called only when every input was read whole. Result i belongs to
// input i: the input that failed first carries the failure, the others read Stopped.
[[nodiscard]] std::vector<PassResult> runPass(std::span<const PassInput> inputs,
    const std::stop_token& stop, const PassOptions& options = {});

// One file, or one text in memory.
[[nodiscard]] PassResult runFilePass(const OpenedFile& file,
    const std::vector<BlockConsumer*>& consumers, const std::stop_token& stop,
    const PassOptions& options = {});
[[nodiscard]] PassResult runMemoryPass(std::string_view data,
    const std::vector<BlockConsumer*>& consumers, const std::stop_token& stop,
    const PassOptions& options = {});

} // namespace talvex
