// The result row on its own: construction from the window's texts, FitWidth geometry, the value
// box's backgrounds and entries, the copy button and the two context-menu signals.
#include "gui/rows/hash_row_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace talvex {
namespace {

// Gives a solid 16 by 15 picture, the same size as the icon size checked on the copy button. It
// holds real pixels, so the icon is not null and a row that dropped it would be noticed. A QPixmap
// needs a running GUI application, so this can't be called from a static initialiser.
QIcon testPicture()
{
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::darkBlue);
    return QIcon(pixmap);
}

// One row's expected texts. The pointers refer to string literals, which live as long as the
// program, so the table can be constant and nothing has to be freed.
struct RowCase {
    HashKind kind;
    const char* rowName;
    const char* checkText;
    const char* tooltip;
};

// Names and texts written out rather than read from the window's table.
const RowCase rowCases[] = {
    {HashKind::CRC16CCITT, "CRC16CPanel", "CRC-16-CCITT:", "Copy CRC-16-CCITT to clipboard."},
    {HashKind::SHA1, "SHA1Panel", "SHA-1:", "Copy SHA-1 to clipboard."},
    {HashKind::Ed2kHash, "EDHPanel", "ED2K Hash:", "Copy ED2K Hash to clipboard."},
    {HashKind::Ed2kHtmlLink, "EDUPanel", "ED2K HTML:", "Copy ED2K HTML to clipboard."},
    {HashKind::MD2, "MD2Panel", "MD2:", "Copy MD2 to clipboard."},
};

// Builds a fresh row without a parent for each case and checks its state straight after
// construction. FitWidth isn't called here, so every figure below comes from the constructor
// alone.
TEST(ResultRow, ConstructionFollowsTheWindowsTexts)
{
    for (const RowCase& c : rowCases) {
        SCOPED_TRACE(c.rowName);
        HashRowPanel row(c.kind, testPicture());
        EXPECT_EQ(row.objectName(), QString::fromLatin1(c.rowName));
        EXPECT_EQ(row.kind(), c.kind);
        EXPECT_EQ(row.pos(), QPoint(24, 48));

        auto* check = row.findChild<QCheckBox*>(QStringLiteral("CK"));
        auto* box = row.findChild<QListWidget*>(QStringLiteral("BOX"));
        auto* copy = row.findChild<QToolButton*>(QStringLiteral("CPY"));
        // Stops here when a child is missing, because the lines below dereference all three
        // pointers. An ASSERT leaves the whole test, so the remaining cases aren't run either.
        ASSERT_TRUE(check && box && copy);
        EXPECT_EQ(check, row.checkBox());
        EXPECT_EQ(box, row.valueBox());
        EXPECT_EQ(copy, row.copyButton());

        // Children in the row's order: copy button, check box, value box.
        QList<QWidget*> children = row.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Only direct children are counted; the list's own viewport and scroll bars would
        // otherwise be found too. The size is asserted before the three entries are indexed.
        ASSERT_EQ(children.size(), 3);
        EXPECT_EQ(children[0], copy);
        EXPECT_EQ(children[1], check);
        EXPECT_EQ(children[2], box);

        EXPECT_EQ(check->text(), QString::fromLatin1(c.checkText));
        EXPECT_FALSE(check->isChecked());
        // The check box is 90 wide and the value box starts at x 90, so a label that needs more
        // than 90 pixels would run into the values.
        EXPECT_EQ(check->size(), QSize(90, 30));
        EXPECT_EQ(copy->toolTip(), QString::fromLatin1(c.tooltip));
        EXPECT_TRUE(copy->text().isEmpty());
        EXPECT_FALSE(copy->icon().isNull());
        EXPECT_EQ(copy->iconSize(), QSize(16, 15));
        EXPECT_EQ(copy->size(), QSize(22, 22));
        EXPECT_EQ(box->pos(), QPoint(90, 16));
        EXPECT_EQ(box->selectionMode(), QAbstractItemView::NoSelection);
        EXPECT_EQ(box->count(), 0);
    }
}

