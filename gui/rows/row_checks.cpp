/*
 * Reads the rows' check boxes into a selection, passes an offer on to the rows a predicate picks,
 * and empties the value boxes; what becomes of a remembered check is left to HashRowPanel.
 */
#include "gui/rows/row_checks.h"

#include "gui/rows/hash_row_panel.h"

#include <QCheckBox>

namespace talvex {

HashSelection checkedTypes(const RowPanels& rows)
{
    HashSelection selected;
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        // Slot i must hold the row of kindAt(i).
        selected.set(HashCatalogue::kindAt(i), rows[i]->checkBox()->isChecked());
    }
    return selected;
}

void setChecksEnabled(
    const RowPanels& rows, const std::function<bool(HashKind)>& matches, bool enabled)
{
    for (HashRowPanel* row : rows) {
        if (!matches(row->kind())) {
            continue;
        }
        row->offerCheck(enabled);
    }
}

void clearValues(const RowPanels& rows)
{
    for (HashRowPanel* row : rows) {
        if (row->kind() == HashKind::Ed2kLink || row->kind() == HashKind::Ed2kHtmlLink) {
            row->removeValues();
        } else {
            row->ClearValue();
        }
    }
}

} // namespace talvex
