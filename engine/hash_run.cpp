// The run split by job: the output gate every event leaves through, the feed each file side
// builds, one pass that reads both sides at once, and the delivery of the rows in their order
// from the feeds' tables.
#include "engine/hash_run.h"

#include "engine/block_pass.h"
#include "engine/crc16.h"
#include "engine/digests.h"
#include "engine/ed2k.h"
#include "engine/fault_hooks.h"
#include "engine/request.h"
#include "engine/row_source.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <thread>

namespace talvex {

std::string describeFailure(const event::Failed& failure)
{
    const std::string name = failure.path.empty() ? std::string("the text") : failure.path;
    switch (failure.failure) {
    case FailureKind::Open: return "Cannot open " + name + ": " + failure.reason;
    case FailureKind::Read: return "Cannot read " + name + ": " + failure.reason;
    case FailureKind::Changed: return name + " changed while it was read";
    case FailureKind::Compute: return "Cannot hash " + name + ": " + failure.reason;
    case FailureKind::OutOfMemory: return "Cannot hash " + name + ": out of memory";
    }
    return "Cannot hash " + name + ": " + failure.reason;
}

namespace {

using ThreadHook = std::function<void(long, bool)>;

// The one way out of a run: every event passes here, one at a time and in issue order. Once the
// run is stopped (or closed by HashWorker::stop) nothing more passes; closing waits for an
// event that is being delivered, so nothing arrives after stop() has returned. An observer that
// throws ends the run and gets nothing more.
class OutputGate {
public:
    OutputGate(RunObserver& observer, std::uint64_t runId, std::stop_token stop)
        : m_observer(observer), m_runId(runId), m_stop(std::move(stop))
    {
    }

    // False when the event was not delivered and the run must end.
    bool issue(RunEventBody body)
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed || m_stop.stop_requested()) {
            return false;
        }
        try {
            m_observer.runEvent(RunEvent{m_runId, std::move(body)});
            return true;
        } catch (...) {
            m_closed = true;
            return false;
        }
    }

    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }

    [[nodiscard]] const std::stop_token& stopToken() const { return m_stop; }

private:
    // Recursive so that an observer may call HashWorker::stop() from inside runEvent.
    std::recursive_mutex m_mutex;
    RunObserver& m_observer;
    const std::uint64_t m_runId;
    const std::stop_token m_stop;
    bool m_closed = false;
};

// The two file sides of a run; the numbers are the pass's input indexes.
enum Side : std::size_t { InputSide = 0, ComparisonSide = 1 };

// Everything one side feeds, and which source gives each row's text.
class SideFeed {
public:
    void add(std::unique_ptr<RowSource> source, std::initializer_list<HashKind> kinds)
    {
        for (const HashKind kind : kinds) {
            m_byKind[static_cast<std::size_t>(kind)] = source.get();
        }
        m_owned.push_back(std::move(source));
    }
    [[nodiscard]] RowSource* source(HashKind kind) const
    {
        return m_byKind[static_cast<std::size_t>(kind)];
    }
    // What the pass has to feed: each source once, unless it knows its values already.
    [[nodiscard]] std::vector<BlockConsumer*> consumers() const
    {
        std::vector<BlockConsumer*> all;
        for (const auto& source : m_owned) {
            if (source->needsBytes()) {
                all.push_back(source.get());
            }
        }
        return all;
    }

private:
    std::vector<std::unique_ptr<RowSource>> m_owned;
    std::array<RowSource*, HashKindCount> m_byKind{};
};

// BytesRead of one side, at most about ten a second.
class ReadProgress {
public:
    static constexpr std::chrono::milliseconds Interval{100};

    ReadProgress(FileRole role, std::uint64_t total)
        : m_role(role), m_total(total), m_last(std::chrono::steady_clock::now())
    {
    }
    // The event to issue now, if it is time for one.
    std::optional<event::BytesRead> advance(std::uint64_t done)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_last < Interval) {
            return std::nullopt;
        }
        m_last = now;
        m_reported = done;
        m_any = true;
        return event::BytesRead{m_role, done, m_total};
    }
    // The closing event of a read that issued any: the last bytes were counted too.
    std::optional<event::BytesRead> close(std::uint64_t done) const
    {
        if (!m_any || done == m_reported) {
            return std::nullopt;
        }
        return event::BytesRead{m_role, done, m_total};
    }

