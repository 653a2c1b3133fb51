/*
 * Adapts two sorts of hash computation to the row source interface, so a pass can feed either
 * without knowing which it has. LibrarySource pushes blocks through a Crypto++ filter and keeps
 * the digest text at the end; makeOwnPassSource picks one of the engine's own streams by kind.
 */
#include "engine/row_source.h"

#include "engine/crc16.h"
#include "engine/digests.h"
#include "engine/fcs.h"
#include "engine/ghash.h"
#include "engine/gost.h"
#include "engine/sizehash.h"

namespace talvex {

// The filter binds to *m_digest while the members are built, so `digest` must not be null and
// m_digest must stay declared before m_filter.
LibrarySource::LibrarySource(HashKind kind, std::unique_ptr<CryptoPP::HashTransformation> digest)
    : m_kind(kind), m_digest(std::move(digest)), m_filter(*m_digest, nullptr, false)
{
}

void LibrarySource::consume(const std::uint8_t* data, std::size_t size)
{
    m_filter.Put(data, size);
}

void LibrarySource::finish()
{
    m_filter.MessageEnd();
    // The text can be taken only after MessageEnd() has put the digest into the filter; storing it
    // lets value() be called repeatedly.
    m_text = takeDigestText(m_kind, m_filter);
}

double LibrarySource::costPerByte() const
{
    return HashCatalogue::info(m_kind).costPerByte;
}

RowValue LibrarySource::value(HashKind /*kind*/) const
{
    return {m_text};
}

namespace {

template <class Stream> std::unique_ptr<RowSource> plainStream(HashKind kind)
{
    return std::make_unique<StreamSource<Stream>>(
        kind, [](const Stream& stream, HashKind) { return stream.text(); });
}

} // namespace

std::unique_ptr<RowSource> makeOwnPassSource(HashKind kind)
{
    switch (kind) {
    // The tables come first because creating the source already runs the stream's init().
    case HashKind::GOST: buildGostTables(); return plainStream<GostHashStream>(kind);
    case HashKind::CRC16: return plainStream<Crc16Stream>(kind);
    case HashKind::CRC16CCITT: return plainStream<Crc16CcittStream>(kind);
    case HashKind::SizeHash32: return plainStream<SizeHashStream>(kind);
    case HashKind::FCS16: return plainStream<Fcs16Stream>(kind);
    case HashKind::FCS32: return plainStream<Fcs32Stream>(kind);
    case HashKind::GHash32_3:
    case HashKind::GHash32_5:
        return std::make_unique<StreamSource<GHashStream>>(
            kind, [](const GHashStream& stream, HashKind row) {
                // `row` is the kind asked for in value(), not the one given at creation: GHash32_3
                // reads text(3), GHash32_5 text(5).
                return stream.text(row == HashKind::GHash32_3 ? 3 : 5);
            });
    default: return nullptr;
    }
}

} // namespace talvex
