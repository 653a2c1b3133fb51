#include "platform/file_walk.h"
#include "platform/system_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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

class Walker {
public:
    explicit Walker(const std::function<void(const std::string&, const std::string&)>& onError)
        : m_onError(onError)
    {
    }

    void walk(const std::string& folder, std::vector<std::string>& files)
    {
        struct stat info { };
        if (::stat(folder.c_str(), &info) != 0) {
            m_onError(folder, systemErrorText(errno));
            return;
        }
        // A bind mount can still bring a folder back below itself.
        if (!m_visited.emplace(info.st_dev, info.st_ino).second) {
            return;
        }
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
        if (!dir) {
            m_onError(folder, systemErrorText(errno));
            return;
        }
        std::vector<std::string> names;
        errno = 0;
        while (const dirent* entry = ::readdir(dir.get())) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                names.emplace_back(name);
            }
            errno = 0;
        }
        if (errno != 0) {
            m_onError(folder, systemErrorText(errno));
        }
        std::sort(names.begin(), names.end());

        const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
        for (const std::string& name : names) {
            const std::string path = prefix + name;
            struct stat entryInfo { };
            if (::lstat(path.c_str(), &entryInfo) != 0) {
                m_onError(path, systemErrorText(errno));
                continue;
            }
            if (S_ISDIR(entryInfo.st_mode)) {
                walk(path, files);
            } else if (S_ISREG(entryInfo.st_mode)) {
                files.push_back(path);
            } else if (S_ISLNK(entryInfo.st_mode)) {
                struct stat target { };
                if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
                    files.push_back(path);
                }
            }
        }
    }

private:
    const std::function<void(const std::string&, const std::string&)>& m_onError;
    std::set<std::pair<dev_t, ino_t>> m_visited;
};

} // namespace

std::vector<std::string> regularFilesUnder(const std::string& folder,
    const std::function<void(const std::string& path, const std::string& error)>& onError)
{
    std::vector<std::string> files;
    Walker(onError).walk(folder, files);
    return files;
}

} // namespace talvex