private:
    FileRole m_role;
    std::uint64_t m_total;
    std::chrono::steady_clock::time_point m_last;
    std::uint64_t m_reported = 0;
    bool m_any = false;
};

class RunExecution {
public:
    RunExecution(RunParameters& parameters, OutputGate& gate, ThreadHook threadHook)
        : m_p(parameters)
        , m_gate(gate)
        , m_onStop(gate.stopToken(), [this] { m_passStop.request_stop(); })
    {
        m_options.threadHook = std::move(threadHook);
        m_options.computeThreads = parameters.computeThreads;
    }

    void run()
    {
        if (!emit(event::ShowRunning{}) || !emit(event::SetProgressMaximum{countSelected(m_p)})) {
            return;
        }
        // Nothing may escape the worker's thread: whatever the library or the allocator
        // throws ends the run like a failed read.
        try {
            if (readAll()) {
                deliver();
            }
        } catch (const std::bad_alloc&) {
            fail(FileRole::Input, FailureKind::OutOfMemory, inputName(), "out of memory");
        } catch (const std::exception& e) {
            fail(FileRole::Input, FailureKind::Compute, inputName(), e.what());
        }
        emit(event::ReturnToIdle{});
    }

private:
    bool selected(HashKind kind) const { return m_p.selection.has(kind); }
    bool fileMode() const { return m_p.inputMode == InputMode::File; }
    bool comparingFiles() const
    {
        return fileMode() && m_p.compareRequested && m_p.compareMode == CompareMode::File;
    }
    bool comparingValue() const
    {
        return fileMode() && m_p.compareRequested && m_p.compareMode == CompareMode::HashValue;
    }
    std::string inputName() const { return fileMode() ? m_p.inputAnsi : std::string(); }

    // Every change goes through the gate; once it refuses, the passes end too.
    bool emit(RunEventBody body)
    {
        if (m_gate.issue(std::move(body))) {
            return true;
        }
        m_passStop.request_stop();
        return false;
    }
    bool append(HashKind kind, int entry, std::string text)
    {
        return emit(event::AppendValue{kind, entry, std::move(text)});
    }
    bool colour(HashKind kind, bool agrees)
    {
        return emit(event::SetColour{kind, agrees ? RowColour::Match : RowColour::Mismatch});
    }
    bool step() { return emit(event::ProgressStep{}) && emit(event::ReturnToIdle{}); }
    void fail(FileRole file, FailureKind failure, std::string path, std::string reason)
    {
        emit(event::Failed{file, failure, std::move(path), std::move(reason)});
    }

    // The failure of a pass over one input; false for one that completed.
    bool passFailed(const PassResult& result, FileRole role, const std::string& path)
    {
        switch (result.outcome) {
        case PassOutcome::Completed: return false;
        case PassOutcome::Stopped: return true; // a stop, or the other side's failure
        case PassOutcome::ReadFailed: fail(role, FailureKind::Read, path, result.error); break;
        case PassOutcome::Changed: fail(role, FailureKind::Changed, path, result.error); break;
        case PassOutcome::ComputeFailed:
            fail(role, FailureKind::Compute, path, result.error);
            break;
        case PassOutcome::OutOfMemory:
            fail(role, FailureKind::OutOfMemory, path, result.error);
            break;
        }
        return true;
    }

    // ---- What each side feeds ----

