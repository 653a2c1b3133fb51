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
    (void)sourceParent;
    const auto* model = qobject_cast<const ListModel*>(sourceModel());
    const RowGroup group = groupOf(model->rowAt(sourceRow).state);
    return m_shown == ListShown::Failed ? group == RowGroup::Failed : group == RowGroup::Missing;
}

bool ListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Straight from the rows: sorting 100,000 of them makes millions of comparisons, which
    // must not each make a text.
    const auto* model = qobject_cast<const ListModel*>(sourceModel());
    const FileRow& a = model->rowAt(left.row());
    const FileRow& b = model->rowAt(right.row());
    switch (left.column()) {
    case ListModel::NameColumn: return a.name() < b.name();
    case ListModel::SizeColumn: return a.size < b.size;
    case ListModel::StateColumn: return a.state < b.state;
    default: break;
    }
    const auto type = static_cast<std::size_t>(left.column() - ListModel::FirstTypeColumn);
    const std::string& x = type < a.values.size() ? a.values[type] : a.path;
    const std::string& y = type < b.values.size() ? b.values[type] : b.path;
    return x < y;
}

} // namespace talvex
