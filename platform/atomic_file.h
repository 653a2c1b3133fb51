// Replacing a file only once its new content is wholly on disk: the one writer of the
// registry file, the settings file and the saved report.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace talvex {

// What a replacement did beyond its success or failure.
struct ReplaceDetails {
    // The new file stands under the name. On a failure this is set only when the folder could
    // not be flushed after the rename: the new content is in place, but a crash could still
    // bring the old file back.
    bool inPlace = false;
    // The system did not let the new file keep the old one's owner and group: who owned the
    // old file, who owns the new one, and the system's reason.
    bool ownerChanged = false;
    uid_t oldOwner = 0;
    gid_t oldGroup = 0;
    uid_t newOwner = 0;
    gid_t newGroup = 0;
    std::string ownerReason;
};

// Writes `bytes` to a new file beside `path`, flushes it to the disk, renames it over `path`
// and flushes the folder, so a reader (or a crash) sees the old file or the new one, never a
// part. A `path` that is a symbolic link is replaced at the end of its chain of links, so the
// links stay; that holds for a link to a file that does not exist yet as well. An existing
// file keeps its permission bits, and its owner and group where the system allows it (else
// `details` says so); a new one gets the bits the umask allows. The folder is not created.
// False with `reason` set to the system's text for the failure (a full disk, a size limit, a
// missing permission or folder); the old file is then untouched and no temporary file is
// left, unless `details->inPlace` says that only the folder's flush failed.
[[nodiscard]] bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
    std::string* reason, ReplaceDetails* details = nullptr);

// The errno with which writing into the file under `path` (through its links) would be
// refused, or 0: EACCES for a file that no one may write by its mode bits, root included,
// since a replacement by rename would get past them. A missing file is no refusal.
[[nodiscard]] int writeRefusal(const std::filesystem::path& path);

// "name:group" for an owner and group, their numbers where the system has no name for them.
[[nodiscard]] std::string ownerText(uid_t owner, gid_t group);

// The steps of a replacement, where a test can make it fail.
enum class ReplaceStep { Create, Owner, Write, Flush, Close, Rename, SyncFolder };

// While set, the hook is asked before each step; a non-zero answer is taken as the errno with
// which that step failed. An empty function restores the real behaviour.
void setReplaceFailureForTests(std::function<int(ReplaceStep)> hook);

} // namespace talvex
