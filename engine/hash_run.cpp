#include "engine/hash_run.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1

#include "engine/block_pass.h"
#include "engine/crc16.h"
#include "engine/digests.h"
#include "engine/ed2k.h"
#include "engine/fcs.h"
#include "engine/ghash.h"
#include "engine/gost.h"
#include "engine/request.h"
#include "engine/sizehash.h"

#include <cryptopp/files.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include <array>
#include <optional>
#include <span>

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

class RunExecution {
public:
    RunExecution(const RunParameters& parameters, RunObserver& observer,
        const std::atomic<bool>& stop, std::uint64_t runId,
        const std::function<void(long, bool)>& threadHook)
        : m_p(parameters), m_observer(observer), m_stop(stop), m_runId(runId)
    {
        m_options.threadHook = threadHook;
    }

    void run()
    {
        if (!emit(RunEvent::Type::ShowRunning) ||
            !emit(RunEvent::Type::SetProgressMaximum, HashKind::MD2, countSelected(m_p))) {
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
        } catch (const std::exception& e) {
            fail(std::string("Hashing failed: ") + e.what());
        }
        emit(RunEvent::Type::ReturnToIdle);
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

    // Every change goes through here: once a stop is asked for, nothing more leaves the run.
    bool emit(RunEvent::Type type, HashKind kind = HashKind::MD2, int number = 0,
        std::string text = {}, RowColour colour = RowColour::Match)
    {
        if (m_stop.load()) {
            return false;
        }
        RunEvent event;
        event.runId = m_runId;
        event.type = type;
        event.kind = kind;
        event.number = number;
        event.text = std::move(text);
        event.colour = colour;
        m_observer.runEvent(std::move(event));
        return true;
    }
    bool append(HashKind kind, std::string text)
    {
        return emit(RunEvent::Type::AppendValue, kind, 0, std::move(text));
    }
    bool colour(HashKind kind, bool agrees)
    {
        return emit(RunEvent::Type::SetColour, kind, 0, {},
            agrees ? RowColour::Match : RowColour::Mismatch);
    }
    bool step() { return emit(RunEvent::Type::ProgressStep) && emit(RunEvent::Type::ReturnToIdle); }
    void fail(std::string message)
    {
        emit(RunEvent::Type::Failed, HashKind::MD2, 0, std::move(message));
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

    static std::string passFailureText(const PassResult& result, const std::string& path)
    {
        switch (result.outcome) {
        case PassOutcome::OpenFailed: return "Cannot open " + path + ": " + result.error;
        case PassOutcome::ReadFailed: return "Cannot read " + path + ": " + result.error;
        case PassOutcome::ComputeFailed: return "Hashing " + path + " failed: " + result.error;
        default: return {};
        }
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
                runMemoryPass(m_p.inputAnsi, inputConsumers, m_stop, m_options);
            if (result.outcome != PassOutcome::Completed) {
                if (result.outcome != PassOutcome::Stopped) {
                    fail(passFailureText(result, "the text"));
                }
                return false;
            }
            return true;
        }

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
            std::thread comparisonThread([&] {
                if (comparisonOptions.threadHook) {
                    comparisonOptions.threadHook(currentThreadId(), true);
                }
                comparisonResult =
                    runFilePass(m_p.compareAnsi, comparisonConsumers, m_stop, comparisonOptions);
                if (comparisonOptions.threadHook) {
                    comparisonOptions.threadHook(currentThreadId(), false);
                }
            });
            inputResult = runFilePass(m_p.inputAnsi, inputConsumers, m_stop, inputOptions);
            comparisonThread.join();
        } else {
            // One core: the files one after the other, as two threads would only take turns.
            inputOptions.computeThreads = cores;
            inputResult = runFilePass(m_p.inputAnsi, inputConsumers, m_stop, inputOptions);
            if (comparing && inputResult.outcome == PassOutcome::Completed) {
                comparisonResult =
                    runFilePass(m_p.compareAnsi, comparisonConsumers, m_stop, inputOptions);
            }
        }
        if (inputResult.outcome != PassOutcome::Completed) {
            if (inputResult.outcome != PassOutcome::Stopped) {
                fail(passFailureText(inputResult, m_p.inputAnsi));
            }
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
            if (comparisonResult && comparisonResult->outcome != PassOutcome::Stopped) {
                fail(passFailureText(*comparisonResult, m_p.compareAnsi));
            }
            return false;
        }
        const std::string other = comparisonValue();
        return append(kind, other) && colour(kind, original == other);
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
            if (!append(kind, original)) {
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
            try {
                CryptoPP::FileSource source(m_p.keyAnsi.c_str(), true,
                    new CryptoPP::HexDecoder(new CryptoPP::StringSink(key)));
            } catch (const CryptoPP::Exception& e) {
                fail("Cannot read the HMAC key file " + m_p.keyAnsi + ": " + e.what());
                return;
            }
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
            if (!append(kind, ParamCrcEngine::valueText(value)) || !step()) {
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
            if (!append(kind, input.ownText(kind))) {
                return false;
            }
        }
        if (!any) {
            return true;
        }
        if (comparingFiles()) {
            if (!comparisonResult || comparisonResult->outcome != PassOutcome::Completed) {
                // The original values stay; no entry 1, no colour and no steps follow.
                if (comparisonResult && comparisonResult->outcome != PassOutcome::Stopped) {
                    fail(passFailureText(*comparisonResult, m_p.compareAnsi));
                }
                return false;
            }
            for (HashKind kind : OwnPassCompareOrder) {
                if (!selected(kind)) {
                    continue;
                }
                const std::string original = input.ownText(kind);
                const std::string other = comparison.ownText(kind);
                if (!append(kind, other) || !colour(kind, original == other)) {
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
            if (!append(HashKind::Ed2kHash, original) ||
                !compareRow(HashKind::Ed2kHash, original, comparisonText, comparisonResult) ||
                !step()) {
                return;
            }
        }
        if (selected(HashKind::Ed2kLink)) {
            if (!append(HashKind::Ed2kLink,
                    ed2kRowText(HashKind::Ed2kLink, m_p.inputAnsi, input.ed2k->stream())) ||
                !emit(RunEvent::Type::EnableEd2kLaunch) || !step()) {
                return;
            }
        }
        if (selected(HashKind::Ed2kHtmlLink)) {
            if (!append(HashKind::Ed2kHtmlLink,
                    ed2kRowText(HashKind::Ed2kHtmlLink, m_p.inputAnsi, input.ed2k->stream())) ||
                !step()) {
                return;
            }
        }
    }

    const RunParameters& m_p;
    RunObserver& m_observer;
    const std::atomic<bool>& m_stop;
    std::uint64_t m_runId;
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

void executeRun(const RunParameters& parameters, RunObserver& observer,
    const std::atomic<bool>& stop, std::uint64_t runId,
    const std::function<void(long, bool)>& threadHook)
{
    RunExecution(parameters, observer, stop, runId, threadHook).run();
}

HashWorker::~HashWorker()
{
    stop();
    wait();
}

std::uint64_t HashWorker::start(RunParameters parameters, RunObserver& observer)
{
    wait(); // a stopped run may still be releasing its objects
    m_stop = false;
    m_busy = true;
    m_priority = parameters.priority;
    const std::uint64_t runId = ++m_runId;
    m_thread = std::thread([this, parameters = std::move(parameters), &observer, runId] {
        const auto hook = [this](long threadId, bool started) { threadEvent(threadId, started); };
        hook(currentThreadId(), true);
        executeRun(parameters, observer, m_stop, runId, hook);
        hook(currentThreadId(), false);
        m_busy = false;
    });
    return runId;
}

void HashWorker::stop()
{
    m_stop = true;
}

void HashWorker::wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void HashWorker::setPriority(ThreadPriority priority)
{
    m_priority = priority;
    const std::lock_guard lock(m_threadsMutex);
    for (const long threadId : m_threads) {
        setThreadPriority(threadId, priority);
    }
}

std::vector<long> HashWorker::runThreadIds()
{
    const std::lock_guard lock(m_threadsMutex);
    return {m_threads.begin(), m_threads.end()};
}

void HashWorker::threadEvent(long threadId, bool started)
{
    const std::lock_guard lock(m_threadsMutex);
    if (started) {
        m_threads.insert(threadId);
        setThreadPriority(threadId, m_priority.load());
    } else {
        m_threads.erase(threadId);
    }
}

} // namespace talvex
