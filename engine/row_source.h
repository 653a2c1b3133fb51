// The one face of everything a pass feeds: a row source takes a file's blocks and then gives
// the row text of each type it serves. The run keeps one table of sources per file side, so
// its delivery reads that table in the order the rows are delivered.
#pragma once

#include "engine/block_pass.h"
#include "engine/catalogue.h"

#include <cryptopp/cryptlib.h>
#include <cryptopp/filters.h>

#include <memory>
#include <string>

namespace talvex {

// The text a row gets. A value that could not be computed (the ED2K hash of an empty file or of
// one of 4 GiB or more) still gives its text, an empty one, but is never compared.
struct RowValue {
    std::string text;
    bool computed = true;
};

class RowSource : public BlockConsumer {
public:
    // False when the source already knows its values without reading a byte.
    [[nodiscard]] virtual bool needsBytes() const { return true; }
    // The row text of `kind`, one of the kinds this source serves; valid after finish().
    [[nodiscard]] virtual RowValue value(HashKind kind) const = 0;
};

// A library digest, plain or keyed, behind a HashFilter without attachment, the way the pass
// feeds it; the filter holds the finished digest until it is taken as text.
class LibrarySource final : public RowSource {
public:
    LibrarySource(HashKind kind, std::unique_ptr<CryptoPP::HashTransformation> digest);
    void consume(const std::uint8_t* data, std::size_t size) override;
    void finish() override;
    [[nodiscard]] double costPerByte() const override;
    [[nodiscard]] RowValue value(HashKind kind) const override;

private:
    HashKind m_kind;
    std::unique_ptr<CryptoPP::HashTransformation> m_digest; // the filter refers to it
    CryptoPP::HashFilter m_filter;
    std::string m_text;
};

// One of our streams. `textOf` gives the row text of each kind the stream serves (GHash
// serves two rows from one object).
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
    [[nodiscard]] RowValue value(HashKind kind) const override
    {
        return {m_textOf(m_stream, kind)};
    }
    [[nodiscard]] const Stream& stream() const { return m_stream; }

private:
    double m_cost;
    TextOf m_textOf;
    Stream m_stream;
};

// The source of an own-pass type (GOST, the CRC-16 pair, GHash, SizeHash, FCS); null for
// the other kinds.
[[nodiscard]] std::unique_ptr<RowSource> makeOwnPassSource(HashKind kind);

} // namespace talvex
