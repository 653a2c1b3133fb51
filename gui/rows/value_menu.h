// The context menus of the row area: the value menu of a row's value box (copy the input's or
// the comparison's value) and the row-area menu (select all or no types), and SetAllChecks
// behind the latter.
#pragma once

#include "engine/catalogue.h"
#include "gui/rows/row_visibility.h"

#include <QMenu>
#include <QPointer>

#include <array>
#include <functional>
#include <initializer_list>

class QPoint;

namespace talvex {

class HashRowPanel;

// Puts entry `entry` of the row's value box on the clipboard as plain text; false (and the
// clipboard unchanged) when the box has no such entry.
bool copyRowEntry(const HashRowPanel& row, int entry);

// One menu for every value box: filled anew from the entries of the row that opened it,
// each time it opens, and copying from that row.
class ValueMenu final : public QMenu {
    Q_OBJECT
public:
    explicit ValueMenu(QWidget* parent = nullptr);

    // Refills the menu for `row`: "Copy Original <row text>" with entry 0, and also
    // "Copy Comparison <row text>" with entry 1 (never on the ED2K link rows, which have no
    // comparison value). Nothing for an empty box.
    void fillFor(HashRowPanel* row);

public slots:
    // Fills the menu for `row` and shows it at `globalPos`, unless it stays empty.
    void popupFor(talvex::HashRowPanel* row, const QPoint& globalPos);

private:
    QPointer<HashRowPanel> m_row;
};

// "Select All", "Select None", each calling `setAllChecks` with true or false.
class RowAreaMenu final : public QMenu {
    Q_OBJECT
public:
    RowAreaMenu(std::function<void(bool select)> setAllChecks, QWidget* parent = nullptr);

    // Opens this menu on right clicks on `widget` (for a scroll area: on its viewport) and on
    // its disabled descendants outside the rows. Rows bring theirs through
    // HashRowPanel::areaMenuRequested instead.
    void attachTo(QWidget* widget);
    // Also opens it on right clicks on `widget` while it is disabled (a row's check box in a
    // mode that does not offer the type, the launch buttons before a run): a disabled widget
    // swallows them, so they would never reach the row area behind it.
    void answerWhileDisabled(QWidget* widget);

public slots:
    void popupAt(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window's wiring in one call: every row's value box opens `valueMenu`, every other part
// of a row (its check box, enabled or not, the space around its controls) and every widget of
// `areaWidgets` (MainPanel, its content widget, the button strip with its buttons) opens
// `areaMenu`.
void attachRowMenus(const std::array<HashRowPanel*, HashKindCount>& rows, ValueMenu* valueMenu,
    RowAreaMenu* areaMenu, std::initializer_list<QWidget*> areaWidgets);

// Checks the check box of every row whose type is shown when `select`, and clears every other
// one: "Select All" checks the shown rows, disabled check boxes included, and clears the
// hidden ones; "Select None" clears them all. `rows` is indexed by HashKind.
void SetAllChecks(const std::array<HashRowPanel*, HashKindCount>& rows,
    const RowVisibility& visibility, bool select);

} // namespace talvex
