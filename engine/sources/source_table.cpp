#include "engine/sources/source_table.h"

#include "engine/algorithms/adler32.h"
#include "engine/algorithms/crc16_ccitt.h"
#include "engine/algorithms/crc32.h"
#include "engine/algorithms/ghash.h"
#include "engine/algorithms/gost.h"
#include "engine/algorithms/haval.h"
#include "engine/algorithms/library_digests.h"
#include "engine/algorithms/own_digests.h"
#include "engine/algorithms/reflected_crc.h"
#include "engine/algorithms/ripemd.h"
#include "engine/algorithms/sizehash.h"
#include "engine/algorithms/system_digests.h"
#include "engine/algorithms/text_crc.h"
#include "engine/algorithms/xxhash_digests.h"
#include "engine/sources/blake3_source.h"
#include "engine/sources/ed2k_source.h"

#include <cryptopp/blake2.h>
#include <cryptopp/filters.h>
#include <cryptopp/hmac.h>
#include <cryptopp/md2.h>
#include <cryptopp/md4.h>
#include <cryptopp/md5.h>
#include <cryptopp/panama.h>
#include <cryptopp/sha.h>
#include <cryptopp/sha3.h>
#include <cryptopp/tiger.h>
#include <cryptopp/whrlpool.h>

#include <array>
#include <type_traits>

