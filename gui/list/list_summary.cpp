/*
 * Builds the summary line from a count per row state. A fixed table gives the order of the states
 * and their texts; summaryText() walks it, leaves out states with a count of zero, adds the lines
 * not understood and joins the parts. The table holds source texts only, and they are translated
 * at each call, in the language then in use.
 */
#include "gui/list/list_summary.h"

#include "gui/widgets/count_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace talvex {

namespace {

// The text of many has a comment of its own, so that it stays a message apart where English
// writes it as the text of one ("%1 OK"): other languages have plural forms for it.
struct Part {
    // Also the index into the counts. A state added to RowState needs a row in the table: the
    // array is sized by RowStateCount, and a row not given would be left with null texts.
    RowState state;
    const char* one;
    // Nested because QT_TRANSLATE_N_NOOP3 expands to a braced pair of text and comment. Both are
    // needed to find the message again.
    struct {
        const char* source;
        const char* comment;
    } many;
};

// The verdicts first, then what could not be checked, then what is still to come.
constexpr std::array<Part, RowStateCount> Parts{{
    {RowState::Ok, QT_TRANSLATE_NOOP("ListSummary", "%1 OK"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 OK", "more than one")},
    {RowState::Failed, QT_TRANSLATE_NOOP("ListSummary", "%1 FAILED"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 FAILED", "more than one")},
    {RowState::Same, QT_TRANSLATE_NOOP("ListSummary", "%1 same"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 same", "more than one")},
    {RowState::Differs, QT_TRANSLATE_NOOP("ListSummary", "%1 differs"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 differ", "more than one")},
    {RowState::OnlyInFirst, QT_TRANSLATE_NOOP("ListSummary", "%1 only in first"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 only in first", "more than one")},
    {RowState::OnlyInSecond, QT_TRANSLATE_NOOP("ListSummary", "%1 only in second"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 only in second", "more than one")},
    {RowState::Missing, QT_TRANSLATE_NOOP("ListSummary", "%1 missing"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 missing", "more than one")},
    {RowState::Unreadable, QT_TRANSLATE_NOOP("ListSummary", "%1 not readable"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 not readable", "more than one")},
    {RowState::NotRegular, QT_TRANSLATE_NOOP("ListSummary", "%1 not a regular file"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 not regular files", "more than one")},
    {RowState::NotComputed, QT_TRANSLATE_NOOP("ListSummary", "%1 not computed"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 not computed", "more than one")},
    {RowState::NotChecked, QT_TRANSLATE_NOOP("ListSummary", "%1 not verified"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 not verified", "more than one")},
    {RowState::Done, QT_TRANSLATE_NOOP("ListSummary", "%1 done"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 done", "more than one")},
    {RowState::Reading, QT_TRANSLATE_NOOP("ListSummary", "%1 being read"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 being read", "more than one")},
    {RowState::Waiting, QT_TRANSLATE_NOOP("ListSummary", "%1 waiting"),
        QT_TRANSLATE_N_NOOP3("ListSummary", "%1 waiting", "more than one")},
}};

} // namespace

// With Same at 5, Differs at 1, the other states at 0 and no odd lines, the English text is "5
// same, 1 differs".
QString summaryText(const StateCounts& counts, std::size_t notUnderstood)
{
    QStringList parts;
    for (const Part& part : Parts) {
        const std::size_t count = counts[static_cast<std::size_t>(part.state)];
        if (count > 0) {
            // One and many are told apart here, not left to the translation, so that English reads
            // right without one: "1 differs" but "2 differ". For many, the number passed to
            // translate() picks the plural form of the language.
            const QString text = count == 1
                ? QCoreApplication::translate("ListSummary", part.one)
                : QCoreApplication::translate(
                      "ListSummary", part.many.source, part.many.comment, pluralCount(count));
            // Puts in the count itself; the value from pluralCount() serves only to choose the
            // form.
            parts.append(text.arg(count));
        }
    }
    if (notUnderstood > 0) {
        parts.append(notUnderstood == 1
                ? QCoreApplication::translate("ListSummary", "1 line not understood")
                : QCoreApplication::translate(
                      "ListSummary", "%1 lines not understood", nullptr, pluralCount(notUnderstood))
                      .arg(notUnderstood));
    }
    return parts.isEmpty() ? QCoreApplication::translate("ListSummary", "No files")
                           : parts.join(QCoreApplication::translate("ListSummary", ", "));
}

} // namespace talvex
