// An LD_PRELOAD library that makes one system call fail the way a full disk, a failing disk or a
// signal makes it fail, so the sweep tests can check what the programs do then.
//
// Configured through the environment of the process it is loaded into:
//   TALVEX_FAULT_PATH   only calls on paths containing this text count (for read, write, fsync
//                       and close: on descriptors opened from such a path); unset, every call
//                       counts
//   TALVEX_FAULT_CALL   open | read | write | fsync | rename | linkat | close: the call to fail
//   TALVEX_FAULT_N      fail the N-th counted call of that kind (1 is the first); 0 fails none
//   TALVEX_FAULT_ERROR  ENOSPC | EIO | EINTR | EAGAIN | EDQUOT | SHORT (read and write only:
//                       half the bytes asked for are transferred) | CUT (read only: the read
//                       succeeds, then the file is cut to half its size, as by another program)
//   TALVEX_FAULT_COUNT  how many calls in a row fail from the N-th on (default 1, 0: all)
//   TALVEX_FAULT_LOG    a file the shim appends to: one "inject CALL N ERROR PATH" line per
//                       injected fault, and at exit a "calls ..." line with the count of each
//                       kind and one "leak FD PATH" line per counted descriptor still open.
//
// "open" covers open, openat, their 64-bit and fortified forms, fopen and the mkstemp family;
// "read" covers read, pread and the fortified read; "write" covers write and pwrite; "fsync" covers
// fsync and fdatasync; "rename" covers rename, renameat and renameat2. "close" covers close and
// fclose of descriptors opened for writing only, and fails the way NFS does when it reports a
// write-back error there: the descriptor is closed all the same.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

enum Call { Open, Read, Write, Fsync, Rename, Linkat, Close, CallCount };
constexpr const char* CallNames[CallCount] = {
    "open", "read", "write", "fsync", "rename", "linkat", "close"};

constexpr int TrackedDescriptors = 4096;
constexpr size_t PathLength = 240;

struct Config {
    const char* path = nullptr;
    int call = -1;
    long n = 0;
    long count = 1;
    int error = EIO;
    bool shortCount = false;
    bool cutFile = false;
    const char* errorName = "EIO";
    const char* log = nullptr;
};

Config g_config;
std::atomic<long> g_calls[CallCount];
std::atomic<bool> g_tracked[TrackedDescriptors];
std::atomic<bool> g_writable[TrackedDescriptors]; // of the tracked: opened for writing
char g_trackedPath[TrackedDescriptors][PathLength];

template <typename F> F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using WriteFn = ssize_t (*)(int, const void*, size_t);

void logLine(const char* text)
{
    if (!g_config.log) {
        return;
    }
    static auto openFn = real<int (*)(const char*, int, ...)>("open");
    static auto writeFn = real<WriteFn>("write");
    static auto closeFn = real<int (*)(int)>("close");
    const int saved = errno;
    const int fd = openFn(g_config.log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeFn(fd, text, strlen(text));
        closeFn(fd);
    }
    errno = saved;
}

__attribute__((constructor)) void configure()
{
    g_config.path = getenv("TALVEX_FAULT_PATH");
    if (g_config.path && !*g_config.path) {
        g_config.path = nullptr;
    }
    g_config.log = getenv("TALVEX_FAULT_LOG");
    if (const char* call = getenv("TALVEX_FAULT_CALL")) {
        for (int i = 0; i < CallCount; ++i) {
            if (strcmp(call, CallNames[i]) == 0) {
                g_config.call = i;
            }
        }
    }
    if (const char* n = getenv("TALVEX_FAULT_N")) {
        g_config.n = strtol(n, nullptr, 10);
    }
    if (const char* count = getenv("TALVEX_FAULT_COUNT")) {
        g_config.count = strtol(count, nullptr, 10);
    }
    if (const char* error = getenv("TALVEX_FAULT_ERROR")) {
        static const struct {
            const char* name;
            int value;
        } errors[] = {{"ENOSPC", ENOSPC}, {"EIO", EIO}, {"EINTR", EINTR}, {"EAGAIN", EAGAIN},
            {"EDQUOT", EDQUOT}};
        for (const auto& e : errors) {
            if (strcmp(error, e.name) == 0) {
                g_config.error = e.value;
                g_config.errorName = e.name;
            }
        }
        if (strcmp(error, "SHORT") == 0) {
            g_config.shortCount = true;
            g_config.errorName = "SHORT";
        }
        if (strcmp(error, "CUT") == 0) {
            g_config.cutFile = true;
            g_config.errorName = "CUT";
        }
    }
}

