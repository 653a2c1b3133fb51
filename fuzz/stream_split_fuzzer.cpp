// Every streaming algorithm, fed the same bytes whole, in random splits (empty pieces included)
// and byte by byte, gives the same value, and that value is the one-shot value: Crypto++'s own
// one-shot digest for MD5 and the SHA family, the defining sum for GHash and SizeHash, MD4 of
// the blocks for ED2K. The pass cuts a file wherever its blocks and slices fall, so a value that
// depends on where the cuts are is a wrong value for some file.
//
// Input: one mode byte (0xED: the bytes are repeated past one ED2K block, so that the block
// boundary falls inside a piece), the key's length (modulo 65) and the HMAC key, eight bytes of
// the seed of the cuts, then the bytes.
#include "engine/algorithms/ed2k_stream.h"
#include "engine/algorithms/hex_text.h"
#include "engine/catalogue.h"
#include "engine/sources/row_source.h"
#include "engine/sources/source_table.h"
#include "fuzz_check.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md4.h>
#include <cryptopp/md5.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using talvex::HashKind;

// splitmix64: cheap, and every seed gives a different sequence of cuts.
class Cuts {
public:
    explicit Cuts(std::uint64_t seed) : m_state(seed) { }
    std::size_t next(std::size_t left)
    {
        const std::uint64_t r = step();
        switch (r % 4) {
        case 0: return static_cast<std::size_t>((r >> 8) % 4); // empty and tiny pieces
        case 1: return static_cast<std::size_t>((r >> 8) % 17); // around the 8-byte slices
        case 2: return static_cast<std::size_t>((r >> 8) % (left + 1)); // anything
        default: return 1;
        }
    }

private:
    std::uint64_t step()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::uint64_t m_state;
};

template <class Feed> void feedSplit(const std::string& data, std::uint64_t seed, Feed feed)
{
    Cuts cuts(seed);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t n = std::min(cuts.next(data.size() - at), data.size() - at);
        feed(bytes + at, n);
        at += n;
    }
    feed(bytes + data.size(), 0);
}

template <class Feed> void feedBytes(const std::string& data, Feed feed)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    for (std::size_t at = 0; at < data.size(); ++at) {
        feed(bytes + at, 1);
    }
}

// The row text of `kind` from a source made by `make`, fed whole, split and byte by byte; the
// three must agree.
template <class Make>
std::string agreedText(HashKind kind, const std::string& data, std::uint64_t seed, Make make)
{
    std::unique_ptr<talvex::RowSource> whole = make();
    std::unique_ptr<talvex::RowSource> split = make();
    whole->consume(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    feedSplit(data, seed, [&](const std::uint8_t* p, std::size_t n) { split->consume(p, n); });
    whole->finish();
    split->finish();
    std::string text = whole->value(kind).text;
    FUZZ_CHECK(split->value(kind).text == text);
    if (data.size() <= 4096) {
        std::unique_ptr<talvex::RowSource> single = make();
        feedBytes(data, [&](const std::uint8_t* p, std::size_t n) { single->consume(p, n); });
        single->finish();
        FUZZ_CHECK(single->value(kind).text == text);
    }
    return text;
}

talvex::Ed2kDigest md4Of(const std::uint8_t* data, std::size_t size)
{
    talvex::Ed2kDigest digest{};
    CryptoPP::Weak1::MD4 md4;
    md4.CalculateDigest(digest.data(), data, size);
    return digest;
}

// ED2K by its definition: MD4 of each block; one block is its own digest, more are hashed once
// more together. A size that is an exact multiple of the block size has no empty last block.
std::string ed2kReference(const std::string& data)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    std::vector<talvex::Ed2kDigest> blocks;
    for (std::size_t at = 0; at < data.size() || blocks.empty(); at += talvex::Ed2kBlockSize) {
        const std::size_t n = std::min<std::size_t>(talvex::Ed2kBlockSize, data.size() - at);
        blocks.push_back(md4Of(bytes + at, n));
    }
    if (blocks.size() == 1) {
        return talvex::hexText(blocks.front(), talvex::HexCase::Lower);
    }
    std::string joined;
    for (const auto& block : blocks) {
        joined.append(reinterpret_cast<const char*>(block.data()), block.size());
    }
    return talvex::hexText(
        md4Of(reinterpret_cast<const std::uint8_t*>(joined.data()), joined.size()),
        talvex::HexCase::Lower);
}

