// BLAKE3's compression over eight (AVX2) or sixteen (AVX-512) inputs at once: lane i of every
// vector belongs to input i, so the rounds are the plain rounds written on whole vectors. The
// message words come in as each input's block and are transposed into one vector per word.
#include "engine/algorithms/blake3.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>

// GCC 12 warns of an uninitialised vector inside its own AVX-512 intrinsics, which fill the
// unused source of their unmasked forms with an undefined value.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace talvex::blake3 {

namespace {

// The lane words of one input's counter.
template <std::size_t Lanes>
void counterWords(const ManyInputs& many, std::uint32_t (&low)[Lanes], std::uint32_t (&high)[Lanes])
{
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        // The addition is done in 64 bits before the split, so a carry reaches the high word: from
        // counter 0xFFFFFFFF, lane 1 gets low 0 and high 1. Parents leave incrementCounter false
        // and every lane shares one counter.
        const std::uint64_t counter = many.counter + (many.incrementCounter ? lane : 0);
        low[lane] = static_cast<std::uint32_t>(counter);
        high[lane] = static_cast<std::uint32_t>(counter >> 32);
    }
}

// The chaining values, word w of input i in h[w] lane i, written to out as input after input.
template <std::size_t Lanes, typename Vector>
void storeChainingValues(const Vector (&h)[8], std::size_t count, std::uint32_t* out)
{
    // Each vector holds exactly Lanes words, so one copy of sizeof(Vector) fills a row, and
    // words[w][lane] can then be read lane by lane.
    alignas(64) std::uint32_t words[8][Lanes];
    for (std::size_t w = 0; w < 8; ++w) {
        std::memcpy(words[w], &h[w], sizeof(Vector));
    }
    // Stops at count, not Lanes: values of the padding lanes are dropped, and out needs room for
    // only 8 * count words.
    for (std::size_t lane = 0; lane < count; ++lane) {
        for (std::size_t w = 0; w < 8; ++w) {
            out[8 * lane + w] = words[w][lane];
        }
    }
}

// The target attribute lets these helpers use AVX2 without the whole file being built for it. As
// they are always inlined, their callers must carry the same target.
#define TALVEX_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

TALVEX_AVX2 __m256i rot16(__m256i x)
{
    // Rotates right by 16 by moving whole bytes, so 0xAABBCCDD becomes 0xCCDDAABB. The arguments
    // run from the highest byte down, so the last four (1, 0, 3, 2) make result bytes 3 to 0; the
    // list repeats because the shuffle works within each 128-bit half.
    return _mm256_shuffle_epi8(x,
        _mm256_set_epi8(13, 12, 15, 14, 9, 8, 11, 10, 5, 4, 7, 6, 1, 0, 3, 2, 13, 12, 15, 14, 9, 8,
            11, 10, 5, 4, 7, 6, 1, 0, 3, 2));
}

TALVEX_AVX2 __m256i rot8(__m256i x)
{
    // Right by 8 in the same way: result byte 0 takes source byte 1 and byte 3 takes byte 0,
    // turning 0xAABBCCDD into 0xDDAABBCC.
    return _mm256_shuffle_epi8(x,
        _mm256_set_epi8(12, 15, 14, 13, 8, 11, 10, 9, 4, 7, 6, 5, 0, 3, 2, 1, 12, 15, 14, 13, 8, 11,
            10, 9, 4, 7, 6, 5, 0, 3, 2, 1));
}

TALVEX_AVX2 __m256i rot12(__m256i x)
{
    // Twelve is not a whole number of bytes, so a byte shuffle cannot do it. The two shifts add up
    // to 32, so their bits never overlap and OR joins them.
    return _mm256_or_si256(_mm256_srli_epi32(x, 12), _mm256_slli_epi32(x, 20));
}

TALVEX_AVX2 __m256i rot7(__m256i x)
{
    return _mm256_or_si256(_mm256_srli_epi32(x, 7), _mm256_slli_epi32(x, 25));
}