    void buildFeed(SideFeed& feed, Side side, const std::optional<OpenedFile>& file) const
    {
        for (const HashInfo& row : HashCatalogue::all()) {
            if (!selected(row.kind)) {
                continue;
            }
            if (row.producer == Producer::Library) {
                if (m_p.hmac && !row.keyed) {
                    continue;
                }
                feed.add(std::make_unique<LibrarySource>(row.kind,
                             m_p.hmac ? makeKeyedDigest(row.kind, m_key) : makeDigest(row.kind)),
                    {row.kind});
            } else if (fileMode() && !m_p.hmac && HashCatalogue::isOwnPassType(row.kind)) {
                // One GHash object serves both GHash rows.
                if (row.kind == HashKind::GHash32_5 && selected(HashKind::GHash32_3)) {
                    continue;
                }
                if (row.kind == HashKind::GHash32_3 && selected(HashKind::GHash32_5)) {
                    feed.add(
                        makeOwnPassSource(row.kind), {HashKind::GHash32_3, HashKind::GHash32_5});
                } else {
                    feed.add(makeOwnPassSource(row.kind), {row.kind});
                }
            }
        }
        if (!fileMode() || m_p.hmac) {
            return;
        }
        // The comparison file only needs the ED2K hash; the links exist for the input alone.
        const bool ed2kWanted = side == ComparisonSide ? selected(HashKind::Ed2kHash)
                                                       : selected(HashKind::Ed2kHash) ||
                selected(HashKind::Ed2kLink) || selected(HashKind::Ed2kHtmlLink);
        if (ed2kWanted) {
            const std::string& path = side == ComparisonSide ? m_p.compareAnsi : m_p.inputAnsi;
            std::optional<std::uint64_t> knownSize;
            if (file && !file->isStream()) {
                knownSize = file->size();
            }
            feed.add(std::make_unique<Ed2kSource>(path, knownSize),
                {HashKind::Ed2kHash, HashKind::Ed2kLink, HashKind::Ed2kHtmlLink});
        }
    }

    // ---- Reading ----

