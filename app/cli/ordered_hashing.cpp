/*
 * Walks the inputs in order and gathers neighbouring small ones into batches that several threads
 * hash together. Each batch is joined before its results are delivered, so callbacks run on the
 * calling thread alone and in input order. An input unfit for a batch closes it, waits until the
 * batch is delivered, and is then hashed by itself with the visible progress line.
 */
#include "app/cli/ordered_hashing.h"

#include "app/cli/progress_line.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace talvex::cli {

namespace {

// A file this small is read in a moment: showing progress for it is pointless, and its run
// is mostly fixed costs that overlap well with other runs.
constexpr std::uint64_t SmallFileLimit = std::uint64_t{1} << 20;
// Bounds how far requestAt runs ahead of deliver and how many results wait in memory.
constexpr std::size_t BatchSize = 64;

// "-" is ruled out before stat is asked. A path stat fails on is not small either, so it is hashed
// on its own; a link counts as what it points to.
bool isSmallRegularFile(const std::string& path)
{
    struct stat info { };
    return path != "-" && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) <= SmallFileLimit;
}

// Every file the run would read has to be small and regular: the input, a comparison file and a
// key file. A tiny input whose key comes from a pipe is therefore run alone.
bool canRunAlongside(const HashRequest& request)
{
    if (request.inputMode != InputMode::File || !isSmallRegularFile(request.input)) {
        return false;
    }
    if (request.compare && request.compareMode == CompareMode::File &&
        !isSmallRegularFile(request.compareText)) {
        return false;
    }
    return !request.hmac || request.keySource != KeySource::File ||
        isSmallRegularFile(request.hmacText);
}

unsigned parallelRuns()
{
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, which
    // turns batching off.
    return std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
}

} // namespace

void hashInOrder(std::size_t count,
    const std::function<std::optional<HashRequest>(std::size_t)>& requestAt,
    const std::function<void(std::size_t, std::optional<HashResult>)>& deliver,
    ProgressLine& progress)
{
    // Small files of one batch share no progress line.
    ProgressLine silent(-1, false, std::chrono::milliseconds(0));
    const unsigned threads = parallelRuns();

    std::size_t next = 0;
    while (next < count) {
        std::optional<HashRequest> request = requestAt(next);
        if (!request) {
            deliver(next++, std::nullopt);
            continue;
        }
        if (threads == 1 || !canRunAlongside(*request)) {
            deliver(next++, hashInput(*request, progress));
            continue;
        }

        // The run of small files starting here.
        std::vector<std::size_t> indexes{next};
        std::vector<std::optional<HashRequest>> requests;
        requests.push_back(std::move(request));
        std::size_t end = next + 1;
        std::vector<std::pair<std::size_t, std::optional<HashRequest>>> after;
        while (end < count && indexes.size() < BatchSize) {
            std::optional<HashRequest> following = requestAt(end);
            // Skipped inputs stay in the batch and take a slot, so their empty result is delivered
            // in its place.
            if (following && !canRunAlongside(*following)) {
                after.emplace_back(end, std::move(following));
                break;
            }
            indexes.push_back(end);
            requests.push_back(std::move(following));
            ++end;
        }

        std::vector<std::optional<HashResult>> results(requests.size());
        std::atomic<std::size_t> taken{0};
        {
            std::vector<std::jthread> workers;
            const auto work = [&] {
                // The atomic counter hands each index to exactly one thread, and each writes only
                // its own slot of results, which never grows, so no lock is needed.
                for (std::size_t k = taken++; k < requests.size(); k = taken++) {
                    if (requests[k]) {
                        results[k] = hashInput(*requests[k], silent);
                    }
                }
            };
            // The calling thread works too, hence one less: 8 threads and 3 requests make 2
            // helpers. A batch holds at least one request, so this cannot go below zero.
            const unsigned helpers =
                static_cast<unsigned>(std::min<std::size_t>(threads, requests.size())) - 1;
            for (unsigned t = 0; t < helpers; ++t) {
                try {
                    workers.emplace_back(work);
                } catch (const std::system_error&) {
                    break; // fewer threads only take longer
                }
            }
            // Runs even if no helper could be started, so the batch always gets done. Leaving the
            // block joins the jthreads, which must happen before results is read.
            work();
        }
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            deliver(indexes[k], std::move(results[k]));
        }
        next = end;
        // The input that ended the batch was asked for already; it goes next, on its own.
        for (auto& [index, pending] : after) {
            // With inputs 0 to 2 small and 3 large, 0 to 2 are delivered above, 3 here, and the
            // outer loop resumes at 4.
            deliver(index, hashInput(*pending, progress));
            next = index + 1;
        }
    }
}

} // namespace talvex::cli
