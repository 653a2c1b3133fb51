// What a one-type pass over a file costs next to the algorithm alone over the same bytes in
// memory plus a plain read of the file, for block sizes of 64 KiB to 1 MiB. The pass reads
// each block into a slot of its ring and the consumer takes it from there; when a slot is
// larger than the core's L2, the kernel's copy misses on its stores and the digest reads the
// block back from L3, which this table shows as a ratio above 1. Run it pinned to one core
// (`taskset -c 3 build/bench/block_size`) for the one-core figures, and unpinned for the
// pass with a reader thread of its own.
// Usage: block_size [MiB [DIR [REPEAT]]]  (default 128 MiB in /tmp, 5; medians).
#include "bench/busy_load.h"
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/opened_file.h"
#include "engine/pass/thread_budget.h"
#include "engine/sources/source_table.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using talvex::HashKind;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Work> double medianSeconds(int repeat, Work&& work)
{
    std::vector<double> times;
    for (int i = 0; i < repeat; ++i) {
        const auto start = Clock::now();
        if (!work()) {
            std::fprintf(stderr, "block_size: a measured run failed\n");
            talvex::bench::removeScratchFiles();
            std::exit(1);
        }
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return median(times);
}

// A read of the whole file into one buffer of `block` bytes, nothing else done with it.
bool plainRead(const std::string& path, std::size_t block)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(block);
    std::uint64_t offset = 0;
    long n = 0;
    while ((n = ::pread(fd, buffer.get(), block, static_cast<off_t>(offset))) > 0) {
        offset += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    return n == 0;
}

bool filePass(const std::string& path, HashKind kind, std::size_t block)
{
    std::optional<talvex::OpenedFile> file = talvex::OpenedFile::open(path, nullptr);
    if (!file) {
        return false;
    }
    talvex::SourceContext context;
    context.knownSize = file->size();
    context.path = path;
    const std::unique_ptr<talvex::RowSource> source = talvex::makeSource(kind, context);
    talvex::PassOptions options;
    options.blockSize = block;
    const talvex::PassResult result =
        talvex::runFilePass(*file, {source.get()}, std::stop_token{}, options);
    return result.outcome == talvex::PassOutcome::Completed && source->value(kind).computed;
}

// The five types a new user's first run computes, and all 28, in one pass.
bool setPass(const std::string& path, bool everything, std::size_t block)
{
    std::optional<talvex::OpenedFile> file = talvex::OpenedFile::open(path, nullptr);
    if (!file) {
        return false;
    }
    talvex::SourceContext context;
    context.knownSize = file->size();
    context.path = path;
    std::vector<std::unique_ptr<talvex::RowSource>> sources;
    std::vector<talvex::BlockConsumer*> consumers;
    std::vector<HashKind> groups;
    for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
        const HashKind group = talvex::HashCatalogue::sourceGroupOf(row.kind);
        const bool wanted = everything || row.kind == HashKind::MD5 || row.kind == HashKind::SHA1 ||
            row.kind == HashKind::SHA256 || row.kind == HashKind::SHA512 ||
            row.kind == HashKind::CRC32;
        if (!wanted || std::find(groups.begin(), groups.end(), group) != groups.end()) {
            continue;
        }
        groups.push_back(group);
        sources.push_back(talvex::makeSource(row.kind, context));
        if (sources.back() && sources.back()->needsBytes()) {
            consumers.push_back(sources.back().get());
        }
    }
    talvex::PassOptions options;
    options.blockSize = block;
    return talvex::runFilePass(*file, consumers, std::stop_token{}, options).outcome ==
        talvex::PassOutcome::Completed;
}

bool memoryPass(const std::string& data, HashKind kind)
{
    talvex::SourceContext context;
    context.knownSize = data.size();
    const std::unique_ptr<talvex::RowSource> source = talvex::makeSource(kind, context);
    const talvex::PassResult result =
        talvex::runMemoryPass(data, {source.get()}, std::stop_token{});
    return result.outcome == talvex::PassOutcome::Completed && source->value(kind).computed;
}

bool writeFile(const std::string& path, std::string& data, std::uint64_t size)
{
    data.resize(size);
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    for (char& byte : data) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<char>(state >> 56);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 128;
    const std::string dir = argc > 2 ? argv[2] : "/tmp";
    const int repeat = argc > 3 ? static_cast<int>(std::strtol(argv[3], nullptr, 10)) : 5;
    if (mib <= 0 || mib >= 4096 || repeat <= 0) {
        std::fprintf(
            stderr, "usage: %s [MiB [DIR [REPEAT]]]  (default 128 MiB in /tmp, 5)\n", argv[0]);
        return 2;
    }
    talvex::bench::cleanUpOnSignal();
    const std::string path = dir + "/talvex_block_size_" + std::to_string(::getpid());
    talvex::bench::addScratchFile(path);
    std::string data;
    if (!writeFile(path, data, static_cast<std::uint64_t>(mib) << 20)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        talvex::bench::removeScratchFiles();
        return 1;
    }
    const std::size_t blocks[] = {std::size_t{64} << 10, std::size_t{128} << 10,
        std::size_t{256} << 10, std::size_t{512} << 10, std::size_t{1} << 20};
    const HashKind kinds[] = {HashKind::MD4, HashKind::MD5, HashKind::SHA1, HashKind::SHA256,
        HashKind::CRC32, HashKind::Ed2kHash};

    std::printf("file %ld MiB in %s, usable cores %u, pass block default %zu KiB, median of %d\n",
        mib, dir.c_str(), talvex::usableCores(), talvex::PassOptions{}.blockSize >> 10, repeat);
    // The reference's read: the fastest plain read of the file among the buffer sizes.
    double read = 1e30;
    for (const std::size_t block : blocks) {
        read = std::min(read, medianSeconds(repeat, [&] { return plainRead(path, block); }));
    }
    std::printf("plain read %.4f s\n\n", read);
    std::printf("ratio: pass over the file / (algorithm in memory + plain read)\n");
    std::printf("%-10s %9s", "type", "memory s");
    for (const std::size_t block : blocks) {
        std::printf(" %7zuK", block >> 10);
    }
    std::printf("\n");
    int above = 0;
    for (const HashKind kind : kinds) {
        const double alone = medianSeconds(repeat, [&] { return memoryPass(data, kind); });
        std::printf("%-10s %9.4f",
            std::string(talvex::HashCatalogue::info(kind).displayName).c_str(), alone);
        for (const std::size_t block : blocks) {
            const double pass = medianSeconds(repeat, [&] { return filePass(path, kind, block); });
            const double ratio = pass / (alone + read);
            std::printf(" %8.3f", ratio);
            above += block == talvex::PassOptions{}.blockSize && ratio > 1.05 ? 1 : 0;
        }
        std::printf("\n");
    }
    std::printf("\nseconds of a pass of several types, as the pass chooses its threads\n");
    for (const bool everything : {false, true}) {
        std::printf("%-20s", everything ? "all 28" : "MD5 SHA-1 SHA-256 SHA-512 CRC-32");
        for (const std::size_t block : blocks) {
            std::printf(
                " %8.3f", medianSeconds(repeat, [&] { return setPass(path, everything, block); }));
        }
        std::printf("\n");
    }
    std::printf("\n%d of the types above 1.05 at the default block size\n", above);
    talvex::bench::removeScratchFiles();
    return 0;
}
