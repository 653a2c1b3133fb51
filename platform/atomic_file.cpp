#include "platform/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace talvex {

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows in one lookup before it gives up with ELOOP.
constexpr int LinkHops = 40;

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

// The name the data of `path` lives under: the end of its chain of symbolic links, each
// relative one taken from the folder of the link that holds it. A link to a name that does not
// exist ends there, so the new file is made at the link's target and the link stays. 0, or
// the errno of the lookup (ELOOP for a chain that does not end).
int followLinks(const fs::path& path, fs::path& target)
{
    fs::path current = path;
    for (int hop = 0; hop <= LinkHops; ++hop) {
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            target = current;
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = current;
            return 0;
        }
        std::error_code code;
        const fs::path next = fs::read_symlink(current, code);
        if (code) {
            return code.value();
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return ELOOP;
}

// Gives the new file the old one's owner and group, or as much of them as the system allows:
// a user who may write into another's file may not give a file away, but may set one of their
// own groups. 0, or the errno of the refusal.
int keepOwner(int fd, const struct stat& old)
{
    if (const int failure = injected(ReplaceStep::Owner)) {
        return failure;
    }
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) {
        return 0;
    }
    const int refusal = errno;
    // The group alone, where that is allowed; the owner is said to have changed all the same.
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    return refusal;
}

// Flushes the folder's entry for the renamed file to the disk. 0, or the errno.
int syncFolder(const fs::path& folder)
{
    if (const int failure = injected(ReplaceStep::SyncFolder)) {
        return failure;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return synced != 0 ? synced : closed;
}

} // namespace

bool replaceFileAtomically(
    const fs::path& requested, std::string_view bytes, std::string* reason, ReplaceDetails* details)
{
    ReplaceDetails local;
    ReplaceDetails& done = details != nullptr ? *details : local;
    done = ReplaceDetails{};
    fs::path target;
    if (const int failure = followLinks(requested, target)) {
        return fail(reason, failure);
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
    const bool existed = ::stat(target.c_str(), &old) == 0;
    struct stat made { };
    if (::fstat(fd, &made) != 0) {
        return abandon(errno);
    }
    if (existed && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        if (const int refusal = keepOwner(fd, old)) {
            struct stat now { };
            if (::fstat(fd, &now) != 0) {
                return abandon(errno);
            }
            done.ownerChanged = true;
            done.oldOwner = old.st_uid;
            done.oldGroup = old.st_gid;
            done.newOwner = now.st_uid;
            done.newGroup = now.st_gid;
            done.ownerReason = std::generic_category().message(refusal);
        }
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd, existed ? (old.st_mode & 07777) : creationMode()) != 0) {
        return abandon(errno);
    }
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
    done.inPlace = true;
    // Until the folder is on the disk, a crash can bring back the old entry or lose the new.
    if (const int failure = syncFolder(folder)) {
        return fail(reason, failure);
    }
    return true;
}

int writeRefusal(const fs::path& path)
{
    fs::path target;
    if (const int failure = followLinks(path, target)) {
        return failure;
    }
    struct stat info { };
    if (::stat(target.c_str(), &info) != 0) {
        return 0;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    if ((info.st_mode & 0222) == 0) {
        return EACCES;
    }
    return 0;
}

std::string ownerText(uid_t owner, gid_t group)
{
    std::vector<char> buffer(16384);
    std::string text;
    passwd user{};
    passwd* foundUser = nullptr;
    if (::getpwuid_r(owner, &user, buffer.data(), buffer.size(), &foundUser) == 0 &&
        foundUser != nullptr) {
        text = user.pw_name;
    } else {
        text = std::to_string(owner);
    }
    text += ':';
    struct group entry { };
    struct group* foundGroup = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &foundGroup) == 0 &&
        foundGroup != nullptr) {
        text += entry.gr_name;
    } else {
        text += std::to_string(group);
    }
    return text;
}

void setReplaceFailureForTests(std::function<int(ReplaceStep)> hook)
{
    failureHook() = std::move(hook);
}

} // namespace talvex
