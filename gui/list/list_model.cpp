/*
 * Keeps the table's rows in one vector and tells the views about changes in batches. Callers name
 * a row by its id: m_indexOfId turns the id into the row's present place in m_rows, so ids stay
 * good while removals shift the rows. A setter changes the row at once and notes its index in
 * m_dirty; flush() then announces the held rows and the changed ranges, and data() answers what
 * the views ask. Changes of columns or folder, removals and clearing are announced at once.
 * m_counts follows every change of state, so totals need no scan.
 */
#include "gui/list/list_model.h"

#include "gui/widgets/count_text.h"

#include "engine/lists/list_writer.h"
#include "gui/list/shown_name.h"
#include "gui/widgets/colours.h"
#include "gui/widgets/qt_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace talvex {

namespace {

// Changed rows closer than this are announced as one range: a range costs the view little,
// an announcement each costs it more.
constexpr std::uint32_t DirtyGap = 32;

QString typeName(HashKind kind)
{
    return toQString(HashCatalogue::info(kind).displayName);
}

// The name of the file at `path` from `folder`: the rest of the path when it lies below the
// folder, as nearly every file of a walk does, else what the checksum file's folder makes of it.
std::string nameIn(const std::string& folder, const std::string& path)
{
    // The character after the folder decides: with folder "/a/b", "/a/b/c" has a slash at index 4
    // and gives "c", while "/a/bc" has a "c" there and is not below the folder.
    if (!folder.empty() && path.size() > folder.size() && path.starts_with(folder) &&
        (folder.ends_with('/') || path[folder.size()] == '/')) {
        // A folder that ends in a slash, such as "/", has used up the separator already, so "/c"
        // from "/" is "c" with nothing more skipped.
        std::string rest = path.substr(folder.size() + (folder.ends_with('/') ? 0 : 1));
        // Only a plain rest: "." and ".." parts and doubled slashes are the file system's.
        const std::string marked = '/' + rest + '/';
        // The slashes put round the rest let one search find a part at either end too: "../x"
        // becomes "/../x/". An empty rest becomes "//" and is turned down as well.
        if (marked.find("/./") == std::string::npos && marked.find("/../") == std::string::npos &&
            marked.find("//") == std::string::npos) {
            return rest;
        }
    }
    return nameRelativeTo(folder, path);
}

} // namespace

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) { }

// Values follow their type to its new column: going from types A, B to B, C, column 0 takes what
// column 1 held and column 1 starts empty. The types must be distinct, since a value is moved out
// of its old place and a second column of that type would not find it.
void ListModel::setTypes(const std::vector<HashKind>& types)
{
    // A reset, because the column count can change. Row indexes do not, so m_shown and m_dirty
    // stay valid through it.
    beginResetModel();
    for (FileRow& row : m_rows) {
        std::vector<std::string> values(types.size());
        std::vector<std::string> others(types.size());
        for (std::size_t to = 0; to < types.size(); ++to) {
            const auto from = std::find(m_types.begin(), m_types.end(), types[to]);
            if (from != m_types.end()) {
                const auto at = static_cast<std::size_t>(from - m_types.begin());
                if (at < row.values.size()) {
                    values[to] = std::move(row.values[at]);
                }
                // A row that never got a second value has an empty vector here, whatever the
                // number of types.
                if (at < row.others.size()) {
                    others[to] = std::move(row.others[at]);
                }
            }
        }
        row.values = std::move(values);
        // When no second value survives, the row goes back to the empty vector, which spares it
        // one string per type; setOther() grows it again on demand.
        const bool anyOther = std::any_of(
            others.begin(), others.end(), [](const std::string& other) { return !other.empty(); });
        row.others = anyOther ? std::move(others) : std::vector<std::string>();
    }
    m_types = types;
    endResetModel();
}

void ListModel::setFolder(const std::string& folder)
{
    m_folder = folder;
    for (FileRow& row : m_rows) {
        row.setName(nameIn(m_folder, row.path));
    }
    // With no row shown the last index would be -1. Held rows are renamed too, but the views meet
    // them first when flush() inserts them.
    if (m_shown > 0) {
        emit dataChanged(index(0, NameColumn), index(m_shown - 1, NameColumn));
    }
}

