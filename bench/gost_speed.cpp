// GOST R 34.11-94 throughput against rhash --gost94 on the same bytes, measured in the same run.
// Usage: gost_speed [MiB]  (default 256). Ours hashes from memory in 16384-byte updates, as the
// file pass feeds it; rhash reads a file in /tmp that one warm-up run has put in the page cache.
// Both are single-threaded. Prints MB/s of each and the ratio of our time to rhash's (median of 3).
#include "engine/algorithms/gost.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::array<double, 3> v)
{
    std::sort(v.begin(), v.end());
    return v[1];
}

// Runs rhash and returns its elapsed time, or a negative value if it failed; its output line
// goes to out.
double timeRhash(const std::string& path, std::string& out)
{
    const std::string command = "rhash --gost94 '" + path + "'";
    const auto start = Clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    out.clear();
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    const int status = pclose(pipe);
    const double seconds = secondsSince(start);
    return status == 0 ? seconds : -1;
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
    std::string rhashText;
    timeRhash(path, rhashText); // warm the page cache
    // The two are timed in turn, so a machine busy with other work slows both alike.
    std::array<double, 3> ours{};
    std::array<double, 3> theirs{};
    for (std::size_t run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        talvex::buildGostTables();
        talvex::GostHashStream stream;
        for (std::size_t done = 0; done < size; done += 16384) {
            stream.update(data.data() + done, std::min<std::size_t>(16384, size - done));
        }
        stream.final();
        ours[run] = secondsSince(start);
        ourText = stream.text();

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
    const double theirTime = median(theirs);
    std::printf("data          %ld MiB\n", mib);
    std::printf("talvex GOST   %8.1f MB/s  (%.3f s)\n", mb / ourTime, ourTime);
    std::printf("rhash gost94  %8.1f MB/s  (%.3f s)\n", mb / theirTime, theirTime);
    std::printf("time ratio ours/rhash  %.3f\n", ourTime / theirTime);
    std::printf("values %s\n", ourText == rhashValue ? "agree" : "DIFFER");
    return ourText == rhashValue ? 0 : 1;
}
