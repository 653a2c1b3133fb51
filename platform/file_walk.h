// The files a recursive hashing reads under a folder (talvexsum -r): every regular file, in an
// order that does not depend on the file system (depth first, the entries of each folder taken
// in the byte order of their names), following no symbolic link to a folder, so that a link
// loop cannot make it go round.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace talvex {

// `onError` gets a path and the system's text for every entry that cannot be read; the walk
// goes on with the rest. Links to regular files are listed (they are files to the user);
// FIFOs, devices, sockets and dangling links are not.
[[nodiscard]] std::vector<std::string> regularFilesUnder(const std::string& folder,
    const std::function<void(const std::string& path, const std::string& error)>& onError);

} // namespace talvex
