/*
 * Turns rows of the list into checksum text for the clipboard, and opens a file's folder in the
 * desktop. The table gives positions in the filtered view, the filter maps each to a row of the
 * model, and the row's values are paired with the model's types to make an entry. Lines are then
 * written in the form asked for, with tag lines as the fallback.
 */
#include "gui/list/row_actions.h"

#include "engine/lists/list_writer.h"
#include "gui/desktop/desktop_launcher.h"
#include "gui/list/list_filter.h"
#include "gui/list/list_model.h"
#include "gui/list/list_paths.h"
#include "gui/list/shown_name.h"
#include "gui/widgets/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QUrl>

#include <algorithm>

namespace talvex {

namespace {

// An empty text leaves the clipboard as it was, so a copy that yields nothing does not wipe what
// was there.
void toClipboard(const QString& text)
{
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}

} // namespace

// Value i belongs to types[i], and the loop stops at the shorter of the two. Empty values are
// skipped: three types with the values "aa", "" and "cc" give an entry of two, the first and the
// third.
ListEntry entryOf(const FileRow& row, const std::vector<HashKind>& types, std::string name)
{
    ListEntry entry;
    entry.name = std::move(name);
    for (std::size_t i = 0; i < types.size() && i < row.values.size(); ++i) {
        if (!row.values[i].empty()) {
            entry.values.push_back({types[i], row.values[i]});
        }
    }
    return entry;
}

std::string checksumLines(
    const FileRow& row, const std::vector<HashKind>& types, const QString& format)
{
    const ListEntry entry = entryOf(row, types, std::string(row.name()));
    ListWriting writing;
    std::string lines;
    if (format == GnuFormat) {
        // One line per type, each as that type's tool (sha256sum, md5sum...) writes it.
        writing.style = ListStyle::Gnu;
        // A type refused here is passed over silently; tag lines come in only when no type gave a
        // line. A row with one accepted digest and one link thus yields just the digest's line.
        for (const TypeValue& value : entry.values) {
            writing.type = value.kind;
            if (gnuWritable(value.kind) && !entryRefusal(writing, entry)) {
                lines += entryLines(writing, entry);
            }
        }
        if (!lines.empty()) {
            return lines;
        }
    } else if (format == SfvFormat || format == Ed2kFormat) {
        writing.style = format == SfvFormat ? ListStyle::Sfv : ListStyle::Ed2kLinks;
        if (!entryRefusal(writing, entry)) {
            return entryLines(writing, entry);
        }
    }
    // Reached for the BSD form, for a word that names none of the forms above, and when the form
    // asked for gave nothing. A row holding only links has no values left here and gives an empty
    // string.
    writing.style = ListStyle::Tag;
    const ListEntry tags = taggable(entry);
    return tags.values.empty() ? std::string() : entryLines(writing, tags);
}

ListEntry taggable(ListEntry entry)
{
    std::erase_if(entry.values, [](const TypeValue& value) { return !gnuWritable(value.kind); });
    return entry;
}

bool gnuWritable(HashKind kind)
{
    return HashCatalogue::info(kind).comparable && kind != HashKind::Ed2kLink &&
        kind != HashKind::Ed2kHtmlLink;
}

RowActions::RowActions(QTableView* table, ListFilter* filter, ListModel* model)
    : m_table(table), m_filter(filter), m_model(model)
{
}

// The pointers lead to the model's own rows, so use them at once and do not keep them across a
// change of the model.
std::vector<const FileRow*> RowActions::selectedRows() const
{
    std::vector<int> shownRows;
    const QModelIndexList picked = m_table->selectionModel()->selectedRows();
    for (const QModelIndex& index : picked) {
        shownRows.push_back(index.row());
    }
    if (shownRows.empty() && m_table->currentIndex().isValid()) {
        shownRows.push_back(m_table->currentIndex().row());
    }
    // The selection model promises no order, so the positions are sorted to follow the table from
    // top to bottom.
    std::sort(shownRows.begin(), shownRows.end());
    std::vector<const FileRow*> rows;
    for (const int shown : shownRows) {
        const QModelIndex source = m_filter->mapToSource(m_filter->index(shown, 0));
        if (source.isValid()) {
            rows.push_back(&m_model->rowAt(source.row()));
        }
    }
    return rows;
}

void RowActions::copyValue() const
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const QModelIndex source = m_filter->mapToSource(current);
    toClipboard(m_model->cellText(m_model->rowAt(source.row()), source.column()));
}

void RowActions::copyLines(const QString& format) const
{
    std::string lines;
    for (const FileRow* row : selectedRows()) {
        lines += checksumLines(*row, m_model->types(), format);
    }
    toClipboard(QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size())));
}

// Walks the filter's rows, not the model's, so rows the filter hides are left out.
void RowActions::copyAll(const QString& format) const
{
    std::string lines;
    for (int shown = 0; shown < m_filter->rowCount(); ++shown) {
        const QModelIndex source = m_filter->mapToSource(m_filter->index(shown, 0));
        lines += checksumLines(m_model->rowAt(source.row()), m_model->types(), format);
    }
    toClipboard(QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size())));
}

// With several rows selected, the uppermost decides the folder. With no row to act on, this
// returns false and shows no box.
bool RowActions::openContainingFolder() const
{
    const std::vector<const FileRow*> rows = selectedRows();
    if (rows.empty()) {
        return false;
    }
    const std::string folder = folderOf(rows.front()->path);
    // The folder's bytes as the file system has them, whatever the locale makes of them.
    const QUrl url = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(folder)));
    if (openWithDesktop(url)) {
        return true;
    }
    MessageBox::exec(m_table->window(), QMessageBox::Warning,
        QCoreApplication::translate("RowActions", "Open Folder"),
        QCoreApplication::translate("RowActions", "The desktop could not open the folder %1.")
            .arg(shownName(folder)));
    return false;
}

} // namespace talvex
