/*
 * Sorts the command line into the window to open. The order of the tests matters: --verify counts
 * only as the first argument, then several arguments always mean a list to hash, and only a lone
 * argument is looked up on disk.
 */
#include "gui/list/launch_request.h"

#include "engine/lists/sum_list.h"

#include <QCoreApplication>

#include <sys/stat.h>

namespace talvex {

namespace {

const std::string VerifyOption = "--verify";

// A folder, or a link to one.
bool isFolder(const std::string& path)
{
    // stat follows links, so a link counts as what it points to, and a path that can't be read is
    // no folder.
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isRegularFile(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

LaunchRequest launchRequestOf(const std::vector<std::string>& arguments)
{
    LaunchRequest request;
    if (arguments.empty()) {
        return request;
    }
    if (arguments.front() == VerifyOption) {
        // The count includes --verify itself, so exactly one path must follow.
        if (arguments.size() != 2) {
            request.window = LaunchRequest::Window::Refused;
            request.problem =
                QCoreApplication::translate("LaunchRequest", "--verify takes one checksum file");
            return request;
        }
        request.window = LaunchRequest::Window::VerifyList;
        request.paths = {arguments[1]};
        return request;
    }
    if (arguments.size() > 1) {
        request.window = LaunchRequest::Window::HashList;
        request.paths = arguments;
        return request;
    }
    const std::string& only = arguments.front();
    if (isFolder(only)) {
        request.window = LaunchRequest::Window::HashList;
        request.paths = {only};
    } else if (isChecksumListName(only) && isRegularFile(only)) {
        request.window = LaunchRequest::Window::VerifyList;
        request.paths = {only};
    } else {
        // A path that does not exist ends here too.
        request.mainPath = only;
    }
    return request;
}

} // namespace talvex
