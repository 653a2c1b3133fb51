// What the window shows of a run and keeps of it afterwards: the values, colours and reasons
// arriving in the rows, the progress bar and the read progress, the ED2K buttons, the size
// labels, the note the status tooltips give once the run is over, and the inputs the text
// report names. The controls belong to the form; this applies the run to them.
#pragma once

#include "engine/catalogue.h"
#include "gui/dialogs/report_file.h"
#include "gui/window/run_summary.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace talvex {

struct MainForm;
class RunController;

// What an ED2K row left empty says in its tooltip.
[[nodiscard]] QString notComputedText(const QString& reason);

class RunDisplay {
public:
    // `ui` is read as the display is used, so it may still be unbuilt here.
    RunDisplay(const MainForm& ui, RunController* run);

    // The run's signals reach the rows, the progress bar, the read progress and the ED2K
    // button.
    void wire();
    // Before a request: the values, sizes, progress and notes of the last run go, and the
    // report falls back to the boxes as they stand.
    void clear();
    // The sizes the request found: the input in bytes or in characters, the comparison file in
    // bytes.
    void showSizes(std::optional<std::uint64_t> inputBytes, std::optional<std::uint64_t> textChars,
        std::optional<std::uint64_t> compareBytes) const;
    // The worker has started on the boxes' inputs as they are now, in `mode`.
    void started(InputMode mode);

    // Set by a request that includes a comparison, kept after the run for the text report.
    [[nodiscard]] bool compareRequested() const { return m_compareRequested; }
    void setCompareRequested(bool requested) { m_compareRequested = requested; }
    // Said in the status tooltips once the run in progress is over; kept until the next
    // request.
    [[nodiscard]] const QString& note() const { return m_note; }
    void setNote(const QString& note) { m_note = note; }
    // The text report of the rows: the values shown came from the run's inputs, whatever the
    // boxes hold since; with no run behind the rows, the boxes as they stand in `mode`.
    [[nodiscard]] ReportState reportState(InputMode mode) const;
    // The run in words: the summary line and the rows' verdicts.
    [[nodiscard]] RunSummary& summary() { return m_summary; }
    // The run in progress is over: the summary line says how, with the note when there is one.
    void finished() { m_summary.ended(m_note); }

private:
    const MainForm& m_ui;
    RunController* m_run;
    bool m_compareRequested = false;
    QString m_note;
    // The inputs of the run whose values the rows hold, taken as it started.
    struct ReportInputs {
        QString input;
        QString comparison;
        InputMode mode = InputMode::File;
    };
    std::optional<ReportInputs> m_reportInputs;
    RunSummary m_summary;
};

} // namespace talvex
