#include "engine/sources/ed2k_source.h"

#include "engine/text/ed2k_link.h"

namespace talvex {

Ed2kSource::Ed2kSource(std::string path, std::optional<std::uint64_t> knownSize)
    : m_path(std::move(path)), m_knownSize(knownSize)
{
    m_stream.init();
}

void Ed2kSource::consume(const std::uint8_t* data, std::size_t size)
{
    m_stream.update(data, size);
}

void Ed2kSource::finish()
{
    m_stream.final();
}

double Ed2kSource::costPerByte() const
{
    return HashCatalogue::info(HashKind::Ed2kHash).costPerByte;
}

bool Ed2kSource::needsBytes() const
{
    return !m_knownSize || reasonForSize(*m_knownSize).empty();
}

std::string_view Ed2kSource::reasonForSize(std::uint64_t size)
{
    return size == 0 ? Ed2kEmptyFileReason : std::string_view();
}

std::uint64_t Ed2kSource::size() const
{
    return m_knownSize.value_or(m_stream.size());
}

RowValue Ed2kSource::value(HashKind kind) const
{
    const std::uint64_t bytes = size();
    if (const std::string_view reason = reasonForSize(bytes); !reason.empty()) {
        return RowValue::notComputed(std::string(reason));
    }
    const std::string name = ed2kFileNameOf(m_path);
    const auto textOf = [&](const std::string& hash) -> std::string {
        switch (kind) {
        case HashKind::Ed2kHash: return hash;
        case HashKind::Ed2kLink: return makeEd2kLink(name, bytes, hash);
        default: return makeEd2kHtml(name, bytes, hash);
        }
    };
    RowValue value = RowValue::of(textOf(m_stream.text()));
    // A whole number of blocks has a second value in use; the rows show the first one only.
    if (const std::string other = m_stream.textWithEmptyLastBlock(); !other.empty()) {
        value.otherForm = textOf(other);
    }
    return value;
}

} // namespace talvex
