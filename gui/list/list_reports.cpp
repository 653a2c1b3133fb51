/*
 * Carries the events of a running job into the list model and puts a list's problems into words.
 * begin() sets the job's first rows, and Rows events add to them; results and reading progress
 * then name a row by its index in m_rows, so that vector must keep the job's own order. apply()
 * sorts the events out, result() writes values before the verdict, and end() closes the job. The
 * signature, problems and lines not understood stay after end(), until forgetList() drops them.
 */
#include "gui/list/list_reports.h"

#include "engine/text/name_escape.h"
#include "gui/list/list_model.h"
#include "gui/list/shown_name.h"
#include "gui/list/verdicts.h"
#include "gui/widgets/engine_words.h"
#include "gui/widgets/qt_text.h"
#include "platform/system_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <type_traits>
#include <unordered_set>

namespace talvex {

namespace {

// The lines not understood that are kept to be shown; the rest are counted.
constexpr std::size_t KeptLines = 1000;

} // namespace

RowState stateOf(RowOutcome outcome)
{
    switch (outcome) {
    case RowOutcome::Hashed: return RowState::Done;
    case RowOutcome::Agrees: return RowState::Ok;
    case RowOutcome::Disagrees: return RowState::Failed;
    case RowOutcome::AgreesWithBadList: return RowState::NotChecked;
    case RowOutcome::NotComputed: return RowState::NotComputed;
    case RowOutcome::Missing: return RowState::Missing;
    case RowOutcome::Unreadable: return RowState::Unreadable;
    case RowOutcome::NotAFile: return RowState::NotRegular;
    case RowOutcome::Same: return RowState::Same;
    case RowOutcome::Differs: return RowState::Differs;
    case RowOutcome::OnlyInFirst: return RowState::OnlyInFirst;
    case RowOutcome::OnlyInSecond: return RowState::OnlyInSecond;
    }
    // Reached only by a value outside the enumerators, which then counts as unreadable rather than
    // as a good verdict.
    return RowState::Unreadable;
}

// The reverse of stateOf(), so a new outcome needs its line in both. A row waiting or being read
// has no outcome yet.
std::optional<RowOutcome> outcomeOf(RowState state)
{
    switch (state) {
    case RowState::Waiting:
    case RowState::Reading: return std::nullopt;
    case RowState::Done: return RowOutcome::Hashed;
    case RowState::Ok: return RowOutcome::Agrees;
    case RowState::Failed: return RowOutcome::Disagrees;
    case RowState::NotChecked: return RowOutcome::AgreesWithBadList;
    case RowState::NotComputed: return RowOutcome::NotComputed;
    case RowState::Missing: return RowOutcome::Missing;
    case RowState::Unreadable: return RowOutcome::Unreadable;
    case RowState::NotRegular: return RowOutcome::NotAFile;
    case RowState::Same: return RowOutcome::Same;
    case RowState::Differs: return RowOutcome::Differs;
    case RowState::OnlyInFirst: return RowOutcome::OnlyInFirst;
    case RowState::OnlyInSecond: return RowOutcome::OnlyInSecond;
    }
    return std::nullopt;
}

// For a recheck the rows must come in the order the job counts them, as its Rows events are
// ignored. The totals start at 0 and arrive with the Progress events.
void ListReports::begin(Job job, std::vector<RowId> rows)
{
    m_job = job;
    m_rows = std::move(rows);
    m_bytesDone = 0;
    m_filesDone = 0;
    m_progress.begin(0, 0);
    m_clock.start();
}

void ListReports::end()
{
    for (const RowId id : m_rows) {
        const FileRow* row = m_model.row(id);
        // Still being read means that no result came, as when a job stops midway; the row would
        // otherwise show a percentage for good. Rows removed meanwhile give null and are skipped.
        if (row != nullptr && row->state == RowState::Reading) {
            m_model.setState(id, RowState::Waiting);
        }
    }
    m_job = Job::None;
    m_rows.clear();
    // The next hashing job builds this lookup afresh from the model; one kept from now would lack
    // rows that other jobs add in between.
    m_listed = {};
}

void ListReports::forgetList()
{
    m_signature.reset();
    m_problems.clear();
    m_notUnderstood = 0;
    m_keptLines.clear();
}

// Moves strings and lines out of the event, so the caller must not read it afterwards. True means
// the job has finished; calling end() is left to the caller.
bool ListReports::apply(ListEventBody& event)
{
    bool finished = false;
    std::visit(
        [&](auto& body) {
            using Body = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<Body, list_event::Signature>) {
                m_signature = std::move(body.signature);
                if (listChanged) {
                    listChanged();
                }
            } else if constexpr (std::is_same_v<Body, list_event::Rows>) {
                rows(body.rows);
            } else if constexpr (std::is_same_v<Body, list_event::Results>) {
                for (RowResult& one : body.results) {
                    result(one);
                }
            } else if constexpr (std::is_same_v<Body, list_event::Reading>) {
                // An index past the known rows is ignored rather than trusted.
                if (body.index < m_rows.size()) {
                    const int percent =
                        body.total > 0 ? static_cast<int>(body.done * 100 / body.total) : 0;
                    // Multiplied before dividing, 50 of 200 bytes give 25 and not 0. A total of 0
                    // gives 0 percent and leaves the size unknown.
                    m_model.setReading(m_rows[body.index], percent);
                    if (body.total > 0) {
                        m_model.setSize(m_rows[body.index], body.total);
                    }
                }
            } else if constexpr (std::is_same_v<Body, list_event::LinesNotUnderstood>) {
                // Counts the whole batch before any line is dropped: batches of 900 and 300 lines
                // give a count of 1200 with 1000 kept.
                m_notUnderstood += body.lines.size();
                for (TextLine& line : body.lines) {
                    if (m_keptLines.size() < KeptLines) {
                        m_keptLines.push_back(std::move(line));
                    }
                }
            } else if constexpr (std::is_same_v<Body, list_event::Progress>) {
                // The bytes read so far, a large file's included, of what is known so far.
                m_bytesDone = body.bytesDone;
                m_filesDone = body.filesDone;
                m_progress.setTotal(body.bytesTotal, body.filesTotal);
            } else if constexpr (std::is_same_v<Body, list_event::Problem>) {
                m_problems.push_back(std::move(body.problem));
                if (listChanged) {
                    listChanged();
                }
            } else if constexpr (std::is_same_v<Body, list_event::Finished>) {
                finished = true;
            }
        },
        event);
    return finished;
}

