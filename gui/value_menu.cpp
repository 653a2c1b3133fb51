/*
 * Builds two context menus: one copies a result row's entries to the clipboard, the other checks
 * or clears the row check boxes through a callback. The copy menu is refilled for the row it opens
 * on, and its actions hold an entry index instead of the text. The select menu keeps two fixed
 * actions and opens where the attached widget asks for a context menu.
 */
#include "gui/value_menu.h"

#include "gui/hash_row_panel.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPoint>

#include <memory>
#include <utility>

namespace talvex {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The index is checked against the entries the row has now: if just one is left, index 1 returns
// false and the clipboard keeps its content.
bool copyRowEntry(const HashRowPanel& row, int entry)
{
    const QStringList entries = row.entries();
    if (entry < 0 || entry >= entries.size()) {
        return false;
    }
    QGuiApplication::clipboard()->setText(entries[entry], QClipboard::Clipboard);
    return true;
}

ValueMenu::ValueMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("valueMenu"));
}

void ValueMenu::fillFor(HashRowPanel* row)
{
    clear();
    m_row = row;
    if (row == nullptr) {
        return;
    }
    const HashInfo& info = HashCatalogue::info(row->kind());
    const qsizetype count = row->entries().size();
    // The entry is read when the item is chosen, from the row that opened the menu.
    const auto addCopy = [this](std::string_view text, int entry) {
        addAction(toQString(text), this, [this, entry] {
            if (m_row != nullptr) {
                copyRowEntry(*m_row, entry);
            }
        });
    };
    if (count >= 1) {
        addCopy(info.originalMenuText, 0);
    }
    // A second entry alone is not enough: a type with an empty comparison text gets no item for
    // it.
    if (count >= 2 && !info.comparisonMenuText.empty()) {
        addCopy(info.comparisonMenuText, 1);
    }
}

void ValueMenu::popupFor(HashRowPanel* row, const QPoint& globalPos)
{
    fillFor(row);
    // A null row or one without entries leaves the menu empty, and then nothing opens.
    if (!actions().isEmpty()) {
        popup(globalPos);
    }
}

RowAreaMenu::RowAreaMenu(std::function<void(bool select)> setAllChecks, QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("rowAreaMenu"));
    // Both actions share one callable, so any state it holds is common to them.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(setAllChecks));
    addAction(QStringLiteral("Select All"), this, [shared] { (*shared)(true); });
    addAction(QStringLiteral("Select None"), this, [shared] { (*shared)(false); });
}

void RowAreaMenu::attachTo(QWidget* widget)
{
    // A scroll area reports its own context-menu requests in viewport coordinates.
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* origin = scrollArea != nullptr ? scrollArea->viewport() : widget;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
        [this, origin](const QPoint& pos) { popupAt(origin->mapToGlobal(pos)); });
}

void RowAreaMenu::popupAt(const QPoint& globalPos)
{
    popup(globalPos);
}

void SetAllChecks(const std::array<HashRowPanel*, HashKindCount>& rows,
    const std::array<bool, HashKindCount>& visibility, bool select)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] != nullptr) {
            // Select All also clears the boxes of hidden types: select true with visibility false
            // gives unchecked.
            rows[i]->checkBox()->setChecked(select && visibility[i]);
        }
    }
}

} // namespace talvex
