#include "engine/hash_run.h"

#include "engine/block_pass.h"
#include "engine/crc16.h"
#include "engine/digests.h"
#include "engine/ed2k.h"
#include "engine/fcs.h"
#include "engine/ghash.h"
#include "engine/gost.h"
#include "engine/request.h"
#include "engine/sizehash.h"
#include "engine/system_text.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <unistd.h>

namespace talvex {

namespace {

// Rough cost of each type in nanoseconds per byte on one core, measured with
// bench/throughput; only the proportions matter, to spread the work over the threads.
double costOf(HashKind kind)
{
    switch (kind) {
    case HashKind::MD2: return 115.0;
    case HashKind::GOST: return 8.2;
    case HashKind::Whirlpool: return 4.9;
    case HashKind::RIPEMD160: return 4.1;
    case HashKind::RIPEMD320: return 3.7;
    case HashKind::RIPEMD128: return 2.5;
    case HashKind::CRC32: return 2.4;
    case HashKind::SHA384:
    case HashKind::SHA512: return 2.15;
    case HashKind::RIPEMD256: return 2.1;
    case HashKind::Tiger: return 1.85;
    case HashKind::MD5: return 1.8;
    case HashKind::HAVAL: return 1.4;
    case HashKind::MD4:
    case HashKind::Ed2kHash: return 1.0;
    case HashKind::GHash32_3:
    case HashKind::GHash32_5: return 0.73;
    case HashKind::SHA1:
    case HashKind::SHA256: return 0.67;
    case HashKind::Adler32: return 0.46;
    default: return 0.64; // the CRC-16 family, FCS and Panama
    }
}

// A library digest (plain or keyed) behind a HashFilter without attachment, the way the
// pass feeds it; the filter holds the finished digest until it is delivered.
class LibraryConsumer final : public BlockConsumer {
public:
    LibraryConsumer(HashKind kind, std::unique_ptr<CryptoPP::HashTransformation> digest)
        : m_kind(kind), m_digest(std::move(digest)), m_filter(*m_digest, nullptr, false)
    {
    }
    void consume(const std::uint8_t* data, std::size_t size) override { m_filter.Put(data, size); }
    void finish() override
    {
        m_filter.MessageEnd();
        m_text = takeDigestText(m_kind, m_filter);
    }
    double costPerByte() const override { return costOf(m_kind); }
    const std::string& text() const { return m_text; }

private:
    HashKind m_kind;
    std::unique_ptr<CryptoPP::HashTransformation> m_digest; // the filter refers to it
    CryptoPP::HashFilter m_filter;
    std::string m_text;
};

template <class Stream> class StreamConsumer final : public BlockConsumer {
public:
    explicit StreamConsumer(double cost) : m_cost(cost) { m_stream.init(); }
    void consume(const std::uint8_t* data, std::size_t size) override
    {
        m_stream.update(data, size);
    }
    void finish() override { m_stream.final(); }
    double costPerByte() const override { return m_cost; }
    const Stream& stream() const { return m_stream; }

private:
    double m_cost;
    Stream m_stream;
};

// Everything one file feeds in a run. The same set is built for the input and for the
// comparison file, so that both sides are made the same way.
struct PassSet {
    std::array<std::unique_ptr<LibraryConsumer>, HashKindCount> library;
    std::unique_ptr<StreamConsumer<GostHashStream>> gost;
    std::unique_ptr<StreamConsumer<Crc16Stream>> crc16;
    std::unique_ptr<StreamConsumer<Crc16CcittStream>> crc16Ccitt;
    std::unique_ptr<StreamConsumer<GHashStream>> ghash; // one object serves both GHash rows
    std::unique_ptr<StreamConsumer<SizeHashStream>> sizeHash;
    std::unique_ptr<StreamConsumer<Fcs16Stream>> fcs16;
    std::unique_ptr<StreamConsumer<Fcs32Stream>> fcs32;
    std::unique_ptr<StreamConsumer<Ed2kStream>> ed2k;