TALVEX_AVX2 void g8(__m256i* v, int a, int b, int c, int d, __m256i x, __m256i y)
{
    // Each line uses the value the line before has just changed, so the order is fixed. Message
    // word x enters in the first half and y in the second.
    v[a] = _mm256_add_epi32(_mm256_add_epi32(v[a], v[b]), x);
    v[d] = rot16(_mm256_xor_si256(v[d], v[a]));
    v[c] = _mm256_add_epi32(v[c], v[d]);
    v[b] = rot12(_mm256_xor_si256(v[b], v[c]));
    v[a] = _mm256_add_epi32(_mm256_add_epi32(v[a], v[b]), y);
    v[d] = rot8(_mm256_xor_si256(v[d], v[a]));
    v[c] = _mm256_add_epi32(v[c], v[d]);
    v[b] = rot7(_mm256_xor_si256(v[b], v[c]));
}

// Rows r[0..7] of eight words become columns: r[i] word j goes to word i of r[j].
TALVEX_AVX2 void transpose8(__m256i* r)
{
    const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]);
    const __m256i t1 = _mm256_unpackhi_epi32(r[0], r[1]);
    const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]);
    const __m256i t3 = _mm256_unpackhi_epi32(r[2], r[3]);
    const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]);
    const __m256i t5 = _mm256_unpackhi_epi32(r[4], r[5]);
    const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]);
    const __m256i t7 = _mm256_unpackhi_epi32(r[6], r[7]);
    // Now the low half of u0 holds word 0 of rows 0 to 3 and its high half word 4 of the same
    // rows; u4 holds the same for rows 4 to 7.
    const __m256i u0 = _mm256_unpacklo_epi64(t0, t2);
    const __m256i u1 = _mm256_unpackhi_epi64(t0, t2);
    const __m256i u2 = _mm256_unpacklo_epi64(t1, t3);
    const __m256i u3 = _mm256_unpackhi_epi64(t1, t3);
    const __m256i u4 = _mm256_unpacklo_epi64(t4, t6);
    const __m256i u5 = _mm256_unpackhi_epi64(t4, t6);
    const __m256i u6 = _mm256_unpacklo_epi64(t5, t7);
    const __m256i u7 = _mm256_unpackhi_epi64(t5, t7);
    // 0x20 joins the two low halves and 0x31 the two high halves, which is why words 0 and 4 come
    // from the same pair. The rows can be overwritten here because all of them were read into t0
    // to t7.
    r[0] = _mm256_permute2x128_si256(u0, u4, 0x20);
    r[4] = _mm256_permute2x128_si256(u0, u4, 0x31);
    r[1] = _mm256_permute2x128_si256(u1, u5, 0x20);
    r[5] = _mm256_permute2x128_si256(u1, u5, 0x31);
    r[2] = _mm256_permute2x128_si256(u2, u6, 0x20);
    r[6] = _mm256_permute2x128_si256(u2, u6, 0x31);
    r[3] = _mm256_permute2x128_si256(u3, u7, 0x20);
    r[7] = _mm256_permute2x128_si256(u3, u7, 0x31);
}

