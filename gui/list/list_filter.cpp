#include "gui/list/list_filter.h"

#include "gui/list/list_model.h"
#include "gui/list/row_state.h"

namespace talvex {

ListFilter::ListFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(ListModel::SortRole);
    // Rows join the filter as their verdicts come; the order is the one the user chose.
    setDynamicSortFilter(true);
}

void ListFilter::show(ListShown shown)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    invalidateRowsFilter();
}

bool ListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_shown == ListShown::All) {
        return true;
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto group = static_cast<RowGroup>(index.data(ListModel::GroupRole).toInt());
    return m_shown == ListShown::Failed ? group == RowGroup::Failed : group == RowGroup::Missing;
}

bool ListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(ListModel::SortRole);
    const QVariant b = right.data(ListModel::SortRole);
    if (left.column() == ListModel::SizeColumn) {
        return a.toULongLong() < b.toULongLong();
    }
    if (left.column() == ListModel::StateColumn) {
        return a.toInt() < b.toInt();
    }
    return a.toString() < b.toString();
}

} // namespace talvex
