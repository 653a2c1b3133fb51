#include "app/cli/file_queue.h"

#include "app/cli/progress_line.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/thread_budget.h"
#include "engine/run/file_hasher.h"
#include "engine/run/run_events.h"

#include <algorithm>
#include <system_error>

namespace talvex::cli {

namespace {

// A file of one block at most is hashed whole from memory: most of what it costs is its
// setting up, not its reading. Larger ones up to a MiB still go alongside others, through an
// ordinary run each.
const std::size_t WholeFileLimit = PassOptions{}.blockSize;
constexpr std::uint64_t AlongsideLimit = std::uint64_t{1} << 20;
// A helper looks for the next file for a few tens of microseconds before it sleeps: the main
// thread reads a line and queues its file in about a microsecond, so while it keeps up no
// helper sleeps and none needs waking.
constexpr int SpinsBeforeSleep = 1000;
// Files queued before sleeping helpers are woken: one wake-up for several files.
constexpr std::uint64_t WakeEvery = 32;

enum JobState : int { Waiting, Done, OnItsOwn };

// A short wait in a spinning loop that leaves the core's other hardware thread its share.
void spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

void finish(FileJob& job, JobState state)
{
    job.state.store(state);
    job.state.notify_all();
}

void takeResult(FileJob& job, const HashSelection& selection, const HashResult& result,
    std::optional<std::string>& failure)
{
    if (result.status != HashResult::Status::Completed) {
        failure = result.message;
        return;
    }
    for (const HashInfo& row : HashCatalogue::all()) {
        const std::optional<SideValue>& input = result.of(row.kind).input;
        if (selection.has(row.kind) && input) {
            job.values.push_back({row.kind,
                RowValue{input->text, input->computed, input->reason, input->otherForm}});
        }
    }
}

std::string changedMessage(const std::string& name)
{
    return describeFailure(
        event::Failed{FileRole::Input, FailureKind::Changed, name, "changed while it was read"});
}

} // namespace

const RowValue* FileJob::valueOf(HashKind kind) const
{
    for (const SmallFileValue& value : values) {
        if (value.kind == kind) {
            return &value.value;
        }
    }
    return nullptr;
}

FileQueue::FileQueue(const Options& options, ProgressLine& progress, std::size_t window)
    : m_options(options)
    , m_progress(progress)
    , m_window(window)
    , m_helpersWanted(std::clamp(usableCores(), 1U, 8U) - 1)
    , m_hasher(WholeFileLimit, options.hmac(), options.hmacKey.value_or(std::string()))
    , m_ring(window)
{
}

FileQueue::~FileQueue()
{
    m_quit.store(true);
    m_published.fetch_add(1); // wakes every helper
    m_published.notify_all();
    // The threads are joined as the vector goes.
}

bool FileQueue::done(const FileJob& job)
{
    return job.state.load() == Done;
}

std::shared_ptr<FileJob> FileQueue::queue(
    const std::string& name, const HashSelection& selection, const HashSelection& alternatives)
{
    auto job = std::make_shared<FileJob>();
    job->name = name;
    job->selection = selection;
    job->alternatives = alternatives;
    startHelpers();
    if (m_helpers.empty()) {
        hash(*job, m_hasher, m_progress, true);
        return job;
    }
    const std::uint64_t number = m_published.load(std::memory_order_relaxed);
    m_ring[number % m_window] = job;
    m_published.store(number + 1);
    wakeHelpers(false);
    return job;
}

void FileQueue::startHelpers()
{
    while (!m_refused && m_helpers.size() < m_helpersWanted) {
        try {
            m_helpers.emplace_back([this] { helperLoop(); });
        } catch (const std::system_error&) {
            m_refused = true; // fewer threads only take longer
        }
    }
}

void FileQueue::wakeHelpers(bool now)
{
    const std::uint64_t published = m_published.load(std::memory_order_relaxed);
    if (m_sleeping.load() > 0 && (now || published - m_woken >= WakeEvery)) {
        m_woken = published;
        m_published.notify_all();
    }
}

std::shared_ptr<FileJob> FileQueue::awaitTicket(std::uint64_t ticket)
{
    int spins = 0;
    for (;;) {
        const std::uint64_t published = m_published.load();
        if (m_quit.load()) {
            return nullptr;
        }
        if (ticket < published) {
            return m_ring[ticket % m_window];
        }
        if (++spins < SpinsBeforeSleep) {
            spinPause();
            continue;
        }
        m_sleeping.fetch_add(1);
        if (m_published.load() == published && !m_quit.load()) {
            m_published.wait(published);
        }
        m_sleeping.fetch_sub(1);
        spins = 0;
    }
}

void FileQueue::helperLoop()
{
    SmallFileHasher hasher(
        WholeFileLimit, m_options.hmac(), m_options.hmacKey.value_or(std::string()));
    // Small files share no progress line.
    NoInputProgress silent;
    for (;;) {
        const std::shared_ptr<FileJob> job = awaitTicket(m_next.fetch_add(1));
        if (!job) {
            return;
        }
        hash(*job, hasher, silent, false);
    }
}

// On a helper (not `main`), a file that is to be read on its own is left for the main thread.
void FileQueue::hash(FileJob& job, SmallFileHasher& hasher, InputProgress& progress, bool main)
{
    if (job.name != "-") {
        switch (hasher.hash(job.name, job.selection, job.values)) {
        case SmallFileOutcome::Hashed: finish(job, Done); return;
        case SmallFileOutcome::Changed:
            job.failure = changedMessage(job.name);
            finish(job, Done);
            return;
        case SmallFileOutcome::Ordinary: break;
        }
        job.opening = openInput(job.name);
        if (job.opening.problem) {
            job.precheck = std::move(job.opening.problem);
            finish(job, Done);
            return;
        }
        const std::optional<OpenedFile>& file = job.opening.file;
        const bool alongside = file && !file->isStream() && file->size() <= AlongsideLimit;
        if (!main && !alongside) {
            finish(job, OnItsOwn);
            return;
        }
    } else if (!main) {
        finish(job, OnItsOwn);
        return;
    }
    hashOnItsOwn(job, progress);
    finish(job, Done);
}

// An ordinary run, as a file named on the command line gets.
void FileQueue::hashOnItsOwn(FileJob& job, InputProgress& progress)
{
    if (job.name == "-") {
        job.opening = openInput(job.name);
        if (job.opening.problem) {
            job.precheck = std::move(job.opening.problem);
            return;
        }
    }
    std::optional<OpenedFile> file = std::move(job.opening.file);
    job.opening = {};
    // A stream is read once: it feeds the other types of its lines' lengths at once.
    HashSelection selection = job.selection;
    if (!file || file->isStream()) {
        for (const HashInfo& row : HashCatalogue::all()) {
            if (job.alternatives.has(row.kind)) {
                selection.set(row.kind);
            }
        }
    }
    takeResult(job, selection,
        hashInput(
            InputRun{checkRequestFor(m_options, job.name, selection), std::move(file)}, progress),
        job.failure);
}

void FileQueue::waitFor(FileJob& job)
{
    for (int state = job.state.load(); state != Done; state = job.state.load()) {
        if (state == OnItsOwn) {
            hashOnItsOwn(job, m_progress);
            finish(job, Done);
            return;
        }
        wakeHelpers(true);
        if (!helpWithOne()) {
            job.state.wait(Waiting);
        }
    }
}

// Hashes the next queued file on this thread; false when none is waiting for a helper.
bool FileQueue::helpWithOne()
{
    std::uint64_t next = m_next.load();
    while (next < m_published.load()) {
        if (m_next.compare_exchange_weak(next, next + 1)) {
            const std::shared_ptr<FileJob> job = m_ring[next % m_window];
            hash(*job, m_hasher, m_progress, true);
            return true;
        }
    }
    return false;
}

bool FileQueue::hashAgain(FileJob& job, const HashSelection& others)
{
    std::vector<SmallFileValue> more;
    switch (m_hasher.hash(job.name, others, more)) {
    case SmallFileOutcome::Hashed:
        job.values.insert(job.values.end(), more.begin(), more.end());
        return true;
    case SmallFileOutcome::Changed: job.againFailure = changedMessage(job.name); return false;
    case SmallFileOutcome::Ordinary: break;
    }
    InputOpening opening = openInput(job.name);
    if (opening.problem) {
        job.againFailure = opening.problem->message;
        return false;
    }
    takeResult(job, others,
        hashInput(InputRun{checkRequestFor(m_options, job.name, others), std::move(opening.file)},
            m_progress),
        job.againFailure);
    return !job.againFailure;
}

} // namespace talvex::cli
