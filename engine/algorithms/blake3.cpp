/*
 * Computes the BLAKE3 hash of a message fed in pieces, hashing many chunks side by side where the
 * processor allows it. Input goes to one open chunk or, when more than a chunk is left, to whole
 * subtrees; the chaining values of both collect on a stack that is merged as the chunk count
 * grows. Work on the newest piece is held back, because the last node of the tree needs a flag of
 * its own and nobody knows which it is until final() is called. The order is init(), then update()
 * or appendSubtree(), then final(), after which text() can be read.
 */
#include "engine/algorithms/blake3.h"

#include "engine/algorithms/hex_text.h"
#include "engine/algorithms/processor_features.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace talvex {

namespace blake3 {

namespace {

// BLAKE3 reads message words as little-endian; memcpy lets p have any alignment.
inline std::uint32_t load32(const std::uint8_t* p)
{
    std::uint32_t word = 0;
    std::memcpy(&word, p, 4);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap32(word);
    }
    return word;
}

// Mixes message words x and y into four words of the state. The rotations of 16, 12, 8 and 7 bits
// are part of the algorithm, and each line uses the result of the one before, so none can be
// moved.
inline void g(std::uint32_t* v, int a, int b, int c, int d, std::uint32_t x, std::uint32_t y)
{
    v[a] = v[a] + v[b] + x;
    v[d] = std::rotr(v[d] ^ v[a], 16);
    v[c] = v[c] + v[d];
    v[b] = std::rotr(v[b] ^ v[c], 12);
    v[a] = v[a] + v[b] + y;
    v[d] = std::rotr(v[d] ^ v[a], 8);
    v[c] = v[c] + v[d];
    v[b] = std::rotr(v[b] ^ v[c], 7);
}

} // namespace

