#include "platform/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace talvex {

namespace fs = std::filesystem;

namespace {

std::function<int(ReplaceStep)>& failureHook()
{
    static std::function<int(ReplaceStep)> hook;
    return hook;
}

// The errno a test asked this step to fail with, or 0.
int injected(ReplaceStep step)
{
    const auto& hook = failureHook();
    return hook ? hook(step) : 0;
}

bool fail(std::string* reason, int code)
{
    if (reason != nullptr) {
        *reason = std::generic_category().message(code);
    }
    return false;
}

mode_t creationMode()
{
    // The umask can only be read by setting it; it is put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        if (const int code = injected(ReplaceStep::Write)) {
            return code;
        }
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

bool replaceFileAtomically(const fs::path& requested, std::string_view bytes, std::string* reason)
{
    std::error_code code;
    std::error_code notLinked;
    const fs::path target =
        fs::is_symlink(requested, notLinked) ? fs::weakly_canonical(requested, code) : requested;
    if (code) {
        return fail(reason, code.value());
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // A hidden name beside the target, so the rename stays inside one file system.
    std::string name = target.filename().string();
    name.insert(0, 1, '.');
    name.append(".XXXXXX");
    std::string temporary = (folder / name).string();
    int fd = -1;
    if (const int failure = injected(ReplaceStep::Create)) {
        return fail(reason, failure);
    }
    fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail(reason, errno);
    }
    const auto abandon = [&](int failure) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        return fail(reason, failure);
    };
    struct stat old { };
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : creationMode();
    ::fchmod(fd, mode);
    if (const int failure = writeAll(fd, bytes)) {
        return abandon(failure);
    }
    if (const int failure = injected(ReplaceStep::Flush)) {
        return abandon(failure);
    }
    if (::fsync(fd) != 0) {
        return abandon(errno);
    }
    const int closeFailure = injected(ReplaceStep::Close);
    const int closed = ::close(fd);
    fd = -1;
    if (closeFailure != 0) {
        return abandon(closeFailure);
    }
    if (closed != 0) {
        return abandon(errno);
    }
    if (const int failure = injected(ReplaceStep::Rename)) {
        return abandon(failure);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return abandon(errno);
    }
    return true;
}

void setReplaceFailureForTests(std::function<int(ReplaceStep)> hook)
{
    failureHook() = std::move(hook);
}

} // namespace talvex