    // The key of a keyed run: the text itself, or the hex digits of the key file, read through
    // its descriptor like any input.
    bool readKey()
    {
        if (m_p.keySource == KeySource::Text) {
            m_key = m_p.keyAnsi;
            return true;
        }
        if (!m_p.keyFile) {
            fail(FileRole::Key, FailureKind::Open, m_p.keyAnsi, "the file was not opened");
            return false;
        }
        std::string digits;
        FunctionConsumer collect(
            0.01,
            [&digits](const std::uint8_t* data, std::size_t size) {
                digits.append(reinterpret_cast<const char*>(data), size);
            },
            nullptr);
        const PassResult result =
            runFilePass(*m_p.keyFile, {&collect}, m_passStop.get_token(), m_options);
        m_p.keyFile.reset();
        if (passFailed(result, FileRole::Key, m_p.keyAnsi)) {
            return false;
        }
        CryptoPP::StringSource decode(
            digits, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(m_key)));
        return true;
    }

    // Reads the input, and the comparison file alongside it, once; false when the run ends
    // before anything is delivered (its Failed already issued).
    bool readAll()
    {
        if (fileMode() && !m_p.inputFile) {
            fail(FileRole::Input, FailureKind::Open, m_p.inputAnsi, "the file was not opened");
            return false;
        }
        if (comparingFiles() && !m_p.compareFile) {
            fail(FileRole::Comparison, FailureKind::Open, m_p.compareAnsi,
                "the file was not opened");
            return false;
        }
        if (m_p.hmac && !readKey()) {
            return false;
        }
        buildFeed(m_feeds[InputSide], InputSide, m_p.inputFile);
        if (comparingFiles()) {
            buildFeed(m_feeds[ComparisonSide], ComparisonSide, m_p.compareFile);
        }

        std::vector<PassInput> inputs;
        std::vector<ReadProgress> progress;
        if (fileMode()) {
            inputs.push_back({&*m_p.inputFile, {}, m_feeds[InputSide].consumers()});
            progress.emplace_back(FileRole::Input, m_p.inputFile->size());
            if (comparingFiles()) {
                inputs.push_back({&*m_p.compareFile, {}, m_feeds[ComparisonSide].consumers()});
                progress.emplace_back(FileRole::Comparison, m_p.compareFile->size());
            }
        } else {
            inputs.push_back({nullptr, m_p.inputAnsi, m_feeds[InputSide].consumers()});
        }
        PassOptions options = m_options;
        if (fileMode()) {
            // Each side's reader alone calls for its side, and the gate orders the events.
            options.progress = [&](std::size_t side, std::uint64_t done) {
                if (const auto due = progress[side].advance(done)) {
                    emit(*due);
                }
            };
        }
        const std::vector<PassResult> results = runPass(inputs, m_passStop.get_token(), options);
        for (std::size_t side = 0; side < progress.size(); ++side) {
            if (const auto last = progress[side].close(results[side].bytesRead)) {
                emit(*last);
            }
        }
        // The files are read; they close now rather than with the run.
        m_p.inputFile.reset();
        m_p.compareFile.reset();
        const FileRole roles[] = {FileRole::Input, FileRole::Comparison};
        const std::string paths[] = {inputName(), m_p.compareAnsi};
        bool failed = false;
        for (std::size_t side = 0; side < results.size(); ++side) {
            failed = passFailed(results[side], roles[side], paths[side]) || failed;
        }
        return !failed;
    }

    // ---- Delivery ----

    // A side's value of a row, taken once: the ED2K rows write their diagnostics when asked.
    const RowValue& valueOf(Side side, HashKind kind)
    {
        std::optional<RowValue>& value = m_values[side][static_cast<std::size_t>(kind)];
        if (!value) {
            const RowSource* source = m_feeds[side].source(kind);
            value = source != nullptr ? source->value(kind) : RowValue{{}, false};
        }
        return *value;
    }

    // The typed value agrees regardless of letter case, untrimmed.
    bool agreesWithTypedValue(const std::string& value) const
    {
        return lowerCaseAscii(value) == lowerCaseAscii(m_p.compareAnsi);
    }

    // Entry 1 and the colour of a comparable row, or false when the run must end. A value
    // that could not be computed on either side is never compared: the row keeps its colour.
    bool compareRow(HashKind kind)
    {
        const RowValue& original = valueOf(InputSide, kind);
        if (comparingValue()) {
            return !original.computed || colour(kind, agreesWithTypedValue(original.text));
        }
        if (!comparingFiles()) {
            return true;
        }
        if (m_feeds[ComparisonSide].source(kind) == nullptr) {
            fail(FileRole::Comparison, FailureKind::Compute, m_p.compareAnsi,
                "no comparison value was computed");
            return false;
        }
        const RowValue& other = valueOf(ComparisonSide, kind);
        if (!append(kind, 1, other.text)) {
            return false;
        }
        return !original.computed || !other.computed || colour(kind, original.text == other.text);
    }

    bool deliverOriginal(HashKind kind)
    {
        if (m_feeds[InputSide].source(kind) == nullptr) {
            fail(FileRole::Input, FailureKind::Compute, inputName(), "no value was computed");
            return false;
        }
        return append(kind, 0, valueOf(InputSide, kind).text);
    }

    void deliver()
    {
        const std::span<const HashKind> libraryOrder =
            m_p.hmac ? std::span<const HashKind>(HmacDeliveryOrder) : PlainDeliveryOrder;
        for (const HashKind kind : libraryOrder) {
            if (selected(kind) && (!deliverOriginal(kind) || !compareRow(kind) || !step())) {
                return;
            }
        }
        if (m_p.hmac) {
            return;
        }
        if (!fileMode()) {
            deliverTextCrc16();
            return;
        }
        if (deliverOwnPass()) {
            deliverEd2k();
        }
    }

    void deliverTextCrc16()
    {
        for (const HashKind kind : {HashKind::CRC16, HashKind::CRC16CCITT}) {
            if (!selected(kind)) {
                continue;
            }
            const std::uint32_t value =
                ParamCrcEngine::textCrc16(m_p.inputAnsi.c_str(), kind == HashKind::CRC16CCITT);
            if (!append(kind, 0, ParamCrcEngine::valueText(value)) || !step()) {
                return;
            }
        }
    }

    // All original values first, then the comparisons, then the steps: each in its own order.
    bool deliverOwnPass()
    {
        for (const HashKind kind : OwnPassValueOrder) {
            if (selected(kind) && !deliverOriginal(kind)) {
                return false;
            }
        }
        for (const HashKind kind : OwnPassCompareOrder) {
            if (selected(kind) && !compareRow(kind)) {
                return false;
            }
        }
        for (const HashKind kind : OwnPassProgressOrder) {
            if (selected(kind) && !step()) {
                return false;
            }
        }
        return true;
    }

    void deliverEd2k()
    {
        if (selected(HashKind::Ed2kHash) &&
            (!deliverOriginal(HashKind::Ed2kHash) || !compareRow(HashKind::Ed2kHash) || !step())) {
            return;
        }
        if (selected(HashKind::Ed2kLink) &&
            (!deliverOriginal(HashKind::Ed2kLink) || !emit(event::EnableEd2kLaunch{}) || !step())) {
            return;
        }
        if (selected(HashKind::Ed2kHtmlLink) &&
            (!deliverOriginal(HashKind::Ed2kHtmlLink) || !step())) {
            return;
        }
    }

    RunParameters& m_p;
    OutputGate& m_gate;
    // Ends the passes: a stop of the run, or a gate that refuses.
    std::stop_source m_passStop;
    std::stop_callback<std::function<void()>> m_onStop;
    PassOptions m_options;
    std::string m_key;
    std::array<SideFeed, 2> m_feeds;
    std::array<std::array<std::optional<RowValue>, HashKindCount>, 2> m_values;
};

