#include "platform/long_path.h"

#include <sys/stat.h>

namespace talvex {

std::string longPathName(const std::string& argument)
{
    struct stat info { };
    // lstat: a link names an entry even when its target is gone; the window still checks
    // that the path is a regular file before it hashes anything.
    if (argument.empty() || ::lstat(argument.c_str(), &info) != 0) {
        return {};
    }
    return argument;
}

} // namespace talvex