    std::vector<BlockConsumer*> consumers() const
    {
        std::vector<BlockConsumer*> all;
        for (const auto& digest : library) {
            if (digest) {
                all.push_back(digest.get());
            }
        }
        const std::array<BlockConsumer*, 8> own{gost.get(), crc16.get(), crc16Ccitt.get(),
            ghash.get(), sizeHash.get(), fcs16.get(), fcs32.get(), ed2k.get()};
        for (BlockConsumer* consumer : own) {
            if (consumer != nullptr) {
                all.push_back(consumer);
            }
        }
        return all;
    }

    // The row text of an own-pass type, in the digits its row shows.
    std::string ownText(HashKind kind) const
    {
        switch (kind) {
        case HashKind::GOST: return gost->stream().text();
        case HashKind::GHash32_3: return ghash->stream().text(3);
        case HashKind::GHash32_5: return ghash->stream().text(5);
        case HashKind::CRC16: return crc16->stream().text();
        case HashKind::CRC16CCITT: return crc16Ccitt->stream().text();
        case HashKind::SizeHash32: return sizeHash->stream().text();
        case HashKind::FCS16: return fcs16->stream().text();
        case HashKind::FCS32: return fcs32->stream().text();
        default: return {};
        }
    }
};

} // namespace

// The one way out of a run: every event passes here, one at a time. Once the run is stopped
// (or closed by HashWorker::stop) nothing more passes; closing waits for an event that is being
// delivered, so nothing arrives after stop() has returned. An observer that throws ends the run.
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
        if (m_closed || m_observerFailed || m_stop.stop_requested()) {
            return false;
        }
        try {
            m_observer.runEvent(RunEvent{m_runId, std::move(body)});
            return true;
        } catch (...) {
            m_observerFailed = true;
            return false;
        }
    }

    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }

    [[nodiscard]] bool observerFailed() const
    {
        const std::lock_guard lock(m_mutex);
        return m_observerFailed;
    }

    std::uint64_t runId() const { return m_runId; }
    const std::stop_token& stopToken() const { return m_stop; }

private:
    // Recursive so that an observer may call HashWorker::stop() from inside runEvent.
    mutable std::recursive_mutex m_mutex;
    RunObserver& m_observer;
    std::uint64_t m_runId;
    std::stop_token m_stop;
    bool m_closed = false;
    bool m_observerFailed = false;
};