std::string ListModel::nameFor(const std::string& path) const
{
    return nameIn(m_folder, path);
}

// The id is the next slot of m_indexOfId, which removals do not shrink, so a removed row's id is
// not given out again before clearAll(). After three appends and one removal the next row gets id
// 3 and index 2.
RowId ListModel::append(FileRow row)
{
    row.id = static_cast<RowId>(m_indexOfId.size());
    // description() indexes the values by type without checking their size, so each row needs a
    // slot for each type.
    row.values.resize(m_types.size());
    ++m_counts[static_cast<std::size_t>(row.state)];
    m_indexOfId.push_back(static_cast<std::uint32_t>(m_rows.size()));
    m_rows.push_back(std::move(row));
    return m_rows.back().id;
}

// The pointer goes into m_rows and can dangle after an append or a removal; hold on to the id
// instead.
const FileRow* ListModel::row(RowId id) const
{
    if (id >= m_indexOfId.size() || m_indexOfId[id] == Gone) {
        return nullptr;
    }
    return &m_rows[m_indexOfId[id]];
}

std::optional<int> ListModel::indexOf(RowId id) const
{
    if (id >= m_indexOfId.size() || m_indexOfId[id] == Gone) {
        return std::nullopt;
    }
    return static_cast<int>(m_indexOfId[id]);
}

// The cast takes off only the const that row() put on, as m_rows is not const in this method.
// Whoever changes the row through it must call markDirty(), or the views keep the old cell.
FileRow* ListModel::editable(RowId id)
{
    return const_cast<FileRow*>(row(id));
}

// The id is not checked here, so it must have passed editable() first. A held row is not noted, as
// its insertion shows it in its latest form. The same index may be noted many times.
void ListModel::markDirty(RowId id)
{
    const std::uint32_t index = m_indexOfId[id];
    if (static_cast<int>(index) < m_shown) {
        m_dirty.push_back(index);
    }
}

void ListModel::changeState(FileRow& row, RowState state)
{
    --m_counts[static_cast<std::size_t>(row.state)];
    ++m_counts[static_cast<std::size_t>(state)];
    row.state = state;
}

void ListModel::setState(RowId id, RowState state, const QString& reason)
{
    if (FileRow* row = editable(id)) {
        changeState(*row, state);
        row->reason = reason;
        row->percent = 0;
        markDirty(id);
    }
}

void ListModel::setReading(RowId id, int percent)
{
    if (FileRow* row = editable(id)) {
        changeState(*row, RowState::Reading);
        // Clamped before it is narrowed to 8 bits, where 300 would turn into 44.
        row->percent = static_cast<std::uint8_t>(std::clamp(percent, 0, 100));
        markDirty(id);
    }
}

void ListModel::setSize(RowId id, std::uint64_t size)
{
    if (FileRow* row = editable(id)) {
        row->size = size;
        row->sizeKnown = true;
        markDirty(id);
    }
}

void ListModel::setOtherSize(RowId id, std::uint64_t size)
{
    if (FileRow* row = editable(id)) {
        row->otherSize = size;
        row->otherSizeKnown = true;
        markDirty(id);
    }
}

void ListModel::setValue(RowId id, std::size_t column, std::string value)
{
    FileRow* row = editable(id);
    if (row != nullptr && column < row->values.size()) {
        row->values[column] = std::move(value);
        markDirty(id);
    }
}

void ListModel::setOther(RowId id, std::size_t column, std::string value)
{
    FileRow* row = editable(id);
    // Checked against the types, not the row's own vector, which may still be empty and is grown
    // just below.
    if (row != nullptr && column < m_types.size()) {
        if (row->others.size() < m_types.size()) {
            row->others.resize(m_types.size());
        }
        row->others[column] = std::move(value);
        markDirty(id);
    }
}

