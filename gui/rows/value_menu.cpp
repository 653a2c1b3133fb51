/*
 * Fills and opens the two context menus of the row area and carries out their choices.
 * attachRowMenus connects each row's signals to ValueMenu::popupFor, which rebuilds the copy items
 * for that row, and to RowAreaMenu::popupAt. Widgets outside the rows are wired by attachTo, and
 * disabled ones are answered through an event filter. The area menu only calls the function it was
 * given, while SetAllChecks works on the rows passed to it.
 */
#include "gui/rows/value_menu.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_texts.h"
#include "gui/widgets/qt_text.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>

#include <memory>
#include <utility>

namespace talvex {

namespace {

// The table's items are English: "Copy Original " or "Copy Comparison " and the type's name as
// the menu calls it. The words are translated; the name, which no language translates, is put
// into them.
QString menuItemText(std::string_view english)
{
    // The trailing space is part of the prefix, so "Copy Original MD5" leaves exactly "MD5" for
    // %1.
    constexpr std::string_view Original = "Copy Original ";
    constexpr std::string_view Comparison = "Copy Comparison ";
    if (english.starts_with(Original)) {
        return QCoreApplication::translate("ValueMenu", "Copy Original %1")
            .arg(toQString(english.substr(Original.size())));
    }
    if (english.starts_with(Comparison)) {
        return QCoreApplication::translate("ValueMenu", "Copy Comparison %1")
            .arg(toQString(english.substr(Comparison.size())));
    }
    return toQString(english);
}

} // namespace

bool copyRowEntry(const HashRowPanel& row, int entry)
{
    const QStringList entries = row.entries();
    // The row can change while the menu is open: an item made for entry 1 copies nothing if only
    // one entry is left.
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
    // Also deletes the previous row's actions, which this menu owns, and their connections with
    // them.
    clear();
    m_row = row;
    if (row == nullptr) {
        return;
    }
    const RowTexts& texts = rowTextsOf(row->kind());
    const qsizetype count = row->entries().size();
    // The entry is read when the item is chosen, from the row that opened the menu.
    const auto addCopy = [this](std::string_view text, int entry) {
        // The action outlives this call, so it captures the index and goes through m_row, a
        // QPointer that turns null if the row is destroyed.
        addAction(menuItemText(text), this, [this, entry] {
            if (m_row != nullptr) {
                copyRowEntry(*m_row, entry);
            }
        });
    };
    if (count >= 1) {
        addCopy(texts.originalMenuText, 0);
    }
    if (count >= 2 && !texts.comparisonMenuText.empty()) {
        addCopy(texts.comparisonMenuText, 1);
    }
}

void ValueMenu::popupFor(HashRowPanel* row, const QPoint& globalPos)
{
    fillFor(row);
    if (!actions().isEmpty()) {
        popup(globalPos);
    }
}

RowAreaMenu::RowAreaMenu(std::function<void(bool select)> setAllChecks, QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("rowAreaMenu"));
    // Both actions share one callable, which lives as long as either connection. It must not be
    // empty, since calling an empty std::function throws.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(setAllChecks));
    addAction(QCoreApplication::translate("ValueMenu", "Select All"), this,
        [shared] { (*shared)(true); });
    addAction(QCoreApplication::translate("ValueMenu", "Select None"), this,
        [shared] { (*shared)(false); });
}

void RowAreaMenu::attachTo(QWidget* widget)
{
    // A scroll area reports its own context-menu requests in viewport coordinates.
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* origin = scrollArea != nullptr ? scrollArea->viewport() : widget;
    // With this policy Qt emits customContextMenuRequested instead of calling the widget's own
    // handler. Each attachTo call adds a connection, so attach a widget once.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
        [this, origin](const QPoint& pos) { popupAt(origin->mapToGlobal(pos)); });
    // Rows keep their own requests (their value boxes open the value menu).
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        bool inRow = false;
        // The climb starts at the child itself, so a row is excluded along with everything inside
        // it. Only descendants that exist now are covered.
        for (QWidget* up = child; up != widget && !inRow; up = up->parentWidget()) {
            inRow = qobject_cast<HashRowPanel*>(up) != nullptr;
        }
        if (!inRow) {
            answerWhileDisabled(child);
        }
    }
}

void RowAreaMenu::answerWhileDisabled(QWidget* widget)
{
    // Installing the same filter again does not duplicate it, so a widget reached through two
    // attached ancestors still opens the menu once.
    widget->installEventFilter(this);
}

bool RowAreaMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Enabled widgets fall through and keep their normal context-menu handling.
        if (widget != nullptr && !widget->isEnabled()) {
            popupAt(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QMenu::eventFilter(watched, event);
}

void RowAreaMenu::popupAt(const QPoint& globalPos)
{
    popup(globalPos);
}

void attachRowMenus(const std::array<HashRowPanel*, HashKindCount>& rows, ValueMenu* valueMenu,
    RowAreaMenu* areaMenu, std::initializer_list<QWidget*> areaWidgets)
{
    for (HashRowPanel* row : rows) {
        if (row == nullptr) {
            continue;
        }
        QObject::connect(row, &HashRowPanel::valueMenuRequested, valueMenu, &ValueMenu::popupFor);
        QObject::connect(row, &HashRowPanel::areaMenuRequested, areaMenu, &RowAreaMenu::popupAt);
        // attachTo passes over everything inside a row, so the check box needs its filter
        // installed here.
        areaMenu->answerWhileDisabled(row->checkBox());
    }
    for (QWidget* widget : areaWidgets) {
        if (widget != nullptr) {
            areaMenu->attachTo(widget);
        }
    }
}

void SetAllChecks(const std::array<HashRowPanel*, HashKindCount>& rows,
    const RowVisibility& visibility, bool select)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] != nullptr) {
            // Both arrays must be in the same order, as index i pairs a row with its flag. A
            // hidden row gets true && false, so selecting all clears it.
            rows[i]->chooseCheck(select && visibility[i]);
        }
    }
}

} // namespace talvex
