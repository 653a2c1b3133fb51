#include "engine/run/ordered_hashing.h"

#include "engine/pass/thread_budget.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace talvex {

namespace {

// A file this small is read in a moment: showing progress for it is pointless, and its run
// is mostly fixed costs that overlap well with other runs.
constexpr std::uint64_t SmallFileLimit = std::uint64_t{1} << 20;
constexpr std::size_t BatchSize = 64;

bool isSmallRegularFile(const std::string& path)
{
    struct stat info { };
    return path != "-" && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) <= SmallFileLimit;
}

bool canRunAlongside(const InputRun& run)
{
    const HashRequest& request = run.request;
    if (request.inputMode != InputMode::File) {
        return false;
    }
    // An input opened already says what it is through its descriptor.
    const bool smallInput = run.input
        ? !run.input->isStream() && run.input->size() <= SmallFileLimit
        : isSmallRegularFile(request.input);
    if (!smallInput) {
        return false;
    }
    if (!request.compareText.empty() && request.compareMode == CompareMode::File &&
        !isSmallRegularFile(request.compareText)) {
        return false;
    }
    return !request.hmac || request.keySource != KeySource::File ||
        isSmallRegularFile(request.hmacText);
}

// Each input of a batch is opened when its run is asked for, so a batch holds a descriptor
// per input until its runs are over: no more than a quarter of what the process may open.
std::size_t batchSize()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return BatchSize;
    }
    return static_cast<std::size_t>(
        std::clamp<rlim_t>(limit.rlim_cur / 4, 1, static_cast<rlim_t>(BatchSize)));
}

unsigned parallelRuns()
{
    // The cores the affinity mask allows, not the machine's: `taskset -c 0` means one.
    return std::clamp(usableCores(), 1U, 8U);
}

// The helper threads of the small-file batches, started at the first batch and kept for all
// the others: a batch of small files takes about as long as starting its threads would.
class BatchHelpers final {
public:
    explicit BatchHelpers(unsigned wanted) : m_wanted(wanted) { }
    ~BatchHelpers()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_start.notify_all();
        // The threads are joined as the vector goes.
    }
    BatchHelpers(const BatchHelpers&) = delete;
    BatchHelpers& operator=(const BatchHelpers&) = delete;

    // Calls job(k) for every k below count, on the helpers and the calling thread, and returns
    // once all calls have returned.
    void runAll(std::size_t count, const std::function<void(std::size_t)>& job)
    {
        startThreads(count);
        {
            const std::lock_guard lock(m_mutex);
            m_job = &job;
            m_count = count;
            m_next = 0;
            m_working = static_cast<unsigned>(m_threads.size());
            ++m_generation;
        }
        m_start.notify_all();
        // The helpers use the job and what it refers to until they are done with the batch,
        // so this waits for them even when its own part throws.
        std::exception_ptr failure;
        try {
            take(job, count);
        } catch (...) {
            failure = std::current_exception();
            m_next = count; // the helpers take nothing more
        }
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] { return m_working == 0; });
        m_job = nullptr;
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

private:
    // No more helpers than the batch can use besides the calling thread: a single file
    // starts none.
    void startThreads(std::size_t count)
    {
        const std::size_t needed = std::min<std::size_t>(m_wanted, count > 0 ? count - 1 : 0);
        while (!m_refused && m_threads.size() < needed) {
            try {
                // It waits for the batch about to start, not one that is over.
                m_threads.emplace_back([this, seen = m_generation] { helperLoop(seen); });
            } catch (const std::system_error&) {
                m_refused = true; // fewer threads only take longer
            }
        }
    }

    void take(const std::function<void(std::size_t)>& job, std::size_t count)
    {
        for (std::size_t k = m_next++; k < count; k = m_next++) {
            job(k);
        }
    }

    void helperLoop(std::uint64_t seen)
    {
        for (;;) {
            const std::function<void(std::size_t)>* job = nullptr;
            std::size_t count = 0;
            {
                std::unique_lock lock(m_mutex);
                m_start.wait(lock, [&] { return m_quit || m_generation != seen; });
                if (m_quit) {
                    return;
                }
                seen = m_generation;
                job = m_job;
                count = m_count;
            }
            take(*job, count);
            {
                const std::lock_guard lock(m_mutex);
                --m_working;
            }
            m_finished.notify_one();
        }
    }

    const unsigned m_wanted;
    bool m_refused = false; // the system refused a thread; only the calling thread looks at it
    std::mutex m_mutex;
    std::condition_variable m_start; // helpers wait here for a batch
    std::condition_variable m_finished; // the calling thread waits here for the helpers
    const std::function<void(std::size_t)>* m_job = nullptr;
    std::size_t m_count = 0;
    std::atomic<std::size_t> m_next{0};
    unsigned m_working = 0; // helpers still on the current batch
    std::uint64_t m_generation = 0;
    bool m_quit = false;
    std::vector<std::jthread> m_threads; // last, so they are joined before the rest goes
};

} // namespace

void hashInOrder(std::size_t count,
    const std::function<std::optional<InputRun>(std::size_t)>& requestAt,
    const std::function<void(std::size_t, std::optional<HashResult>)>& deliver,
    InputProgress& progress, std::stop_token stop)
{
    // Small files of one batch share no progress line.
    NoInputProgress silent;
    const unsigned threads = parallelRuns();
    BatchHelpers helpers(threads - 1);
    const std::size_t batchLimit = threads == 1 ? 1 : batchSize();

    std::size_t next = 0;
    while (next < count && !stop.stop_requested()) {
        std::optional<InputRun> request = requestAt(next);
        if (!request) {
            deliver(next++, std::nullopt);
            continue;
        }
        if (threads == 1 || !canRunAlongside(*request)) {
            HashResult result = hashInput(std::move(*request), progress, stop);
            if (stop.stop_requested()) {
                return;
            }
            deliver(next++, std::move(result));
            continue;
        }

        // The run of small files starting here: requests[k] is the one of input next + k.
        std::vector<std::optional<InputRun>> requests;
        requests.push_back(std::move(request));
        std::optional<InputRun> after;
        while (next + requests.size() < count && requests.size() < batchLimit &&
            !stop.stop_requested()) {
            std::optional<InputRun> following = requestAt(next + requests.size());
            if (following && !canRunAlongside(*following)) {
                after = std::move(following);
                break;
            }
            requests.push_back(std::move(following));
        }

        std::vector<std::optional<HashResult>> results(requests.size());
        helpers.runAll(requests.size(), [&](std::size_t k) {
            if (requests[k] && !stop.stop_requested()) {
                results[k] = hashInput(std::move(*requests[k]), silent, stop);
            }
        });
        if (stop.stop_requested()) {
            return;
        }
        for (std::size_t k = 0; k < results.size(); ++k) {
            deliver(next + k, std::move(results[k]));
        }
        next += requests.size();
        // The input that ended the batch was asked for already; it goes next, on its own.
        if (after) {
            HashResult result = hashInput(std::move(*after), progress, stop);
            if (stop.stop_requested()) {
                return;
            }
            deliver(next++, std::move(result));
        }
    }
}

} // namespace talvex