void ListReports::rows(std::vector<ListRow>& rows)
{
    if (m_job == Job::Recheck) {
        return; // a recheck's rows are the ones given
    }
    // A file listed already (given twice, or under a folder added later) is not listed again;
    // the job's results for it go to the row there is.
    const std::hash<std::string> hashOf;
    // Built once, at the job's first rows, from all rows in the model, the held ones included.
    if (m_job == Job::Hash && m_listed.empty()) {
        m_listed.reserve(m_model.totalRows() + rows.size());
        for (std::size_t i = 0; i < m_model.totalRows(); ++i) {
            const FileRow& row = m_model.rowAt(static_cast<int>(i));
            // The key is the path's hash, not the path, which saves a second copy of each path;
            // listedAs() sorts out paths that share a hash.
            m_listed.emplace(hashOf(row.path), row.id);
        }
    }
    for (ListRow& found : rows) {
        if (m_job == Job::Hash) {
            if (const std::optional<RowId> listed = listedAs(found.path)) {
                // The row's id is pushed even though nothing is appended: each found file must
                // take one place in m_rows, or later results would land on the wrong rows. Two
                // places may thus name one row.
                m_rows.push_back(*listed);
                continue;
            }
            // Taken now, because the path is moved out of the found entry next.
            const std::size_t key = hashOf(found.path);
            FileRow row;
            row.path = std::move(found.path);
            // A walk's names are made from the list's folder, which takes in every file added.
            row.setName(m_model.nameFor(row.path));
            m_rows.push_back(m_model.append(std::move(row)));
            // Noted at once, so that the same file later in this batch is found too.
            m_listed.emplace(key, m_rows.back());
            continue;
        }
        FileRow row;
        row.path = std::move(found.path);
        // Outside hashing, the name is the one that came with the entry, not one made from the
        // folder.
        row.setName(std::move(found.name));
        m_rows.push_back(m_model.append(std::move(row)));
        if (found.listedType) {
            // columnOf() may add a column and rearrange each row's values; the id is not affected,
            // and the index it returns fits the new columns.
            m_model.setOther(
                m_rows.back(), columnOf(*found.listedType), std::move(found.listedValue));
        }
    }
}

// Different paths can share a hash, so the paths themselves are compared. An entry whose row has
// been removed from the model is passed over, which lets its file be listed again.
std::optional<RowId> ListReports::listedAs(const std::string& path) const
{
    const auto [first, last] = m_listed.equal_range(std::hash<std::string>()(path));
    for (auto at = first; at != last; ++at) {
        const FileRow* row = m_model.row(at->second);
        if (row != nullptr && row->path == path) {
            return at->second;
        }
    }
    return std::nullopt;
}