// Runs one request body through the gate. The parameters, and with them the run's files, are
// released before this returns.
void runThroughGate(RunParameters parameters, OutputGate& gate, ThreadHook threadHook)
{
    RunExecution(parameters, gate, std::move(threadHook)).run();
}

} // namespace

int countSelected(const RunParameters& parameters)
{
    int count = 0;
    for (const HashInfo& row : HashCatalogue::all()) {
        if (!parameters.selection.has(row.kind)) {
            continue;
        }
        if (parameters.hmac ? row.keyed : computedIn(row.inputModes, parameters.inputMode)) {
            ++count;
        }
    }
    return count;
}

void executeRun(
    RunParameters parameters, RunObserver& observer, std::stop_token stop, std::uint64_t runId)
{
    OutputGate gate(observer, runId, std::move(stop));
    runThroughGate(std::move(parameters), gate, {});
}

namespace {

// One run of the worker: its gate, its stop and its threads. Shared by the worker and the
// run's thread, so a stopped run can wind down after the worker has moved on or is gone.
struct WorkerRun {
    WorkerRun(std::uint64_t id, std::shared_ptr<RunObserver> runObserver)
        : runId(id), observer(std::move(runObserver)), gate(*observer, id, stop.get_token())
    {
    }
    const std::uint64_t runId;
    std::stop_source stop;
    const std::shared_ptr<RunObserver> observer;
    OutputGate gate;
    std::mutex threadsMutex;
    std::set<long> threads; // kernel ids of the run's live threads
    bool stopped = false; // under threadsMutex: winding down, at Normal priority at least
};

// A stopped run's threads have a few slices of work left before they notice the stop; at a
// low priority on a busy machine each of those can wait a long time for the processor. They
// are raised to Normal for that last stretch where the system allows it (otherwise they keep
// their level, which is no error).
ThreadPriority windingDownPriority(ThreadPriority priority)
{
    return niceValueOf(priority) > niceValueOf(ThreadPriority::Normal) ? ThreadPriority::Normal
                                                                       : priority;
}

} // namespace

struct HashWorker::Shared {
    mutable std::mutex mutex;
    std::condition_variable ended;
    std::uint64_t lastRunId = 0;
    std::shared_ptr<WorkerRun> current; // null when none or after stop()
    std::vector<std::shared_ptr<WorkerRun>> live; // runs whose thread has not ended
    ThreadPriority priority = ThreadPriority::Normal;

    ThreadPriority currentPriority() const
    {
        const std::lock_guard lock(mutex);
        return priority;
    }

    // What the run's threads report as they start and end.
    void threadEvent(WorkerRun& run, long threadId, bool started)
    {
        const std::lock_guard lock(run.threadsMutex);
        if (started) {
            run.threads.insert(threadId);
            const ThreadPriority level = currentPriority();
            setThreadPriority(threadId, run.stopped ? windingDownPriority(level) : level);
        } else {
            run.threads.erase(threadId);
        }
    }

