// The files under a folder, as a recursive hashing reads them (talvexsum -r, a list window's
// folder): every entry, in an order that does not depend on the file system (depth first, the
// entries of each folder taken in the byte order of their names), following no symbolic link
// to a folder, so that a link loop cannot make it go round. Names are bytes: one that is not
// UTF-8 is walked and named like any other.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace talvex {

// One entry the walk came to.
struct WalkEntry {
    enum class Kind : std::uint8_t {
        File, // a regular file, or a link to one (a file to the user)
        NotAFile, // a FIFO, device or socket, never read: `reason` says which
        FolderLink, // a symbolic link to a folder, not followed
        Dangling, // a symbolic link to nothing
        Unreadable, // an entry or a folder the system would not let the walk look at: `reason`
    };
    Kind kind = Kind::File;
    std::string path; // the folder given, "/" and the names down to the entry
    std::uint64_t size = 0; // a file's size when the walk looked at it
    std::string reason;
};

// Calls `onEntry` for every entry under `folder` but the folders it goes into, in walk order,
// and goes on after one that cannot be read. `stop` (when given) is asked before each entry;
// true ends the walk there.
void walkFolder(const std::string& folder, const std::function<void(const WalkEntry&)>& onEntry,
    const std::function<bool()>& stop = {});

// The regular files (and links to them) under `folder`. `onError` gets a path and the
// system's text for every entry that cannot be read; the walk goes on with the rest. FIFOs,
// devices, sockets and dangling links are left out.
[[nodiscard]] std::vector<std::string> regularFilesUnder(const std::string& folder,
    const std::function<void(const std::string& path, const std::string& error)>& onError);

} // namespace talvex
