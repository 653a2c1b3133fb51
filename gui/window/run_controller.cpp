#include "gui/window/run_controller.h"

#include "gui/widgets/engine_words.h"
#include "gui/widgets/qt_text.h"
#include "gui/window/run_bridge.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace talvex {

namespace {

template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

int typeCount(const HashSelection& types)
{
    int count = 0;
    for (const HashInfo& row : HashCatalogue::all()) {
        count += types.has(row.kind) ? 1 : 0;
    }
    return count;
}

RunController::RunController(QObject* parent)
    : QObject(parent)
    , m_bridge(std::make_shared<RunBridge>(
          this, [this](const RunEvent& event) { applyRunEvent(event); },
          [this](std::uint64_t runId) { emit workerEnded(runId); }))
{
}

RunController::~RunController()
{
    m_bridge->detach();
    m_worker.stop();
}

QString RunController::start(RunParameters parameters)
{
    // A run that already returned to idle may still be winding down; it is retired so that
    // nothing of it can mix with the new one.
    if (m_worker.currentRunId() != 0) {
        m_worker.stop();
    }
    const HashWorker::StartResult started = m_worker.start(std::move(parameters), m_bridge);
    if (!started.started()) {
        return QString::fromStdString(started.error);
    }
    m_currentRunId = started.runId;
    m_running = true;
    m_readRate.reset();
    m_runClock.start();
    emit runStarted(started.runId);
    return {};
}

void RunController::stop()
{
    m_worker.stop();
    m_currentRunId = 0;
}

bool RunController::workerAlive() const
{
    return m_worker.alive();
}

void RunController::setPriority(ThreadPriority priority)
{
    // With no worker alive the window's list alone keeps the choice; the next run starts
    // with it.
    if (m_worker.alive()) {
        m_worker.setPriority(priority);
    }
}

void RunController::setProgress(int value, int maximum)
{
    m_progressMaximum = maximum;
    m_progressValue = std::min(value, maximum);
    emit progressChanged(m_progressValue, m_progressMaximum);
}

bool RunController::returnToIdleIfComplete()
{
    if (m_progressValue != m_progressMaximum) {
        return false;
    }
    m_running = false;
    emit readProgress({}, {});
    emit returnedToIdle();
    return true;
}

void RunController::endEarly()
{
    m_currentRunId = 0;
    // An empty bar: a full one would make a stopped or failed run look complete.
    setProgress(0, m_progressMaximum);
    m_running = false;
    emit readProgress({}, {});
    emit returnedToIdle();
}

void RunController::applyRunEvent(const RunEvent& event)
{
    if (event.runId == 0 || event.runId != m_currentRunId) {
        return; // left over from a run that was stopped
    }
    std::visit(
        Overloaded{
            [this](const event::Started& started) {
                emit showRunning();
                setProgress(0, typeCount(started.types));
            },
            [this](const event::BytesRead& read) {
                const ReadTexts texts = m_readRate.update(read, m_runClock.elapsed());
                emit readProgress(texts.bar, texts.detail);
                emit readFill(texts.permille);
            },
            [this](const event::Value& value) {
                emit valueArrived(value.kind, value.side, fromNarrow(value.text));
            },
            [this](const event::NotComputed& value) {
                emit notComputed(value.kind, value.side,
                    QString::fromUtf8(
                        value.reason.data(), static_cast<qsizetype>(value.reason.size())));
            },
            [this](const event::Verdict& verdict) {
                emit verdictArrived(verdict.kind, verdict.agrees);
            },
            [this](const event::TypeDone&) {
                setProgress(m_progressValue + 1, m_progressMaximum);
                returnToIdleIfComplete();
            },
            // A run with nothing to deliver becomes idle here; any other did at its last type.
            [this](const event::Finished&) { returnToIdleIfComplete(); },
            [this](const event::Failed& failure) {
                // The run has ended: what it delivered stays, the window goes idle. The
                // failure is known before the return to idle, which shows it.
                const QString message = failureText(failure);
                if (failure.file == FileRole::Key && failure.failure == FailureKind::Unusable) {
                    emit keyFileRefused(message);
                } else {
                    emit failed(message);
                }
                endEarly();
            },
        },
        event.body);
}

} // namespace talvex