namespace {

std::string readWholeFile(const OpenedFile& file, int& error)
{
    std::string content;
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t n = ::read(file.fd(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return content;
        }
        if (n == 0) {
            return content;
        }
        content.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

class RunExecution {
public:
    RunExecution(RunParameters& parameters, OutputGate& gate,
        const std::function<void(long, bool)>& threadHook)
        : m_p(parameters)
        , m_gate(gate)
        , m_userStop(gate.stopToken(), [this] { m_passStop.request_stop(); })
    {
        m_options.threadHook = threadHook;
    }

    void run()
    {
        if (!emit(event::ShowRunning{}) || !emit(event::SetProgressMaximum{countSelected(m_p)})) {
            return;
        }
        // Nothing may escape the worker's thread: whatever the library or the allocator
        // throws ends the run like a failed read.
        try {
            if (m_p.hmac) {
                hmacRun();
            } else {
                plainRun();
            }
        } catch (const std::bad_alloc&) {
            fail(FileRole::Input, FailureKind::OutOfMemory, m_p.inputAnsi, "out of memory");
        } catch (const std::exception& e) {
            fail(FileRole::Input, FailureKind::Compute, m_p.inputAnsi, e.what());
        }
        emit(event::ReturnToIdle{});
    }

private:
    bool selected(HashKind kind) const { return m_p.selection.has(kind); }
    bool comparingFiles() const
    {
        return m_p.inputMode == InputMode::File && m_p.compareRequested &&
            m_p.compareMode == CompareMode::File;
    }
    bool comparingValue() const
    {
        return m_p.inputMode == InputMode::File && m_p.compareRequested &&
            m_p.compareMode == CompareMode::HashValue;
    }

    // Every change goes through the gate: once a stop is asked for, nothing more leaves the run.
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

    // The typed value agrees regardless of letter case, untrimmed; two files agree exactly.
    bool agreesWithTypedValue(const std::string& value) const
    {
        return lowerCaseAscii(value) == lowerCaseAscii(m_p.compareAnsi);
    }
    void buildPassSet(PassSet& set, bool forComparison, const std::string& key) const
    {
        const bool fileMode = m_p.inputMode == InputMode::File;
        for (const HashInfo& row : HashCatalogue::all()) {
            if (!selected(row.kind) || !HashCatalogue::isLibraryDigest(row.kind)) {
                continue;
            }
            if (m_p.hmac && !row.keyed) {
                continue;
            }
            auto digest = m_p.hmac ? makeKeyedDigest(row.kind, key) : makeDigest(row.kind);
            set.library[static_cast<std::size_t>(row.kind)] =
                std::make_unique<LibraryConsumer>(row.kind, std::move(digest));
        }
        if (m_p.hmac || !fileMode) {
            return;
        }
        if (selected(HashKind::GOST)) {
            set.gost = std::make_unique<StreamConsumer<GostHashStream>>(costOf(HashKind::GOST));
        }
        if (selected(HashKind::CRC16)) {
            set.crc16 = std::make_unique<StreamConsumer<Crc16Stream>>(costOf(HashKind::CRC16));
        }
        if (selected(HashKind::CRC16CCITT)) {
            set.crc16Ccitt =
                std::make_unique<StreamConsumer<Crc16CcittStream>>(costOf(HashKind::CRC16CCITT));
        }
        if (selected(HashKind::GHash32_3) || selected(HashKind::GHash32_5)) {
            set.ghash = std::make_unique<StreamConsumer<GHashStream>>(costOf(HashKind::GHash32_3));
        }
        if (selected(HashKind::SizeHash32)) {
            set.sizeHash = std::make_unique<StreamConsumer<SizeHashStream>>(0.01);
        }
        if (selected(HashKind::FCS16)) {
            set.fcs16 = std::make_unique<StreamConsumer<Fcs16Stream>>(costOf(HashKind::FCS16));
        }
        if (selected(HashKind::FCS32)) {
            set.fcs32 = std::make_unique<StreamConsumer<Fcs32Stream>>(costOf(HashKind::FCS32));
        }
        // The comparison file only needs the ED2K hash; the links exist for the input alone.
        const bool ed2kWanted = forComparison ? selected(HashKind::Ed2kHash)
                                              : selected(HashKind::Ed2kHash) ||
                selected(HashKind::Ed2kLink) || selected(HashKind::Ed2kHtmlLink);
        if (ed2kWanted) {
            set.ed2k = std::make_unique<StreamConsumer<Ed2kStream>>(costOf(HashKind::Ed2kHash));
        }
    }

    // Issues the failure of a pass; false for a pass that completed or was stopped.
    bool passFailed(const PassResult& result, FileRole role, const std::string& path,
        const std::optional<OpenedFile>& file)
    {
        switch (result.outcome) {
        case PassOutcome::Completed:
            if (file && !file->isStream() && result.bytesRead != file->size()) {
                fail(role, FailureKind::Changed, path, "changed while it was read");
                return true;
            }
            return false;
        case PassOutcome::Stopped: return false;
        case PassOutcome::OpenFailed: fail(role, FailureKind::Open, path, result.error); break;
        case PassOutcome::ReadFailed: fail(role, FailureKind::Read, path, result.error); break;
        case PassOutcome::ComputeFailed:
            fail(role, FailureKind::Compute, path, result.error);
            break;
        }
        return true;
    }

    // Reads the input (and, when comparing files, the comparison file alongside it) once.
    // Returns false when the run has to end before anything is delivered.
    bool makePasses(
        PassSet& input, PassSet& comparison, std::optional<PassResult>& comparisonResult)
    {
        const std::vector<BlockConsumer*> inputConsumers = input.consumers();
        if (inputConsumers.empty()) {
            return true; // nothing selected that reads the input: no pass at all
        }
        if (m_p.inputMode == InputMode::Text) {
            const PassResult result =
                runMemoryPass(m_p.inputAnsi, inputConsumers, m_passStop.get_token(), m_options);
            if (result.outcome != PassOutcome::Completed) {
                passFailed(result, FileRole::Input, {}, std::nullopt);
                return false;
            }
            return true;
        }
        if (!m_p.inputFile) {
            fail(FileRole::Input, FailureKind::Open, m_p.inputAnsi, "the file was not opened");
            return false;
        }
        if (comparingFiles() && !m_p.compareFile) {
            fail(FileRole::Comparison, FailureKind::Open, m_p.compareAnsi,
                "the file was not opened");
            return false;
        }
        const std::stop_token stop = m_passStop.get_token();

        const unsigned cores = m_p.computeThreads != 0 ? m_p.computeThreads : usableCores();
        PassOptions inputOptions = m_options;
        PassResult inputResult;
        const std::vector<BlockConsumer*> comparisonConsumers = comparison.consumers();
        const bool comparing = comparingFiles() && !comparisonConsumers.empty();
        if (comparing && cores >= 2) {
            // Both files at once, each with half of the cores.
            PassOptions comparisonOptions = m_options;
            inputOptions.computeThreads = (cores + 1) / 2;
            comparisonOptions.computeThreads = cores / 2;
            std::jthread comparisonThread([&] {
                if (comparisonOptions.threadHook) {
                    comparisonOptions.threadHook(currentThreadId(), true);
                }
                comparisonResult =
                    runFilePass(*m_p.compareFile, comparisonConsumers, stop, comparisonOptions);
                if (comparisonResult->outcome != PassOutcome::Completed) {
                    m_passStop.request_stop(); // either side failing stops both
                }
                if (comparisonOptions.threadHook) {
                    comparisonOptions.threadHook(currentThreadId(), false);
                }
            });
            inputResult = runFilePass(*m_p.inputFile, inputConsumers, stop, inputOptions);
            if (inputResult.outcome != PassOutcome::Completed) {
                m_passStop.request_stop();
            }
        } else {
            // One core: the files one after the other, as two threads would only take turns.
            inputOptions.computeThreads = cores;
            inputResult = runFilePass(*m_p.inputFile, inputConsumers, stop, inputOptions);
            if (comparing && inputResult.outcome == PassOutcome::Completed) {
                comparisonResult =
                    runFilePass(*m_p.compareFile, comparisonConsumers, stop, inputOptions);
            }
        }
        if (inputResult.outcome != PassOutcome::Completed ||
            (inputResult.bytesRead != m_p.inputFile->size() && !m_p.inputFile->isStream())) {
            if (!passFailed(inputResult, FileRole::Input, m_p.inputAnsi, m_p.inputFile) &&
                comparisonResult) {
                passFailed(
                    *comparisonResult, FileRole::Comparison, m_p.compareAnsi, m_p.compareFile);
            }
            return false;
        }
        if (comparisonResult &&
            passFailed(*comparisonResult, FileRole::Comparison, m_p.compareAnsi, m_p.compareFile)) {
            return false;
        }
        return true;
    }

    // Entry 1 of a comparable row and its colour, or false when the run must end.
    bool compareRow(HashKind kind, const std::string& original,
        const std::function<std::string()>& comparisonValue,
        const std::optional<PassResult>& comparisonResult)
    {
        if (comparingValue()) {
            return colour(kind, agreesWithTypedValue(original));
        }
        if (!comparingFiles()) {
            return true;
        }
        if (!comparisonResult || comparisonResult->outcome != PassOutcome::Completed) {
            fail(FileRole::Comparison, FailureKind::Compute, m_p.compareAnsi,
                "no comparison value was computed");
            return false;
        }
        const std::string other = comparisonValue();
        return append(kind, 1, other) && colour(kind, original == other);
    }

    bool deliverLibrary(std::span<const HashKind> order, const PassSet& input,
        const PassSet& comparison, const std::optional<PassResult>& comparisonResult)
    {
        for (HashKind kind : order) {
            const auto& digest = input.library[static_cast<std::size_t>(kind)];
            if (!digest) {
                continue;
            }
            const std::string& original = digest->text();
            if (!append(kind, 0, original)) {
                return false;
            }
            const auto comparisonText = [&] {
                return comparison.library[static_cast<std::size_t>(kind)]->text();
            };
            if (!compareRow(kind, original, comparisonText, comparisonResult) || !step()) {
                return false;
            }
        }
        return true;
    }

    void plainRun()
    {
        PassSet input;
        PassSet comparison;
        buildPassSet(input, false, {});
        if (comparingFiles()) {
            buildPassSet(comparison, true, {});
        }
        std::optional<PassResult> comparisonResult;
        if (!makePasses(input, comparison, comparisonResult)) {
            return;
        }
        if (!deliverLibrary(PlainDeliveryOrder, input, comparison, comparisonResult)) {
            return;
        }
        if (m_p.inputMode == InputMode::Text) {
            deliverTextCrc16();
            return;
        }
        if (!deliverOwnPass(input, comparison, comparisonResult)) {
            return;
        }
        deliverEd2k(input, comparison, comparisonResult);
    }

    void hmacRun()
    {
        std::string key;
        if (m_p.keySource == KeySource::Text) {
            key = m_p.keyAnsi;
        } else {
            if (!m_p.keyFile) {
                fail(FileRole::Key, FailureKind::Open, m_p.keyAnsi, "the file was not opened");
                return;
            }
            int error = 0;
            const std::string digits = readWholeFile(*m_p.keyFile, error);
            m_p.keyFile->close();
            if (error != 0) {
                fail(FileRole::Key, FailureKind::Read, m_p.keyAnsi, systemErrorText(error));
                return;
            }
            CryptoPP::StringSource source(
                digits, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(key)));
        }
        PassSet input;
        PassSet comparison;
        buildPassSet(input, false, key);
        if (comparingFiles()) {
            // The comparison file gets the same keyed digest, so that equal files agree.
            buildPassSet(comparison, true, key);
        }
        std::optional<PassResult> comparisonResult;
        if (!makePasses(input, comparison, comparisonResult)) {
            return;
        }
        deliverLibrary(HmacDeliveryOrder, input, comparison, comparisonResult);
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

    bool deliverOwnPass(const PassSet& input, const PassSet& comparison,
        const std::optional<PassResult>& comparisonResult)
    {
        bool any = false;
        for (HashKind kind : OwnPassValueOrder) {
            if (!selected(kind)) {
                continue;
            }
            any = true;
            if (!append(kind, 0, input.ownText(kind))) {
                return false;
            }
        }
        if (!any) {
            return true;
        }
        if (comparingFiles()) {
            if (!comparisonResult || comparisonResult->outcome != PassOutcome::Completed) {
                // The original values stay; no entry 1, no colour and no steps follow.
                fail(FileRole::Comparison, FailureKind::Compute, m_p.compareAnsi,
                    "no comparison value was computed");
                return false;
            }
            for (HashKind kind : OwnPassCompareOrder) {
                if (!selected(kind)) {
                    continue;
                }
                const std::string original = input.ownText(kind);
                const std::string other = comparison.ownText(kind);
                if (!append(kind, 1, other) || !colour(kind, original == other)) {
                    return false;
                }
            }
        } else if (comparingValue()) {
            for (HashKind kind : OwnPassCompareOrder) {
                if (selected(kind) && !colour(kind, agreesWithTypedValue(input.ownText(kind)))) {
                    return false;
                }
            }
        }
        for (HashKind kind : OwnPassProgressOrder) {
            if (selected(kind) && !step()) {
                return false;
            }
        }
        return true;
    }

    static std::string ed2kRowText(HashKind kind, const std::string& path, const Ed2kStream& stream)
    {
        const Ed2kText text = kind == HashKind::Ed2kHash ? Ed2kText::Hash
            : kind == HashKind::Ed2kLink                 ? Ed2kText::Link
                                                         : Ed2kText::Html;
        return ed2kTextOf(text, path, stream);
    }

    void deliverEd2k(const PassSet& input, const PassSet& comparison,
        const std::optional<PassResult>& comparisonResult)
    {
        if (selected(HashKind::Ed2kHash)) {
            const std::string original =
                ed2kRowText(HashKind::Ed2kHash, m_p.inputAnsi, input.ed2k->stream());
            const auto comparisonText = [&] {
                return ed2kRowText(HashKind::Ed2kHash, m_p.compareAnsi, comparison.ed2k->stream());
            };
            if (!append(HashKind::Ed2kHash, 0, original) ||
                !compareRow(HashKind::Ed2kHash, original, comparisonText, comparisonResult) ||
                !step()) {
                return;
            }
        }
        if (selected(HashKind::Ed2kLink)) {
            if (!append(HashKind::Ed2kLink, 0,
                    ed2kRowText(HashKind::Ed2kLink, m_p.inputAnsi, input.ed2k->stream())) ||
                !emit(event::EnableEd2kLaunch{}) || !step()) {
                return;
            }
        }
        if (selected(HashKind::Ed2kHtmlLink)) {
            if (!append(HashKind::Ed2kHtmlLink, 0,
                    ed2kRowText(HashKind::Ed2kHtmlLink, m_p.inputAnsi, input.ed2k->stream())) ||
                !step()) {
                return;
            }
        }
    }

    RunParameters& m_p;
    OutputGate& m_gate;
    // Stops the passes: a stop of the run, a failed side or an observer that threw.
    std::stop_source m_passStop;
    std::stop_callback<std::function<void()>> m_userStop;
    PassOptions m_options;
};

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

namespace {

// Runs one request body through the gate. The parameters (and so the run's files) are released
// before this returns.
void runThroughGate(
    RunParameters parameters, OutputGate& gate, const std::function<void(long, bool)>& threadHook)
{
    RunExecution(parameters, gate, threadHook).run();
}

} // namespace

void executeRun(
    RunParameters parameters, RunObserver& observer, std::stop_token stop, std::uint64_t runId)
{
    OutputGate gate(observer, runId, std::move(stop));
    runThroughGate(std::move(parameters), gate, {});
}

// One run of the worker: its gate, its stop and its threads. Shared by the worker and the run's
// thread, so a stopped run can wind down after the worker has moved on or is gone.
struct WorkerRun {
    WorkerRun(std::uint64_t id, std::shared_ptr<RunObserver> runObserver)
        : runId(id), observer(std::move(runObserver)), gate(*observer, id, stop.get_token())
    {
    }
    std::uint64_t runId;
    std::stop_source stop;
    std::shared_ptr<RunObserver> observer;
    OutputGate gate;
    std::mutex threadsMutex;
    std::set<long> threads; // kernel ids of the run's live threads
};

struct HashWorker::Shared {
    mutable std::mutex mutex;
    std::condition_variable ended;
    std::uint64_t lastRunId = 0;
    std::shared_ptr<WorkerRun> current; // null when none or after stop()
    std::vector<std::shared_ptr<WorkerRun>> live; // runs whose thread has not ended
    ThreadPriority priority = ThreadPriority::Normal;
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
    std::shared_ptr<WorkerRun> run;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->priority = parameters.priority;
        run = std::make_shared<WorkerRun>(m_shared->lastRunId + 1, std::move(observer));
    }
    const auto threadEvent = [shared = m_shared, run](long threadId, bool started) {
        const std::lock_guard lock(run->threadsMutex);
        if (started) {
            run->threads.insert(threadId);
            ThreadPriority priority = ThreadPriority::Normal;
            {
                const std::lock_guard sharedLock(shared->mutex);
                priority = shared->priority;
            }
            setThreadPriority(threadId, priority);
        } else {
            run->threads.erase(threadId);
        }
    };
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->live.push_back(run);
    }
    try {
        std::thread thread(
            [shared = m_shared, run, threadEvent, parameters = std::move(parameters)]() mutable {
                threadEvent(currentThreadId(), true);
                runThroughGate(std::move(parameters), run->gate, threadEvent);
                threadEvent(currentThreadId(), false);
                try {
                    run->observer->workerEnded(run->runId);
                } catch (...) {
                    // The run is over either way.
                }
                const std::lock_guard lock(shared->mutex);
                std::erase(shared->live, run);
                shared->ended.notify_all();
            });
        thread.detach();
    } catch (const std::system_error& e) {
        const std::lock_guard lock(m_shared->mutex);
        std::erase(m_shared->live, run);
        result.error = std::string("cannot start the worker thread: ") + e.what();
        return result;
    }
    const std::lock_guard lock(m_shared->mutex);
    m_shared->lastRunId = run->runId;
    m_shared->current = run;
    result.runId = run->runId;
    return result;
}

void HashWorker::stop()
{
    std::shared_ptr<WorkerRun> run;
    {
        const std::lock_guard lock(m_shared->mutex);
        run = std::move(m_shared->current);
        m_shared->current.reset();
    }
    if (run) {
        run->gate.close();
        run->stop.request_stop();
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

} // namespace talvex
