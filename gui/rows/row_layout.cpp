#include "gui/rows/row_layout.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/widgets/anchor_layout.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace talvex {

namespace {

constexpr bool isPermutationOfKinds(const std::array<HashKind, HashKindCount>& order)
{
    std::array<bool, HashKindCount> seen{};
    for (const HashKind kind : order) {
        const auto index = static_cast<std::size_t>(kind);
        if (index >= HashKindCount || seen[index]) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}
static_assert(isPermutationOfKinds(RowStackingOrder), "every row stands exactly once in the stack");

constexpr int StripHeight = 40;
constexpr int StripWidthLoss = 42; // the strip is W - 42 wide
constexpr int StripCentre = 642; // the width at which the buttons stand at 112 and 312
constexpr int StripButtonTop = 12;
constexpr int OriginalButtonX = 112;
constexpr int ComparisonButtonX = 312;
constexpr QSize StripButtonSize{176, 24};
constexpr int InitialLayoutWidth = 662;

QScrollArea* enclosingScrollArea(QWidget* area)
{
    QWidget* viewport = area->parentWidget();
    auto* scroll = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return scroll && scroll->widget() == area ? scroll : nullptr;
}

// The widgets of one stacking, top to bottom, as they were shown.
struct ShownStack {
    std::vector<QPointer<HashRowPanel>> rows;
    QPointer<QWidget> strip;
};

// Fits the shown rows and the strip to W and sizes the area to hold them; positions stay.
int fitStack(QWidget* area, const ShownStack& shown, int W)
{
    int right = 0;
    int lowest = 0;
    const auto extend = [&](const QWidget* widget) {
        right = std::max(right, widget->x() + widget->width());
        lowest = std::max(lowest, widget->y() + widget->height());
    };
    for (const auto& row : shown.rows) {
        if (row) {
            row->FitWidth(W);
            extend(row);
        }
    }
    if (shown.strip) {
        fitEd2kButtonStrip(shown.strip, W);
        extend(shown.strip);
    }

    area->setMinimumSize(right, lowest);
    QSize size(right, lowest);
    if (QScrollArea* scroll = enclosingScrollArea(area); scroll && scroll->widgetResizable()) {
        size = size.expandedTo(scroll->viewport()->size());
    }
    area->resize(size);
    return lowest;
}

void showInSlot(QWidget* widget, QWidget* area, int y)
{
    if (widget->parentWidget() != area) {
        widget->setParent(area);
    }
    widget->move(FirstSlotX, y);
    // Earlier slots lie above later ones: the 12 pixels a row overlaps the next are the empty
    // top of the next row, which must not cover the lower half of this row's check box.
    widget->lower();
    widget->show();
}

void takeOut(QWidget* widget, QWidget* area)
{
    QWidget* shelf = area->window();
    widget->hide();
    if (shelf != area && widget->parentWidget() == area) {
        widget->setParent(shelf);
        widget->hide();
    }
}

} // namespace

QWidget* makeEd2kButtonStrip(QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("EDLButtPan"));

    auto* original = new QPushButton(
        QCoreApplication::translate("RowLayout", "Launch Original ED2K link."), strip);
    original->setObjectName(QStringLiteral("edButton"));
    auto* comparison = new QPushButton(
        QCoreApplication::translate("RowLayout", "Launch Comparison ED2K link."), strip);
    comparison->setObjectName(QStringLiteral("edButton2"));
    for (QPushButton* button : {original, comparison}) {
        button->resize(StripButtonSize);
        button->setEnabled(false);
    }
    fitEd2kButtonStrip(strip, InitialLayoutWidth);
    return strip;
}

void fitEd2kButtonStrip(QWidget* strip, int W)
{
    strip->resize(W - StripWidthLoss, StripHeight);
    // The buttons are anchored to the strip's bottom only, so they move by half of any width
    // change; integer division truncates toward zero, as the placement requires.
    const int d = (W - StripCentre) / 2;
    if (auto* original = strip->findChild<QPushButton*>(QStringLiteral("edButton"))) {
        original->move(d + OriginalButtonX, StripButtonTop);
    }
    if (auto* comparison = strip->findChild<QPushButton*>(QStringLiteral("edButton2"))) {
        comparison->move(d + ComparisonButtonX, StripButtonTop);
    }
}

int stackRows(QWidget* area, const RowStack& stack, int W, const RowVisibility& visibility)
{
    ShownStack shown;
    int y = FirstSlotY;
    QWidget* focusBefore = area;
    const auto chainFocus = [&focusBefore](QWidget* next) {
        QWidget::setTabOrder(focusBefore, next);
        focusBefore = next;
    };

    for (const HashKind kind : RowStackingOrder) {
        const auto index = static_cast<std::size_t>(kind);
        HashRowPanel* row = stack.rows[index];
        const bool ed2kStripFollows = kind == HashKind::Ed2kLink && stack.ed2kStrip;
        if (!row) {
            continue;
        }
        if (!visibility[index]) {
            // A type whose row is not shown is never selected.
            row->checkBox()->setChecked(false);
            takeOut(row, area);
            continue;
        }
        showInSlot(row, area, y);
        y += SlotPitch;
        shown.rows.emplace_back(row);
        chainFocus(row->checkBox());
        chainFocus(row->valueBox());
        chainFocus(row->copyButton());

        if (ed2kStripFollows) {
            showInSlot(stack.ed2kStrip, area, y);
            y += SlotPitch;
            shown.strip = stack.ed2kStrip;
            for (auto* button : stack.ed2kStrip->findChildren<QPushButton*>()) {
                chainFocus(button);
            }
        }
    }
    if (stack.ed2kStrip && !shown.strip) {
        takeOut(stack.ed2kStrip, area);
    }

    // The shown rows and the strip are fitted to W here, once, with the area's size.
    const int lowest = fitStack(area, shown, W);
    // The rows are anchored top-left-right: when the scroll area around them changes width,
    // every row and the strip are refitted as for W plus that change. It follows the scroll
    // area's own width rather than its viewport's, so that scroll bars coming and going never
    // feed back into the rows' widths.
    if (QScrollArea* scroll = enclosingScrollArea(area)) {
        AnchorLayout::of(scroll)->setRefit(scroll->size(),
            [area = QPointer<QWidget>(area), shown = std::move(shown), W](QSize change) {
                if (area) {
                    fitStack(area, shown, W + change.width());
                }
            });
    }
    return lowest;
}

} // namespace talvex
