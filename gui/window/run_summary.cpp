/*
 * Turns a run's verdicts, reasons and counts into the summary line and the words on the rows.
 * started() records what the form asked for, compared() and notComputed() fill the tables indexed
 * by HashKind as results arrive, and ended() composes the closing line from them and from the
 * values in the rows. setEarlier() can redraw everything as belonging to a previous input or
 * comparison and later restore it, which is why verdicts, reasons and the closing line are stored
 * as well as shown. Without a recorded subject, ended() and setEarlier() do nothing.
 */
#include "gui/window/run_summary.h"

#include "engine/text/value_form.h"
#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_checks.h"
#include "gui/rows/row_texts.h"
#include "gui/widgets/count_text.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/summary_line.h"
#include "gui/window/main_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

namespace talvex {

namespace {

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    // No names give an empty string and a single name stands alone; the pattern below needs at
    // least two.
    if (names.size() < 2) {
        return names.join(QString());
    }
    return QCoreApplication::translate("RunSummary", "%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QCoreApplication::translate("RunSummary", ", ")),
            names.last());
}

} // namespace

// Text in a box that takes no part is left out: the key without HMAC, the comparison while its box
// is disabled. `compared` stays false here, since the form alone does not tell whether a request
// included a comparison; started() fills it in.
RunSubject subjectOfForm(const MainForm& ui)
{
    RunSubject subject;
    subject.mode = ui.radioButton2->isChecked() ? InputMode::Text : InputMode::File;
    subject.input = ui.textBox1->text();
    subject.hmac = ui.HMACCheck->isChecked();
    subject.keySource = ui.hmacFileItem->isChecked() ? KeySource::File : KeySource::Text;
    subject.key = subject.hmac ? ui.HMACBox->text() : QString();
    subject.compareMode =
        ui.compareFileItem->isChecked() ? CompareMode::File : CompareMode::HashValue;
    subject.comparison = ui.CompareBox->isEnabled() ? ui.CompareBox->text() : QString();
    const HashSelection checked = checkedTypes(ui.rows);
    for (const HashInfo& info : HashCatalogue::all()) {
        // A ticked type is not enough: the mode and HMAC can rule it out, and the run would then
        // deliver nothing for it. The count grows with the set, so both describe the same types.
        if (checked.has(info.kind) &&
            HashCatalogue::computedFor(info.kind, subject.mode, subject.hmac)) {
            subject.kinds.set(info.kind);
            ++subject.count;
        }
    }
    return subject;
}

RunSummary::RunSummary(const MainForm& ui) : m_ui(ui) { }

void RunSummary::clear()
{
    // From here until started(), setEarlier() has no effect, so it cannot replace the reason of a
    // refused request on the line.
    m_subject.reset();
    m_verdicts = {};
    m_reasons = {};
    m_ended.clear();
    m_over = false;
    m_earlier = Earlier::No;
    // setEarlier() may have greyed the size labels, and they would stay grey for the next run's
    // sizes.
    for (QLabel* size : {m_ui.sizeLabel, m_ui.sizeLabel2}) {
        size->setEnabled(true);
    }
    show(QString());
}

void RunSummary::refused(const QString& reason)
{
    show(reason);
}

void RunSummary::started(bool compared)
{
    // Recorded before the line is composed, because inputName() reads the subject.
    m_subject = subjectOfForm(m_ui);
    m_subject->compared = compared;
    show(QCoreApplication::translate("RunSummary", "Computing %1 of %2")
             .arg(countOf(static_cast<std::uint64_t>(m_subject->count),
                      QT_TRANSLATE_NOOP("Counts", "%1 type"),
                      QT_TRANSLATE_N_NOOP("Counts", "%1 types")),
                 inputName()));
}

