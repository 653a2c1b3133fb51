// Paths as the list window keeps them: absolute, as bytes (a name need not be UTF-8), tidied
// only where that cannot change what they name ("a//b" and "a/./b" are "a/b"; ".." stays, as a
// link before it would make dropping it name another folder).
#pragma once

#include <string>
#include <vector>

namespace talvex {

// `path` made absolute against the current folder, and tidied.
[[nodiscard]] std::string absolutePathOf(const std::string& path);

// The folder a path is in: "/a/b" for "/a/b/c", "/" for "/c".
[[nodiscard]] std::string folderOf(const std::string& path);

// The deepest folder that holds every entry: a folder given counts as itself, a file as the
// folder it is in. Empty for no entries.
struct GivenPath {
    std::string path; // absolute
    bool folder = false;
};
[[nodiscard]] std::string commonFolder(const std::vector<GivenPath>& given);

} // namespace talvex
