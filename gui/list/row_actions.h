// What the list's rows offer: copying the value under the cursor, a row as checksum lines,
// every shown row, and opening the folder that holds a file (through the desktop, with a file
// URL: no command is ever built from a name). Each works on the rows as the table shows them.
#pragma once

#include "engine/catalogue.h"

#include <QString>

#include <string>
#include <vector>

class QTableView;

namespace talvex {

class ListFilter;
class ListModel;
struct ListRow;

// The forms a checksum file is saved in, by the words the settings keep.
inline const QString GnuFormat = QStringLiteral("GNU");
inline const QString BsdFormat = QStringLiteral("BSD");
inline const QString SfvFormat = QStringLiteral("SFV");
inline const QString Ed2kFormat = QStringLiteral("ED2K");

// The row's lines in `format`, for the types of `types` it has a value of, each ending in a
// line feed. A format that holds none of them (SFV without CRC-32, ED2K without its link)
// gives BSD tag lines instead, which hold every type.
[[nodiscard]] std::string checksumLines(const ListRow& row, const std::vector<HashKind>& types,
    const QString& format);

class RowActions final {
public:
    RowActions(QTableView* table, ListFilter* filter, ListModel* model);

    void copyValue() const;
    void copyLines(const QString& format) const;
    void copyAll(const QString& format) const;
    // False, after a box saying so, when the desktop would not open it.
    bool openContainingFolder() const;

    // The rows the table has selected, in the order shown; the current row when none is.
    [[nodiscard]] std::vector<const ListRow*> selectedRows() const;

private:
    QTableView* m_table;
    ListFilter* m_filter;
    ListModel* m_model;
};

} // namespace talvex