// Makes one row of each kind for each font size, collects the label stretches, and checks that
// they are all equal, that the labels fit, and that the narrowing is no stronger than needed. A
// probe check box, one step of 5 wider, gives the proof for that last point.
TEST(ResultRow, EveryRowTextFitsItsCheckBox)
{
    // With the window's font (the system sans-serif at 8.25 pt), a small one and larger ones
    // that need the labels condensed further, down to the narrowest step.
    for (const qreal points : {8.25, 6.0, 9.0, 14.0}) {
        SCOPED_TRACE(points);
        QWidget window;
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(points);
        // The font is set before the rows are made, so they find it on their parent during
        // construction. The window also owns the rows: the raw pointers kept in the vector are
        // valid only until the end of this pass.
        window.setFont(font);
        std::vector<int> stretches;
        std::vector<HashRowPanel*> rows;
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            auto* row = new HashRowPanel(HashCatalogue::kindAt(i), testPicture(), &window);
            rows.push_back(row);
            QCheckBox* check = row->checkBox();
            // At 14 points even the narrowest stretch may leave a text too wide, so the fit is
            // required only of the smaller sizes.
            if (points < 14) {
                EXPECT_LE(check->sizeHint().width(), check->width()) << check->text().toStdString();
            }
            EXPECT_EQ(check->font().pointSizeF(), points);
            EXPECT_FALSE(check->font().bold());
            stretches.push_back(check->font().stretch());
        }
        // All labels alike.
        EXPECT_EQ(std::count(stretches.begin(), stretches.end(), stretches.front()),
            static_cast<std::ptrdiff_t>(stretches.size()));
        const int stretch = stretches.front();
        // At 6 points the labels fit without narrowing. Qt has two values for that, AnyStretch
        // when no stretch was asked for and Unstretched for exactly 100, and either is accepted.
        if (points < 7) {
            EXPECT_TRUE(stretch == QFont::AnyStretch || stretch == QFont::Unstretched);
        }
        if (points >= 14) {
            EXPECT_EQ(stretch, 70); // the narrowest step, even where a text still overflows
        }
        // The least narrowing: one step wider, some label would run into the value box.
        if (stretch != QFont::AnyStretch && stretch != QFont::Unstretched && stretch != 70) {
            QCheckBox probe;
            QFont wider = font;
            // A stretch of 85 is probed at 90. From 95 the next step would be 100, which is the
            // normal width, so the probe then uses AnyStretch, the font without any stretch
            // request.
            wider.setStretch(stretch + 5 == QFont::Unstretched ? QFont::AnyStretch : stretch + 5);
            probe.setFont(wider);
            int widest = 0;
            for (HashRowPanel* row : rows) {
                probe.setText(row->checkBox()->text());
                widest = std::max(widest, probe.sizeHint().width());
            }
            // It is enough that the widest label overflows, since all rows share one stretch: a
            // single label that doesn't fit forces the step on all of them.
            EXPECT_GT(widest, 90) << "stretch " << stretch;
        }
    }
}

TEST(ResultRow, FitWidthPlacesTheChildren)
{
    // The initial width, a wider one and a narrower one. At 800 the row is 796 wide, the value box
    // runs from 90 to 736 and the copy button starts at 742; at 500 the figures are 496, 436 and
    // 442. The gap of 6 between box and button stays the same.
    for (const int W : {662, 800, 500}) {
        SCOPED_TRACE(W);
        HashRowPanel row(HashKind::MD5, testPicture());
        row.FitWidth(W);
        EXPECT_EQ(row.size(), QSize(W - 4, 40));
        EXPECT_EQ(row.valueBox()->geometry(), QRect(90, 16, W - 154, 18));
        EXPECT_EQ(row.checkBox()->pos(), QPoint(0, 13));
        EXPECT_EQ(row.copyButton()->geometry(), QRect(W - 58, 13, 22, 22));
    }
    // The worked figures for the window's initial width: box 90 to 598, copy button 604 to
    // 626, row 658 wide.
    HashRowPanel row(HashKind::MD5, testPicture());
    row.FitWidth(662);
    EXPECT_EQ(row.valueBox()->x(), 90);
    // The edge is worked out as x plus width, because QRect::right() gives one pixel less, 597
    // here, for historical reasons in Qt.
    EXPECT_EQ(row.valueBox()->x() + row.valueBox()->width(), 598);
    EXPECT_EQ(row.copyButton()->x(), 604);
    EXPECT_EQ(row.copyButton()->x() + row.copyButton()->width(), 626);
    EXPECT_EQ(row.width(), 658);
}

