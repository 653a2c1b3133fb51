// ED2K hash of a file and the ed2k link and HTML anchor built from it. Each block of 9728000
// bytes is hashed with MD4 (RFC 1320); several block digests are hashed once more into one.
// The file entries open the file once and read it through the same block pass as the run, so
// memory does not grow with the file.
#include "engine/ed2k.h"

#include "engine/hex_text.h"
#include "engine/opened_file.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <new>

namespace talvex {

namespace {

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

// The text of row `kind`: Ed2kHash, Ed2kLink, or else Ed2kHtmlLink.
std::string formatText(
    HashKind kind, std::string_view fileName, std::uint32_t size, std::string_view hashText)
{
    if (kind == HashKind::Ed2kHash) {
        return std::string(hashText);
    }
    if (kind == HashKind::Ed2kLink) {
        return makeEd2kLink(fileName, size, hashText);
    }
    return makeEd2kHtml(fileName, size, hashText);
}

std::string entryCall(const std::string& path, HashKind kind)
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

// Opens the file for an entry call, with the diagnostic of a failed open.
std::optional<OpenedFile> openForHashing(const std::string& path)
{
    std::string error;
    std::optional<OpenedFile> file = OpenedFile::open(path, &error);
    if (!file) {
        ed2kError("in fopen(" + path + ") - " + error + "\n\n");
    }
    return file;
}

// The size of an opened file below the limit; no value (with the diagnostic) otherwise.
std::optional<std::uint32_t> sizeBelowLimit(const OpenedFile& file)
{
    if (file.size() >= Ed2kSizeLimit) {
        reportTooBig(file.path());
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(file.size());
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
    return hexText(m_digest, HexCase::Lower);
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
    return entryCall(path, HashKind::Ed2kHash);
}

std::string ed2kLinkText(const std::string& path)
{
    return entryCall(path, HashKind::Ed2kLink);
}

std::string ed2kHtmlText(const std::string& path)
{
    return entryCall(path, HashKind::Ed2kHtmlLink);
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
    const std::optional<OpenedFile> file = openForHashing(path);
    const std::optional<std::uint32_t> size = file ? sizeBelowLimit(*file) : std::nullopt;
    if (!size) {
        reportNoSize(path);
        return std::nullopt;
    }
    if (*size == 0) {
        reportEmpty(path);
        return std::nullopt;
    }
    try {
        Ed2kSource source(path, *size);
        const PassResult result = runFilePass(*file, {&source}, std::stop_token{});
        switch (result.outcome) {
        case PassOutcome::Completed: break;
        case PassOutcome::OutOfMemory: return std::nullopt;
        default:
            ed2kError("in process_one_block - fread(" + path + ") failed: " + result.error + "\n");
            return std::nullopt;
        }
        Ed2kFileInfo info;
        info.path = path;
        info.fileName = ed2kFileNameOf(path);
        info.size = *size;
        info.blockDigests = source.stream().blockDigests();
        info.blockCount = static_cast<std::uint32_t>(info.blockDigests.size());
        info.digest = source.stream().digest();
        info.hashText = source.stream().text();
        return info;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::uint32_t> ed2kFileSize(const std::string& path)
{
    const std::optional<OpenedFile> file = openForHashing(path);
    return file ? sizeBelowLimit(*file) : std::nullopt;
}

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
    return !m_knownSize || (*m_knownSize != 0 && *m_knownSize < Ed2kSizeLimit);
}

std::uint64_t Ed2kSource::size() const
{
    return m_knownSize.value_or(m_stream.size());
}

RowValue Ed2kSource::value(HashKind kind) const
{
    // The same refusals, in the same order of messages, as an entry call for the path.
    const std::uint64_t bytes = size();
    if (bytes >= Ed2kSizeLimit || bytes == 0) {
        if (bytes != 0) {
            reportTooBig(m_path);
            reportNoSize(m_path);
        } else {
            reportEmpty(m_path);
        }
        ed2kError("while processing file '" + m_path + "'\n");
        return {{}, false};
    }
    return {formatText(
        kind, ed2kFileNameOf(m_path), static_cast<std::uint32_t>(bytes), m_stream.text())};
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
    for (const char c : fileName) {
        if (c == '|') {
            link += "%7C";
        } else {
            link += c;
        }
    }
    link += '|';
    link += std::to_string(size);
    link += '|';
    link += hashText;
    link += '|';
    return link;
}

std::string makeEd2kHtml(std::string_view fileName, std::uint32_t size, std::string_view hashText)
{
    return "<a href=\"" + escapeHtml(makeEd2kLink(fileName, size, hashText)) + "\">" +
        escapeHtml(fileName) + "</a>";
}

} // namespace talvex