// Sizes and second values stay, so that a new check still has the listed values to compare with.
void ListModel::resetRow(RowId id)
{
    if (FileRow* row = editable(id)) {
        changeState(*row, RowState::Waiting);
        row->reason.clear();
        row->percent = 0;
        for (std::string& value : row->values) {
            value.clear();
        }
        markDirty(id);
    }
}

void ListModel::flush()
{
    // New rows go in at the end, so the indexes in m_dirty still name the same rows afterwards.
    if (static_cast<std::size_t>(m_shown) < m_rows.size()) {
        beginInsertRows(QModelIndex(), m_shown, static_cast<int>(m_rows.size()) - 1);
        // Must change between the begin and end calls: rowCount() reports m_shown, and the views
        // expect the new count once the insertion ends.
        m_shown = static_cast<int>(m_rows.size());
        endInsertRows();
    }
    if (m_dirty.empty()) {
        return;
    }
    std::sort(m_dirty.begin(), m_dirty.end());
    const int lastColumn = columnCount() - 1;
    std::size_t start = 0;
    // Runs one step past the last entry to close the last range; the size test comes first, so
    // that step reads nothing. Dirty rows 3, 5, 40 and 72 give the ranges 3 to 5 and 40 to 72, as
    // 40 is above 5 + 32 but 72 is not above 40 + 32. Repeated indexes fall into one range.
    for (std::size_t i = 1; i <= m_dirty.size(); ++i) {
        if (i == m_dirty.size() || m_dirty[i] > m_dirty[i - 1] + DirtyGap) {
            // From the name on: a verdict colours the whole row.
            emit dataChanged(index(static_cast<int>(m_dirty[start]), NameColumn),
                index(static_cast<int>(m_dirty[i - 1]), lastColumn));
            start = i;
        }
    }
    m_dirty.clear();
}

void ListModel::removeIds(const std::vector<RowId>& ids)
{
    // m_dirty holds row indexes, which the removals would make wrong, so it is emptied first. This
    // also shows the held rows, so that any row named here is one the views know.
    flush();
    std::vector<int> indexes;
    for (const RowId id : ids) {
        if (const std::optional<int> at = indexOf(id)) {
            indexes.push_back(*at);
        }
    }
    std::sort(indexes.begin(), indexes.end());
    // An id given twice would otherwise break a run and remove a second row at the same index.
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    // From the end, in runs of neighbours, so that each removal leaves the indexes before it
    // as they are.
    for (auto end = indexes.size(); end > 0;) {
        auto start = end - 1;
        // Indexes 2, 3 and 7 make two runs: 7 goes first, then 2 to 3 together.
        while (start > 0 && indexes[start - 1] == indexes[start] - 1) {
            --start;
        }
        const int first = indexes[start];
        const int last = indexes[end - 1];
        beginRemoveRows(QModelIndex(), first, last);
        for (int i = first; i <= last; ++i) {
            const FileRow& gone = m_rows[static_cast<std::size_t>(i)];
            // Counts and ids are settled while the rows still exist, as the erase below destroys
            // their state and id.
            --m_counts[static_cast<std::size_t>(gone.state)];
            m_indexOfId[gone.id] = Gone;
        }
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        m_shown -= last - first + 1;
        // The rows behind the run have moved down: after 2 to 3 are removed, the row at 5 is at 3.
        // Their ids must point there before the removal ends, when views may ask again.
        for (std::size_t i = static_cast<std::size_t>(first); i < m_rows.size(); ++i) {
            m_indexOfId[m_rows[i].id] = static_cast<std::uint32_t>(i);
        }
        endRemoveRows();
        end = start;
    }
}

// Ids start again from 0, so an id kept from before would name a new row. The type columns and the
// label of the second value stay.
void ListModel::clearAll()
{
    beginResetModel();
    m_rows.clear();
    m_folder.clear();
    m_indexOfId.clear();
    m_dirty.clear();
    m_shown = 0;
    m_counts = {};
    endResetModel();
}

// A table's cells have no children, hence 0 for a valid parent. Held rows are left out until
// flush() has announced them.
int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FirstTypeColumn + static_cast<int>(m_types.size());
}

