// One read of a file (or of a text held in memory) feeds every selected algorithm. A reader
// thread fills a fixed ring of blocks; compute threads, each owning a share of the
// algorithms balanced by their cost, take the same read-only blocks in order. Memory stays at
// the ring's size whatever the file size, and the pass costs about as much as its slowest
// consumer instead of the sum of all of them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

class OpenedFile;

// Anything fed by a pass: a Crypto++ filter, one of our streams, the ED2K computation.
class BlockConsumer {
public:
    virtual ~BlockConsumer() = default;
    virtual void consume(const std::uint8_t* data, std::size_t size) = 0;
    // Called once after the last block of a pass that read its whole input.
    virtual void finish() = 0;
    // Relative cost per byte, used only to balance consumers across threads.
    [[nodiscard]] virtual double costPerByte() const = 0;
};

// A consumer made from two functions, for the small ones.
class FunctionConsumer final : public BlockConsumer {
public:
    FunctionConsumer(double cost, std::function<void(const std::uint8_t*, std::size_t)> consume,
        std::function<void()> finish);
    void consume(const std::uint8_t* data, std::size_t size) override;
    void finish() override;
    [[nodiscard]] double costPerByte() const override { return m_cost; }

private:
    double m_cost;
    std::function<void(const std::uint8_t*, std::size_t)> m_consume;
    std::function<void()> m_finish;
};

enum class PassOutcome { Completed, Stopped, OpenFailed, ReadFailed, ComputeFailed };

struct PassResult {
    PassOutcome outcome = PassOutcome::Completed;
    std::uint64_t bytesRead = 0;
    std::string
        error; // the system's text for a failed open or read; the library's for a compute failure
};

struct PassOptions {
    std::size_t blockSize = std::size_t{1} << 20; // the stop flag is looked at once per block
    std::size_t blocksInFlight = 16;
    unsigned computeThreads = 0; // 0: follow the cores this process may use
    // Called by every thread the pass starts with its kernel id, once when it starts and once
    // when it ends, so the run's priority can reach all of them.
    std::function<void(long threadId, bool started)> threadHook;
};

// Cores this process may run on (the affinity mask), at least 1.
[[nodiscard]] unsigned usableCores();

// Splits consumers into at most `groups` groups of roughly equal total cost, the costliest
// first (longest processing time first). Returns the group index of each consumer.
[[nodiscard]] std::vector<unsigned> balanceByCost(
    const std::vector<double>& costs, unsigned groups);

// Reads the opened file once, from its start, and feeds all consumers. No consumer sees a block
// after a stop or a failure, and finish() is called only when the whole file was read.
[[nodiscard]] PassResult runFilePass(const OpenedFile& file,
    const std::vector<BlockConsumer*>& consumers, std::stop_token stop,
    const PassOptions& options = {});

// The same over bytes held in memory (a Text run), in the caller's thread.
[[nodiscard]] PassResult runMemoryPass(std::string_view data,
    const std::vector<BlockConsumer*>& consumers, std::stop_token stop,
    const PassOptions& options = {});

} // namespace talvex
