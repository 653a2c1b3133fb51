// BLAKE3 as a row source. Fed in order, it is one stream. A pass may instead take a file apart:
// a whole block of 2^k chunks at a multiple of its size is a subtree of BLAKE3's tree, whose
// chaining value does not depend on the rest of the file, so the blocks are hashed on several
// threads at once and their values joined in order; the last block, which holds the root's
// edge, is hashed when the pass finishes, after all the others.
#pragma once

#include "engine/algorithms/blake3.h"
#include "engine/sources/row_source.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace talvex {

class Blake3Source final : public RowSource, private SplitBlocks {
public:
    Blake3Source() : Blake3Source(fastestBlake3Form()) { }
    // form must be one this processor runs.
    explicit Blake3Source(Blake3Form form);

    void consume(const std::uint8_t* data, std::size_t size) override;
    void finish() override;
    [[nodiscard]] double costPerByte() const override;
    [[nodiscard]] RowValue value(HashKind kind) const override;
    [[nodiscard]] SplitBlocks* splitBlocks() override { return this; }
    // For the next input of a run fed in order, as a fresh source would be.
    bool restart() override
    {
        m_stream.init();
        m_text.clear();
        return true;
    }

    // How many blocks the last pass took apart (0 when it fed the source in order).
    [[nodiscard]] std::uint64_t blocksTakenApart() const;

private:
    [[nodiscard]] bool canSplit(std::uint64_t size, std::size_t blockSize) const override;
    void startSplit(std::uint64_t size, std::size_t blockSize) override;
    void take(std::uint64_t index, const std::uint8_t* data, std::size_t size) override;
    // Under the lock: appends the values that are next in order.
    void joinReady();

    Blake3Form m_form;
    Blake3Stream m_stream;
    std::string m_text;

    bool m_split = false;
    std::uint64_t m_blocks = 0;
    std::size_t m_chunksPerBlock = 0;
    mutable std::mutex m_mutex; // guards what follows while blocks are taken
    std::uint64_t m_joined = 0; // blocks whose values the stream has taken
    std::uint64_t m_taken = 0;
    // Values of blocks done before an earlier one: as many as the threads are ahead of the
    // slowest, so a few at a time.
    std::map<std::uint64_t, Blake3Stream::ChainingValue> m_waiting;
    std::vector<std::uint8_t> m_last; // the last block
};

} // namespace talvex