namespace talvex {

namespace {

// A library digest, plain or keyed, behind a HashFilter without attachment, the way the pass
// feeds it; the filter holds the finished digest until it is taken as text.
class LibrarySource final : public RowSource {
public:
    LibrarySource(HashKind kind, std::unique_ptr<CryptoPP::HashTransformation> digest)
        : m_kind(kind), m_digest(std::move(digest)), m_filter(*m_digest, nullptr, false)
    {
    }
    void consume(const std::uint8_t* data, std::size_t size) override { m_filter.Put(data, size); }
    void finish() override
    {
        m_filter.MessageEnd();
        m_text = takeDigestText(m_kind, m_filter);
    }
    [[nodiscard]] double costPerByte() const override
    {
        return HashCatalogue::info(m_kind).costPerByte;
    }
    [[nodiscard]] RowValue value(HashKind /*kind*/) const override { return RowValue::of(m_text); }
    // The digest starts afresh as its value is finished; the filter's queue moves past the
    // message whose digest was taken.
    bool restart() override
    {
        static_cast<void>(m_filter.GetNextMessage());
        m_text.clear();
        return true;
    }

private:
    HashKind m_kind;
    std::unique_ptr<CryptoPP::HashTransformation> m_digest; // the filter refers to it
    CryptoPP::HashFilter m_filter;
    std::string m_text;
};

// One of our streams; `textOf` gives the row text of each kind the stream serves.
template <class Stream> class StreamSource final : public RowSource {
public:
    using TextOf = std::string (*)(const Stream& stream, HashKind kind);
    StreamSource(HashKind costKind, TextOf textOf)
        : m_cost(HashCatalogue::info(costKind).costPerByte), m_textOf(textOf)
    {
        m_stream.init();
    }
    void consume(const std::uint8_t* data, std::size_t size) override
    {
        m_stream.update(data, size);
    }
    void finish() override { m_stream.final(); }
    [[nodiscard]] double costPerByte() const override { return m_cost; }
    bool restart() override
    {
        m_stream.init();
        return true;
    }
    [[nodiscard]] RowValue value(HashKind kind) const override
    {
        return RowValue::of(m_textOf(m_stream, kind));
    }

private:
    double m_cost;
    TextOf m_textOf;
    Stream m_stream;
};

// The typed-text CRC-16 values: the engine takes the text up to its first NUL, whole, and shows
// the value without leading zeros.
class TextCrcSource final : public RowSource {
public:
    explicit TextCrcSource(HashKind kind) : m_kind(kind) { }
    void consume(const std::uint8_t* data, std::size_t size) override
    {
        m_text.append(reinterpret_cast<const char*>(data), size);
    }
    void finish() override
    {
        m_value = ParamCrcEngine::valueText(
            ParamCrcEngine::textCrc16(m_text.c_str(), m_kind == HashKind::CRC16CCITT));
    }
    [[nodiscard]] double costPerByte() const override
    {
        return HashCatalogue::info(m_kind).costPerByte;
    }
    [[nodiscard]] RowValue value(HashKind /*kind*/) const override { return RowValue::of(m_value); }
    bool restart() override
    {
        m_text.clear();
        m_value.clear();
        return true;
    }

private:
    HashKind m_kind;
    std::string m_text;
    std::string m_value;
};

using Make = std::unique_ptr<RowSource> (*)(HashKind kind, const SourceContext& context);

// BLAKE3 has no keyed form here (its keyed mode is another hash); a pass may take a file's
// blocks apart for it (blake3_source.h).
std::unique_ptr<RowSource> blake3(HashKind /*kind*/, const SourceContext& c)
{
    return c.keyed ? nullptr : std::make_unique<Blake3Source>();
}

template <class Digest> std::unique_ptr<RowSource> library(HashKind kind, const SourceContext& c)
{
    if (!c.keyed) {
        return std::make_unique<LibrarySource>(kind, std::make_unique<Digest>());
    }
    // MD2 and the checksums, BLAKE3 and the XXH family among them (which have no block size),
    // have no keyed form; the catalogue says so too.
    if constexpr (!std::is_same_v<Digest, CryptoPP::Weak1::MD2> &&
        requires { Digest::BLOCKSIZE; }) {
        if (HashCatalogue::isKeyed(kind)) {
            const auto* keyBytes = reinterpret_cast<const CryptoPP::byte*>(c.key.data());
            return std::make_unique<LibrarySource>(
                kind, std::make_unique<CryptoPP::HMAC<Digest>>(keyBytes, c.key.size()));
        }
    }
    return nullptr;
}

// The system library's digest where this system's library gives it, else Crypto++'s.
template <class Preferred, class Otherwise>
std::unique_ptr<RowSource> preferred(HashKind kind, const SourceContext& c)
{
    if (Preferred::available(Preferred::Algorithm)) {
        return library<Preferred>(kind, c);
    }
    return library<Otherwise>(kind, c);
}

// Where OpenSSL's digest is the faster one but opening and setting OpenSSL up costs more than
// it saves on a small input (the library itself, its configuration and providers, and for MD4
// its legacy module: a millisecond or more against a fraction of a nanosecond a byte):
// libgcrypt's below this size, OpenSSL's from it on and for an input whose size is not known
// before its read.
constexpr std::uint64_t LargeInput = std::uint64_t{16} << 20;

template <class ForLarge, class ForSmall, class Otherwise>
std::unique_ptr<RowSource> bySize(HashKind kind, const SourceContext& c)
{
    const bool small = c.mode == InputMode::Text || (c.knownSize && *c.knownSize < LargeInput);
    if (!small && ForLarge::available(ForLarge::Algorithm)) {
        return library<ForLarge>(kind, c);
    }
    return preferred<ForSmall, Otherwise>(kind, c);
}

template <class Stream> std::unique_ptr<RowSource> stream(HashKind kind, const SourceContext&)
{
    return std::make_unique<StreamSource<Stream>>(
        kind, [](const Stream& s, HashKind) { return s.text(); });
}

std::unique_ptr<RowSource> gost(HashKind kind, const SourceContext& c)
{
    return stream<GostHashStream>(kind, c);
}

std::unique_ptr<RowSource> ghash(HashKind kind, const SourceContext&)
{
    return std::make_unique<StreamSource<GHashStream>>(
        kind, [](const GHashStream& s, HashKind row) {
            return s.text(row == HashKind::GHash32_3 ? 3 : 5);
        });
}

// A file is checked with the streaming CRC; a typed text with the parameterised engine.
template <class FileStream>
std::unique_ptr<RowSource> crc16Family(HashKind kind, const SourceContext& c)
{
    if (c.mode == InputMode::Text) {
        return std::make_unique<TextCrcSource>(kind);
    }
    return stream<FileStream>(kind, c);
}

std::unique_ptr<RowSource> ed2k(HashKind, const SourceContext& c)
{
    return std::make_unique<Ed2kSource>(c.path, c.knownSize);
}

struct SourceEntry {
    HashKind kind;
    Make make; // for a kind of a group (HashInfo::sourceGroup), a source serving all of it
};

using K = HashKind;

// clang-format off
constexpr std::array<SourceEntry, HashKindCount> Table{{
    {K::MD2, library<CryptoPP::Weak1::MD2>},
    {K::MD4, bySize<OpenSslMd4, GcryptMd4, CryptoPP::Weak1::MD4>},
    {K::MD5, bySize<OpenSslMd5, GcryptMd5, CryptoPP::Weak1::MD5>},
    {K::SHA1, library<CryptoPP::SHA1>},
    {K::SHA256, library<CryptoPP::SHA256>},
    {K::SHA384, bySize<OpenSslSha384, GcryptSha384, CryptoPP::SHA384>},
    {K::SHA512, bySize<OpenSslSha512, GcryptSha512, CryptoPP::SHA512>},
    {K::GHash32_3, ghash},
    {K::GHash32_5, ghash},
    {K::FCS16, stream<Fcs16Stream>},
    {K::FCS32, stream<Fcs32Stream>},
    {K::RIPEMD128, library<Ripemd128>},
    {K::RIPEMD160, preferred<GcryptRipemd160, Ripemd160>},
    {K::RIPEMD256, library<Ripemd256>},
    {K::RIPEMD320, library<Ripemd320>},
    {K::Whirlpool, preferred<GcryptWhirlpool, CryptoPP::Whirlpool>},
    {K::HAVAL, library<Haval>},
    {K::Panama, library<CryptoPP::Weak::PanamaHash<CryptoPP::LittleEndian>>},
    {K::Tiger, library<CryptoPP::Tiger>},
    {K::GOST, gost},
    {K::SizeHash32, stream<SizeHashStream>},
    {K::Adler32, library<Adler32Digest>},
    {K::Ed2kHash, ed2k},
    {K::Ed2kLink, ed2k},
    {K::Ed2kHtmlLink, ed2k},
    {K::CRC16, crc16Family<Crc16Stream>},
    {K::CRC16CCITT, crc16Family<Crc16CcittStream>},
    {K::CRC32, library<Crc32Digest>},
    {K::SHA224, library<CryptoPP::SHA224>},
    {K::SHA512_256, bySize<OpenSslSha512_256, GcryptSha512_256, GcryptSha512_256>},
    {K::SHA3_224, preferred<GcryptSha3_224, CryptoPP::SHA3_224>},
    {K::SHA3_256, preferred<GcryptSha3_256, CryptoPP::SHA3_256>},
    {K::SHA3_384, preferred<GcryptSha3_384, CryptoPP::SHA3_384>},
    {K::SHA3_512, preferred<GcryptSha3_512, CryptoPP::SHA3_512>},
    {K::BLAKE2b, bySize<OpenSslBlake2b, GcryptBlake2b, CryptoPP::BLAKE2b>},
    {K::BLAKE2s, bySize<OpenSslBlake2s, GcryptBlake2s, CryptoPP::BLAKE2s>},
    {K::BLAKE3, blake3},
    {K::XXH64, library<Xxh64Digest>},
    {K::XXH3_64, library<Xxh3Digest>},
    {K::XXH3_128, library<Xxh128Digest>},
    {K::CRC32C, library<Crc32cDigest>},
    {K::Streebog256, library<GcryptStreebog256>},
    {K::Streebog512, library<GcryptStreebog512>},
}};
// clang-format on

// An entry left out shifts the ones after it or leaves the last ones zero (kind MD2, no
// function), so the kinds alone show it. The function pointers are not compared with null: GCC's
// UBSan instruments such a comparison, and the assertion is then no constant expression.
constexpr bool everyKindHasItsEntry()
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (static_cast<std::size_t>(Table[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(Table.size() == HashKindCount);
static_assert(
    everyKindHasItsEntry(), "entry i of the source table must make the source of HashKind i");

} // namespace

std::unique_ptr<RowSource> makeSource(HashKind kind, const SourceContext& context)
{
    if (!HashCatalogue::computedFor(kind, context.mode, context.keyed)) {
        return nullptr;
    }
    return Table[static_cast<std::size_t>(kind)].make(kind, context);
}

std::string sourceTextOf(HashKind kind, std::string_view data, const SourceContext& context)
{
    const std::unique_ptr<RowSource> source = makeSource(kind, context);
    if (!source) {
        return {};
    }
    source->consume(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    source->finish();
    return source->value(kind).text;
}

} // namespace talvex
