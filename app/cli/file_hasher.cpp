#include "app/cli/file_hasher.h"

#include "app/cli/progress_line.h"
#include "engine/hash_run.h"
#include "engine/request.h"

#include <atomic>
#include <mutex>

namespace talvex::cli {

namespace {

class ResultObserver final : public RunObserver {
public:
    explicit ResultObserver(HashResult& result) : m_result(result) { }

    void runEvent(RunEvent event) override
    {
        const std::lock_guard lock(m_mutex);
        const auto index = static_cast<std::size_t>(event.kind);
        switch (event.type) {
        case RunEvent::Type::AppendValue:
            m_result.entries[index].push_back(std::move(event.text));
            break;
        case RunEvent::Type::SetColour: m_result.colours[index] = event.colour; break;
        case RunEvent::Type::Failed:
            m_result.status = HashResult::Status::Failed;
            m_result.message = event.text.empty() ? std::string("the run failed") : event.text;
            break;
        default: break;
        }
    }

private:
    std::mutex m_mutex;
    HashResult& m_result;
};

std::string refusalText(const RequestDecision& decision, const RequestForm& form)
{
    const auto aboutPath = [](const std::string& path, const std::string& message) {
        return path.empty() ? message : path + ": " + message;
    };
    if (decision.textBox1Message) {
        if (form.inputMode == InputMode::Text) {
            return *decision.textBox1Message;
        }
        return aboutPath(form.inputText, *decision.textBox1Message);
    }
    if (decision.compareBoxMessage) {
        if (*decision.compareBoxMessage == SameFileMessage) {
            return *decision.compareBoxMessage;
        }
        return aboutPath(form.compareText, *decision.compareBoxMessage);
    }
    if (decision.hmacBoxMessage) {
        return aboutPath(form.hmacText, *decision.hmacBoxMessage);
    }
    if (decision.openFailure) {
        return *decision.openFailure;
    }
    return "the request was refused";
}

} // namespace

HashResult hashInput(const HashRequest& request, ProgressLine& progress)
{
    RequestForm form;
    form.inputMode = request.inputMode;
    form.inputText = request.input;
    if (request.compare) {
        form.compareMode = request.compareMode;
        form.compareText = request.compareText;
    }
    form.hmac = request.hmac;
    form.keySource = request.keySource;
    form.hmacText = request.hmacText;

    HashResult result;
    const RequestDecision decision = validateRequest(form);
    if (!decision.startRun) {
        result.status = HashResult::Status::Refused;
        result.message = refusalText(decision, form);
        return result;
    }
    result.compareRequested = decision.compareRequested;
    result.compareText = decision.compareText;
    progress.begin(request.input);
    const RunParameters parameters =
        makeRunParameters(form, decision, request.selection, ThreadPriority::Normal);
    ResultObserver observer(result);
    const std::atomic<bool> stop{false};
    executeRun(parameters, observer, stop, 1);
    progress.clear();
    return result;
}

} // namespace talvex::cli
