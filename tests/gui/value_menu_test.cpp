// The value menu of the rows' value boxes, the row-area menu and SetAllChecks, on the 28 rows
// filled as a run fills them: nothing before a run, entry 0 after a plain run, entries 0 and 1
// after a comparison with a file.
#include "gui/rows/value_menu.h"
#include "gui_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>

namespace talvex {
namespace {

using test::RowSet;

// The row text is what the row's check box shows, without its colon.
QString rowText(const HashRowPanel& row)
{
    // Works on a copy of the text, so "SHA-1:" on the box gives "SHA-1" here. The check is an
    // EXPECT because gtest's fatal assertions need a function returning void; after a failure the
    // last character is cut all the same.
    QString text = row.checkBox()->text();
    EXPECT_TRUE(text.endsWith(u':'));
    text.chop(1);
    return text;
}

// The two kinds that hold a link instead of a plain hash value. fillRows gives them no comparison
// value, and the menu must not offer one for them.
bool isLinkRow(HashKind kind)
{
    return kind == HashKind::Ed2kLink || kind == HashKind::Ed2kHtmlLink;
}

// Keeps the menu's order, so comparing the list also checks which item comes first. A separator
// would show up as an additional entry, normally an empty one.
QStringList itemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->text());
    }
    return texts;
}

// A value per row and entry that no other row holds.
QString valueOf(HashKind kind, int entry)
{
    // Built from the numeric kind and the entry: kind 3, entry 1 gives "3-value-1". A copy taken
    // from the wrong row or the wrong entry therefore cannot match by chance.
    return QStringLiteral("%1-value-%2").arg(static_cast<int>(kind)).arg(entry);
}

// Entries as a run leaves them: the input's value, and with a comparison file the comparison's
// value as well, except on the two link rows, which never get one.
void fillRows(const RowSet& rows, bool comparison)
{
    // The order of the appends fixes the indexes the menu relies on: the input's value becomes
    // entry 0 and the comparison's entry 1.
    for (HashRowPanel* row : rows.rows()) {
        row->appendValue(valueOf(row->kind(), 0));
        if (comparison && !isLinkRow(row->kind())) {
            row->appendValue(valueOf(row->kind(), 1));
        }
    }
}

TEST(ValueMenuItems, OffersNothingBeforeAnyRun)
{
    RowSet rows;
    ValueMenu menu;
    for (HashRowPanel* row : rows.rows()) {
        menu.fillFor(row);
        EXPECT_TRUE(menu.actions().isEmpty()) << row->objectName().toStdString();
        // With no entries the request must be dropped, not answered with an empty popup.
        menu.popupFor(row, QPoint(10, 10));
        EXPECT_FALSE(menu.isVisible());
    }
}

TEST(ValueMenuItems, AfterAPlainRunOffersTheOriginalOnly)
{
    RowSet rows;
    fillRows(rows, false);
    ValueMenu menu;
    for (HashRowPanel* row : rows.rows()) {
        SCOPED_TRACE(row->objectName().toStdString());
        menu.fillFor(row);
        // The HTML link's item has a wording of its own, so it is spelled out; the other kinds
        // repeat the text of their check box.
        const QString expected = row->kind() == HashKind::Ed2kHtmlLink
            ? QStringLiteral("Copy Original ED2K HTML Link")
            : QStringLiteral("Copy Original ") + rowText(*row);
        EXPECT_EQ(itemTexts(menu), QStringList{expected});
    }
    // The loop takes its expectation from the check box, so a wrong label there would pass unseen.
    // This fixed text catches it for one row.
    menu.fillFor(rows.row(HashKind::SHA1));
    EXPECT_EQ(itemTexts(menu), QStringList{QStringLiteral("Copy Original SHA-1")});
}