void compress(const std::uint32_t cv[8], const std::uint8_t block[64], std::uint32_t blockBytes,
    std::uint64_t counter, std::uint32_t flags, std::uint32_t out[16])
{
    std::uint32_t m[16];
    for (std::size_t i = 0; i < 16; ++i) {
        m[i] = load32(block + 4 * i);
    }
    // The 64-bit counter goes in as two words, low half first.
    std::uint32_t v[16] = {cv[0], cv[1], cv[2], cv[3], cv[4], cv[5], cv[6], cv[7], Iv[0], Iv[1],
        Iv[2], Iv[3], static_cast<std::uint32_t>(counter),
        static_cast<std::uint32_t>(counter >> 32), blockBytes, flags};
    // One pass per round: the first four calls mix the columns of the 4 by 4 state, the last four
    // its diagonals. Each row of Schedule gives the order in which that round takes the message
    // words.
    for (const auto& s : Schedule) {
        g(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
        g(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
        g(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
        g(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
        g(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
        g(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
        g(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
        g(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    // out may be the same array as cv, as in hashManyPlain. In that case cv[i] is already
    // overwritten when the upper half is formed, so only the first eight words are then usable.
    for (int i = 0; i < 8; ++i) {
        out[i] = v[i] ^ v[i + 8];
        out[i + 8] = v[i + 8] ^ cv[i];
    }
}

void hashManyPlain(const ManyInputs& many, std::uint32_t* out)
{
    for (std::size_t i = 0; i < many.count; ++i) {
        // A chaining value has eight words, but compress writes sixteen through this array.
        std::uint32_t cv[16];
        std::copy(Iv.begin(), Iv.end(), cv);
        // Chunks are numbered one after the other, while all parents use the same counter.
        const std::uint64_t counter = many.counter + (many.incrementCounter ? i : 0);
        for (std::size_t b = 0; b < many.blocks; ++b) {
            std::uint32_t flags = many.flags;
            if (b == 0) {
                flags |= many.flagsStart;
            }
            // An input of a single block gets the start and the end flags together.
            if (b + 1 == many.blocks) {
                flags |= many.flagsEnd;
            }
            compress(cv, many.inputs[i] + 64 * b, 64, counter, flags, cv);
        }
        std::copy(cv, cv + 8, out + 8 * i);
    }
}

} // namespace blake3

bool blake3FormRuns(Blake3Form form)
{
    switch (form) {
    case Blake3Form::Plain: return true;
    case Blake3Form::Avx2: return processorFeatures().avx2;
    case Blake3Form::Avx512: return processorFeatures().avx512;
    }
    return false;
}

Blake3Form fastestBlake3Form()
{
    // Tried from the widest down, once per process; later calls return the stored answer.
    static const Blake3Form fastest = [] {
        for (const Blake3Form form : {Blake3Form::Avx512, Blake3Form::Avx2}) {
            if (blake3FormRuns(form)) {
                return form;
            }
        }
        return Blake3Form::Plain;
    }();
    return fastest;
}

namespace {

// How many inputs a form hashes side by side, and its function.
std::size_t lanesOf(Blake3Form form)
{
    switch (form) {
    case Blake3Form::Plain: return 1;
    case Blake3Form::Avx2: return 8;
    case Blake3Form::Avx512: return 16;
    }
    return 1;
}

void hashMany(Blake3Form form, const blake3::ManyInputs& many, std::uint32_t* out)
{
    switch (form) {
    case Blake3Form::Plain: blake3::hashManyPlain(many, out); return;
    case Blake3Form::Avx2: blake3::hashManyAvx2(many, out); return;
    case Blake3Form::Avx512: blake3::hashManyAvx512(many, out); return;
    }
}

constexpr std::size_t SubtreeChunksLimit = Blake3Stream::SubtreeChunksLimit;

} // namespace

Blake3Stream::Blake3Stream(Blake3Form form) : m_form(form)
{
    init();
}

void Blake3Stream::init()
{
    resetChunk(0);
    m_stackSize = 0;
}

void Blake3Stream::resetChunk(std::uint64_t counter)
{
    m_chunk = ChunkState{};
    m_chunk.cv = blake3::Iv;
    m_chunk.counter = counter;
}

// The caller must pass no more than the chunk still has room for. A full chunk of 1024 bytes ends
// with 15 blocks compressed and the sixteenth waiting in m_chunk.block, where chunkChainingValue()
// or final() gives it the end flag.
void Blake3Stream::fillChunk(const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        // A full block waits until more input shows it is not the chunk's last one.
        if (m_chunk.blockBytes == 64) {
            const std::uint32_t flags = m_chunk.blocksDone == 0 ? blake3::ChunkStart : 0;
            std::uint32_t out[16];
            blake3::compress(
                m_chunk.cv.data(), m_chunk.block.data(), 64, m_chunk.counter, flags, out);
            std::copy(out, out + 8, m_chunk.cv.begin());
            ++m_chunk.blocksDone;
            m_chunk.blockBytes = 0;
        }
        const std::size_t take = std::min<std::size_t>(64 - m_chunk.blockBytes, size);
        std::memcpy(m_chunk.block.data() + m_chunk.blockBytes, data, take);
        m_chunk.blockBytes += static_cast<std::uint32_t>(take);
        data += take;
        size -= take;
    }
}

// Closes the chunk as an inner node, without the root flag, and leaves m_chunk as it is. A short
// last block is padded with zeros, and its true length goes into the compression.
Blake3Stream::ChainingValue Blake3Stream::chunkChainingValue() const
{
    std::array<std::uint8_t, 64> block{};
    std::memcpy(block.data(), m_chunk.block.data(), m_chunk.blockBytes);
    const std::uint32_t flags =
        (m_chunk.blocksDone == 0 ? blake3::ChunkStart : 0) | blake3::ChunkEnd;
    std::uint32_t out[16];
    blake3::compress(
        m_chunk.cv.data(), block.data(), m_chunk.blockBytes, m_chunk.counter, flags, out);
    ChainingValue cv{};
    std::copy(out, out + 8, cv.begin());
    return cv;
}

void Blake3Stream::mergeStack(std::uint64_t totalChunks)
{
    // After `totalChunks` chunks, one finished subtree stands on the stack per bit of the count.
    const auto keep = static_cast<std::size_t>(std::popcount(totalChunks));
    // Joins the two newest entries, the older one on the left. With chunks 0 to 3 pushed singly,
    // the stack holds [0-1], [2], [3]; a count of 4 has one bit set, so 2 and 3 are joined first,
    // then 0-1 with 2-3.
    while (m_stackSize > keep) {
        std::uint8_t block[64];
        std::memcpy(block, m_stack[m_stackSize - 2].data(), 32);
        std::memcpy(block + 32, m_stack[m_stackSize - 1].data(), 32);
        std::uint32_t out[16];
        blake3::compress(blake3::Iv.data(), block, 64, 0, blake3::Parent, out);
        std::copy(out, out + 8, m_stack[m_stackSize - 2].begin());
        --m_stackSize;
    }
}

void Blake3Stream::pushChainingValue(const ChainingValue& cv, std::uint64_t counter)
{
    // Merging only what `counter` completes, before the push, leaves the newest subtree
    // unjoined: it may yet turn out to be the last, whose parent is the root.
    mergeStack(counter);
    m_stack[m_stackSize++] = cv;
}

// Needs a power of two of chunks, from 2 to SubtreeChunksLimit. It returns the two halves rather
// than their parent, because that parent might be the root.
void Blake3Stream::hashSubtree(Blake3Form form, const std::uint8_t* data, std::size_t chunks,
    std::uint64_t counter, ChainingValue& left, ChainingValue& right)
{
    const std::size_t lanes = lanesOf(form);
    std::array<const std::uint8_t*, SubtreeChunksLimit> inputs{};
    std::array<std::uint32_t, 8 * SubtreeChunksLimit> cvs{};
    for (std::size_t i = 0; i < chunks; ++i) {
        inputs[i] = data + i * Blake3ChunkBytes;
    }
    // Each chunk is 16 blocks of 64 bytes; the last batch may fill fewer lanes than the form has.
    for (std::size_t first = 0; first < chunks; first += lanes) {
        const blake3::ManyInputs many{inputs.data() + first, std::min(lanes, chunks - first), 16,
            counter + first, true, 0, blake3::ChunkStart, blake3::ChunkEnd};
        hashMany(form, many, cvs.data() + 8 * first);
    }
    // Each level joins neighbours, whose chaining values lie next to each other as the 64-byte
    // block of their parent; the joining is done in place, until the two halves are left.
    static_assert(std::endian::native == std::endian::little,
        "a parent's block is its children's chaining values in memory order");
    const auto* words = reinterpret_cast<const std::uint8_t*>(cvs.data());
    // 16 chunks shrink to 8, 4 and then 2 values; 2 chunks skip the loop. Parent i writes words 8i
    // to 8i + 7, while later parents read from word 16i + 16 on, so no result covers input still
    // to be read.
    for (std::size_t count = chunks; count > 2; count /= 2) {
        const std::size_t parents = count / 2;
        for (std::size_t i = 0; i < parents; ++i) {
            inputs[i] = words + 64 * i;
        }
        for (std::size_t first = 0; first < parents; first += lanes) {
            const blake3::ManyInputs many{inputs.data() + first, std::min(lanes, parents - first),
                1, 0, false, blake3::Parent, 0, 0};
            hashMany(form, many, cvs.data() + 8 * first);
        }
    }
    std::copy(cvs.begin(), cvs.begin() + 8, left.begin());
    std::copy(cvs.begin() + 8, cvs.begin() + 16, right.begin());
}

void Blake3Stream::update(const std::uint8_t* data, std::size_t size)
{
    if (m_chunk.size() > 0) {
        const std::size_t take = std::min(Blake3ChunkBytes - m_chunk.size(), size);
        fillChunk(data, take);
        data += take;
        size -= take;
        // A chunk that has just become full stays open when the input ends here, since it may be
        // the last one.
        if (size == 0) {
            return;
        }
        pushChainingValue(chunkChainingValue(), m_chunk.counter);
        resetChunk(m_chunk.counter + 1);
    }
    // Whole subtrees while more than a chunk is left. A subtree that takes the rest stays on
    // the stack as its two halves, unjoined, in case it is the message's end.
    while (size > Blake3ChunkBytes) {
        // With 10 chunks and one byte to go at chunk 4, the floor is 8, but 8 does not divide 4,
        // so 4 chunks are taken. At chunk 8 another 4 follow, at chunk 12 another 2, and the last
        // byte opens chunk 14.
        std::size_t chunks = std::bit_floor(size / Blake3ChunkBytes);
        // A subtree starts at a multiple of its own size.
        while (((chunks - 1) & m_chunk.counter) != 0) {
            chunks /= 2;
        }
        chunks = std::min(chunks, SubtreeChunksLimit);
        const std::uint64_t counter = m_chunk.counter;
        // More input always follows a single chunk here, as size is above one chunk, so closing it
        // without the root flag is right.
        if (chunks == 1) {
            fillChunk(data, Blake3ChunkBytes);
            pushChainingValue(chunkChainingValue(), counter);
        } else {
            ChainingValue left{};
            ChainingValue right{};
            hashSubtree(m_form, data, chunks, counter, left, right);
            pushChainingValue(left, counter);
            // The right half's own start is passed, so the merge before its push leaves the left
            // half standing separately.
            pushChainingValue(right, counter + chunks / 2);
        }
        resetChunk(counter + chunks);
        data += chunks * Blake3ChunkBytes;
        size -= chunks * Blake3ChunkBytes;
    }
    // Between 1 and 1024 bytes are left. They prove that the subtree before them is not the end,
    // so its halves can be joined now; left apart, final() would hang the last chunk under the
    // right half alone and build a different tree.
    if (size > 0) {
        fillChunk(data, size);
        mergeStack(m_chunk.counter);
    }
}

// Uses no state of a stream. The two halves are joined as an ordinary parent, so the result is fit
// for appendSubtree() but is not the digest of a message.
Blake3Stream::ChainingValue Blake3Stream::subtreeValue(
    Blake3Form form, const std::uint8_t* data, std::size_t chunks, std::uint64_t counter)
{
    ChainingValue cv{};
    if (chunks == 1) {
        const std::uint8_t* input = data;
        const blake3::ManyInputs many{
            &input, 1, 16, counter, true, 0, blake3::ChunkStart, blake3::ChunkEnd};
        hashMany(form, many, cv.data());
        return cv;
    }
    ChainingValue left{};
    ChainingValue right{};
    hashSubtree(form, data, chunks, counter, left, right);
    std::uint8_t block[64];
    std::memcpy(block, left.data(), 32);
    std::memcpy(block + 32, right.data(), 32);
    std::uint32_t out[16];
    blake3::compress(blake3::Iv.data(), block, 64, 0, blake3::Parent, out);
    std::copy(out, out + 8, cv.begin());
    return cv;
}

void Blake3Stream::appendSubtree(const ChainingValue& cv, std::size_t chunks)
{
    // The stack can take a subtree only between chunks. The mask tests for a multiple of chunks
    // when chunks is a power of two.
    if (m_chunk.size() != 0 || chunks == 0 || (m_chunk.counter & (chunks - 1)) != 0) {
        throw std::logic_error("a BLAKE3 subtree must start at a multiple of its size");
    }
    const std::uint64_t counter = m_chunk.counter;
    pushChainingValue(cv, counter);
    resetChunk(counter + chunks);
}

void Blake3Stream::final()
{
    // The root is the chunk itself when the message is one chunk, else the parent of the
    // stack's subtrees joined onto the last chunk, from the newest to the oldest.
    std::uint32_t cv[8];
    std::array<std::uint8_t, 64> block{};
    std::uint32_t blockBytes = 0;
    std::uint64_t counter = 0;
    std::uint32_t flags = 0;
    std::size_t remaining = m_stackSize;
    // An empty message also comes this way, as one chunk with a block of length 0 and both chunk
    // flags.
    if (m_chunk.size() > 0 || m_stackSize == 0) {
        std::copy(m_chunk.cv.begin(), m_chunk.cv.end(), cv);
        std::memcpy(block.data(), m_chunk.block.data(), m_chunk.blockBytes);
        blockBytes = m_chunk.blockBytes;
        counter = m_chunk.counter;
        flags = (m_chunk.blocksDone == 0 ? blake3::ChunkStart : 0) | blake3::ChunkEnd;
    } else {
        // The message ended with a subtree: its two halves are the last two entries.
        remaining -= 2;
        std::copy(blake3::Iv.begin(), blake3::Iv.end(), cv);
        std::memcpy(block.data(), m_stack[remaining].data(), 32);
        std::memcpy(block.data() + 32, m_stack[remaining + 1].data(), 32);
        blockBytes = 64;
        flags = blake3::Parent;
    }
    // The node at hand is kept uncompressed until it is known whether another stands above it.
    // While entries remain it is compressed as an inner node and becomes the right child, with the
    // stack entry as the left; the one left after the loop is the root.
    while (remaining > 0) {
        --remaining;
        std::uint32_t out[16];
        blake3::compress(cv, block.data(), blockBytes, counter, flags, out);
        std::memcpy(block.data(), m_stack[remaining].data(), 32);
        std::memcpy(block.data() + 32, out, 32);
        std::copy(blake3::Iv.begin(), blake3::Iv.end(), cv);
        blockBytes = 64;
        counter = 0;
        flags = blake3::Parent;
    }
    std::uint32_t out[16];
    blake3::compress(cv, block.data(), blockBytes, counter, flags | blake3::Root, out);
    // The digest is the first eight words, each written lowest byte first on any processor.
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t b = 0; b < 4; ++b) {
            m_digest[4 * i + b] = static_cast<std::uint8_t>(out[i] >> (8 * b));
        }
    }
}

void Blake3Stream::final(std::uint8_t* out)
{
    final();
    std::memcpy(out, m_digest.data(), m_digest.size());
}

// Shows what the last final() stored; bytes added since are not included.
std::string Blake3Stream::text() const
{
    return hexText(m_digest, HexCase::Lower);
}

} // namespace talvex
