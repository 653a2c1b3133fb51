#include "app/cli/file_hasher.h"

#include "app/cli/progress_line.h"
#include "engine/run/execute_run.h"
#include "engine/run/request.h"
#include "engine/run/run_events.h"

#include <optional>
#include <stop_token>
#include <type_traits>
#include <variant>

namespace talvex::cli {

namespace {

class ResultObserver final : public RunObserver {
public:
    ResultObserver(HashResult& result, ProgressLine& progress)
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
                    side(body.kind, body.side) = SideValue{true, std::move(body.text), {}};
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
                }
            },
            event.body);
    }
    void workerEnded(std::uint64_t /*runId*/) override { }

private:
    std::optional<SideValue>& side(HashKind kind, FileRole role)
    {
        TypeResult& type = m_result.types[static_cast<std::size_t>(kind)];
        return role == FileRole::Comparison ? type.comparison : type.input;
    }

    HashResult& m_result;
    ProgressLine& m_progress;
};

} // namespace

HashResult hashInput(InputRun given, ProgressLine& progress)
{
    HashRequest& request = given.request;
    // A pipe or FIFO is hashed as it streams in, and "-" stands for standard input.
    request.allowStreams = true;
    request.priority = ThreadPriority::Normal;

    // A FIFO is opened without waiting for its writer and read as its bytes come: the run's
    // reader is open before any writer can be, so the writer's end is the stream's end whether
    // it came first or later. No reader of our own waits for the writer: one would let a
    // writer come and go before the run's open, whose stream would then never end.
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
    executeRun(std::move(run.parameters), observer, std::stop_token{});
    progress.clear();
    return result;
}

} // namespace talvex::cli
