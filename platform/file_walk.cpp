/*
 * Walks a folder tree by recursion and reports what it finds through one callback. walk() reads
 * all the names of a folder, sorts them and hands each to visit(), which goes back into walk() for
 * a real folder and reports one entry for the rest. Both work on one Walker, so the set of folders
 * already entered and the stop flag hold for the whole tree. Failures travel through the same
 * callback as Unreadable entries, and regularFilesUnder() is a filter over that stream.
 */
#include "platform/file_walk.h"

#include "platform/system_text.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace talvex {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

std::string kindOf(mode_t mode)
{
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

class Walker {
public:
    Walker(const std::function<void(const WalkEntry&)>& onEntry, const std::function<bool()>& stop)
        : m_onEntry(onEntry), m_stop(stop)
    {
    }

    void walk(const std::string& folder)
    {
        // stat follows links, so the folder the caller names may itself be a link; below it
        // visit() only passes on real folders.
        struct stat info { };
        if (::stat(folder.c_str(), &info) != 0) {
            unreadable(folder, errno);
            return;
        }
        // A bind mount can still bring a folder back below itself.
        if (!m_visited.emplace(info.st_dev, info.st_ino).second) {
            // The set knows a folder by device and inode, whatever path led to it, so a second
            // arrival ends here with no report.
            return;
        }
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
        if (!dir) {
            unreadable(folder, errno);
            return;
        }
        std::vector<std::string> names;
        // readdir returns null both at the end and on failure, and only errno tells them apart. It
        // is cleared again after each name because storing the name may change it.
        errno = 0;
        while (const dirent* entry = ::readdir(dir.get())) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                names.emplace_back(name);
            }
            errno = 0;
        }
        // The names read before the failure are still visited.
        if (errno != 0) {
            unreadable(folder, errno);
        }
        std::sort(names.begin(), names.end());

        // "/data" gives "/data/a", while "/" gives "/a" and not "//a".
        const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
        for (const std::string& name : names) {
            if (m_stop && m_stop()) {
                // The flag outlasts this call: as the recursion unwinds, the loops of the outer
                // folders end too, even if `stop` would now answer false.
                m_stopped = true;
            }
            if (m_stopped) {
                return;
            }
            visit(prefix + name);
        }
    }

private:
    void visit(const std::string& path)
    {
        struct stat entryInfo { };
        // lstat looks at the link itself, which is what keeps a link to a folder out of walk().
        if (::lstat(path.c_str(), &entryInfo) != 0) {
            unreadable(path, errno);
            return;
        }
        WalkEntry entry;
        entry.path = path;
        if (S_ISDIR(entryInfo.st_mode)) {
            walk(path);
            return;
        }
        if (S_ISREG(entryInfo.st_mode)) {
            entry.size = static_cast<std::uint64_t>(entryInfo.st_size);
        } else if (S_ISLNK(entryInfo.st_mode)) {
            struct stat target { };
            if (::stat(path.c_str(), &target) != 0) {
                entry.kind = WalkEntry::Kind::Dangling;
                entry.reason = "a link to nothing";
            } else if (S_ISREG(target.st_mode)) {
                // The size comes from the target; the link's own st_size is the length of the path
                // it holds.
                entry.size = static_cast<std::uint64_t>(target.st_size);
            } else if (S_ISDIR(target.st_mode)) {
                entry.kind = WalkEntry::Kind::FolderLink;
                entry.reason = "a link to a folder, not followed";
            } else {
                entry.kind = WalkEntry::Kind::NotAFile;
                entry.reason = "a link to " + kindOf(target.st_mode);
            }
        } else {
            entry.kind = WalkEntry::Kind::NotAFile;
            entry.reason = kindOf(entryInfo.st_mode);
        }
        m_onEntry(entry);
    }

    void unreadable(const std::string& path, int error)
    {
        WalkEntry entry;
        entry.kind = WalkEntry::Kind::Unreadable;
        entry.path = path;
        entry.reason = systemErrorText(error);
        m_onEntry(entry);
    }

    // Both functions are held by reference, so a Walker must not outlive the call that made it.
    const std::function<void(const WalkEntry&)>& m_onEntry;
    const std::function<bool()>& m_stop;
    std::set<std::pair<dev_t, ino_t>> m_visited;
    bool m_stopped = false;
};

} // namespace

void walkFolder(const std::string& folder, const std::function<void(const WalkEntry&)>& onEntry,
    const std::function<bool()>& stop)
{
    Walker(onEntry, stop).walk(folder);
}

std::vector<std::string> regularFilesUnder(const std::string& folder,
    const std::function<void(const std::string& path, const std::string& error)>& onError)
{
    std::vector<std::string> files;
    walkFolder(folder, [&](const WalkEntry& entry) {
        if (entry.kind == WalkEntry::Kind::File) {
            files.push_back(entry.path);
        } else if (entry.kind == WalkEntry::Kind::Unreadable) {
            // Links to folders match neither branch and are dropped without a word to `onError`.
            onError(entry.path, entry.reason);
        }
    });
    return files;
}

} // namespace talvex