// Follows the box's colour through its states: the light control colour at creation, the plain
// control colour after ClearValue, then the comparison colours. ClearValue resets the colour along
// with the entries, while removeValues takes only the entries away.
TEST(ResultRow, BackgroundsOfTheValueBox)
{
    HashRowPanel row(HashKind::SHA256, testPicture());
    const QColor atCreation = row.valueBackground();
    EXPECT_EQ(atCreation, lightControlColour(row.palette()));
    // What the box actually paints with.
    EXPECT_EQ(row.valueBox()->viewport()->palette().color(QPalette::Base), atCreation);

    // An entry is added first so that ClearValue has something to remove; on an empty box the
    // check of the entries would prove nothing.
    row.appendValue(QStringLiteral("abc"));
    row.ClearValue();
    EXPECT_TRUE(row.entries().isEmpty());
    EXPECT_EQ(row.valueBackground(), controlColour(row.palette()));
    EXPECT_NE(row.valueBackground(), atCreation);

    row.setValueBackground(valueColour(RowColour::Match));
    EXPECT_EQ(row.valueBackground(), QColor(192, 255, 192));
    row.setValueBackground(valueColour(RowColour::Mismatch));
    EXPECT_EQ(row.valueBackground(), QColor(255, 192, 192));

    // Removing the entries keeps the comparison colour.
    row.appendValue(QStringLiteral("1"));
    row.removeValues();
    EXPECT_TRUE(row.entries().isEmpty());
    EXPECT_EQ(row.valueBackground(), QColor(255, 192, 192));
}

TEST(ResultRow, EntriesAreNeverSelectedAndShowOneAtATime)
{
    HashRowPanel row(HashKind::MD5, testPicture());
    row.FitWidth(662);
    row.show();
    // The visibility of the scroll bar and the item rectangles depend on a real layout, so the
    // test goes on only once the row is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    row.appendValue(QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    // The list lays out its items with a delay, so scroll bar changes are waited for instead of
    // being read right after appendValue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !row.valueBox()->verticalScrollBar()->isVisible(); }));
    row.appendValue(QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
    // The second entry shows that there is something to scroll to.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row.valueBox()->verticalScrollBar()->isVisible(); }));
    EXPECT_EQ(row.entries(),
        QStringList({"d41d8cd98f00b204e9800998ecf8427e", "0cc175b9c0f1b6a831c399e269772661"}));

    QListWidget* box = row.valueBox();
    for (int i = 0; i < box->count(); ++i) {
        EXPECT_FALSE(box->item(i)->flags() & Qt::ItemIsSelectable);
    }
    // The point lies on entry 0, so this click would select it if selection were possible.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(box->selectedItems().isEmpty());

    // Entry 0 fills the inside of the box; entry 1 lies below it until the box is scrolled.
    const QRect inside = box->viewport()->rect();
    EXPECT_EQ(box->visualItemRect(box->item(0)).top(), inside.top());
    // The entry is at least as high as the viewport. That is what keeps the next entry out of
    // sight and lets scrolling move from one whole value to the next.
    EXPECT_GE(box->visualItemRect(box->item(0)).height(), inside.height());
    EXPECT_FALSE(inside.intersects(box->visualItemRect(box->item(1))));
    box->scrollToItem(box->item(1));
    EXPECT_EQ(box->visualItemRect(box->item(1)).top(), inside.top());
}

TEST(ResultRow, TheCurrentEntryOfAFocusedBoxLooksLikeTheOthers)
{
    // With the keyboard focus in the box and entry 0 current, the style would frame the entry
    // (after a Tab, as here) or fill it as selected; the box draws it as when nothing is
    // current, its own focus frame along the inside of its border aside.
    HashRowPanel row(HashKind::SHA1, testPicture());
    row.FitWidth(662);
    row.appendValue(QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    // Styles draw a focus frame around an item only when the window is marked as being used from
    // the keyboard. Setting the focus from code presses no key, so the mark is set by hand on the
    // row, which is the window here.
    row.setAttribute(Qt::WA_KeyboardFocusChange);
    QListWidget* box = row.valueBox();
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));

    // One pixel is cut off on each side, which leaves the box's own focus frame out of the
    // comparison.
    const QRect inside = box->viewport()->rect().adjusted(1, 1, -1, -1);
    // A list view that gets the focus can make its first item current by itself, so the state
    // without a current entry has to be set explicitly before the reference picture is taken.
    box->setCurrentRow(-1);
    const QImage noneCurrent = box->viewport()->grab().toImage().copy(inside);
    box->setCurrentRow(0);
    ASSERT_EQ(box->currentRow(), 0);
    const QImage entryCurrent = box->viewport()->grab().toImage().copy(inside);
    EXPECT_EQ(entryCurrent, noneCurrent);
}