__attribute__((destructor)) void report()
{
    char line[512];
    snprintf(line, sizeof line,
        "calls open=%ld read=%ld write=%ld fsync=%ld rename=%ld linkat=%ld close=%ld\n",
        g_calls[Open].load(), g_calls[Read].load(), g_calls[Write].load(), g_calls[Fsync].load(),
        g_calls[Rename].load(), g_calls[Linkat].load(), g_calls[Close].load());
    logLine(line);
    for (int fd = 0; fd < TrackedDescriptors; ++fd) {
        if (g_tracked[fd].load()) {
            snprintf(line, sizeof line, "leak %d %.240s\n", fd, g_trackedPath[fd]);
            logLine(line);
        }
    }
}

bool pathCounts(const char* path)
{
    return !g_config.path || (path && strstr(path, g_config.path));
}

bool descriptorCounts(int fd)
{
    if (!g_config.path) {
        return true;
    }
    return fd >= 0 && fd < TrackedDescriptors && g_tracked[fd].load();
}

void track(int fd, const char* path, bool writable)
{
    if (fd >= 0 && fd < TrackedDescriptors && pathCounts(path)) {
        strncpy(g_trackedPath[fd], path ? path : "?", PathLength - 1);
        g_trackedPath[fd][PathLength - 1] = '\0';
        g_writable[fd].store(writable);
        g_tracked[fd].store(true);
    }
}

void untrack(int fd)
{
    if (fd >= 0 && fd < TrackedDescriptors) {
        g_tracked[fd].store(false);
    }
}

// Closing a descriptor that was only read from loses nothing, whatever close() says.
bool writableCounts(int fd)
{
    return fd >= 0 && fd < TrackedDescriptors && g_tracked[fd].load() && g_writable[fd].load();
}

bool writableFlags(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY;
}

// Counts a call that concerns the shim and says whether this one is to fail.
bool shouldFail(Call call, const char* what)
{
    const long number = ++g_calls[call];
    if (call != g_config.call || g_config.n <= 0 || number < g_config.n) {
        return false;
    }
    if (g_config.count > 0 && number >= g_config.n + g_config.count) {
        return false;
    }
    char line[512];
    snprintf(line, sizeof line, "inject %s %ld %s %.240s\n", CallNames[call], number,
        g_config.errorName, what ? what : "?");
    logLine(line);
    return true;
}

// The error for a call that cannot be shortened.
int failWithError()
{
    errno = g_config.shortCount ? EIO : g_config.error;
    return -1;
}

int openCommon(const char* path, int fd, bool writable)
{
    if (fd >= 0) {
        track(fd, path, writable);
    }
    return fd;
}

bool openFails(const char* path)
{
    return pathCounts(path) && shouldFail(Open, path);
}

mode_t modeArgument(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

const char* descriptorPath(int fd)
{
    return fd >= 0 && fd < TrackedDescriptors ? g_trackedPath[fd] : "?";
}

// How many bytes a read or write of `count` bytes on `fd` is to move, or -1 with errno set when
// it is to fail.
// The descriptor whose file is to be cut once the read under way on this thread has ended.
thread_local int t_cutAfterRead = -1;

ssize_t plannedCount(Call call, int fd, size_t count)
{
    if (descriptorCounts(fd) && shouldFail(call, descriptorPath(fd))) {
        if (g_config.cutFile) {
            t_cutAfterRead = fd;
            return static_cast<ssize_t>(count);
        }
        if (!g_config.shortCount) {
            return failWithError();
        }
        if (count > 1) {
            return static_cast<ssize_t>(count / 2);
        }
    }
    return static_cast<ssize_t>(count);
}

// After the read: the file loses its second half, the way another program would cut it.
ssize_t cutIfPlanned(int fd, ssize_t result)
{
    if (t_cutAfterRead == fd) {
        t_cutAfterRead = -1;
        const int saved = errno;
        struct stat info { };
        if (fstat(fd, &info) == 0) {
            truncate(descriptorPath(fd), info.st_size / 2);
        }
        errno = saved;
    }
    return result;
}

// Temporary files: the C library opens them without going through open().
template <typename F, typename... Args> int temporaryFile(F fn, char* pattern, Args... args)
{
    if (openFails(pattern)) {
        return failWithError();
    }
    return openCommon(pattern, fn(pattern, args...), true);
}

} // namespace