QString ListModel::cellText(const FileRow& row, int column) const
{
    switch (column) {
    case NameColumn: return shownName(row.name());
    // Blank until the size is known, which tells an unread file from one of 0 bytes.
    case SizeColumn: return row.sizeKnown ? QLocale().toString(row.size) : QString();
    case StateColumn: return stateText(row.state, row.percent, row.reason);
    default: break;
    }
    const auto type = static_cast<std::size_t>(column - FirstTypeColumn);
    return type < row.values.size() ? toQString(row.values[type]) : QString();
}

QString ListModel::description(const FileRow& row, int column) const
{
    const QString shown = shownName(row.name());
    QString text = shown + QStringLiteral(": ") + stateText(row.state, row.percent, row.reason);
    // The size replaces the state in the sentence; while it is unknown, the Size cell is described
    // by its state like the Name cell.
    if (column == SizeColumn && row.sizeKnown) {
        text = shown + QStringLiteral(": ") +
            QCoreApplication::translate("ListModel", "%1 bytes", nullptr, pluralCount(row.size))
                .arg(QLocale().toString(row.size));
        if (row.otherSizeKnown) {
            text += QCoreApplication::translate(
                "ListModel", ", %1 bytes %2", nullptr, pluralCount(row.otherSize))
                        .arg(QLocale().toString(row.otherSize), m_otherLabel);
        }
        return text;
    }
    if (column < FirstTypeColumn) {
        return text;
    }
    const auto type = static_cast<std::size_t>(column - FirstTypeColumn);
    if (type >= m_types.size()) {
        return text;
    }
    text += QStringLiteral("; ") + typeName(m_types[type]) + QLatin1Char(' ');
    text += row.values[type].empty() ? QCoreApplication::translate("ListModel", "not computed")
                                     : toQString(row.values[type]);
    // The second value is added only when there is a label to say what it is, giving for instance
    // "; TYPE value, listed other" after the state.
    if (!m_otherLabel.isEmpty() && !row.other(type).empty()) {
        text += QStringLiteral(", %1 %2").arg(m_otherLabel, toQString(row.other(type)));
    }
    return text;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown) {
        return {};
    }
    const FileRow& row = m_rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return cellText(row, column);
    case Qt::AccessibleDescriptionRole: return description(row, column);
    case Qt::ToolTipRole:
        if (column == NameColumn) {
            return shownName(row.path);
        }
        // The Size column gets no tooltip; its byte counts are in the accessible description only.
        return column == StateColumn || column >= FirstTypeColumn ? description(row, column)
                                                                  : QVariant();
    case Qt::DecorationRole:
        return column == StateColumn ? QVariant(stateIcon(row.state)) : QVariant();
    case Qt::BackgroundRole: {
        const QColor colour = stateColour(row.state);
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    // The text colour is worked out from the background, so both roles must use the same state
    // colour; without a valid one the view keeps its own pair.
    case Qt::ForegroundRole: {
        const QColor colour = stateColour(row.state);
        return colour.isValid() ? QVariant(textColourOn(colour)) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return column == SizeColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case SortRole:
        switch (column) {
        case NameColumn: return shownName(row.name());
        // A number, so that 9 comes before 10, which compared as text it would not. The state
        // below sorts by its enumerator's value.
        case SizeColumn: return QVariant::fromValue<qulonglong>(row.size);
        case StateColumn: return static_cast<int>(row.state);
        default: return cellText(row, column);
        }
    case GroupRole: return static_cast<int>(groupOf(row.state));
    case IdRole: return QVariant::fromValue<quint32>(row.id);
    default: return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case NameColumn: return QCoreApplication::translate("ListModel", "Name");
    case SizeColumn: return QCoreApplication::translate("ListModel", "Size");
    case StateColumn: return QCoreApplication::translate("ListModel", "State");
    default: break;
    }
    const auto type = static_cast<std::size_t>(section - FirstTypeColumn);
    return type < m_types.size() ? QVariant(typeName(m_types[type])) : QVariant();
}

} // namespace talvex
