/*
 * Works on the text of paths, asking the system only for the current folder; commonFolder()
 * compares whole components and relies on the absolute, tidied form that absolutePathOf() gives.
 */
#include "gui/list/list_paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace talvex {

namespace {

std::string currentFolder()
{
    std::string buffer(PATH_MAX, '\0');
    // ERANGE means the buffer is too small, so it doubles and tries again. Any other failure, such
    // as a current folder that was deleted, falls back to "/", which keeps the result absolute.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return "/";
        }
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

} // namespace

std::string absolutePathOf(const std::string& path)
{
    const std::string whole = path.starts_with('/') ? path : currentFolder() + '/' + path;
    std::string tidy;
    tidy.reserve(whole.size());
    std::size_t at = 0;
    while (at < whole.size()) {
        const std::size_t slash = whole.find('/', at);
        const std::size_t end = slash == std::string::npos ? whole.size() : slash;
        const std::string_view part = std::string_view(whole).substr(at, end - at);
        // Empty parts come from doubled or trailing slashes: "/a//./b/" becomes "/a/b".
        if (!part.empty() && part != ".") {
            tidy += '/';
            tidy += part;
        }
        at = end + 1;
    }
    return tidy.empty() ? std::string("/") : tidy;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string commonFolder(const std::vector<GivenPath>& given)
{
    if (given.empty()) {
        return {};
    }
    const auto folderFor = [](const GivenPath& entry) {
        return entry.folder ? entry.path : folderOf(entry.path);
    };
    std::string common = folderFor(given.front());
    for (const GivenPath& entry : given) {
        const std::string folder = folderFor(entry);
        // Cut the common part back to its last whole component.
        std::size_t same = 0;
        const std::size_t limit = std::min(common.size(), folder.size());
        while (same < limit && common[same] == folder[same]) {
            ++same;
        }
        // The match must end at a component's end in both paths. "/a/bc" and "/a/bd" agree for 4
        // characters, in the middle of a name, so the cut goes back to the slash at index 2 and
        // leaves "/a".
        const bool wholeComponent = (same == common.size() || common[same] == '/') &&
            (same == folder.size() || folder[same] == '/');
        if (!wholeComponent) {
            same = common.rfind('/', same == 0 ? 0 : same - 1);
            same = same == std::string::npos ? 0 : same;
        }
        common.resize(same);
        // Only the leading slash was shared; no later entry can change that, so the loop stops.
        if (common.empty()) {
            return "/";
        }
    }
    return common;
}

} // namespace talvex
