// Replacing a file only once its new content is wholly on disk: the one writer of the
// registry file, the settings file and the saved report.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace talvex {

// Writes `bytes` to a new file beside `path`, flushes it to the disk and renames it over
// `path`, so a reader (or a crash) sees the old file or the new one, never a part. A `path`
// that is a symbolic link is replaced at its target, so the link stays; an existing file keeps
// its permission bits, a new one gets those the umask allows. The folder is not created.
// False with `reason` set to the system's text for the failure (a full disk, a size limit, a
// missing permission or folder); the old file is then untouched and no temporary file is left.
[[nodiscard]] bool replaceFileAtomically(
    const std::filesystem::path& path, std::string_view bytes, std::string* reason);

// The steps of a replacement, where a test can make it fail.
enum class ReplaceStep { Create, Write, Flush, Close, Rename };

// While set, the hook is asked before each step; a non-zero answer is taken as the errno with
// which that step failed. An empty function restores the real behaviour.
void setReplaceFailureForTests(std::function<int(ReplaceStep)> hook);

} // namespace talvex