void RunSummary::compared(HashKind kind, bool agrees)
{
    RowVerdict verdict = agrees ? RowVerdict::Matches : RowVerdict::Differs;
    // No value of another length or other digits can equal the typed one: that row's
    // difference says nothing about the file.
    if (m_subject && m_subject->compareMode == CompareMode::HashValue &&
        !hasValueFormOf(kind, toNarrow(m_subject->comparison), m_subject->mode)) {
        // For example, a typed value of 40 hex digits cannot be a SHA-256 value, which has 64.
        // That row becomes NotThisType, and comparisonOutcome() does not count it as compared.
        verdict = RowVerdict::NotThisType;
    }
    const auto index = static_cast<std::size_t>(kind);
    // Stored before it is drawn, so setEarlier() can redraw the row in either state. A verdict
    // that arrives while the boxes already name something else is drawn as an earlier one at once.
    m_verdicts[index] = verdict;
    if (isEarlier()) {
        showAsEarlier(m_ui.rows[index], true, verdict, {}, earlierWords());
    } else {
        showVerdict(m_ui.rows[index], verdict);
    }
}

void RunSummary::notComputed(HashKind kind, const QString& words)
{
    const auto index = static_cast<std::size_t>(kind);
    m_verdicts[index] = RowVerdict::NotComputed;
    // The words are kept beside the verdict because the row needs them again when setEarlier()
    // restores it.
    m_reasons[index] = words;
    if (isEarlier()) {
        showAsEarlier(m_ui.rows[index], true, RowVerdict::NotComputed, words, earlierWords());
    } else {
        showVerdict(m_ui.rows[index], RowVerdict::NotComputed, words);
    }
}

void RunSummary::ended(const QString& note)
{
    if (!m_subject) {
        return;
    }
    // Tells setEarlier() that m_ended holds a closing line it can bring back.
    m_over = true;
    if (note.isEmpty()) {
        m_ended = outcome();
    } else if (m_subject->count == 0) {
        // With no types in the run a count would only say 0 of 0, so the note stands alone.
        m_ended = note;
    } else {
        const int computed = computedCount();
        // The note "Aborted" with 2 of 4 types done gives "Aborted; 2 of 4 types were computed".
        // The arguments are filled into the tail alone, before it is joined to the note, so a
        // percent sign with a digit in an error message or path is left as it is.
        m_ended = note +
            (computed == 1 ? QCoreApplication::translate("RunSummary", "; %1 of %2 was computed")
                           : QCoreApplication::translate(
                                 "RunSummary", "; %1 of %2 were computed", nullptr, computed))
                .arg(computed)
                .arg(countOf(static_cast<std::uint64_t>(m_subject->count),
                    QT_TRANSLATE_NOOP("Counts", "%1 type"),
                    QT_TRANSLATE_N_NOOP("Counts", "%1 types")));
    }
    // While the boxes name something else the line keeps saying so; the closing line waits in
    // m_ended until setEarlier() goes back to No.
    if (!isEarlier()) {
        show(m_ended);
    }
}

void RunSummary::setEarlier(Earlier earlier)
{
    if (!m_subject || earlier == m_earlier) {
        return;
    }
    // Set before the loop, since isEarlier() and earlierWords() read it for each row.
    m_earlier = earlier;
    for (const HashInfo& info : HashCatalogue::all()) {
        const auto index = static_cast<std::size_t>(info.kind);
        // The same call serves both directions: with the flag false the row gets its stored
        // verdict and reason back. A row that has received no verdict passes an empty one.
        showAsEarlier(
            m_ui.rows[index], isEarlier(), m_verdicts[index], m_reasons[index], earlierWords());
    }
    // The comparison file's size is of the previous comparison as well.
    m_ui.sizeLabel->setEnabled(earlier != Earlier::Input);
    m_ui.sizeLabel2->setEnabled(earlier == Earlier::No);
    switch (earlier) {
    // If the run is still going there is no closing line yet, so the line is emptied until ended()
    // fills it.
    case Earlier::No: show(m_over ? m_ended : QString()); break;
    case Earlier::Comparison:
        show(QCoreApplication::translate("RunSummary",
            "The verdicts shown are of the previous comparison, not of the one the boxes name "
            "now"));
        break;
    case Earlier::Input:
        show(QCoreApplication::translate("RunSummary",
            "The values shown are of the previous input, %1, not of what the boxes name now")
                 .arg(inputName()));
        break;
    }
}

