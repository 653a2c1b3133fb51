#include "gui/list/row_actions.h"

#include "engine/lists/sum_format.h"
#include "gui/desktop/desktop_launcher.h"
#include "gui/list/list_filter.h"
#include "gui/list/list_model.h"
#include "gui/list/list_paths.h"
#include "gui/list/shown_name.h"
#include "gui/widgets/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QUrl>

#include <algorithm>

namespace talvex {

namespace {

void toClipboard(const QString& text)
{
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}

} // namespace

std::string checksumLines(const ListRow& row, const std::vector<HashKind>& types, const QString& format)
{
    const std::string name(row.name());
    std::string lines;
    const auto valueOf = [&](HashKind kind) -> const std::string* {
        const auto at = std::find(types.begin(), types.end(), kind);
        if (at == types.end()) {
            return nullptr;
        }
        const std::string& value = row.values[static_cast<std::size_t>(at - types.begin())];
        return value.empty() ? nullptr : &value;
    };
    if (format == SfvFormat) {
        // SFV has no escaping: a name with a line end would make a line of its own.
        const std::string* crc = valueOf(HashKind::CRC32);
        if (crc != nullptr && name.find_first_of("\r\n") == std::string::npos) {
            return sfvLine(name, *crc) + '\n';
        }
    } else if (format == Ed2kFormat) {
        if (const std::string* link = valueOf(HashKind::Ed2kLink)) {
            return *link + '\n';
        }
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string& value = row.values[i];
        if (value.empty()) {
            continue;
        }
        const HashInfo& info = HashCatalogue::info(types[i]);
        if (format == GnuFormat && info.comparable && types[i] != HashKind::Ed2kLink &&
            types[i] != HashKind::Ed2kHtmlLink) {
            lines += sumLine(value, name) + '\n';
        } else {
            lines += tagLine(types[i], false, name, value) + '\n';
        }
    }
    return lines;
}

RowActions::RowActions(QTableView* table, ListFilter* filter, ListModel* model)
    : m_table(table), m_filter(filter), m_model(model)
{
}

std::vector<const ListRow*> RowActions::selectedRows() const
{
    std::vector<int> shownRows;
    const QModelIndexList picked = m_table->selectionModel()->selectedRows();
    for (const QModelIndex& index : picked) {
        shownRows.push_back(index.row());
    }
    if (shownRows.empty() && m_table->currentIndex().isValid()) {
        shownRows.push_back(m_table->currentIndex().row());
    }
    std::sort(shownRows.begin(), shownRows.end());
    std::vector<const ListRow*> rows;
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
    for (const ListRow* row : selectedRows()) {
        lines += checksumLines(*row, m_model->types(), format);
    }
    toClipboard(QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size())));
}

void RowActions::copyAll(const QString& format) const
{
    std::string lines;
    for (int shown = 0; shown < m_filter->rowCount(); ++shown) {
        const QModelIndex source = m_filter->mapToSource(m_filter->index(shown, 0));
        lines += checksumLines(m_model->rowAt(source.row()), m_model->types(), format);
    }
    toClipboard(QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size())));
}

bool RowActions::openContainingFolder() const
{
    const std::vector<const ListRow*> rows = selectedRows();
    if (rows.empty()) {
        return false;
    }
    const std::string folder = folderOf(rows.front()->path);
    // The folder's bytes as the file system has them, whatever the locale makes of them.
    const QUrl url = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(folder)));
    if (openWithDesktop(url)) {
        return true;
    }
    MessageBox::exec(m_table->window(), QMessageBox::Warning, QStringLiteral("Open Folder"),
        QStringLiteral("The desktop could not open the folder %1.").arg(shownName(folder)));
    return false;
}

} // namespace talvex
