/*
 * Carries a run's signals into the form's rows, progress bar, size labels and link button, and
 * keeps what is needed after the run. A request goes through clear(), showSizes(),
 * setCompareRequested() and started() in that order, and finished() follows on the return to idle;
 * a refused request stops after the sizes. Verdicts and failed computations are passed on to the
 * RunSummary held here, which words them. The report inputs are captured at the start, so later
 * edits in the boxes do not change what the report names.
 */
#include "gui/window/run_display.h"

#include "engine/sources/ed2k_source.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_checks.h"
#include "gui/widgets/colours.h"
#include "gui/widgets/count_text.h"
#include "gui/widgets/engine_words.h"
#include "gui/widgets/qt_text.h"
#include "gui/window/main_form.h"
#include "gui/window/run_controller.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace talvex {

namespace {

QString noTypeSelectedText()
{
    return QCoreApplication::translate("RunDisplay",
        "No hash type is selected. Tick the types to compute, or right-click the rows and choose "
        "Select All; File > Type Config chooses which rows are shown.");
}

} // namespace

QString notComputedText(const QString& reason)
{
    // The engine's reason arrives as plain text, so this one case is recognised by comparing the
    // whole string; a reason worded differently takes the general form below.
    if (reason == toQString(Ed2kEmptyFileReason)) {
        return QCoreApplication::translate(
            "RunDisplay", "not computed: an empty file has no ED2K hash");
    }
    return QCoreApplication::translate("RunDisplay", "not computed: %1").arg(engineReason(reason));
}

RunDisplay::RunDisplay(const MainForm& ui, RunController* run) : m_ui(ui), m_run(run), m_summary(ui)
{
}

void RunDisplay::wire()
{
    const MainForm* const ui = &m_ui;
    RunSummary* const summary = &m_summary;
    // The form is captured by pointer and the row looked up when a signal arrives. The rows are
    // indexed by the numeric value of HashKind.
    auto row = [ui](HashKind kind) { return ui->rows[static_cast<std::size_t>(kind)]; };
    QObject::connect(m_run, &RunController::progressChanged, m_run, [ui](int value, int maximum) {
        // The range goes first, because QProgressBar ignores a value outside the range it has at
        // that moment.
        ui->progressBar1->setRange(0, maximum);
        ui->progressBar1->setValue(value);
    });
    QObject::connect(m_run, &RunController::valueArrived, m_run,
        [ui, row](HashKind kind, FileRole side, const QString& text) {
            // The input's value comes first: it is the row's first entry, the comparison's
            // the second.
            row(kind)->appendValue(text);
            // Only a link can be launched: the row of an empty file holds none.
            if (kind == HashKind::Ed2kLink && side == FileRole::Input) {
                ui->edButton->setEnabled(!text.isEmpty());
            }
        });
    QObject::connect(m_run, &RunController::notComputed, m_run,
        [row, summary](HashKind kind, FileRole /*side*/, const QString& reason) {
            // The empty entry holds this side's place. Without it a comparison value arriving
            // later would become the first entry and be taken for the input's.
            row(kind)->appendValue(QString());
            row(kind)->setNotComputed(notComputedText(reason));
            summary->notComputed(kind, notComputedText(reason));
        });
    // The summary shows a verdict on its row too, in words as well as in colour.
    QObject::connect(m_run, &RunController::verdictArrived, m_run,
        [summary](HashKind kind, bool agrees) { summary->compared(kind, agrees); });
    QObject::connect(m_run, &RunController::readProgress, m_run,
        [ui](const QString& bar, const QString& detail) { ui->showReadProgress(bar, detail); });
    QObject::connect(
        m_run, &RunController::readFill, m_run, [ui](int permille) { ui->showReadFill(permille); });
}

void RunDisplay::clear()
{
    clearValues(m_ui.rows);
    // Goes through the controller rather than the bar, so that its count and the bar are reset
    // together; the run's Started event sets the real maximum.
    m_run->setProgress(0, 0);
    m_ui.edButton->setEnabled(false);
    m_ui.edButton2->setEnabled(false);
    m_ui.sizeLabel->clear();
    m_ui.sizeLabel2->clear();
    m_compareRequested = false;
    m_ui.showReadProgress({}, {});
    m_note.clear();
    m_ui.rowArea->setToolTip(QString());
    m_reportInputs.reset();
    m_summary.clear();
}

void RunDisplay::showSizes(std::optional<std::uint64_t> inputBytes,
    std::optional<std::uint64_t> textChars, std::optional<std::uint64_t> compareBytes) const
{
    if (inputBytes) {
        m_ui.sizeLabel->setText(countOf(*inputBytes, QT_TRANSLATE_NOOP("Counts", "%1 byte"),
            QT_TRANSLATE_N_NOOP("Counts", "%1 bytes")));
    }
    // Characters share the label with the input's bytes and would replace them if both were given.
    // A size that is absent leaves its label as it was.
    if (textChars) {
        m_ui.sizeLabel->setText(countOf(*textChars, QT_TRANSLATE_NOOP("Counts", "%1 char"),
            QT_TRANSLATE_N_NOOP("Counts", "%1 chars")));
    }
    if (compareBytes) {
        m_ui.sizeLabel2->setText(countOf(*compareBytes, QT_TRANSLATE_NOOP("Counts", "%1 byte"),
            QT_TRANSLATE_N_NOOP("Counts", "%1 bytes")));
    }
}

void RunDisplay::started(InputMode mode)
{
    // After the request's own changes to the boxes (the lower-cased comparison value).
    m_reportInputs = ReportInputs{m_ui.textBox1->text(), m_ui.CompareBox->text(), mode};
    // The summary copies the comparison flag here, so setCompareRequested() has to come before
    // started().
    m_summary.started(m_compareRequested);
    if (checkedTypes(m_ui.rows).empty()) {
        // The run still shows the size; the rows' area and the status say why nothing else.
        m_note = noTypeSelectedText();
        m_ui.rowArea->setToolTip(noTypeSelectedText());
    }
}

ReportState RunDisplay::reportState(InputMode mode) const
{
    // Once a run has started, its stored mode also wins over the `mode` passed in; the argument
    // counts only while no inputs are stored, as after a refused request.
    const ReportInputs inputs =
        m_reportInputs.value_or(ReportInputs{m_ui.textBox1->text(), m_ui.CompareBox->text(), mode});
    return reportStateOf(
        m_ui.rows, inputs.input, inputs.comparison, inputs.mode, m_compareRequested);
}

} // namespace talvex