TEST(ResultRow, CopyButtonCopiesEntryZeroOnly)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    HashRowPanel row(HashKind::CRC32, testPicture());

    // A known text is put on the clipboard first, so that a click on an empty row can be seen to
    // leave it unchanged instead of clearing it.
    clipboard->setText(QStringLiteral("left alone"));
    row.copyButton()->click();
    EXPECT_EQ(clipboard->text(), QStringLiteral("left alone"));

    row.appendValue(QStringLiteral("cbf43926"));
    row.appendValue(QStringLiteral("00000000"));
    row.copyButton()->click();
    EXPECT_EQ(clipboard->text(), QStringLiteral("cbf43926"));
    EXPECT_FALSE(clipboard->mimeData()->hasHtml());
}

TEST(ResultRow, RightClicksAskForTheirMenus)
{
    HashRowPanel row(HashKind::Tiger, testPicture());
    row.FitWidth(662);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    QSignalSpy valueMenu(&row, &HashRowPanel::valueMenuRequested);
    QSignalSpy areaMenu(&row, &HashRowPanel::areaMenuRequested);

    QWidget* boxInside = row.valueBox()->viewport();
    // The event goes to the viewport, since that is the widget under the mouse inside a list. Qt
    // passes an ignored context-menu event on to the parent, so the zero count of area requests
    // also shows that the row doesn't answer the same click twice.
    QContextMenuEvent onBox(
        QContextMenuEvent::Mouse, QPoint(20, 5), boxInside->mapToGlobal(QPoint(20, 5)));
    QCoreApplication::sendEvent(boxInside, &onBox);
    ASSERT_EQ(valueMenu.count(), 1);
    EXPECT_EQ(valueMenu.at(0).at(0).value<HashRowPanel*>(), &row);
    EXPECT_EQ(valueMenu.at(0).at(1).toPoint(), boxInside->mapToGlobal(QPoint(20, 5)));
    EXPECT_EQ(areaMenu.count(), 0);

    QContextMenuEvent onCheck(
        QContextMenuEvent::Mouse, QPoint(5, 5), row.checkBox()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(row.checkBox(), &onCheck);
    // At y 2 the point is above all the children, which start at y 13 or 16, so the row itself
    // gets the event.
    QContextMenuEvent onEmpty(
        QContextMenuEvent::Mouse, QPoint(300, 2), row.mapToGlobal(QPoint(300, 2)));
    QCoreApplication::sendEvent(&row, &onEmpty);
    ASSERT_EQ(areaMenu.count(), 2);
    EXPECT_EQ(areaMenu.at(0).at(0).toPoint(), row.checkBox()->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(areaMenu.at(1).at(0).toPoint(), row.mapToGlobal(QPoint(300, 2)));
    EXPECT_EQ(valueMenu.count(), 1);
}

TEST(ResultRow, AValueWiderThanTheBoxKeepsBothEndsAndShowsWholeInItsTooltip)
{
    // SHA-512("abc"), FIPS 180-2: 128 digits, far wider than the 508-pixel box.
    const QString value =
        QStringLiteral("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                       "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    // FitWidth isn't needed: eliding happens only when the text is painted, so the item's text and
    // tooltip are whole at any width.
    HashRowPanel row(HashKind::SHA512, testPicture());
    row.appendValue(value);
    QListWidget* box = row.valueBox();
    EXPECT_EQ(box->textElideMode(), Qt::ElideMiddle);
    ASSERT_EQ(box->count(), 1);
    EXPECT_EQ(box->item(0)->text(), value);
    EXPECT_EQ(box->item(0)->toolTip(), value);
}

} // namespace
} // namespace talvex