// Hashes one batch. It takes its pointers from inputs, not many.inputs, and reads all eight
// whatever count says; count limits only what is stored. many.counter must already be that of lane
// 0.
[[gnu::target("avx2")]] void hashEightAvx2(const ManyInputs& many,
    const std::uint8_t* const* inputs, std::size_t count, std::uint32_t* out)
{
    std::uint32_t low[8];
    std::uint32_t high[8];
    counterWords(many, low, high);
    const __m256i counterLow = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(low));
    const __m256i counterHigh = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(high));
    __m256i h[8];
    for (std::size_t i = 0; i < 8; ++i) {
        h[i] = _mm256_set1_epi32(static_cast<int>(Iv[i]));
    }
    // Blocks of one input depend on each other, since h from one block feeds the next; only the
    // inputs run side by side.
    for (std::size_t block = 0; block < many.blocks; ++block) {
        __m256i m[16];
        for (std::size_t lane = 0; lane < 8; ++lane) {
            const std::uint8_t* p = inputs[lane] + 64 * block;
            // A block is sixteen words, two vectors' worth: words 0 to 7 go to m[lane] and words 8
            // to 15 to m[lane + 8]. The loads accept any alignment.
            m[lane] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            m[lane + 8] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        }
        // Afterwards m[w] holds word w of all eight inputs, which is the layout the rounds index.
        transpose8(m);
        transpose8(m + 8);
        std::uint32_t flags = many.flags;
        // A one-block input is both first and last and gets both extra flags; with sixteen blocks
        // they fall on blocks 0 and 15.
        if (block == 0) {
            flags |= many.flagsStart;
        }
        if (block + 1 == many.blocks) {
            flags |= many.flagsEnd;
        }
        // The block length is fixed at 64, so only whole blocks can be hashed here.
        __m256i v[16] = {h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7],
            _mm256_set1_epi32(static_cast<int>(Iv[0])), _mm256_set1_epi32(static_cast<int>(Iv[1])),
            _mm256_set1_epi32(static_cast<int>(Iv[2])), _mm256_set1_epi32(static_cast<int>(Iv[3])),
            counterLow, counterHigh, _mm256_set1_epi32(64),
            _mm256_set1_epi32(static_cast<int>(flags))};
        // Four calls mix the columns and four the diagonals, chosen by index alone, so the state
        // is never shuffled. The message stays in place too: s picks the words, and round 1 begins
        // with m[2] and m[6].
        for (const auto& s : Schedule) {
            g8(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
            g8(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
            g8(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
            g8(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
            g8(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
            g8(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
            g8(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
            g8(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
        }
        for (std::size_t i = 0; i < 8; ++i) {
            h[i] = _mm256_xor_si256(v[i], v[i + 8]);
        }
    }
    // Writing only after the last block is read is what allows out to overlap the inputs.
    storeChainingValues<8>(h, count, out);
}

#define TALVEX_AVX512 [[gnu::target("avx512f,avx512vl"), gnu::always_inline]] inline

TALVEX_AVX512 void g16(__m512i* v, int a, int b, int c, int d, __m512i x, __m512i y)
{
    v[a] = _mm512_add_epi32(_mm512_add_epi32(v[a], v[b]), x);
    // AVX-512 rotates 32-bit words directly, so the shuffles and shift pairs of the AVX2 form are
    // not needed.
    v[d] = _mm512_ror_epi32(_mm512_xor_si512(v[d], v[a]), 16);
    v[c] = _mm512_add_epi32(v[c], v[d]);
    v[b] = _mm512_ror_epi32(_mm512_xor_si512(v[b], v[c]), 12);
    v[a] = _mm512_add_epi32(_mm512_add_epi32(v[a], v[b]), y);
    v[d] = _mm512_ror_epi32(_mm512_xor_si512(v[d], v[a]), 8);
    v[c] = _mm512_add_epi32(v[c], v[d]);
    v[b] = _mm512_ror_epi32(_mm512_xor_si512(v[b], v[c]), 7);
}

// Sixteen rows of sixteen words become columns. Within each group of four rows the 32- and
// 64-bit interleaves gather word 4L+k of the four rows into 128-bit lane L of vector k; the two
// 128-bit shuffles then bring lane L of the four groups together.
TALVEX_AVX512 void transpose16(__m512i* r)
{
    __m512i u[4][4];
    for (std::size_t group = 0; group < 4; ++group) {
        const __m512i* g = r + 4 * group;
        const __m512i t0 = _mm512_unpacklo_epi32(g[0], g[1]);
        const __m512i t1 = _mm512_unpackhi_epi32(g[0], g[1]);
        const __m512i t2 = _mm512_unpacklo_epi32(g[2], g[3]);
        const __m512i t3 = _mm512_unpackhi_epi32(g[2], g[3]);
        u[group][0] = _mm512_unpacklo_epi64(t0, t2);
        u[group][1] = _mm512_unpackhi_epi64(t0, t2);
        u[group][2] = _mm512_unpacklo_epi64(t1, t3);
        u[group][3] = _mm512_unpackhi_epi64(t1, t3);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        // 0x44 takes 128-bit lanes 0 and 1 of each source, 0xEE lanes 2 and 3.
        const __m512i p0 = _mm512_shuffle_i32x4(u[0][k], u[1][k], 0x44);
        const __m512i p1 = _mm512_shuffle_i32x4(u[0][k], u[1][k], 0xEE);
        const __m512i p2 = _mm512_shuffle_i32x4(u[2][k], u[3][k], 0x44);
        const __m512i p3 = _mm512_shuffle_i32x4(u[2][k], u[3][k], 0xEE);
        // 0x88 keeps lanes 0 and 2 of each source, 0xDD lanes 1 and 3. For k = 1, r[1] thus
        // collects word 1 of all sixteen rows, r[5] word 5, r[9] word 9 and r[13] word 13.
        r[k] = _mm512_shuffle_i32x4(p0, p2, 0x88);
        r[4 + k] = _mm512_shuffle_i32x4(p0, p2, 0xDD);
        r[8 + k] = _mm512_shuffle_i32x4(p1, p3, 0x88);
        r[12 + k] = _mm512_shuffle_i32x4(p1, p3, 0xDD);
    }
}

// Follows the same steps as hashEightAvx2 and must give the same values; a change to flags,
// counter or state layout belongs in both.
[[gnu::target("avx512f,avx512vl")]] void hashSixteenAvx512(const ManyInputs& many,
    const std::uint8_t* const* inputs, std::size_t count, std::uint32_t* out)
{
    std::uint32_t low[16];
    std::uint32_t high[16];
    counterWords(many, low, high);
    const __m512i counterLow = _mm512_loadu_si512(low);
    const __m512i counterHigh = _mm512_loadu_si512(high);
    __m512i h[8];
    for (std::size_t i = 0; i < 8; ++i) {
        h[i] = _mm512_set1_epi32(static_cast<int>(Iv[i]));
    }
    for (std::size_t block = 0; block < many.blocks; ++block) {
        __m512i m[16];
        for (std::size_t lane = 0; lane < 16; ++lane) {
            // A whole 64-byte block fills one vector, so one load per lane and a single transpose
            // are enough.
            m[lane] = _mm512_loadu_si512(inputs[lane] + 64 * block);
        }
        transpose16(m);
        std::uint32_t flags = many.flags;
        if (block == 0) {
            flags |= many.flagsStart;
        }
        if (block + 1 == many.blocks) {
            flags |= many.flagsEnd;
        }
        __m512i v[16] = {h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7],
            _mm512_set1_epi32(static_cast<int>(Iv[0])), _mm512_set1_epi32(static_cast<int>(Iv[1])),
            _mm512_set1_epi32(static_cast<int>(Iv[2])), _mm512_set1_epi32(static_cast<int>(Iv[3])),
            counterLow, counterHigh, _mm512_set1_epi32(64),
            _mm512_set1_epi32(static_cast<int>(flags))};
        for (const auto& s : Schedule) {
            g16(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
            g16(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
            g16(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
            g16(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
            g16(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
            g16(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
            g16(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
            g16(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
        }
        for (std::size_t i = 0; i < 8; ++i) {
            h[i] = _mm512_xor_si512(v[i], v[i + 8]);
        }
    }
    storeChainingValues<16>(h, count, out);
}

// Runs `batch` over the inputs `lanes` at a time; a short last batch repeats its first input
// in the lanes it lacks and keeps only the values of its own.
template <std::size_t Lanes, typename Batch>
void inBatches(const ManyInputs& many, std::uint32_t* out, Batch batch)
{
    for (std::size_t first = 0; first < many.count; first += Lanes) {
        // With 11 inputs and 8 lanes the batches hold 8 and 3. With no inputs the loop does not
        // run and out is untouched.
        const std::size_t count = std::min(Lanes, many.count - first);
        const std::uint8_t* inputs[Lanes];
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            // Every lane is loaded, so the spare ones need a readable pointer too; input first
            // always exists inside this loop.
            inputs[lane] = many.inputs[first + (lane < count ? lane : 0)];
        }
        ManyInputs part = many;
        // Moves the counter to the batch's first input; counterWords adds the lane on top. From
        // counter 100, the second batch of eight starts at 108.
        part.counter = many.counter + (many.incrementCounter ? first : 0);
        // A batch writes only its own slots, which under the header's overlap rule end at or below
        // the inputs of later batches.
        batch(part, inputs, count, out + 8 * first);
    }
}

} // namespace

// Nothing here checks the processor, so the caller must have made sure that it runs AVX2.
void hashManyAvx2(const ManyInputs& many, std::uint32_t* out)
{
    inBatches<8>(many, out, hashEightAvx2);
}

void hashManyAvx512(const ManyInputs& many, std::uint32_t* out)
{
    inBatches<16>(many, out, hashSixteenAvx512);
}

} // namespace talvex::blake3