extern "C" {

#define TALVEX_OPEN(name)                                                                          \
    int name(const char* path, int flags, ...)                                                     \
    {                                                                                              \
        va_list args;                                                                              \
        va_start(args, flags);                                                                     \
        const mode_t mode = modeArgument(flags, args);                                             \
        va_end(args);                                                                              \
        static auto fn = real<int (*)(const char*, int, ...)>(#name);                              \
        if (openFails(path)) {                                                                     \
            return failWithError();                                                                \
        }                                                                                          \
        return openCommon(path, fn(path, flags, mode), writableFlags(flags));                      \
    }
TALVEX_OPEN(open)
TALVEX_OPEN(open64)

#define TALVEX_OPENAT(name)                                                                        \
    int name(int dir, const char* path, int flags, ...)                                            \
    {                                                                                              \
        va_list args;                                                                              \
        va_start(args, flags);                                                                     \
        const mode_t mode = modeArgument(flags, args);                                             \
        va_end(args);                                                                              \
        static auto fn = real<int (*)(int, const char*, int, ...)>(#name);                         \
        if (openFails(path)) {                                                                     \
            return failWithError();                                                                \
        }                                                                                          \
        return openCommon(path, fn(dir, path, flags, mode), writableFlags(flags));                 \
    }
TALVEX_OPENAT(openat)
TALVEX_OPENAT(openat64)

// glibc's fortified entry point, which the shim must replace under its reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
int __open_2(const char* path, int flags)
{
    static auto fn = real<int (*)(const char*, int)>("__open_2");
    if (openFails(path)) {
        return failWithError();
    }
    return openCommon(path, fn(path, flags), writableFlags(flags));
}

// glibc's fortified entry point, which the shim must replace under its reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
int __open64_2(const char* path, int flags)
{
    static auto fn = real<int (*)(const char*, int)>("__open64_2");
    if (openFails(path)) {
        return failWithError();
    }
    return openCommon(path, fn(path, flags), writableFlags(flags));
}

// glibc's fortified entry point, which the shim must replace under its reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
int __openat_2(int dir, const char* path, int flags)
{
    static auto fn = real<int (*)(int, const char*, int)>("__openat_2");
    if (openFails(path)) {
        return failWithError();
    }
    return openCommon(path, fn(dir, path, flags), writableFlags(flags));
}

#define TALVEX_FOPEN(name)                                                                         \
    FILE* name(const char* path, const char* mode)                                                 \
    {                                                                                              \
        static auto fn = real<FILE* (*)(const char*, const char*)>(#name);                         \
        if (openFails(path)) {                                                                     \
            failWithError();                                                                       \
            return nullptr;                                                                        \
        }                                                                                          \
        FILE* file = fn(path, mode);                                                               \
        if (file) {                                                                                \
            track(fileno(file), path, strpbrk(mode, "wa+") != nullptr);                            \
        }                                                                                          \
        return file;                                                                               \
    }
TALVEX_FOPEN(fopen)
TALVEX_FOPEN(fopen64)

int mkstemp(char* pattern)
{
    static auto fn = real<int (*)(char*)>("mkstemp");
    return temporaryFile(fn, pattern);
}

int mkstemp64(char* pattern)
{
    static auto fn = real<int (*)(char*)>("mkstemp64");
    return temporaryFile(fn, pattern);
}

int mkostemp(char* pattern, int flags)
{
    static auto fn = real<int (*)(char*, int)>("mkostemp");
    return temporaryFile(fn, pattern, flags);
}

int mkostemp64(char* pattern, int flags)
{
    static auto fn = real<int (*)(char*, int)>("mkostemp64");
    return temporaryFile(fn, pattern, flags);
}

int mkstemps(char* pattern, int suffix)
{
    static auto fn = real<int (*)(char*, int)>("mkstemps");
    return temporaryFile(fn, pattern, suffix);
}

int mkostemps(char* pattern, int suffix, int flags)
{
    static auto fn = real<int (*)(char*, int, int)>("mkostemps");
    return temporaryFile(fn, pattern, suffix, flags);
}

int close(int fd)
{
    static auto fn = real<int (*)(int)>("close");
    const bool fails = writableCounts(fd) && shouldFail(Close, descriptorPath(fd));
    untrack(fd);
    const int result = fn(fd);
    return fails ? failWithError() : result;
}

int fclose(FILE* file)
{
    static auto fn = real<int (*)(FILE*)>("fclose");
    bool fails = false;
    if (file) {
        const int fd = fileno(file);
        fails = writableCounts(fd) && shouldFail(Close, descriptorPath(fd));
        untrack(fd);
    }
    const int result = fn(file);
    if (fails) {
        failWithError();
        return EOF;
    }
    return result;
}

ssize_t read(int fd, void* buffer, size_t count)
{
    static auto fn = real<ssize_t (*)(int, void*, size_t)>("read");
    const ssize_t planned = plannedCount(Read, fd, count);
    return planned < 0 ? planned : cutIfPlanned(fd, fn(fd, buffer, static_cast<size_t>(planned)));
}

// glibc's fortified entry point, which the shim must replace under its reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
ssize_t __read_chk(int fd, void* buffer, size_t count, size_t)
{
    return read(fd, buffer, count);
}

#define TALVEX_PREAD(name)                                                                         \
    ssize_t name(int fd, void* buffer, size_t count, off_t offset)                                 \
    {                                                                                              \
        static auto fn = real<ssize_t (*)(int, void*, size_t, off_t)>(#name);                      \
        const ssize_t planned = plannedCount(Read, fd, count);                                     \
        return planned < 0                                                                         \
            ? planned                                                                              \
            : cutIfPlanned(fd, fn(fd, buffer, static_cast<size_t>(planned), offset));              \
    }
TALVEX_PREAD(pread)
TALVEX_PREAD(pread64)

ssize_t write(int fd, const void* buffer, size_t count)
{
    static auto fn = real<WriteFn>("write");
    const ssize_t planned = plannedCount(Write, fd, count);
    return planned < 0 ? planned : fn(fd, buffer, static_cast<size_t>(planned));
}

#define TALVEX_PWRITE(name)                                                                        \
    ssize_t name(int fd, const void* buffer, size_t count, off_t offset)                           \
    {                                                                                              \
        static auto fn = real<ssize_t (*)(int, const void*, size_t, off_t)>(#name);                \
        const ssize_t planned = plannedCount(Write, fd, count);                                    \
        return planned < 0 ? planned : fn(fd, buffer, static_cast<size_t>(planned), offset);       \
    }
TALVEX_PWRITE(pwrite)
TALVEX_PWRITE(pwrite64)

#define TALVEX_FSYNC(name)                                                                         \
    int name(int fd)                                                                               \
    {                                                                                              \
        static auto fn = real<int (*)(int)>(#name);                                                \
        if (descriptorCounts(fd) && shouldFail(Fsync, descriptorPath(fd))) {                       \
            return failWithError();                                                                \
        }                                                                                          \
        return fn(fd);                                                                             \
    }
TALVEX_FSYNC(fsync)
TALVEX_FSYNC(fdatasync)

int rename(const char* from, const char* to)
{
    static auto fn = real<int (*)(const char*, const char*)>("rename");
    if ((pathCounts(from) || pathCounts(to)) && shouldFail(Rename, to)) {
        return failWithError();
    }
    return fn(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static auto fn = real<int (*)(int, const char*, int, const char*)>("renameat");
    if ((pathCounts(from) || pathCounts(to)) && shouldFail(Rename, to)) {
        return failWithError();
    }
    return fn(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    static auto fn = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    if ((pathCounts(from) || pathCounts(to)) && shouldFail(Rename, to)) {
        return failWithError();
    }
    return fn(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static auto fn = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if ((pathCounts(from) || pathCounts(to)) && shouldFail(Linkat, to)) {
        return failWithError();
    }
    return fn(fromDir, from, toDir, to, flags);
}

} // extern "C"
