// One execution of a request body: the reads through one pass, then the delivery of each
// type's values and verdict in their order from each side's feed, every event through the gate.
#include "engine/run/run_execution.h"

#include "engine/pass/block_pass.h"
#include "engine/pass/pass_times.h"
#include "engine/run/execute_run.h"
#include "engine/run/feed_plan.h"
#include "engine/run/likely_type.h"
#include "engine/run/read_progress.h"
#include "engine/run/request.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace talvex {

namespace {

// Why the content of a key file gives no key: it holds fewer than the two hexadecimal digits of
// one key byte.
std::string noKeyReason(std::string_view content)
{
    if (content.empty()) {
        return "it is empty, so it gives no HMAC key";
    }
    const auto digits = std::count_if(content.begin(), content.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
    if (digits == 0) {
        return "it holds no hexadecimal digit, so it gives no HMAC key";
    }
    return "it holds a single hexadecimal digit, and a key byte takes two";
}

class RunExecution {
public:
    RunExecution(RunParameters& parameters, OutputGate& gate, ThreadHook threadHook)
        : m_p(parameters)
        , m_gate(gate)
        , m_onStop(gate.stopToken(), [this] { m_passStop.request_stop(); })
    {
        m_options.threadHook = std::move(threadHook);
        m_options.computeThreads = parameters.computeThreads;
        m_options.meter = parameters.passTimes;
    }

    void run()
    {
        if (!emit(started())) {
            return;
        }
        // Nothing may escape the worker's thread: whatever the library or the allocator
        // throws ends the run like a failed read.
        bool delivered = false;
        try {
            delivered = readAll() && deliver();
        } catch (const std::bad_alloc&) {
            fail(FileRole::Input, FailureKind::OutOfMemory, inputName(), "out of memory");
        } catch (const std::exception& e) {
            fail(FileRole::Input, FailureKind::Compute, inputName(), e.what());
        }
        if (delivered && !m_failed) {
            emit(event::Finished{});
        }
    }

    // The key of a keyed run without the rest of the run, and the key file's content (for
    // the command line, which reads its key file once for all its runs).
    bool keyOnly(std::string& key, std::string& content)
    {
        try {
            if (!readKey(&content)) {
                return false;
            }
        } catch (const std::bad_alloc&) {
            fail(FileRole::Key, FailureKind::OutOfMemory, m_p.keyAnsi, "out of memory");
            return false;
        } catch (const std::exception& e) {
            fail(FileRole::Key, FailureKind::Compute, m_p.keyAnsi, e.what());
            return false;
        }
        key = std::move(m_key);
        return true;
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
    bool deliverValue(HashKind kind, FileRole side, const RowValue& value)
    {
        if (value.computed) {
            return emit(event::Value{kind, side, value.text, value.otherForm});
        }
        return emit(event::NotComputed{kind, side, value.reason});
    }
    bool verdict(HashKind kind, bool agrees) { return emit(event::Verdict{kind, agrees}); }
    bool done(HashKind kind) { return emit(event::TypeDone{kind}); }
    void fail(FileRole file, FailureKind failure, std::string path, std::string reason)
    {
        m_failed = true;
        emit(event::Failed{file, failure, std::move(path), std::move(reason)});
    }

    // What the run sets out to do: the types it delivers and the sizes of what it reads.
    event::Started started() const
    {
        event::Started start;
        start.types = deliveredTypes(m_p);
        const auto sizeOf = [](const std::optional<OpenedFile>& file) {
            return file && !file->isStream() ? std::optional<std::uint64_t>(file->size())
                                             : std::nullopt;
        };
        if (fileMode()) {
            start.inputBytes = sizeOf(m_p.inputFile);
        } else {
            start.inputBytes = m_p.inputAnsi.size();
        }
        if (comparingFiles()) {
            start.comparisonBytes = sizeOf(m_p.compareFile);
        }
        return start;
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

    // ---- Reading ----

    // The key of a keyed run: the text itself, or the hex digits of the key file, read through
    // its descriptor like any input; with `content`, the file's bytes too.
    bool readKey(std::string* content = nullptr)
    {
        if (m_p.keySource == KeySource::Text) {
            m_key = m_p.keyAnsi;
            return true;
        }
        if (!m_p.keyFile) {
            fail(FileRole::Key, FailureKind::Open, m_p.keyAnsi, "the file was not opened");
            return false;
        }
        // A key is a few hundred digits; a file far larger is refused rather than held in
        // memory whole.
        constexpr std::size_t KeyFileLimit = std::size_t{16} * 1024 * 1024;
        const std::string tooLarge = "it is larger than 16 MiB";
        if (!m_p.keyFile->isStream() && m_p.keyFile->size() > KeyFileLimit) {
            m_p.keyFile.reset();
            fail(FileRole::Key, FailureKind::Unusable, m_p.keyAnsi, tooLarge);
            return false;
        }
        std::string digits;
        bool overLimit = false;
        FunctionConsumer collect(
            0.01,
            [&digits, &overLimit](const std::uint8_t* data, std::size_t size) {
                if (overLimit || size > KeyFileLimit - digits.size()) {
                    overLimit = true;
                    return;
                }
                digits.append(reinterpret_cast<const char*>(data), size);
            },
            nullptr);
        const PassResult result =
            runFilePass(*m_p.keyFile, {&collect}, m_passStop.get_token(), m_options);
        m_p.keyFile.reset();
        if (passFailed(result, FileRole::Key, m_p.keyAnsi)) {
            return false;
        }
        if (overLimit) {
            fail(FileRole::Key, FailureKind::Unusable, m_p.keyAnsi, tooLarge);
            return false;
        }
        CryptoPP::StringSource decode(
            digits, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(m_key)));
        // An empty key makes a MAC anyone can compute: a key file that gives none is refused,
        // where a key typed empty is the user's own choice.
        if (m_key.empty()) {
            fail(FileRole::Key, FailureKind::Unusable, m_p.keyAnsi, noKeyReason(digits));
            return false;
        }
        if (content != nullptr) {
            *content = std::move(digits);
        }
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
        m_feeds[InputSide] = SideFeed::build(m_p, InputSide, m_p.inputFile, m_key);
        if (comparingFiles()) {
            m_feeds[ComparisonSide] = SideFeed::build(m_p, ComparisonSide, m_p.compareFile, m_key);
        }

        std::vector<BlockConsumer*> first = m_feeds[InputSide].consumers();
        std::vector<BlockConsumer*> later;
        if (const std::vector<RowSource*> likely = likelySources(); !likely.empty()) {
            for (BlockConsumer* consumer : first) {
                if (std::find(likely.begin(), likely.end(), consumer) == likely.end()) {
                    later.push_back(consumer);
                }
            }
            if (!later.empty()) {
                first.assign(likely.begin(), likely.end());
            }
        }

        std::vector<PassInput> inputs;
        if (fileMode()) {
            inputs.push_back({&*m_p.inputFile, {}, std::move(first)});
            if (comparingFiles()) {
                inputs.push_back({&*m_p.compareFile, {}, m_feeds[ComparisonSide].consumers()});
            }
        } else {
            inputs.push_back({nullptr, m_p.inputAnsi, std::move(first)});
        }
        bool read = readSides(inputs);
        if (read && !later.empty()) {
            const RowValue& likely =
                valueOf(InputSide, *likelyTypeOfLength(m_p.compareAnsi.size()));
            const HashKind kind = *likelyTypeOfLength(m_p.compareAnsi.size());
            if (likely.computed && agreesWithTypedValue(likely.text)) {
                m_skipped.insert(m_skipped.end(), later.begin(), later.end());
                m_skipReason = likelyTypeMatchedReason(kind);
            } else if (m_p.likelyTypeAlone) {
                m_skipped.insert(m_skipped.end(), later.begin(), later.end());
                m_skipReason = likelyTypeMismatchedReason(kind);
            } else {
                // The file is read again for the others; the page cache usually still holds it.
                const PassInput again{&*m_p.inputFile, {}, std::move(later)};
                read = readSides(std::span(&again, 1));
            }
        }
        // The files are read; they close now rather than with the run.
        m_p.inputFile.reset();
        m_p.compareFile.reset();
        return read;
    }

    // The sources that go first when the run tries the likely type of a typed value: its own
    // and those of the types that compute the same function under another name. None unless
    // the type is selected, needs the file's bytes, and the file can be read again should it
    // not match.
    std::vector<RowSource*> likelySources() const
    {
        if (!m_p.likelyTypeFirst || !comparingValue() || m_p.inputFile->isStream()) {
            return {};
        }
        const std::optional<HashKind> kind = likelyTypeOfLength(m_p.compareAnsi.size());
        RowSource* source = kind && selected(*kind) ? m_feeds[InputSide].source(*kind) : nullptr;
        if (source == nullptr || !source->needsBytes()) {
            return {};
        }
        std::vector<RowSource*> sources{source};
        for (const HashKind same : sameValueTypesOf(*kind)) {
            RowSource* other = selected(same) ? m_feeds[InputSide].source(same) : nullptr;
            if (other != nullptr && other->needsBytes() &&
                std::find(sources.begin(), sources.end(), other) == sources.end()) {
                sources.push_back(other);
            }
        }
        return sources;
    }

    // One pass over the inputs (the input first, then the comparison file), with the read
    // progress of each; false when it failed or was stopped (its Failed already issued).
    bool readSides(std::span<const PassInput> inputs)
    {
        std::vector<ReadProgress> progress;
        const FileRole roles[] = {FileRole::Input, FileRole::Comparison};
        if (fileMode()) {
            for (std::size_t side = 0; side < inputs.size(); ++side) {
                progress.emplace_back(roles[side], inputs[side].file->size());
            }
        }
        PassOptions options = m_options;
        if (fileMode()) {
            // The pass calls for a side one call at a time (its reader, or in a pass taken
            // apart the compute threads under the pass's progress lock); the gate orders the
            // events.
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
        const std::string paths[] = {inputName(), m_p.compareAnsi};
        bool failed = false;
        for (std::size_t side = 0; side < results.size(); ++side) {
            failed = passFailed(results[side], roles[side], paths[side]) || failed;
        }
        return !failed;
    }

    // ---- Delivery ----

    // A side's value of a type, taken once.
    const RowValue& valueOf(Side side, HashKind kind)
    {
        std::optional<RowValue>& value = m_values[side][static_cast<std::size_t>(kind)];
        if (!value) {
            const RowSource* source = m_feeds[side].source(kind);
            if (source == nullptr) {
                value = RowValue::notComputed({});
            } else if (std::find(m_skipped.begin(), m_skipped.end(), source) != m_skipped.end()) {
                value = RowValue::notComputed(m_skipReason);
            } else {
                value = source->value(kind);
            }
        }
        return *value;
    }

    // The typed value agrees regardless of letter case, untrimmed.
    bool agreesWithTypedValue(const std::string& value) const
    {
        return lowerCaseAscii(value) == lowerCaseAscii(m_p.compareAnsi);
    }

    // The comparison value and the verdict of a comparable type, or false when the run must
    // end. A value that could not be computed on either side is never compared: no verdict.
    bool compareType(HashKind kind)
    {
        const RowValue& original = valueOf(InputSide, kind);
        if (comparingValue()) {
            return !original.computed || verdict(kind, agreesWithTypedValue(original.text));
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
        if (!deliverValue(kind, FileRole::Comparison, other)) {
            return false;
        }
        return !original.computed || !other.computed || verdict(kind, original.text == other.text);
    }

    bool deliverOriginal(HashKind kind)
    {
        if (m_feeds[InputSide].source(kind) == nullptr) {
            fail(FileRole::Input, FailureKind::Compute, inputName(), "no value was computed");
            return false;
        }
        return deliverValue(kind, FileRole::Input, valueOf(InputSide, kind));
    }

    // False when the run ended before it had delivered every type.
    bool deliver()
    {
        const std::span<const HashKind> libraryOrder =
            m_p.hmac ? std::span<const HashKind>(HmacDeliveryOrder) : PlainDeliveryOrder;
        for (const HashKind kind : libraryOrder) {
            if (selected(kind) && (!deliverOriginal(kind) || !compareType(kind) || !done(kind))) {
                return false;
            }
        }
        if (m_p.hmac) {
            return true;
        }
        if (!fileMode()) {
            return deliverTextCrc16();
        }
        return deliverOwnPass() && deliverEd2k();
    }

    // A typed text's CRC-16 values come after the library digests, each done at once.
    bool deliverTextCrc16()
    {
        for (const HashKind kind : {HashKind::CRC16, HashKind::CRC16CCITT}) {
            if (selected(kind) && (!deliverOriginal(kind) || !done(kind))) {
                return false;
            }
        }
        return true;
    }

    // All original values first, then the comparisons, then the types done: each in its own
    // order.
    bool deliverOwnPass()
    {
        for (const HashKind kind : OwnPassValueOrder) {
            if (selected(kind) && !deliverOriginal(kind)) {
                return false;
            }
        }
        for (const HashKind kind : OwnPassCompareOrder) {
            if (selected(kind) && !compareType(kind)) {
                return false;
            }
        }
        for (const HashKind kind : OwnPassProgressOrder) {
            if (selected(kind) && !done(kind)) {
                return false;
            }
        }
        return true;
    }

    // The hash with its comparison; the two links have none.
    bool deliverEd2k()
    {
        if (selected(HashKind::Ed2kHash) &&
            (!deliverOriginal(HashKind::Ed2kHash) || !compareType(HashKind::Ed2kHash) ||
                !done(HashKind::Ed2kHash))) {
            return false;
        }
        for (const HashKind kind : {HashKind::Ed2kLink, HashKind::Ed2kHtmlLink}) {
            if (selected(kind) && (!deliverOriginal(kind) || !done(kind))) {
                return false;
            }
        }
        return true;
    }

    RunParameters& m_p;
    OutputGate& m_gate;
    // Ends the passes: a stop of the run, or a gate that refuses.
    std::stop_source m_passStop;
    std::stop_callback<std::function<void()>> m_onStop;
    PassOptions m_options;
    std::string m_key;
    std::array<SideFeed, 2> m_feeds;
    // The sources left unfed after the likely type was tried.
    std::vector<const BlockConsumer*> m_skipped;
    std::string m_skipReason; // why they were
    std::array<std::array<std::optional<RowValue>, HashKindCount>, 2> m_values;
    bool m_failed = false; // a Failed was issued: the run does not finish
};

} // namespace

void runThroughGate(RunParameters parameters, OutputGate& gate, ThreadHook threadHook)
{
    RunExecution(parameters, gate, std::move(threadHook)).run();
}

HashSelection deliveredTypes(const RunParameters& parameters)
{
    HashSelection types;
    for (const HashInfo& row : HashCatalogue::all()) {
        types.set(row.kind,
            parameters.selection.has(row.kind) &&
                HashCatalogue::computedFor(row.kind, parameters.inputMode, parameters.hmac));
    }
    return types;
}

void executeRun(
    RunParameters parameters, RunObserver& observer, std::stop_token stop, std::uint64_t runId)
{
    OutputGate gate(observer, runId, std::move(stop));
    runThroughGate(std::move(parameters), gate, {});
}

RunKey readRunKey(RunParameters parameters, std::stop_token stop)
{
    class FailureRecorder final : public RunObserver {
    public:
        void runEvent(RunEvent event) override
        {
            if (const auto* failed = std::get_if<event::Failed>(&event.body)) {
                failure = *failed;
            }
        }
        void workerEnded(std::uint64_t /*runId*/) override { }
        std::optional<event::Failed> failure;
    };
    FailureRecorder recorder;
    OutputGate gate(recorder, 1, std::move(stop));
    RunKey key;
    if (!RunExecution(parameters, gate, {}).keyOnly(key.key, key.content)) {
        key.failure = recorder.failure.value_or(
            event::Failed{FileRole::Key, FailureKind::Read, parameters.keyAnsi, "stopped"});
    }
    return key;
}

} // namespace talvex
