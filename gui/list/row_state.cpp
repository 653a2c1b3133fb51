/*
 * Maps a row's state to its group, word, icon and background colour, through a separate switch for
 * each. The switches need not agree: a row that is not checked counts as pending yet has the
 * warning picture and the amber background, and a finished hash counts as good but has neither
 * icon nor colour. A new state has to be placed in all four.
 */
#include "gui/list/row_state.h"

#include "gui/widgets/colours.h"
#include "gui/widgets/engine_words.h"
#include "gui/widgets/talvex_resources.h"

#include <QCoreApplication>

namespace talvex {

RowGroup groupOf(RowState state)
{
    switch (state) {
    case RowState::Waiting:
    case RowState::Reading:
    case RowState::NotChecked: return RowGroup::Pending;
    case RowState::Done:
    case RowState::Ok:
    case RowState::Same: return RowGroup::Good;
    case RowState::Failed:
    case RowState::Differs:
    case RowState::Unreadable:
    case RowState::NotRegular:
    case RowState::NotComputed: return RowGroup::Failed;
    case RowState::Missing:
    case RowState::OnlyInFirst:
    case RowState::OnlyInSecond: return RowGroup::Missing;
    }
    // Reached only by a value outside the enumerators. As the switch has no default, a compiler
    // that warns of unhandled enumerators can point at a state left out.
    return RowGroup::Pending;
}

// Translations are looked up by the context and the English text together, so changing either here
// loses the translation until the language files follow.
QString stateWord(RowState state)
{
    switch (state) {
    case RowState::Waiting: return QCoreApplication::translate("RowState", "waiting");
    case RowState::Reading: return QCoreApplication::translate("RowState", "reading");
    case RowState::Done: return QCoreApplication::translate("RowState", "done");
    case RowState::Ok: return QCoreApplication::translate("RowState", "OK");
    case RowState::Failed: return QCoreApplication::translate("RowState", "FAILED");
    case RowState::NotComputed: return QCoreApplication::translate("RowState", "not computed");
    case RowState::Missing: return QCoreApplication::translate("RowState", "missing");
    case RowState::Unreadable: return QCoreApplication::translate("RowState", "not readable");
    case RowState::NotRegular: return QCoreApplication::translate("RowState", "not a regular file");
    case RowState::Same: return QCoreApplication::translate("RowState", "same");
    case RowState::Differs: return QCoreApplication::translate("RowState", "differs");
    case RowState::OnlyInFirst: return QCoreApplication::translate("RowState", "only in first");
    case RowState::OnlyInSecond: return QCoreApplication::translate("RowState", "only in second");
    case RowState::NotChecked: return QCoreApplication::translate("RowState", "not verified");
    }
    return {};
}

// The percentage matters only for a row being read; the reason is added whatever the state. With 7
// and no reason, a read gives "reading 7%": arg() replaces %1 and leaves the last percent sign
// alone.
QString stateText(RowState state, int percent, const QString& reason)
{
    QString text = stateWord(state);
    if (state == RowState::Reading) {
        text += QStringLiteral(" %1%").arg(percent);
    }
    if (!reason.isEmpty()) {
        text += QStringLiteral(": ") + engineReason(reason);
    }
    return text;
}

// The resources are loaded before the switch because ":/icons/" paths are looked up among them,
// and a QIcon made from a path that is not found shows nothing and reports no error.
QIcon stateIcon(RowState state)
{
    // The main window's marks for agreement and disagreement, so that a tick means the same
    // in both windows.
    loadTalvexResources();
    switch (state) {
    case RowState::Ok:
    case RowState::Same: return matchesIcon();
    case RowState::Failed:
    case RowState::Differs: return differsIcon();
    case RowState::NotComputed: return notComputedIcon();
    case RowState::Unreadable:
    case RowState::NotRegular:
    case RowState::NotChecked: return QIcon(QStringLiteral(":/icons/warning.svg"));
    case RowState::Missing:
    case RowState::OnlyInFirst:
    case RowState::OnlyInSecond: return QIcon(QStringLiteral(":/icons/missing.svg"));
    case RowState::Waiting:
    case RowState::Reading:
    case RowState::Done: break;
    }
    return {};
}

QColor stateColour(RowState state)
{
    switch (state) {
    case RowState::Ok:
    case RowState::Same: return valueColour(RowColour::Match);
    case RowState::Failed:
    case RowState::Differs: return valueColour(RowColour::Mismatch);
    case RowState::Unreadable:
    case RowState::NotRegular:
    case RowState::NotComputed:
    case RowState::NotChecked: return {255, 236, 179};
    case RowState::Missing:
    case RowState::OnlyInFirst:
    case RowState::OnlyInSecond: return {222, 222, 222};
    case RowState::Waiting:
    case RowState::Reading:
    case RowState::Done: break;
    }
    // A default QColor is invalid, not black: isValid() tells it from a real colour.
    return {};
}

} // namespace talvex