std::size_t ListReports::columnOf(HashKind kind)
{
    const std::vector<HashKind>& types = m_model.types();
    const auto at = std::find(types.begin(), types.end(), kind);
    if (at != types.end()) {
        return static_cast<std::size_t>(at - types.begin());
    }
    // A type first met in the list gets its column, in the catalogue's order.
    std::vector<HashKind> more = types;
    more.push_back(kind);
    std::sort(more.begin(), more.end());
    // Values move along with their types, but a column index taken earlier may now be wrong:
    // adding type 2 to types 1 and 3 returns column 1 and moves type 3 from column 1 to 2.
    m_model.setTypes(more);
    return static_cast<std::size_t>(std::find(more.begin(), more.end(), kind) - more.begin());
}

void ListReports::setValues(RowId id, std::vector<TypeValue>& values, bool other)
{
    const std::vector<HashKind>& types = m_model.types();
    for (TypeValue& value : values) {
        const auto at = std::find(types.begin(), types.end(), value.kind);
        // A value whose type has no column is dropped; unlike columnOf(), this adds none.
        if (at == types.end()) {
            continue;
        }
        const auto column = static_cast<std::size_t>(at - types.begin());
        if (other) {
            m_model.setOther(id, column, std::move(value.value));
        } else {
            m_model.setValue(id, column, std::move(value.value));
        }
    }
}

void ListReports::result(RowResult& result)
{
    if (result.index >= m_rows.size()) {
        return;
    }
    const RowId id = m_rows[result.index];
    if (result.size) {
        m_model.setSize(id, *result.size);
    }
    if (result.otherSize) {
        m_model.setOtherSize(id, *result.otherSize);
    }
    // Values go in before the verdict is worked out, as a recheck reads them back from the row
    // below.
    setValues(id, result.values, false);
    setValues(id, result.otherValues, true);
    RowState state = stateOf(result.outcome);
    // A file checked again against its checksum file gets its verdict here.
    const FileRow* row = m_model.row(id);
    // Only a plain "done" is turned into a verdict; a missing or unreadable file keeps its own
    // state. The row is null when it was removed during the job, and one without any listed value
    // stays done.
    if (m_job == Job::Recheck && state == RowState::Done && row != nullptr &&
        std::any_of(row->others.begin(), row->others.end(),
            [](const std::string& listed) { return !listed.empty(); })) {
        state = listVerdict(m_model.types(), row->others, row->values);
    }
    // "missing" says all that "No such file or directory" would.
    if (state == RowState::Missing && result.reason == systemErrorText(ENOENT)) {
        result.reason.clear();
    }
    // The engine's own words: what is shown translates them, a saved report keeps them.
    m_model.setState(id, state, toQString(result.reason));
}

// Uses the figures of the last Progress event with the time since begin(), so the caller can
// refresh at its own pace.
void ListReports::updateProgress()
{
    m_progress.update(m_bytesDone, m_filesDone, m_clock.elapsed());
}

QString problemText(const ListProblem& problem)
{
    // A path of "-" means standard input and is named in words; any other is escaped before it is
    // shown.
    QString shown = problem.path == "-"
        ? QCoreApplication::translate("ListReports", "standard input")
        : shownName(escapedNameField(problem.path));
    switch (problem.kind) {
    case ListProblem::Kind::CannotRead:
        // Both texts go in with one call: with two calls in a row, a "%2" inside the file's name
        // would be taken for a placeholder.
        return QStringLiteral("%1: %2").arg(shown, engineReason(shownName(problem.reason)));
    case ListProblem::Kind::Binary:
        return QCoreApplication::translate(
            "ListReports", "%1: holds binary data, not a checksum list")
            .arg(shown);
    case ListProblem::Kind::Utf16:
        return QCoreApplication::translate("ListReports",
            "%1: is UTF-16 text; a checksum list is read as UTF-8 (or another 8-bit text)")
            .arg(shown);
    case ListProblem::Kind::LineTooLong:
        return QCoreApplication::translate(
            "ListReports", "%1: has a line longer than any checksum line")
            .arg(shown);
    case ListProblem::Kind::AmbiguousType: {
        QStringList names;
        for (const HashKind kind : problem.candidates) {
            names.append(toQString(HashCatalogue::info(kind).displayName));
        }
        // Names A, B and C read "A, B or C". With fewer than two there is nothing to join, and
        // last() must not be called on an empty list.
        const QString types = names.size() < 2
            ? names.join(QString())
            : QCoreApplication::translate("ListReports", "%1 or %2")
                  .arg(names.mid(0, names.size() - 1)
                           .join(QCoreApplication::translate("ListReports", ", ")),
                      names.last());
        return QCoreApplication::translate(
            "ListReports", "%1: %2: the value can be %3: name its type")
            .arg(shown, QString::number(problem.line), types);
    }
    case ListProblem::Kind::NoChecksumLines:
        return QCoreApplication::translate(
            "ListReports", "%1: no properly formatted checksum lines found")
            .arg(shown);
    }
    // Only a kind outside the enumerators gets here, and the name alone is shown.
    return shown;
}

} // namespace talvex
