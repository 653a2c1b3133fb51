// What the list's rows offer: copying the value under the cursor, a row as checksum lines,
// every shown row, and opening the folder that holds a file (through the desktop, with a file
// URL: no command is ever built from a name). Each works on the rows as the table shows them.
#pragma once

#include "engine/catalogue.h"
#include "engine/lists/list_writer.h"

#include <QString>

#include <string>
#include <vector>

class QTableView;

namespace talvex {

class ListFilter;
class ListModel;
struct FileRow;

// The forms a checksum file is saved in, by the words the settings keep.
inline const QString GnuFormat = QStringLiteral("GNU");
inline const QString BsdFormat = QStringLiteral("BSD");
inline const QString SfvFormat = QStringLiteral("SFV");
inline const QString Ed2kFormat = QStringLiteral("ED2K");

// The row as a checksum file names it (`name`), with its values by column of `types`.
[[nodiscard]] ListEntry entryOf(
    const FileRow& row, const std::vector<HashKind>& types, std::string name);

// The row's lines in `format`, for the types of `types` it has a value of, each ending in a
// line feed: in the GNU form one line per type. A format that cannot hold the row (SFV without
// CRC-32, a link of a file in a subfolder) gives BSD tag lines instead, which hold every type.
[[nodiscard]] std::string checksumLines(
    const FileRow& row, const std::vector<HashKind>& types, const QString& format);

// A type a GNU list holds ("VALUE  NAME"), and a tag line: a digest or checksum, not a link,
// which no tool reads as a tag.
[[nodiscard]] bool gnuWritable(HashKind kind);
// The entry with its links left out, for tag lines.
[[nodiscard]] ListEntry taggable(ListEntry entry);

class RowActions final {
public:
    RowActions(QTableView* table, ListFilter* filter, ListModel* model);

    void copyValue() const;
    void copyLines(const QString& format) const;
    void copyAll(const QString& format) const;
    // False, after a box saying so, when the desktop would not open it.
    bool openContainingFolder() const;

    // The rows the table has selected, in the order shown; the current row when none is.
    [[nodiscard]] std::vector<const FileRow*> selectedRows() const;

private:
    QTableView* m_table;
    ListFilter* m_filter;
    ListModel* m_model;
};

} // namespace talvex
