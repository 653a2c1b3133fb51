// What the table shows of the list: every row, only the files that failed (FAILED, differs,
// not readable, not regular, not computed) or only those that are not there (missing, only on
// one side); sorted by any column, sizes as numbers.
#pragma once

#include <QSortFilterProxyModel>

#include <cstdint>

namespace talvex {

enum class ListShown : std::uint8_t { All, Failed, Missing };

class ListFilter final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ListFilter(QObject* parent = nullptr);

    void show(ListShown shown);
    [[nodiscard]] ListShown shown() const { return m_shown; }

protected:
    [[nodiscard]] bool filterAcceptsRow(
        int sourceRow, const QModelIndex& sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ListShown m_shown = ListShown::All;
};

} // namespace talvex
