// The long form of a command-line path. Linux has no short (8.3) names, so a path that names
// an existing entry is already its own long form; anything else becomes the empty text, so
// that the window never acts on a name that matches nothing.
#pragma once

#include <string>

namespace talvex {

// `argument` as it is when it names an existing entry (a file, folder, link or other), else "".
[[nodiscard]] std::string longPathName(const std::string& argument);

} // namespace talvex
