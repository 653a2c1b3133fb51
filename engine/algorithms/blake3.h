// BLAKE3 (O'Connor, Aumasson, Neves and Wilcox-O'Hearn, 2020), the plain hash with its 256-bit
// output: a seven-round compression of 64-byte blocks in the manner of BLAKE2s, applied to
// 1024-byte chunks that are hashed independently and joined pairwise in a binary tree. Chunks
// do not depend on each other, so many are hashed side by side in vector lanes, and a file's
// chunks may be hashed on several cores.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

// The forms of the many-inputs compression this build carries. All compute the same values; a
// stream takes the fastest the processor runs unless told which (the tests check each in turn).
enum class Blake3Form {
    Plain, // one compression at a time, any processor
    Avx2, // eight chunks or parents side by side
    Avx512, // sixteen side by side (AVX-512F and VL)
};

bool blake3FormRuns(Blake3Form form);
Blake3Form fastestBlake3Form();

inline constexpr std::size_t Blake3ChunkBytes = 1024;

class Blake3Stream {
public:
    using ChainingValue = std::array<std::uint32_t, 8>;

    Blake3Stream() = default;
    // form must be one this processor runs.
    explicit Blake3Stream(Blake3Form form);

    void init();
    void update(const std::uint8_t* data, std::size_t size);
    // The root of the tree; init() is needed before the next message.
    void final();
    void final(std::uint8_t* out);

    const std::array<std::uint8_t, 32>& bytes() const { return m_digest; }
    // 64 lower-case digits, as b3sum prints them.
    std::string text() const;

    // The chaining value of `chunks` whole chunks (a power of two, at most SubtreeChunksLimit)
    // that start at chunk `counter`, a multiple of `chunks`: a subtree below the root, which
    // does not depend on the rest of the message and so may be hashed on any thread.
    static ChainingValue subtreeValue(
        Blake3Form form, const std::uint8_t* data, std::size_t chunks, std::uint64_t counter);
    // Takes such a subtree's value as the message's next `chunks` chunks. The stream must stand
    // at a chunk boundary that is a multiple of `chunks`; std::logic_error otherwise.
    void appendSubtree(const ChainingValue& cv, std::size_t chunks);

    // Subtrees hashed in one go are at most this many chunks: their chaining values stay on the
    // stack, and a longer input is taken a subtree at a time.
    static constexpr std::size_t SubtreeChunksLimit = 1024;

private:
    // The chunk being filled: its chaining value so far and the bytes of its next block.
    struct ChunkState {
        ChainingValue cv{};
        std::uint64_t counter = 0; // the chunk's index in the message
        std::array<std::uint8_t, 64> block{};
        std::uint32_t blockBytes = 0;
        std::uint32_t blocksDone = 0; // compressed blocks of this chunk
        std::size_t size() const { return std::size_t{blocksDone} * 64 + blockBytes; }
    };

    void resetChunk(std::uint64_t counter);
    void fillChunk(const std::uint8_t* data, std::size_t size);
    ChainingValue chunkChainingValue() const;
    // Adds the chaining value of the subtree that starts at chunk `counter`, first joining the
    // finished subtrees on the stack that it completes.
    void pushChainingValue(const ChainingValue& cv, std::uint64_t counter);
    void mergeStack(std::uint64_t totalChunks);
    // Hashes `chunks` whole chunks (a power of two, at least two, starting at a multiple of
    // itself) down to the two chaining values of its halves.
    static void hashSubtree(Blake3Form form, const std::uint8_t* data, std::size_t chunks,
        std::uint64_t counter, ChainingValue& left, ChainingValue& right);

    ChunkState m_chunk;
    // Roots of finished subtrees, largest first: one per bit of the chunk count (which has at
    // most 54 bits), and one more whose joining waits until more input shows it is not the root.
    std::array<ChainingValue, 55> m_stack{};
    std::size_t m_stackSize = 0;
    std::array<std::uint8_t, 32> m_digest{};
    Blake3Form m_form = fastestBlake3Form();
};

namespace blake3 {

inline constexpr std::uint32_t ChunkStart = 1;
inline constexpr std::uint32_t ChunkEnd = 2;
inline constexpr std::uint32_t Parent = 4;
inline constexpr std::uint32_t Root = 8;

inline constexpr std::array<std::uint32_t, 8> Iv{
    0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A, 0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};

// Which message word each position of round r takes: the message permutation applied r times.
inline constexpr std::array<std::array<std::uint8_t, 16>, 7> Schedule = [] {
    constexpr std::array<std::uint8_t, 16> Permutation{
        2, 6, 3, 10, 7, 0, 4, 13, 1, 11, 12, 5, 9, 14, 15, 8};
    std::array<std::array<std::uint8_t, 16>, 7> rounds{};
    for (std::uint8_t i = 0; i < 16; ++i) {
        rounds[0][i] = i;
    }
    for (std::size_t r = 1; r < 7; ++r) {
        for (std::size_t i = 0; i < 16; ++i) {
            rounds[r][i] = rounds[r - 1][Permutation[i]];
        }
    }
    return rounds;
}();

// One compression: the first eight words of the state are the new chaining value, all sixteen
// the extended output of a root.
void compress(const std::uint32_t cv[8], const std::uint8_t block[64], std::uint32_t blockBytes,
    std::uint64_t counter, std::uint32_t flags, std::uint32_t out[16]);

// Hashes `count` inputs of `blocks` whole blocks each into their chaining values (eight words
// each, in `out`, which may overlap the inputs as far as `out + 8 * i` stays at or below input
// i: every form reads a batch's blocks before it writes their values): chunks (16 blocks, counters
// counter, counter + 1, ..., ChunkStart on the first block and ChunkEnd on the last) or parents
// (one block of two chaining values, counter 0).
struct ManyInputs {
    const std::uint8_t* const* inputs;
    std::size_t count;
    std::size_t blocks;
    std::uint64_t counter;
    bool incrementCounter;
    std::uint32_t flags;
    std::uint32_t flagsStart;
    std::uint32_t flagsEnd;
};
void hashManyPlain(const ManyInputs& many, std::uint32_t* out);
void hashManyAvx2(const ManyInputs& many, std::uint32_t* out);
void hashManyAvx512(const ManyInputs& many, std::uint32_t* out);

} // namespace blake3

} // namespace talvex
