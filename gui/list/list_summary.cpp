#include "gui/list/list_summary.h"

#include <QStringList>

namespace talvex {

namespace {

struct Part {
    RowState state;
    const char* one;
    const char* many;
};

// The verdicts first, then what could not be checked, then what is still to come.
constexpr std::array<Part, RowStateCount> Parts{{
    {RowState::Ok, "%1 OK", "%1 OK"},
    {RowState::Failed, "%1 FAILED", "%1 FAILED"},
    {RowState::Same, "%1 same", "%1 same"},
    {RowState::Differs, "%1 differs", "%1 differ"},
    {RowState::OnlyInFirst, "%1 only in first", "%1 only in first"},
    {RowState::OnlyInSecond, "%1 only in second", "%1 only in second"},
    {RowState::Missing, "%1 missing", "%1 missing"},
    {RowState::Unreadable, "%1 not readable", "%1 not readable"},
    {RowState::NotRegular, "%1 not a regular file", "%1 not regular files"},
    {RowState::NotComputed, "%1 not computed", "%1 not computed"},
    {RowState::NotChecked, "%1 not verified", "%1 not verified"},
    {RowState::Done, "%1 done", "%1 done"},
    {RowState::Reading, "%1 being read", "%1 being read"},
    {RowState::Waiting, "%1 waiting", "%1 waiting"},
}};

} // namespace

QString summaryText(const StateCounts& counts, std::size_t notUnderstood)
{
    QStringList parts;
    for (const Part& part : Parts) {
        const std::size_t count = counts[static_cast<std::size_t>(part.state)];
        if (count > 0) {
            parts.append(QString::fromLatin1(count == 1 ? part.one : part.many).arg(count));
        }
    }
    if (notUnderstood > 0) {
        parts.append(notUnderstood == 1
                ? QStringLiteral("1 line not understood")
                : QStringLiteral("%1 lines not understood").arg(notUnderstood));
    }
    return parts.isEmpty() ? QStringLiteral("No files") : parts.join(QStringLiteral(", "));
}

} // namespace talvex
