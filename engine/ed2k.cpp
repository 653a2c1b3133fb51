// ED2K hash of a file and the ed2k link and HTML anchor built from it. Each block of 9728000
// bytes is hashed with MD4 (RFC 1320); several block digests are hashed once more into one.
// The file entries read block by block in small pieces, so memory does not grow with the file.
#include "engine/ed2k.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>

#include <sys/types.h>

namespace talvex {

namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";
// Pieces in which one block is read from the file.
constexpr std::size_t ReadPiece = 4096;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string errorText(int error)
{
    return std::generic_category().message(error);
}

// Every entry call replaces the last result, also when it fails, so an earlier file's value can
// never be shown for a later one.
std::mutex resultMutex;
std::string lastResult;

std::string ed2kReport(std::string text)
{
    const std::lock_guard lock(resultMutex);
    lastResult = text;
    return text;
}

// Hashes block k of the file into the stream, which is expected to have taken blocks 0..k-1.
bool process_one_block(const Ed2kFileInfo& info, std::uint32_t k, Ed2kStream& stream)
{
    const FileHandle file(std::fopen(info.path.c_str(), "rb"));
    if (!file) {
        ed2kError(
            "in process_one_block - fopen(" + info.path + ") failed: " + errorText(errno) + "\n\n");
        return false;
    }
    if (fseeko(file.get(), static_cast<off_t>(k) * Ed2kBlockSize, SEEK_SET) != 0) {
        ed2kError("in process_one_block - fseek() failed: " + errorText(errno) + "\n");
        return false;
    }
    std::uint32_t length = Ed2kBlockSize;
    if (k == info.blockCount - 1 && info.size % Ed2kBlockSize != 0) {
        length = info.size % Ed2kBlockSize;
    }
    std::array<std::uint8_t, ReadPiece> piece{};
    while (length > 0) {
        const std::size_t wanted = std::min<std::size_t>(length, piece.size());
        errno = 0;
        // A short read means the file shrank or failed under us; either way the value is wrong.
        if (std::fread(piece.data(), 1, wanted, file.get()) != wanted) {
            ed2kError("in process_one_block - fread(" + info.path +
                ") failed: " + errorText(errno) + "\n");
            return false;
        }
        stream.update(piece.data(), wanted);
        length -= static_cast<std::uint32_t>(wanted);
    }
    return true;
}

std::string formatText(
    Ed2kText kind, std::string_view fileName, std::uint32_t size, std::string_view hashText)
{
    switch (kind) {
    case Ed2kText::Hash: return std::string(hashText);
    case Ed2kText::Link: return makeEd2kLink(fileName, size, hashText);
    case Ed2kText::Html: return makeEd2kHtml(fileName, size, hashText);
    }
    return {};
}

std::string entryCall(const std::string& path, Ed2kText kind)
{
    const std::optional<Ed2kFileInfo> info = ed2kHashFile(path);
    if (!info) {
        ed2kError("while processing file '" + path + "'\n");
        return ed2kReport({});
    }
    return ed2kReport(formatText(kind, info->fileName, info->size, info->hashText));
}

void reportTooBig(const std::string& path)
{
    ed2kError("the file " + path +
        " is too big. The donkey can only deal with files smaller than 4GB!\n\n");
}

void reportNoSize(const std::string& path)
{
    ed2kError("error getting filesize ('" + path + "')?\n");
}

void reportEmpty(const std::string& path)
{
    ed2kError("filesize of 0 bytes ('" + path + "')?\n");
}

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

void Ed2kStream::init()
{
    m_blockMd4.Restart();
    m_blockFill = 0;
    m_size = 0;
    m_blockDigests.clear();
    m_digest = {};
}

void Ed2kStream::update(const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        // A full block is closed only when more bytes follow, so that a size that is an exact
        // multiple of the block size ends without an empty block.
        if (m_blockFill == Ed2kBlockSize) {
            closeBlock();
        }
        const std::size_t n = std::min<std::size_t>(size, Ed2kBlockSize - m_blockFill);
        m_blockMd4.Update(data, n);
        m_blockFill += static_cast<std::uint32_t>(n);
        m_size += n;
        data += n;
        size -= n;
    }
}

