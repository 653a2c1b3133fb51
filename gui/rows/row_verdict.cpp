/*
 * Puts a row's verdict on screen as a background colour, a mark and words. showVerdict shows a
 * current result with words from verdictWords; showAsEarlier dims a row whose value belongs to an
 * earlier request, and hands a verdict that is current again to showVerdict. No state is kept
 * here, so the caller supplies the verdict on each call.
 */
#include "gui/rows/row_verdict.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/widgets/colours.h"
#include "gui/widgets/talvex_resources.h"

#include <QCoreApplication>
#include <QIcon>

namespace talvex {

QString verdictWords(RowVerdict verdict, const QString& notComputedWords)
{
    switch (verdict) {
    case RowVerdict::Matches:
        return QCoreApplication::translate("RowVerdict", "matches the comparison");
    case RowVerdict::Differs: return QCoreApplication::translate("RowVerdict", "differs");
    case RowVerdict::NotThisType: return QCoreApplication::translate("RowVerdict", "not this type");
    case RowVerdict::NotComputed: return notComputedWords;
    }
    // Only a value outside the enumerators gets here. Leaving out a default label lets a compiler
    // warn about a new verdict without a case.
    return {};
}

void showVerdict(HashRowPanel* row, RowVerdict verdict, const QString& notComputedWords)
{
    const QString words = verdictWords(verdict, notComputedWords);
    switch (verdict) {
    case RowVerdict::Matches:
        row->setValueBackground(valueColour(RowColour::Match));
        row->setVerdict(matchesIcon(), words);
        break;
    case RowVerdict::Differs:
        row->setValueBackground(valueColour(RowColour::Mismatch));
        row->setVerdict(differsIcon(), words);
        break;
    case RowVerdict::NotThisType:
        // Compared with a value no value of this type can be equal to: no colour at all.
        row->setValueBackground(controlColour(row->palette()));
        row->setVerdict(QIcon(), words);
        break;
    case RowVerdict::NotComputed:
        // Nothing was compared; the row keeps the colour it has.
        row->setVerdict(notComputedIcon(), words);
        break;
    }
}

void showAsEarlier(HashRowPanel* row, bool earlier, const std::optional<RowVerdict>& verdict,
    const QString& notComputedWords, const QString& earlierWords)
{
    if (row->entries().isEmpty()) {
        return;
    }
    row->setDimmed(earlier);
    if (!earlier) {
        if (verdict) {
            showVerdict(row, *verdict, notComputedWords);
        } else {
            row->setVerdict(QIcon(), QString());
        }
        return;
    }
    // An empty optional equals neither value, so a row without a verdict keeps its background. The
    // other two verdicts bring no match or mismatch colour to take away.
    if (verdict == RowVerdict::Matches || verdict == RowVerdict::Differs) {
        row->setValueBackground(controlColour(row->palette()));
    }
    QString words = earlierWords;
    if (verdict) {
        // With Differs, "value of the previous input" becomes "value of the previous input;
        // differs".
        words += QStringLiteral("; ") + verdictWords(*verdict, notComputedWords);
    }
    row->setVerdict(QIcon(), words);
}

} // namespace talvex
