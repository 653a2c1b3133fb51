// The list window's table: one row per file, the columns Name, Size, State and one per type.
// Rows and changes come in batches: appended rows and changed cells are held until flush(),
// which the window calls a few times a second, so that a run over 100,000 small files costs
// the view a few dozen updates rather than one per file. The view reads every cell through
// data(): the word, icon and colour of a verdict, and for the screen reader the cell's text
// and a sentence describing it.
#pragma once

#include "engine/catalogue.h"
#include "gui/list/list_row.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvex {

class ListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column : int { NameColumn = 0, SizeColumn = 1, StateColumn = 2, FirstTypeColumn = 3 };
    // What sorting compares: the name's text, the size as a number, the state's word.
    static constexpr int SortRole = Qt::UserRole;
    // The row's RowGroup, for the filter.
    static constexpr int GroupRole = Qt::UserRole + 1;
    // The row's RowId.
    static constexpr int IdRole = Qt::UserRole + 2;

    explicit ListModel(QObject* parent = nullptr);

    // The type columns; the rows' values are dropped with the columns they were in.
    void setTypes(const std::vector<HashKind>& types);
    [[nodiscard]] const std::vector<HashKind>& types() const { return m_types; }
    // What a type cell's second value is ("listed" in a checksum file, "in the second folder"),
    // for its tooltip and description; empty: rows have no second value.
    void setOtherLabel(const QString& label) { m_otherLabel = label; }

    // Every row's name becomes its path relative to `folder`, as a checksum file saved there
    // names it.
    void setFolder(const std::string& folder);
    [[nodiscard]] const std::string& folder() const { return m_folder; }

    // The name of the file at `path` from the folder.
    [[nodiscard]] std::string nameFor(const std::string& path) const;
    // Appends a row (shown at the next flush); returns its id.
    RowId append(FileRow row);
    // The row of `id`, shown or still held; null once removed.
    [[nodiscard]] const FileRow* row(RowId id) const;
    [[nodiscard]] const FileRow& rowAt(int index) const
    {
        return m_rows[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] int shownRows() const { return m_shown; }
    // Rows appended since the last flush.
    [[nodiscard]] std::size_t heldRows() const
    {
        return m_rows.size() - static_cast<std::size_t>(m_shown);
    }
    [[nodiscard]] std::size_t totalRows() const { return m_rows.size(); }
    [[nodiscard]] std::optional<int> indexOf(RowId id) const;

    // Changes, shown at the next flush.
    void setState(RowId id, RowState state, const QString& reason = QString());
    void setReading(RowId id, int percent);
    void setSize(RowId id, std::uint64_t size);
    void setOtherSize(RowId id, std::uint64_t size);
    // `column` counts type columns from 0.
    void setValue(RowId id, std::size_t column, std::string value);
    void setOther(RowId id, std::size_t column, std::string value);
    // Back to waiting, its values dropped, for a check again.
    void resetRow(RowId id);

    // Shows the rows appended and the cells changed since the last flush.
    void flush();
    // Removes rows at once (they are shown ones: the user picked them).
    void removeIds(const std::vector<RowId>& ids);
    // Removes every row and folder.
    void clearAll();

    // How many rows are in each state, held rows included.
    [[nodiscard]] std::size_t count(RowState state) const
    {
        return m_counts[static_cast<std::size_t>(state)];
    }
    [[nodiscard]] const std::array<std::size_t, RowStateCount>& counts() const { return m_counts; }
    [[nodiscard]] QString cellText(const FileRow& row, int column) const;
    [[nodiscard]] QString description(const FileRow& row, int column) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(
        int section, Qt::Orientation orientation, int role) const override;

private:
    FileRow* editable(RowId id);
    void markDirty(RowId id);
    void changeState(FileRow& row, RowState state);

    static constexpr std::uint32_t Gone = UINT32_MAX;

    std::string m_folder;
    std::vector<HashKind> m_types;
    QString m_otherLabel;
    std::vector<FileRow> m_rows; // the first m_shown are in the view
    int m_shown = 0;
    std::vector<std::uint32_t> m_indexOfId; // by id: index into m_rows, or Gone
    std::vector<std::uint32_t> m_dirty; // shown rows changed since the last flush
    std::array<std::size_t, RowStateCount> m_counts{};
};

} // namespace talvex