void checkEd2k(const std::string& data, std::uint64_t seed)
{
    talvex::Ed2kStream whole;
    talvex::Ed2kStream split;
    whole.init();
    split.init();
    whole.update(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    feedSplit(data, seed, [&](const std::uint8_t* p, std::size_t n) { split.update(p, n); });
    whole.final();
    split.final();
    FUZZ_CHECK(whole.size() == data.size());
    FUZZ_CHECK(split.text() == whole.text());
    FUZZ_CHECK(split.blockDigests() == whole.blockDigests());
    FUZZ_CHECK(whole.text() == ed2kReference(data));
}

// Crypto++'s one-shot digest of `data` in lower-case hex, for the types whose row shows it so.
template <class Digest> std::string oneShot(const std::string& data)
{
    std::string digest(Digest::DIGESTSIZE, '\0');
    Digest().CalculateDigest(reinterpret_cast<CryptoPP::byte*>(digest.data()),
        reinterpret_cast<const CryptoPP::byte*>(data.data()), data.size());
    std::string text;
    const CryptoPP::StringSource encode(
        digest, true, new CryptoPP::HexEncoder(new CryptoPP::StringSink(text), false));
    return text;
}

std::string oneShotOf(HashKind kind, const std::string& data)
{
    switch (kind) {
    case HashKind::MD5: return oneShot<CryptoPP::Weak1::MD5>(data);
    case HashKind::SHA1: return oneShot<CryptoPP::SHA1>(data);
    case HashKind::SHA256: return oneShot<CryptoPP::SHA256>(data);
    case HashKind::SHA384: return oneShot<CryptoPP::SHA384>(data);
    case HashKind::SHA512: return oneShot<CryptoPP::SHA512>(data);
    default: return {};
    }
}

void checkAll(const std::string& data, const std::string& key, std::uint64_t seed)
{
    using talvex::HashCatalogue;
    for (std::size_t i = 0; i < talvex::HashKindCount; ++i) {
        const HashKind kind = HashCatalogue::kindAt(i);
        const auto& info = HashCatalogue::info(kind);
        talvex::SourceContext context;
        context.path = "/data/fuzzed input.bin";
        const std::string text = agreedText(
            kind, data, seed, [kind, &context] { return talvex::makeSource(kind, context); });
        FUZZ_CHECK(text == talvex::sourceTextOf(kind, data, context));
        if (info.format.digits != 0 && !(kind == HashKind::Ed2kHash && data.empty())) {
            FUZZ_CHECK(text.size() == info.format.digits);
        }
        if (const std::string expected = oneShotOf(kind, data); !expected.empty()) {
            FUZZ_CHECK(text == expected);
        }
        if (kind == HashKind::GHash32_3 || kind == HashKind::GHash32_5) {
            const std::uint32_t factor = kind == HashKind::GHash32_3 ? 9 : 33;
            std::uint32_t sum = 0;
            for (const char c : data) {
                sum = sum * factor + static_cast<std::uint8_t>(c);
            }
            FUZZ_CHECK(text == talvex::hexText(sum, 8));
        }
        if (kind == HashKind::SizeHash32) {
            FUZZ_CHECK(text == talvex::hexText(static_cast<std::uint32_t>(data.size()), 8));
        }
        if (kind == HashKind::Ed2kHash) {
            checkEd2k(data, seed);
        }
        if (HashCatalogue::isKeyed(kind)) {
            talvex::SourceContext keyed = context;
            keyed.keyed = true;
            keyed.key = key;
            const std::string keyedText = agreedText(
                kind, data, seed, [kind, &keyed] { return talvex::makeSource(kind, keyed); });
            FUZZ_CHECK(keyedText == talvex::sourceTextOf(kind, data, keyed));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size)
{
    std::size_t at = 0;
    const auto take = [&](std::size_t n) {
        const std::size_t got = std::min(n, size - at);
        std::string bytes(reinterpret_cast<const char*>(input) + at, got);
        at += got;
        return bytes;
    };
    const std::string mode = take(1);
    const bool pastOneBlock = mode == "\xED";
    const std::string keyLength = take(1);
    const std::string key =
        take(keyLength.empty() ? 0 : static_cast<std::uint8_t>(keyLength[0]) % 65);
    std::uint64_t seed = 0;
    for (const char c : take(8)) {
        seed = (seed << 8) | static_cast<std::uint8_t>(c);
    }
    std::string data = take(size - at);

    if (!pastOneBlock) {
        checkAll(data, key, seed);
        return 0;
    }
    // Only the ED2K block boundary needs this much: the other types have no state that long.
    if (data.empty()) {
        data.push_back('x');
    }
    const std::size_t target = talvex::Ed2kBlockSize - 16 + seed % 33;
    std::string big;
    big.reserve(target);
    while (big.size() < target) {
        big.append(data, 0, std::min(data.size(), target - big.size()));
    }
    checkEd2k(big, seed);
    return 0;
}
