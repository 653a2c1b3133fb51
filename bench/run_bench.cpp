// The whole File run over one large file: every type from one read, against MD2 alone over
// the same file in the same process (MD2 is by far the slowest type, so all of them should cost
// little more than it), and with one compute thread against the default. Also the peak memory
// of the process, which the ring of blocks should keep small whatever the file size.
// Usage: run_bench [MiB [DIR]]  (default 1024 MiB in /tmp). The file is removed at the end.
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/opened_file.h"
#include "engine/pass/thread_budget.h"
#include "engine/run/execute_run.h"
#include "engine/run/run_events.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The generated file, for removal on an interrupt as well as at the normal end.
char g_path[4096] = {};

void removeAndExit(int signalNumber)
{
    if (g_path[0] != '\0') {
        ::unlink(g_path);
    }
    std::_Exit(128 + signalNumber);
}

// Keeps no event, only counts them; a failure is shown at once since it voids the timing.
class CountingObserver final : public talvex::RunObserver {
public:
    void runEvent(talvex::RunEvent event) override
    {
        ++m_events;
        if (std::holds_alternative<talvex::event::Value>(event.body) ||
            std::holds_alternative<talvex::event::NotComputed>(event.body)) {
            ++m_values;
        } else if (const auto* failed = std::get_if<talvex::event::Failed>(&event.body)) {
            ++m_failures;
            std::fprintf(stderr, "run failed: %s\n", talvex::describeFailure(*failed).c_str());
        }
    }
    void workerEnded(std::uint64_t /*runId*/) override { }
    std::atomic<int> m_events{0};
    std::atomic<int> m_values{0};
    std::atomic<int> m_failures{0};
};

struct Timing {
    double seconds = 0;
    int values = 0;
    bool failed = false;
};

Timing timeRun(const std::string& path, const talvex::HashSelection& selection, unsigned threads)
{
    talvex::RunParameters parameters;
    parameters.inputMode = talvex::InputMode::File;
    parameters.selection = selection;
    parameters.inputAnsi = path;
    parameters.inputFile = talvex::OpenedFile::open(path, nullptr);
    parameters.computeThreads = threads;
    const talvex::HashSelection delivered = talvex::deliveredTypes(parameters);
    int expected = 0;
    for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
        expected += delivered.has(row.kind) ? 1 : 0;
    }
    CountingObserver observer;
    const auto start = Clock::now();
    talvex::executeRun(std::move(parameters), observer, std::stop_token{});
    Timing timing;
    timing.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    timing.values = observer.m_values.load();
    timing.failed = observer.m_failures.load() != 0 || timing.values != expected;
    return timing;
}

// Real bytes (no holes), written in 1 MiB pieces so the writer itself needs little memory.
bool writeFile(int fd, std::uint64_t size)
{
    std::vector<std::uint8_t> piece(std::size_t{1} << 20);
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    for (std::uint64_t written = 0; written < size; written += piece.size()) {
        for (std::uint8_t& byte : piece) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            byte = static_cast<std::uint8_t>(state >> 56);
        }
        std::size_t done = 0;
        while (done < piece.size()) {
            const ssize_t n = ::write(fd, piece.data() + done, piece.size() - done);
            if (n <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    return true;
}

// Reads the file once so that every timed run finds it in the page cache alike.
void warmCache(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return;
    }
    std::vector<char> buffer(std::size_t{1} << 20);
    while (std::fread(buffer.data(), 1, buffer.size(), file) == buffer.size()) { }
    std::fclose(file);
}

double peakMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux reports KiB
}

void printRun(const char* label, const Timing& timing, double megabytes)
{
    std::printf("%-20s %8.2f s %8.1f MB/s  %d values%s\n", label, timing.seconds,
        megabytes / timing.seconds, timing.values, timing.failed ? "  FAILED" : "");
}

} // namespace

int main(int argc, char** argv)
{
    // Line by line even into a file or pipe, so a long run shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1024;
    const std::string dir = argc > 2 ? argv[2] : "/tmp";
    if (mib <= 0) {
        std::fprintf(
            stderr, "usage: %s [MiB [DIR]]  (MiB 1 or more, default 1024 in /tmp)\n", argv[0]);
        return 2;
    }
    const std::string pattern = dir + "/talvex_run_bench_XXXXXX";
    if (pattern.size() >= sizeof g_path) {
        std::fprintf(stderr, "directory name too long\n");
        return 2;
    }
    std::memcpy(g_path, pattern.c_str(), pattern.size() + 1);
    std::signal(SIGINT, removeAndExit);
    std::signal(SIGTERM, removeAndExit);
    const int fd = ::mkstemp(g_path);
    if (fd < 0) {
        std::fprintf(stderr, "cannot create a file in %s: %s\n", dir.c_str(), std::strerror(errno));
        return 1;
    }
    const std::string path = g_path;
    const std::uint64_t size = static_cast<std::uint64_t>(mib) << 20;
    const bool written = writeFile(fd, size);
    ::close(fd);
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ::unlink(g_path);
        return 1;
    }
    warmCache(path);
    const double megabytes = static_cast<double>(size) / 1e6;
    const double baseMiB = peakMiB();

    talvex::HashSelection md2Only;
    md2Only.set(talvex::HashKind::MD2);
    const talvex::HashSelection all = talvex::HashSelection::everything();

    std::printf(
        "file %ld MiB in %s, cores %u, MB = 10^6 bytes\n", mib, dir.c_str(), talvex::usableCores());
    const Timing md2 = timeRun(path, md2Only, 0);
    printRun("md2 alone:", md2, megabytes);
    const Timing everything = timeRun(path, all, 0);
    printRun("every type:", everything, megabytes);
    // Peak after the default run, before the one-thread run could add anything of its own.
    const double runPeakMiB = peakMiB();
    const Timing oneThread = timeRun(path, all, 1);
    printRun("every type, 1 thread:", oneThread, megabytes);
    ::unlink(g_path);
    g_path[0] = '\0';

    std::printf("every type / md2 alone:  %.3f\n", everything.seconds / md2.seconds);
    std::printf("1 thread / default:  %.3f\n", oneThread.seconds / everything.seconds);
    std::printf("peak RSS:            %.1f MiB (%.1f MiB before the runs)\n", runPeakMiB, baseMiB);
    return md2.failed || everything.failed || oneThread.failed ? 1 : 0;
}
