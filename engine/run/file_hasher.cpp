#include "engine/run/file_hasher.h"

#include "engine/run/execute_run.h"
#include "engine/run/request.h"
#include "engine/run/run_events.h"

#include <optional>
#include <stop_token>
#include <type_traits>
#include <variant>

namespace talvex {

namespace {

class ResultObserver final : public RunObserver {
public:
    ResultObserver(HashResult& result, InputProgress& progress)
        : m_result(result), m_progress(progress)
    {
    }

    // The run hands its events over one at a time, so no lock is needed here.
    void runEvent(RunEvent event) override
    {
        std::visit(
            [this](auto& body) {
                using Body = std::decay_t<decltype(body)>;
                if constexpr (std::is_same_v<Body, event::Value>) {
                    side(body.kind, body.side) =
                        SideValue{true, std::move(body.text), {}, std::move(body.otherForm)};
                } else if constexpr (std::is_same_v<Body, event::NotComputed>) {
                    side(body.kind, body.side) = SideValue{false, {}, std::move(body.reason)};
                } else if constexpr (std::is_same_v<Body, event::Verdict>) {
                    m_result.types[static_cast<std::size_t>(body.kind)].agrees = body.agrees;
                } else if constexpr (std::is_same_v<Body, event::BytesRead>) {
                    if (body.file == FileRole::Input) {
                        m_progress.update(body.done, body.total);
                    }
                } else if constexpr (std::is_same_v<Body, event::Failed>) {
                    m_result.status = HashResult::Status::Failed;
                    m_result.message = describeFailure(body);
                    m_ended = true;
                } else if constexpr (std::is_same_v<Body, event::Finished>) {
                    m_ended = true;
                }
            },
            event.body);
    }
    void workerEnded(std::uint64_t /*runId*/) override { }
    // Whether the run said how it ended (Finished or Failed).
    [[nodiscard]] bool ended() const { return m_ended; }

private:
    std::optional<SideValue>& side(HashKind kind, FileRole role)
    {
        TypeResult& type = m_result.types[static_cast<std::size_t>(kind)];
        return role == FileRole::Comparison ? type.comparison : type.input;
    }

    HashResult& m_result;
    InputProgress& m_progress;
    bool m_ended = false;
};

} // namespace

HashResult hashInput(InputRun given, InputProgress& progress, const std::stop_token& stop)
{
    const HashRequest& request = given.request;
    // With streams allowed, a FIFO is opened without waiting for its writer and read as its bytes
    // come: the run's reader is open before any writer can be, so the writer's end is the stream's
    // end whether it came first or later. No reader of our own waits for the writer: one would let
    // a writer come and go before the run's open, whose stream would then never end.
    HashResult result;
    Preparation prepared =
        given.input ? prepareRun(request, std::move(*given.input)) : prepareRun(request);
    if (const Refusal* refusal = std::get_if<Refusal>(&prepared)) {
        result.status = HashResult::Status::Refused;
        result.message = refusal->describe();
        return result;
    }
    PreparedRun& run = std::get<PreparedRun>(prepared);
    result.compareRequested = run.parameters.compareRequested;
    result.compareText = run.parameters.compareAnsi;
    progress.begin(request.input);
    ResultObserver observer(result, progress);
    executeRun(std::move(run.parameters), observer, stop);
    progress.clear();
    // A stopped run issues nothing more, so what it left out is not known: no value of it
    // stands for the file.
    if (stop.stop_requested() && !observer.ended()) {
        result = HashResult{};
        result.status = HashResult::Status::Stopped;
    }
    return result;
}

} // namespace talvex
