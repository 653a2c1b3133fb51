// How long a stopped run takes to end: from HashWorker::stop() to workerEnded, which follows the
// end of the last of its threads. The run reads a large file with MD2 (the slowest type) and
// SHA-1, so every compute thread is in the middle of its work when the stop comes. Measured at
// each priority, on an idle machine and with busy child processes (started here, at normal
// priority) on every core, where a thread at the lowest priority gets little time.
// Usage: stop_latency [RUNS [DIR]]  (default 5 runs per line, in /tmp).
#include "bench/busy_load.h"
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/opened_file.h"
#include "engine/pass/thread_budget.h"
#include "engine/run/hash_worker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string g_file;

class EndClock final : public talvex::RunObserver {
public:
    void runEvent(talvex::RunEvent /*event*/) override { }
    void workerEnded(std::uint64_t /*runId*/) override
    {
        m_ended.store(Clock::now().time_since_epoch().count());
    }
    std::atomic<Clock::rep> m_ended{0};
};

double stopMilliseconds(talvex::ThreadPriority priority)
{
    talvex::RunParameters p;
    p.inputAnsi = g_file;
    p.inputFile = talvex::OpenedFile::open(g_file, nullptr);
    p.selection.set(talvex::HashKind::MD2);
    p.selection.set(talvex::HashKind::SHA1);
    p.priority = priority;
    auto clock = std::make_shared<EndClock>();
    talvex::HashWorker worker;
    if (!worker.start(std::move(p), clock).started()) {
        std::exit(1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto stopped = Clock::now();
    worker.stop();
    if (!worker.waitUntilEnded(std::chrono::seconds(60))) {
        return -1;
    }
    while (clock->m_ended.load() == 0) {
        std::this_thread::yield();
    }
    const Clock::time_point ended{Clock::duration(clock->m_ended.load())};
    return std::chrono::duration<double, std::milli>(ended - stopped).count();
}

void measure(const char* label, int runs)
{
    static constexpr const char* names[] = {"Lowest", "Below Normal", "Normal"};
    std::printf("\n%s\n  %-14s %10s %10s\n", label, "priority", "median ms", "worst ms");
    for (int index = 0; index < 3; ++index) {
        std::vector<double> times;
        times.reserve(static_cast<std::size_t>(runs));
        for (int i = 0; i < runs; ++i) {
            times.push_back(stopMilliseconds(talvex::priorityAtIndex(index)));
        }
        std::sort(times.begin(), times.end());
        std::printf("  %-14s %10.2f %10.2f\n", names[index], times[times.size() / 2], times.back());
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::string dir = argc > 2 ? argv[2] : "/tmp";
    if (runs <= 0) {
        std::fprintf(stderr, "usage: %s [RUNS [DIR]]\n", argv[0]);
        return 2;
    }
    g_file = dir + "/talvex_stop_latency_" + std::to_string(::getpid());
    talvex::bench::addScratchFile(g_file);
    talvex::bench::cleanUpOnSignal();
    {
        FILE* file = std::fopen(g_file.c_str(), "wb");
        if (file == nullptr) {
            std::fprintf(stderr, "cannot write in %s\n", dir.c_str());
            return 1;
        }
        std::vector<char> piece(std::size_t{1} << 20, 'm');
        for (int i = 0; i < 256; ++i) {
            std::fwrite(piece.data(), 1, piece.size(), file);
        }
        std::fclose(file);
    }
    const unsigned cores = talvex::usableCores();
    std::printf("stop to workerEnded, %d runs each, %u usable cores\n", runs, cores);
    measure("idle machine", runs);
    talvex::bench::startLoad(cores);
    measure("every core loaded by a busy process", runs);
    talvex::bench::stopLoad();
    talvex::bench::removeScratchFiles();
    return 0;
}