TEST(ValueMenuItems, AfterAComparisonRunOffersBothExceptOnTheLinkRows)
{
    RowSet rows;
    fillRows(rows, true);
    ValueMenu menu;
    for (HashRowPanel* row : rows.rows()) {
        SCOPED_TRACE(row->objectName().toStdString());
        menu.fillFor(row);
        // Both link texts are written out in full, which also shows that the plain link's item
        // says ED2K in capitals.
        if (row->kind() == HashKind::Ed2kLink) {
            EXPECT_EQ(itemTexts(menu), QStringList{QStringLiteral("Copy Original ED2K Link")});
        } else if (row->kind() == HashKind::Ed2kHtmlLink) {
            EXPECT_EQ(itemTexts(menu), QStringList{QStringLiteral("Copy Original ED2K HTML Link")});
        } else {
            EXPECT_EQ(itemTexts(menu),
                (QStringList{QStringLiteral("Copy Original ") + rowText(*row),
                    QStringLiteral("Copy Comparison ") + rowText(*row)}));
        }
    }
    // A literal check again, because the loop compares the menu with the row's own label.
    menu.fillFor(rows.row(HashKind::GHash32_3));
    EXPECT_EQ(itemTexts(menu),
        (QStringList{QStringLiteral("Copy Original GHash-32-3"),
            QStringLiteral("Copy Comparison GHash-32-3")}));
}

TEST(ValueMenuItems, LinkRowsNeverOfferAComparisonItem)
{
    // Even a second entry, which no run gives them, brings no comparison item.
    RowSet rows;
    ValueMenu menu;
    for (HashKind kind : {HashKind::Ed2kLink, HashKind::Ed2kHtmlLink}) {
        HashRowPanel* row = rows.row(kind);
        row->appendValue(QStringLiteral("ed2k://|file|a.iso|9|2ae523785d0caf4d2fb557c12016185c|"));
        row->appendValue(QStringLiteral("ed2k://|file|b.iso|9|2ae523785d0caf4d2fb557c12016185c|"));
        menu.fillFor(row);
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(menu.actions().size(), 1);
        EXPECT_TRUE(menu.actions().front()->text().startsWith(QStringLiteral("Copy Original")));
    }
}

TEST(ValueMenuItems, ItemsCopyTheirEntryAsPlainText)
{
    RowSet rows;
    fillRows(rows, true);
    ValueMenu menu;
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (HashKind kind : {HashKind::SHA1, HashKind::CRC16CCITT, HashKind::Ed2kHash}) {
        HashRowPanel* row = rows.row(kind);
        menu.fillFor(row);
        ASSERT_EQ(menu.actions().size(), 2);
        // A known text goes in first, so an item that copies nothing is noticed instead of passing
        // on what an earlier step left behind.
        clipboard->setText(QStringLiteral("before"));
        // The comparison item is triggered before the original, so each trigger must replace a
        // different text.
        menu.actions()[1]->trigger();
        EXPECT_EQ(clipboard->text(), valueOf(kind, 1));
        menu.actions()[0]->trigger();
        EXPECT_EQ(clipboard->text(), valueOf(kind, 0));
        const QMimeData* data = clipboard->mimeData();
        ASSERT_NE(data, nullptr);
        // A copy that carried rich text would list another format, such as text/html, beside this
        // one.
        EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/plain")});
    }

    // The exact text, whatever it holds.
    HashRowPanel* link = rows.row(HashKind::Ed2kLink);
    // fillRows already gave this row an entry 0. Without emptying it, the new link would be entry
    // 1, which link rows do not offer.
    link->removeValues();
    // A space, a quotation mark, an additional bar and a letter outside ASCII: escaping, splitting
    // or a lossy conversion would change at least one of them.
    const QString text =
        QStringLiteral("ed2k://|file|a b\"|ö.iso|9|2ae523785d0caf4d2fb557c12016185c|");
    link->appendValue(text);
    menu.fillFor(link);
    menu.actions().front()->trigger();
    EXPECT_EQ(clipboard->text(), text);
}

