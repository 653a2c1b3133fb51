// ED2K, the eDonkey network's file identifier: the file is cut into blocks of 9728000 bytes, each
// block gets its MD4 digest (RFC 1320), and the identifier is that digest when there is one block
// or the MD4 of all block digests in order when there are more. A file whose size is an exact
// multiple of the block size has no trailing empty block (some tools, RHash among them, add one).
#pragma once

#include "engine/row_source.h"

#include <cryptopp/md4.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

inline constexpr std::uint32_t Ed2kBlockSize = 9728000;
// ed2k links carry the size as an unsigned 32-bit number, so files must be smaller than 4 GiB.
inline constexpr std::uint64_t Ed2kSizeLimit = std::uint64_t{1} << 32;

using Ed2kDigest = std::array<std::uint8_t, 16>;

// The ED2K hash of a byte stream, fed in pieces of any size. An empty stream gives the MD4 of no
// bytes; the path entries below refuse empty files before they get here.
class Ed2kStream final {
public:
    void init();
    void update(const std::uint8_t* data, std::size_t size);
    void final();
    // 32 lower-case hexadecimal digits; valid after final().
    std::string text() const;
    const Ed2kDigest& digest() const { return m_digest; }
    // One digest per block in block order; complete after final().
    const std::vector<Ed2kDigest>& blockDigests() const { return m_blockDigests; }
    std::uint64_t size() const { return m_size; }

private:
    void closeBlock();

    CryptoPP::Weak1::MD4 m_blockMd4; // MD4 of the block being fed
    std::uint32_t m_blockFill = 0; // bytes of that block fed so far
    std::uint64_t m_size = 0; // bytes fed since init
    std::vector<Ed2kDigest> m_blockDigests; // closed blocks, 16 bytes per 9728000 fed
    Ed2kDigest m_digest{}; // the ED2K digest, after final
};

// The record of one file computation.
struct Ed2kFileInfo {
    std::string path;
    std::string fileName; // text after the last '/', or the whole path
    std::uint32_t blockCount = 0;
    std::vector<Ed2kDigest> blockDigests;
    Ed2kDigest digest{};
    std::string hashText; // 32 lower-case hexadecimal digits
    std::uint32_t size = 0;
};

// The three row texts of a file; each computes the file on its own and returns an empty text
// (after writing its diagnostics to stderr) when the file cannot be hashed: missing, unreadable,
// empty, or of 4 GiB or more. They open the file once and read it with the same pass and the
// same Ed2kSource as the run.
std::string ed2kHashText(const std::string& path);
std::string ed2kLinkText(const std::string& path);
std::string ed2kHtmlText(const std::string& path);

// The text returned by the last of the three calls above, empty after a failed one.
std::string ed2kResult();

// One computation for callers that want all three texts from a single read of the file. On
// failure it has written every diagnostic except the closing "while processing file" line, which
// the caller writes with ed2kError like the three calls above do.
[[nodiscard]] std::optional<Ed2kFileInfo> ed2kHashFile(const std::string& path);
// The size of a file below Ed2kSizeLimit; no value (with a diagnostic) otherwise.
[[nodiscard]] std::optional<std::uint32_t> ed2kFileSize(const std::string& path);
// Writes "ERROR:" followed by the message to stderr.
void ed2kError(std::string_view message);

// What a pass feeds for the three ED2K rows of one file: the stream, and the row texts built
// from it. An empty file or one of 4 GiB or more gives an empty, uncomputed text, with the
// same diagnostics as the path entries above each time a row asks for it. When the size is
// known before the read (a regular file) and rules out a value, nothing needs to be read.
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

private:
    std::uint64_t size() const;

    std::string m_path;
    std::optional<std::uint64_t> m_knownSize;
    Ed2kStream m_stream;
};

// The texts from their parts, so a caller that hashed the file by other means (an Ed2kStream
// fed by its own read) can build the rows.
std::string ed2kFileNameOf(std::string_view path);
// The file name goes in as it is (blanks and non-ASCII pass through), except a vertical bar,
// which would end the name field of the link for every client: it is written %7C.
std::string makeEd2kLink(std::string_view fileName, std::uint32_t size, std::string_view hashText);
// The link as an HTML anchor whose text is the file name. The link and the name are
// HTML-escaped (& < > ") so the name cannot end the attribute or inject markup; a browser
// decodes the href back to exactly the plain link, and the anchor text shows the name itself.
std::string makeEd2kHtml(std::string_view fileName, std::uint32_t size, std::string_view hashText);

} // namespace talvex
