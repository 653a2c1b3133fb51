#include "engine/sources/blake3_source.h"

#include <bit>
#include <stdexcept>

namespace talvex {

Blake3Source::Blake3Source(Blake3Form form) : m_form(form), m_stream(form) { }

void Blake3Source::consume(const std::uint8_t* data, std::size_t size)
{
    m_stream.update(data, size);
}

void Blake3Source::finish()
{
    if (m_split) {
        const std::lock_guard lock(m_mutex);
        if (m_joined + 1 != m_blocks || !m_waiting.empty()) {
            throw std::logic_error("BLAKE3 finished before every block was hashed");
        }
        m_stream.update(m_last.data(), m_last.size());
        m_last.clear();
        m_split = false;
    }
    m_stream.final();
    m_text = m_stream.text();
    m_stream.init();
}

double Blake3Source::costPerByte() const
{
    return HashCatalogue::info(HashKind::BLAKE3).costPerByte;
}

RowValue Blake3Source::value(HashKind /*kind*/) const
{
    return RowValue::of(m_text);
}

std::uint64_t Blake3Source::blocksTakenApart() const
{
    const std::lock_guard lock(m_mutex);
    return m_taken;
}

bool Blake3Source::canSplit(std::uint64_t size, std::size_t blockSize) const
{
    // A block must be a whole subtree; an input of one block is hashed as it is, its root
    // being that block's own.
    const std::size_t chunks = blockSize / Blake3ChunkBytes;
    return blockSize % Blake3ChunkBytes == 0 && chunks >= 1 && std::has_single_bit(chunks) &&
        chunks <= Blake3Stream::SubtreeChunksLimit && size > blockSize;
}

void Blake3Source::startSplit(std::uint64_t size, std::size_t blockSize)
{
    const std::lock_guard lock(m_mutex);
    m_stream.init();
    m_split = true;
    m_blocks = (size + blockSize - 1) / blockSize;
    m_chunksPerBlock = blockSize / Blake3ChunkBytes;
    m_joined = 0;
    m_taken = 0;
    m_waiting.clear();
    m_last.clear();
}

void Blake3Source::take(std::uint64_t index, const std::uint8_t* data, std::size_t size)
{
    if (index + 1 == m_blocks) {
        const std::lock_guard lock(m_mutex);
        m_last.assign(data, data + size);
        ++m_taken;
        return;
    }
    if (size != m_chunksPerBlock * Blake3ChunkBytes) {
        throw std::logic_error("a BLAKE3 block before the last must be whole");
    }
    const Blake3Stream::ChainingValue cv =
        Blake3Stream::subtreeValue(m_form, data, m_chunksPerBlock, index * m_chunksPerBlock);
    const std::lock_guard lock(m_mutex);
    m_waiting.emplace(index, cv);
    ++m_taken;
    joinReady();
}

void Blake3Source::joinReady()
{
    for (auto next = m_waiting.begin(); next != m_waiting.end() && next->first == m_joined;
         next = m_waiting.erase(next)) {
        m_stream.appendSubtree(next->second, m_chunksPerBlock);
        ++m_joined;
    }
}

} // namespace talvex