TEST(ValueMenuItems, OneMenuServesTheRowThatOpenedItLast)
{
    RowSet rows;
    fillRows(rows, true);
    ValueMenu menu;
    menu.fillFor(rows.row(HashKind::MD5));
    // The second fill must replace the first. If it added to it there would be four items, two of
    // them for MD5.
    menu.fillFor(rows.row(HashKind::Tiger));
    ASSERT_EQ(itemTexts(menu),
        (QStringList{
            QStringLiteral("Copy Original Tiger"), QStringLiteral("Copy Comparison Tiger")}));
    menu.actions()[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), valueOf(HashKind::Tiger, 1));
}

TEST(ValueMenuItems, CopyOfAMissingEntryLeavesTheClipboard)
{
    RowSet rows;
    HashRowPanel* row = rows.row(HashKind::MD2);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    // The row is still empty, so even entry 0 is missing; the call reports false and leaves the
    // clipboard alone.
    EXPECT_FALSE(copyRowEntry(*row, 0));
    row->appendValue(QStringLiteral("8350e5a3e24c153df2275c9f80692773"));
    // One entry is present, so index 1 is the first one past the end.
    EXPECT_FALSE(copyRowEntry(*row, 1));
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
    EXPECT_TRUE(copyRowEntry(*row, 0));
    EXPECT_EQ(clipboard->text(), QStringLiteral("8350e5a3e24c153df2275c9f80692773"));

    // An item chosen after its entry went away copies nothing.
    ValueMenu menu;
    menu.fillFor(row);
    // The item stays in the menu although its value is gone. Triggering it must look up the entry
    // at that moment, not copy a text remembered from the filling.
    row->removeValues();
    // The copy that succeeded above changed the clipboard, so the marker text is put back before
    // the last check.
    clipboard->setText(QStringLiteral("kept"));
    menu.actions().front()->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

TEST(ValueMenuItems, RightClickOnTheValueBoxOpensTheFilledMenu)
{
    RowSet rows;
    fillRows(rows, true);
    rows.parent()->show();
    ValueMenu menu;
    HashRowPanel* row = rows.row(HashKind::SHA256);
    // The row does not know the menu: it emits the request with itself and a position, and this
    // connection makes popupFor fill and open the menu. The test joins the two itself.
    QObject::connect(row, &HashRowPanel::valueMenuRequested, &menu, &ValueMenu::popupFor);

    // The value box scrolls its content, so a real right click lands on its viewport, and the
    // event is sent there.
    QWidget* viewport = row->valueBox()->viewport();
    const QPoint pos(5, 5);
    // The event carries the position twice, within the viewport and on the screen, and both must
    // name the same point.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &event);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
    EXPECT_EQ(itemTexts(menu),
        (QStringList{
            QStringLiteral("Copy Original SHA-256"), QStringLiteral("Copy Comparison SHA-256")}));
    menu.close();
}

// Text mode as the window leaves it: the file-only check boxes disabled and cleared.
void enterTextMode(const RowSet& rows)
{
    // Leaves the other rows as they are. The file-only boxes end up both cleared and disabled, so
    // a later check on one of them can only come from SetAllChecks.
    for (HashRowPanel* row : rows.rows()) {
        if (HashCatalogue::isFileOnly(row->kind())) {
            row->checkBox()->setChecked(false);
            row->checkBox()->setEnabled(false);
        }
    }
}

TEST(SelectAllOrNone, SelectAllChecksShownRowsDisabledOnesIncluded)
{
    RowSet rows;
    enterTextMode(rows);
    std::array<bool, HashKindCount> visibility{};
    visibility.fill(true);
    const HashKind hidden[] = {HashKind::MD2, HashKind::GOST, HashKind::Ed2kHtmlLink};
    for (HashKind kind : hidden) {
        visibility[static_cast<std::size_t>(kind)] = false;
        rows.row(kind)->checkBox()->setChecked(true); // must not survive
    }

    // Selecting all sets each box to its row's visibility: shown rows become checked, and the
    // three hidden ones, checked just above, are cleared.
    SetAllChecks(rows.rows(), visibility, true);
    for (HashRowPanel* row : rows.rows()) {
        SCOPED_TRACE(row->objectName().toStdString());
        const bool shown = visibility[static_cast<std::size_t>(row->kind())];
        EXPECT_EQ(row->checkBox()->isChecked(), shown);
    }
    // The disabled file-only boxes of shown rows are checked too, and stay disabled.
    for (HashKind kind : {HashKind::GHash32_3, HashKind::FCS32, HashKind::Ed2kLink}) {
        // These three kinds are file-only and shown, so they began cleared and disabled. The call
        // must change the check without enabling the box.
        EXPECT_TRUE(rows.row(kind)->checkBox()->isChecked());
        EXPECT_FALSE(rows.row(kind)->checkBox()->isEnabled());
    }

    // Clearing takes no account of visibility or of disabled boxes, so no row may stay checked.
    SetAllChecks(rows.rows(), visibility, false);
    for (HashRowPanel* row : rows.rows()) {
        EXPECT_FALSE(row->checkBox()->isChecked()) << row->objectName().toStdString();
    }
}

TEST(SelectAllOrNone, RowAreaMenuCallsItWithItsChoice)
{
    RowSet rows;
    enterTextMode(rows);
    std::array<bool, HashKindCount> visibility{};
    visibility.fill(true);
    visibility[static_cast<std::size_t>(HashKind::SHA512)] = false;
    std::vector<bool> calls;
    // The callback holds references to calls, rows and visibility. All three are declared before
    // the menu and so outlive it.
    RowAreaMenu menu([&](bool select) {
        calls.push_back(select);
        SetAllChecks(rows.rows(), visibility, select);
    });
    // Fatal, since the steps below pick the items by position: 0 selects, 1 clears.
    ASSERT_EQ(itemTexts(menu),
        (QStringList{QStringLiteral("Select All"), QStringLiteral("Select None")}));

    menu.actions()[0]->trigger();
    // Counted over all rows, so a single box too many or too few fails, and the check after it
    // tells that the unchecked one is the hidden SHA-512.
    int checked = 0;
    for (HashRowPanel* row : rows.rows()) {
        checked += row->checkBox()->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, static_cast<int>(HashKindCount) - 1); // all shown but SHA-512
    EXPECT_FALSE(rows.row(HashKind::SHA512)->checkBox()->isChecked());

    menu.actions()[1]->trigger();
    for (HashRowPanel* row : rows.rows()) {
        EXPECT_FALSE(row->checkBox()->isChecked());
    }
    // One call for each trigger, in the order of the clicks; a doubled connection would add
    // further entries.
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST(SelectAllOrNone, RowAreaMenuOpensOnAScrollAreaAndOnARow)
{
    QScrollArea area;
    area.resize(300, 200);
    // Created without a parent because setWidget() hands it to the scroll area, which deletes it.
    // At 400 pixels it is taller than the 200 of the area.
    auto* content = new QWidget;
    content->resize(280, 400);
    area.setWidget(content);
    RowSet rows;
    RowAreaMenu menu([](bool) {});
    menu.attachTo(&area);
    area.show();

    const QPoint pos(20, 30);
    QContextMenuEvent onArea(QContextMenuEvent::Mouse, pos, area.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(area.viewport(), &onArea);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
    menu.close();
    // The menu must be seen closed first. The later wait for it to be visible would otherwise
    // succeed on this popup and prove nothing about the row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }));

    // A row's check box is row area too: the row brings the request.
    HashRowPanel* row = rows.row(HashKind::MD4);
    QObject::connect(row, &HashRowPanel::areaMenuRequested, &menu, &RowAreaMenu::popupAt);
    rows.parent()->show();
    // The rows have a parent of their own, outside the scroll area the menu is attached to, so
    // this request can reach the menu only through the row's signal.
    QContextMenuEvent onCheck(
        QContextMenuEvent::Mouse, QPoint(3, 3), row->checkBox()->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(row->checkBox(), &onCheck);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
    menu.close();
}

} // namespace
} // namespace talvex