    void runEnded(const std::shared_ptr<WorkerRun>& run)
    {
        const std::lock_guard lock(mutex);
        std::erase(live, run);
        ended.notify_all();
    }
};

HashWorker::HashWorker() : m_shared(std::make_shared<Shared>()) { }

HashWorker::~HashWorker()
{
    stop();
}

HashWorker::StartResult HashWorker::start(
    RunParameters parameters, std::shared_ptr<RunObserver> observer)
{
    stop();
    StartResult result;
    if (!observer) {
        result.error = "no observer for the run";
        return result;
    }
    try {
        std::shared_ptr<WorkerRun> run;
        {
            const std::lock_guard lock(m_shared->mutex);
            m_shared->priority = parameters.priority;
            run = std::make_shared<WorkerRun>(m_shared->lastRunId + 1, std::move(observer));
            m_shared->live.push_back(run);
        }
        try {
            // Detached: the window never waits for a worker, and a stopped one that is stuck in
            // a slow read must not hold up anything. The thread keeps what it uses alive.
            fault::startThread([shared = m_shared, run,
                                   parameters = std::move(parameters)]() mutable noexcept {
                const ThreadHook hook = [shared, run](long threadId, bool started) {
                    shared->threadEvent(*run, threadId, started);
                };
                try {
                    const long self = currentThreadId();
                    hook(self, true);
                    runThroughGate(std::move(parameters), run->gate, hook);
                    hook(self, false);
                } catch (...) {
                    // runThroughGate catches what the run throws; this is the bookkeeping.
                }
                try {
                    run->observer->workerEnded(run->runId);
                } catch (...) {
                    // The run is over either way.
                }
                shared->runEnded(run);
            }).detach();
        } catch (const std::system_error& e) {
            // The parameters were never moved into a thread: their files close here.
            m_shared->runEnded(run);
            result.error = std::string("cannot start the worker thread: ") + e.what();
            return result;
        }
        const std::lock_guard lock(m_shared->mutex);
        m_shared->lastRunId = run->runId;
        m_shared->current = run;
        result.runId = run->runId;
    } catch (const std::bad_alloc&) {
        result.error = "cannot start the worker thread: out of memory";
    }
    return result;
}

void HashWorker::stop()
{
    std::shared_ptr<WorkerRun> run;
    {
        const std::lock_guard lock(m_shared->mutex);
        run = std::exchange(m_shared->current, nullptr);
    }
    if (run) {
        run->gate.close(); // waits for an event being delivered; nothing follows it
        run->stop.request_stop();
        const ThreadPriority priority = windingDownPriority(m_shared->currentPriority());
        const std::lock_guard lock(run->threadsMutex);
        run->stopped = true;
        for (const long threadId : run->threads) {
            setThreadPriority(threadId, priority);
        }
    }
}

bool HashWorker::alive() const
{
    const std::lock_guard lock(m_shared->mutex);
    return !m_shared->live.empty();
}

std::uint64_t HashWorker::currentRunId() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->current ? m_shared->current->runId : 0;
}

void HashWorker::setPriority(ThreadPriority priority)
{
    std::vector<std::shared_ptr<WorkerRun>> live;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->priority = priority;
        live = m_shared->live;
    }
    for (const auto& run : live) {
        const std::lock_guard lock(run->threadsMutex);
        if (run->stopped) {
            continue; // winding down; it keeps the level it got at the stop
        }
        for (const long threadId : run->threads) {
            setThreadPriority(threadId, priority);
        }
    }
}

bool HashWorker::waitUntilEnded(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->ended.wait_for(lock, timeout, [&] { return m_shared->live.empty(); });
}

std::vector<long> HashWorker::runThreadIds() const
{
    std::vector<std::shared_ptr<WorkerRun>> live;
    {
        const std::lock_guard lock(m_shared->mutex);
        live = m_shared->live;
    }
    std::vector<long> ids;
    for (const auto& run : live) {
        const std::lock_guard lock(run->threadsMutex);
        ids.insert(ids.end(), run->threads.begin(), run->threads.end());
    }
    return ids;
}

} // namespace talvex
