// What `talvex ARGUMENT...` opens. One argument that is not a folder and not a checksum list
// opens the main window, which hashes it at once when it names a file (as it always has);
// several files and folders open the list window over them; a checksum list opens the list
// window verifying it: named with --verify, or given alone under a name that marks a checksum
// list (SHA256SUMS, B2SUMS, *.sha256, *.md5, *.sfv, a CHECKSUM file...).
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

struct LaunchRequest {
    enum class Window : std::uint8_t {
        Main, // `mainPath` is the main window's initial path
        HashList, // `paths` are the files and folders to hash
        VerifyList, // `paths` holds the one checksum file
        Refused, // `problem` says why, for standard error
    };
    Window window = Window::Main;
    std::string mainPath; // as given, in the locale's 8-bit encoding
    std::vector<std::string> paths; // as given: bytes, which need not be UTF-8
    QString problem;
};

// The arguments after the program's name, Qt's own options taken out.
[[nodiscard]] LaunchRequest launchRequestOf(const std::vector<std::string>& arguments);

} // namespace talvex