QString RunSummary::earlierWords() const
{
    // setEarlier() asks for these words even when going back to No; they then take the second form
    // and are passed along with a false flag.
    return m_earlier == Earlier::Comparison
        ? QCoreApplication::translate("RunSummary", "verdict of the previous comparison")
        : QCoreApplication::translate("RunSummary", "value of the previous input, %1")
              .arg(inputName());
}

void RunSummary::show(const QString& text) const
{
    m_ui.summaryLine->setSummary(text);
}

QString RunSummary::outcome() const
{
    // Reads the subject unchecked; ended() has already returned if there is none.
    if (m_subject->compared) {
        return comparisonOutcome();
    }
    const int computed = computedCount();
    return QCoreApplication::translate("RunSummary", "%1 computed for %2")
        .arg(countOf(static_cast<std::uint64_t>(computed), QT_TRANSLATE_NOOP("Counts", "%1 type"),
                 QT_TRANSLATE_N_NOOP("Counts", "%1 types")),
            inputName());
}

QString RunSummary::comparisonOutcome() const
{
    // Names are gathered in the rows' stacking order, so the sentence lists them in that order and
    // not in the catalogue's.
    QStringList matching;
    int compared = 0;
    for (const HashKind kind : RowStackingOrder) {
        const std::optional<RowVerdict>& verdict = m_verdicts[static_cast<std::size_t>(kind)];
        if (verdict == RowVerdict::Matches) {
            matching.append(toQString(rowTextsOf(kind).rowText));
        }
        // Only a real comparison counts. With two rows matching, one differing and one not
        // computed, the result is 2 of 3 types, not 2 of 4.
        if (verdict == RowVerdict::Matches || verdict == RowVerdict::Differs) {
            ++compared;
        }
    }
    // lupdate reads the plural's count only as a plain name.
    const int matches = static_cast<int>(matching.size());
    if (m_subject->compareMode == CompareMode::File) {
        if (compared == 0) {
            return QCoreApplication::translate(
                "RunSummary", "no type could be compared with the comparison file");
        }
        // Either number being one selects the singular verb: "1 of 3 types matches" and "0 of 1
        // type matches", but "2 of 3 types match".
        const QString text = matching.size() == 1 || compared == 1
            ? QCoreApplication::translate("RunSummary", "%1 of %2 matches the comparison file")
            : QCoreApplication::translate(
                  "RunSummary", "%1 of %2 match the comparison file", nullptr, matches);
        return text.arg(matching.size())
            .arg(countOf(static_cast<std::uint64_t>(compared),
                QT_TRANSLATE_NOOP("Counts", "%1 type"), QT_TRANSLATE_N_NOOP("Counts", "%1 types")));
    }
    if (!matching.isEmpty()) {
        return (matching.size() == 1
                ? QCoreApplication::translate("RunSummary", "%1 matches the value")
                : QCoreApplication::translate("RunSummary", "%1 match the value", nullptr, matches))
            .arg(listed(matching));
    }
    // Types did run, or none were selected, but no row ended as Matches or Differs. This is kept
    // apart from the last case, where at least one type could have had the value and differed.
    if (compared == 0) {
        return QCoreApplication::translate("RunSummary",
            "no type matches the value; none of the selected types has values of its length and "
            "digits");
    }
    return QCoreApplication::translate("RunSummary", "no type matches the value");
}

int RunSummary::computedCount() const
{
    int computed = 0;
    for (const HashInfo& info : HashCatalogue::all()) {
        // The rows themselves are the record of what arrived, so they must still hold the run's
        // values when this is called. Entry 0 is the input's; value(0) gives an empty string for a
        // row with no entries, and notComputed leaves an empty entry, so neither is counted.
        if (m_subject->kinds.has(info.kind) &&
            !m_ui.rows[static_cast<std::size_t>(info.kind)]->entries().value(0).isEmpty()) {
            ++computed;
        }
    }
    return computed;
}

QString RunSummary::inputName() const
{
    if (!m_subject) {
        return {};
    }
    // The path comes from the subject and not from the box, so it still names the run's input
    // after the box has been edited.
    return m_subject->mode == InputMode::Text
        ? QCoreApplication::translate("RunSummary", "the text")
        : m_subject->input;
}

} // namespace talvex
