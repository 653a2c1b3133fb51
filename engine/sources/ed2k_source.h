// What a pass feeds for the three ED2K rows of one file: the stream, and the row texts built
// from it. An empty file gives an empty, uncomputed text whose reason says so; when its size is
// known before the read (a regular file), nothing needs to be read. Files of 4 GiB and more have
// their values as RHash and the ED2K clients compute them: the link carries the size in full. A
// file of a whole number of blocks gives each text a second form, with an empty block's digest
// last (RowValue::otherForm), which a check accepts too.
#pragma once

#include "engine/algorithms/ed2k_stream.h"
#include "engine/sources/row_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex {

// Why a file has no ED2K value.
inline constexpr std::string_view Ed2kEmptyFileReason = "the file is empty";

class Ed2kSource final : public RowSource {
public:
    Ed2kSource(std::string path, std::optional<std::uint64_t> knownSize);
    void consume(const std::uint8_t* data, std::size_t size) override;
    void finish() override;
    [[nodiscard]] double costPerByte() const override;
    [[nodiscard]] bool needsBytes() const override;
    // The text of Ed2kHash, Ed2kLink or Ed2kHtmlLink.
    [[nodiscard]] RowValue value(HashKind kind) const override;
    [[nodiscard]] const Ed2kStream& stream() const { return m_stream; }
    // The reason there is no value for a file of `size` bytes; empty when there is one.
    [[nodiscard]] static std::string_view reasonForSize(std::uint64_t size);

private:
    [[nodiscard]] std::uint64_t size() const;

    std::string m_path;
    std::optional<std::uint64_t> m_knownSize;
    Ed2kStream m_stream;
};

} // namespace talvex
