// Anything a pass feeds: a Crypto++ filter, one of our streams, the ED2K computation, the
// collection of a key file's digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace talvex {

// What a consumer offers when its value is a tree over whole blocks, as BLAKE3's is: the blocks
// of an input are then taken in any order, several at once on several threads, and joined in
// order at the end.
class SplitBlocks {
public:
    SplitBlocks() = default;
    SplitBlocks(const SplitBlocks&) = delete;
    SplitBlocks& operator=(const SplitBlocks&) = delete;
    virtual ~SplitBlocks() = default;

    // Whether an input of `size` bytes, in blocks of `blockSize` bytes, can be taken apart.
    [[nodiscard]] virtual bool canSplit(std::uint64_t size, std::size_t blockSize) const = 0;
    // Before the first block, when the pass takes this input apart: from now on every block
    // comes through take() (each once, on any thread, the calls for distinct blocks at the same
    // time), then finish(); consume() is not called.
    virtual void startSplit(std::uint64_t size, std::size_t blockSize) = 0;
    // Block `index`: the whole block at index * blockSize, shorter only for the last one.
    virtual void take(std::uint64_t index, const std::uint8_t* data, std::size_t size) = 0;
};

class BlockConsumer {
public:
    virtual ~BlockConsumer() = default;
    virtual void consume(const std::uint8_t* data, std::size_t size) = 0;
    // Called once after the last block of a pass that read its whole input.
    virtual void finish() = 0;
    // Relative cost per byte: the costliest are served first, and each consumer is fed in
    // slices of about the same time so that a stop reaches it promptly.
    [[nodiscard]] virtual double costPerByte() const = 0;
    // Null unless the consumer can take an input's blocks apart (SplitBlocks).
    [[nodiscard]] virtual SplitBlocks* splitBlocks() { return nullptr; }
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

} // namespace talvex
