// GOST R 34.11-94 throughput: ours against the implementation it replaced and against
// `rhash --gost94`, on the same bytes, in the same run. Usage: gost_speed [MiB] (default 256).
// Ours and the previous one hash from memory in 16384-byte updates, as the file pass feeds
// them; rhash reads a file in /tmp that a warm-up run has put in the page cache. All three are
// single-threaded and timed in turn, so a machine busy with other work slows them alike.
// Prints MB/s of each (median of 5) and the time ratios; exits non-zero if rhash fails or any
// value differs.
#include "bench/gost_previous.h"
#include "engine/algorithms/gost.h"
#include "engine/algorithms/hex_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr std::size_t Runs = 11;
constexpr std::size_t UpdateSize = 16384;

double median(std::array<double, Runs> v)
{
    std::sort(v.begin(), v.end());
    return v[Runs / 2];
}

// Runs rhash and returns the processor time it used (user and system, from its resource usage),
// or a negative value if it failed; its output goes to out.
double timeRhash(const std::string& path, std::string& out)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execlp("rhash", "rhash", "--gost94", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    out.clear();
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// This thread's processor time: other work sharing the core while we wait does not count.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

template <class Stream> double timeStream(const std::vector<std::uint8_t>& data, std::string& text)
{
    const double start = threadSeconds();
    Stream stream;
    stream.init();
    for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
        stream.update(data.data() + done, std::min(UpdateSize, data.size() - done));
    }
    stream.final();
    const double seconds = threadSeconds() - start;
    text = stream.text();
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 256;
    if (mib <= 0) {
        std::fprintf(stderr, "usage: %s [MiB]\n", argv[0]);
        return 2;
    }
    const std::size_t size = static_cast<std::size_t>(mib) << 20;

    std::vector<std::uint8_t> data(size);
    std::uint32_t state = 0x12345678;
    for (std::uint8_t& b : data) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }

    const std::string path = "/tmp/talvex_gost_speed_" + std::to_string(getpid()) + ".bin";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data.data(), 1, size, file) != size) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::fclose(file);

    std::string ourText;
    std::string previousText;
    std::string rhashText;
    if (timeRhash(path, rhashText) < 0) { // also warms the page cache
        std::fprintf(stderr, "rhash --gost94 failed (is rhash installed?)\n");
        std::remove(path.c_str());
        return 1;
    }
    std::array<double, Runs> ours{};
    std::array<double, Runs> before{};
    std::array<double, Runs> theirs{};
    for (std::size_t run = 0; run < Runs; ++run) {
        ours[run] = timeStream<talvex::GostHashStream>(data, ourText);
        before[run] = timeStream<previous::PreviousGost>(data, previousText);
        theirs[run] = timeRhash(path, rhashText);
        if (theirs[run] < 0) {
            std::fprintf(stderr, "rhash --gost94 failed\n");
            std::remove(path.c_str());
            return 1;
        }
    }
    std::remove(path.c_str());

    // rhash prints lower-case digits in the same byte order.
    std::string rhashValue = rhashText.substr(0, 64);
    std::transform(rhashValue.begin(), rhashValue.end(), rhashValue.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

    const double mb = static_cast<double>(size) / 1e6;
    const double ourTime = median(ours);
    const double previousTime = median(before);
    const double theirTime = median(theirs);
    std::printf("data             %ld MiB, median of %zu\n", mib, Runs);
    std::printf("talvex GOST      %8.1f MB/s  (%.3f s)\n", mb / ourTime, ourTime);
    std::printf("previous build   %8.1f MB/s  (%.3f s)\n", mb / previousTime, previousTime);
    std::printf("rhash --gost94   %8.1f MB/s  (%.3f s)\n", mb / theirTime, theirTime);
    // Each run times the three back to back, so the median of the runs' own ratios is less
    // disturbed by other work on the machine than the ratio of the medians.
    std::array<double, Runs> overPrevious{};
    std::array<double, Runs> overRhash{};
    for (std::size_t run = 0; run < Runs; ++run) {
        overPrevious[run] = before[run] / ours[run];
        overRhash[run] = theirs[run] / ours[run];
    }
    std::printf("speed-up over the previous build  %.2fx\n", median(overPrevious));
    std::printf("speed-up over rhash               %.2fx\n", median(overRhash));
    const bool agree = ourText == rhashValue && previousText == rhashValue;
    std::printf("values %s\n", agree ? "agree" : "DIFFER");
    return agree ? 0 : 1;
}