void Ed2kStream::final()
{
    if (m_blockFill > 0 || m_blockDigests.empty()) {
        closeBlock();
    }
    if (m_blockDigests.size() == 1) {
        m_digest = m_blockDigests.front();
        return;
    }
    CryptoPP::Weak1::MD4 outer;
    for (const Ed2kDigest& block : m_blockDigests) {
        outer.Update(block.data(), block.size());
    }
    outer.Final(m_digest.data());
}

std::string Ed2kStream::text() const
{
    std::string out;
    out.reserve(2 * m_digest.size());
    for (const std::uint8_t byte : m_digest) {
        out += HexDigits[byte >> 4];
        out += HexDigits[byte & 0x0F];
    }
    return out;
}

void Ed2kStream::closeBlock()
{
    Ed2kDigest block{};
    m_blockMd4.Final(block.data()); // also restarts it for the next block
    m_blockDigests.push_back(block);
    m_blockFill = 0;
}

std::string ed2kHashText(const std::string& path)
{
    return entryCall(path, Ed2kText::Hash);
}

std::string ed2kLinkText(const std::string& path)
{
    return entryCall(path, Ed2kText::Link);
}

std::string ed2kHtmlText(const std::string& path)
{
    return entryCall(path, Ed2kText::Html);
}

std::string ed2kResult()
{
    const std::lock_guard lock(resultMutex);
    return lastResult;
}

std::optional<Ed2kFileInfo> ed2kHashFile(const std::string& path)
{
    if (path.empty()) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> size = ed2kFileSize(path);
    if (!size) {
        reportNoSize(path);
        return std::nullopt;
    }
    if (*size == 0) {
        reportEmpty(path);
        return std::nullopt;
    }
    try {
        Ed2kFileInfo info;
        info.path = path;
        info.fileName = ed2kFileNameOf(path);
        info.size = *size;
        info.blockCount = *size / Ed2kBlockSize + (*size % Ed2kBlockSize != 0 ? 1 : 0);

        Ed2kStream stream;
        stream.init();
        for (std::uint32_t k = 0; k < info.blockCount; ++k) {
            if (!process_one_block(info, k, stream)) {
                return std::nullopt;
            }
        }
        stream.final();
        info.blockDigests = stream.blockDigests();
        info.digest = stream.digest();
        info.hashText = stream.text();
        return info;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::uint32_t> ed2kFileSize(const std::string& path)
{
    off_t end = 0;
    {
        const FileHandle file(std::fopen(path.c_str(), "rb"));
        if (!file) {
            ed2kError("in fopen(" + path + ") - " + errorText(errno) + "\n\n");
            return std::nullopt;
        }
        if (fseeko(file.get(), 0, SEEK_END) != 0) {
            return std::nullopt;
        }
        end = ftello(file.get());
        if (end < 0) {
            return std::nullopt;
        }
    }
    if (static_cast<std::uint64_t>(end) >= Ed2kSizeLimit) {
        reportTooBig(path);
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(end);
}

std::string ed2kTextOf(Ed2kText kind, const std::string& path, const Ed2kStream& stream)
{
    // The same refusals, in the same order of messages, as a computation that reads the file.
    bool refused = false;
    if (stream.size() >= Ed2kSizeLimit) {
        reportTooBig(path);
        reportNoSize(path);
        refused = true;
    } else if (stream.size() == 0) {
        reportEmpty(path);
        refused = true;
    }
    if (refused) {
        ed2kError("while processing file '" + path + "'\n");
        return {};
    }
    return formatText(
        kind, ed2kFileNameOf(path), static_cast<std::uint32_t>(stream.size()), stream.text());
}

void ed2kError(std::string_view message)
{
    // One write per message keeps it whole on an unbuffered stderr.
    std::string line = "ERROR:";
    line += message;
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string ed2kFileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string makeEd2kLink(std::string_view fileName, std::uint32_t size, std::string_view hashText)
{
    std::string link = "ed2k://|file|";
    link += fileName;
    link += '|';
    link += std::to_string(size);
    link += '|';
    link += hashText;
    link += '|';
    return link;
}

std::string makeEd2kHtml(std::string_view fileName, std::uint32_t size, std::string_view hashText)
{
    const std::string name = escapeHtml(fileName);
    return "<a href=\"" + makeEd2kLink(name, size, hashText) + "\">" + name + "</a>";
}

} // namespace talvex
