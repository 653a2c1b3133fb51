/*
 * Computes the ED2K record of one file and derives its hash, link and HTML texts. ed2kHashFile
 * opens the file, has its size checked, feeds a single Ed2kSource through a pass and fills the
 * record from the finished stream. Failures come back as an empty optional with a reason; the
 * three text functions drop that reason and return an empty string.
 */
#include "engine/run/ed2k_file.h"

#include "engine/pass/block_pass.h"
#include "engine/pass/opened_file.h"
#include "engine/sources/ed2k_source.h"
#include "engine/text/ed2k_link.h"

#include <new>

namespace talvex {

namespace {

// Lets callers pass null when they don't want the reason, so no call site has to test the pointer.
void setReason(std::string* reason, std::string text)
{
    if (reason != nullptr) {
        *reason = std::move(text);
    }
}

// An empty path is refused before any open, which gives it a reason of its own instead of a system
// error.
std::optional<OpenedFile> openForHashing(const std::string& path, std::string* reason)
{
    if (path.empty()) {
        setReason(reason, "no file name");
        return std::nullopt;
    }
    std::string error;
    std::optional<OpenedFile> file = OpenedFile::open(path, &error);
    if (!file) {
        setReason(reason, "cannot open " + path + ": " + error);
    }
    return file;
}

// The size of an opened file that has an ED2K value.
std::optional<std::uint64_t> hashableSize(const OpenedFile& file, std::string* reason)
{
    // An empty answer means the size is accepted; otherwise the answer itself becomes the caller's
    // reason.
    const std::string_view refused = Ed2kSource::reasonForSize(file.size());
    if (!refused.empty()) {
        setReason(reason, std::string(refused));
        return std::nullopt;
    }
    return file.size();
}

} // namespace

std::optional<Ed2kFileInfo> ed2kHashFile(const std::string& path, std::string* reason)
{
    const std::optional<OpenedFile> file = openForHashing(path, reason);
    // A failed open skips the size check, so the reason set by openForHashing is not overwritten.
    const std::optional<std::uint64_t> size = file ? hashableSize(*file, reason) : std::nullopt;
    if (!size) {
        return std::nullopt;
    }
    try {
        Ed2kSource source(path, *size);
        // A default stop token can never be asked to stop, so this pass runs until it completes or
        // fails.
        const PassResult result = runFilePass(*file, {&source}, std::stop_token{});
        switch (result.outcome) {
        case PassOutcome::Completed: break;
        case PassOutcome::OutOfMemory: setReason(reason, "out of memory"); return std::nullopt;
        default:
            setReason(reason, "cannot read " + path + ": " + result.error);
            return std::nullopt;
        }
        // Only a completed pass gets here, so the stream is final and its digests cover the whole
        // file.
        Ed2kFileInfo info;
        info.path = path;
        info.fileName = ed2kFileNameOf(path);
        info.size = *size;
        info.blockDigests = source.stream().blockDigests();
        // The count is taken from the copied digests, so the two fields always agree.
        info.blockCount = static_cast<std::uint32_t>(info.blockDigests.size());
        info.digest = source.stream().digest();
        info.hashText = source.stream().text();
        return info;
    } catch (const std::bad_alloc&) {
        setReason(reason, "out of memory");
        return std::nullopt;
    }
}

std::string ed2kHashText(const std::string& path)
{
    const std::optional<Ed2kFileInfo> info = ed2kHashFile(path);
    return info ? info->hashText : std::string();
}

std::string ed2kLinkText(const std::string& path)
{
    const std::optional<Ed2kFileInfo> info = ed2kHashFile(path);
    return info ? makeEd2kLink(info->fileName, info->size, info->hashText) : std::string();
}

std::string ed2kHtmlText(const std::string& path)
{
    const std::optional<Ed2kFileInfo> info = ed2kHashFile(path);
    return info ? makeEd2kHtml(info->fileName, info->size, info->hashText) : std::string();
}

std::optional<std::uint64_t> ed2kFileSize(const std::string& path, std::string* reason)
{
    // Only the open can fail here: the size is not checked for ED2K, so an empty file gives 0, not
    // an empty optional.
    const std::optional<OpenedFile> file = openForHashing(path, reason);
    if (!file) {
        return std::nullopt;
    }
    return file->size();
}

} // namespace talvex
