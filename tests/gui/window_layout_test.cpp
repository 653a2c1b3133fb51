// Geometry of the window in client-area pixels, the anchoring on resize, and the row stack
// that LayoutRows makes for a few sets of shown rows.
#include "gui_fixture.h"

#include <QListWidget>
#include <QScrollArea>
#include <QToolButton>

namespace talvex {
namespace {

using test::shownAtFirst;
using test::WindowTest;

// The literal coordinates in the tests hold for a client area of exactly this size. What stretches
// with the window is written relative to these two, such as Width - 4 for a row.
constexpr int Width = TalvexGUI::ClientWidth;
constexpr int Height = TalvexGUI::ClientHeight;

class WindowLayout : public WindowTest {
protected:
    // Position in the client area, or inside the border of the panel that holds the widget.
    QRect placed(const char* name, const char* panel = nullptr) const
    {
        // The origin must be an ancestor of the widget, as mapTo requires. The panel's border is
        // one pixel wide and is taken off again, so a label at (1, 5) in panel4 is reported at (0,
        // 4).
        QWidget* widget = find<QWidget>(name);
        QWidget* origin = panel != nullptr ? find<QWidget>(panel) : m_window->centralWidget();
        const QPoint topLeft = widget->mapTo(origin, QPoint(0, 0));
        const QPoint inside = panel != nullptr ? QPoint(1, 1) : QPoint(0, 0);
        return QRect(topLeft - inside, widget->size());
    }

    // Relative to the row's parent, so it can be compared with slotTop only while the row stands
    // in the row area.
    int rowTop(HashKind kind) const { return m_window->row(kind)->y(); }
    bool rowShown(HashKind kind) const
    {
        // A row counts as gone if it was either hidden or taken out of the area. isHidden is used,
        // not isVisible, because the latter also depends on whether the ancestors are visible.
        HashRowPanel* row = m_window->row(kind);
        return row->parentWidget() == m_window->rowArea() && !row->isHidden();
    }
    QWidget* strip() const { return find<QWidget>("EDLButtPan"); }
    bool stripShown() const
    {
        return strip()->parentWidget() == m_window->rowArea() && !strip()->isHidden();
    }
    // Writes a flag for every kind in catalogue order, true or false, and only then lays out the
    // rows. A call therefore replaces the previous selection completely and does not add to it.
    void showOnly(const std::function<bool(HashKind)>& shown)
    {
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            rowVisibility()[i] = shown(HashCatalogue::kindAt(i));
        }
        m_window->LayoutRows();
    }
};

// Slots follow each other every 28 pixels, starting at -2: slot 3 is at 82 and slot 28 at 782.
// Rows are 40 high, so each reaches 12 pixels into the next slot, and the lowest edge of a stack
// is the top of its last slot plus 40.
int slotTop(int slot)
{
    return -2 + 28 * slot;
}

TEST_F(WindowLayout, ControlsStandAtTheirPlacesInTheClientArea)
{
    open();
    // Checked first, since every place in the table depends on it; a wrong size here explains the
    // failures that follow.
    EXPECT_EQ(m_window->centralWidget()->size(), QSize(Width, Height));

    struct Expected {
        const char* name = nullptr;
        const char* panel = nullptr;
        QRect rect;
        bool mayWiden = false; // a caption label widened to fit this system's font
    };
    const Expected table[] = {
        {"AnalyzingLabel", nullptr, {8, 11, 64, 16}, true},
        {"textBox1", nullptr, {88, 8, 532, 20}, false},
        {"openButton", nullptr, {628, 5, 26, 26}, false},
        {"CompareLabel", nullptr, {8, 40, 72, 16}, true},
        {"CompareBox", nullptr, {88, 38, 532, 20}, false},
        {"openButton2", nullptr, {628, 34, 26, 26}, false},
        {"HMACCheck", nullptr, {10, 65, 64, 24}, false},
        {"HMACBox", nullptr, {88, 67, 532, 20}, false},
        {"openButton3", nullptr, {628, 63, 26, 26}, false},
        {"MainPanel", nullptr, {8, 96, 646, 160}, false},
        {"panel4", nullptr, {8, 265, 224, 24}, false},
        {"sizeLabel1a", "panel4", {0, 4, 56, 24}, true},
        {"sizeLabel", "panel4", {64, 4, 144, 16}, false},
        {"panel5", nullptr, {240, 265, 224, 24}, false},
        {"sizeLabel2a", "panel5", {0, 4, 104, 24}, true},
        {"sizeLabel2", "panel5", {112, 4, 144, 16}, false},
        {"TypePanel", nullptr, {472, 265, 180, 24}, false},
        {"TypeLabel", "TypePanel", {0, 4, 80, 23}, true},
        {"radioButton1", "TypePanel", {78, 0, 48, 24}, false},
        {"radioButton2", "TypePanel", {126, 0, 48, 24}, false},
        {"PriorityPanel", nullptr, {8, 295, 182, 24}, false},
        {"PriorityLabel", "PriorityPanel", {0, 4, 80, 24}, true},
        {"PriorityList", "PriorityPanel", {56, 0, 100, 21}, false},
        {"StatusPanel", nullptr, {208, 295, 286, 24}, false},
        {"StatusLabel", "StatusPanel", {0, 4, 48, 23}, true},
        {"statLabel", "StatusPanel", {46, 4, 66, 16}, false},
        {"progressBar1", "StatusPanel", {112, -1, 184, 23}, false},
        {"button1", nullptr, {512, 295, 140, 24}, false},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.name);
        const QRect actual = placed(expected.name, expected.panel);
        // Place and height are exact even for captions that may widen: a wider font may only move
        // the right edge.
        EXPECT_EQ(actual.topLeft(), expected.rect.topLeft());
        EXPECT_EQ(actual.height(), expected.rect.height());
        if (expected.mayWiden) {
            EXPECT_GE(actual.width(), expected.rect.width());
            // Never into the control to its right, unless that one lies above it anyway.
            auto* label = find<QLabel>(expected.name);
            // The text has to fit as a whole in the font in use, so the caption is not cut off
            // where that font is wider than the design allowed for.
            EXPECT_GE(actual.width(), label->fontMetrics().horizontalAdvance(label->text()));
        } else {
            EXPECT_EQ(actual.width(), expected.rect.width());
        }
    }
    // The limits are the left edges of the neighbours: 88 for the boxes, and 112 for sizeLabel2
    // within panel5. right() is the last column covered, so a caption at 8 with its design width
    // of 64 gives 71.
    EXPECT_LE(placed("AnalyzingLabel").right(), 88);
    EXPECT_LE(placed("CompareLabel").right(), 88);
    EXPECT_LE(placed("sizeLabel2a", "panel5").right(), 112);

    // Where a caption and a control overlap, the control lies above the caption.
    const auto above = [this](const char* upper, const char* lower) {
        QWidget* a = find<QWidget>(upper);
        QWidget* b = find<QWidget>(lower);
        // Qt keeps siblings in stacking order, with later children drawn on top. Both widgets need
        // the same parent: for a stranger indexOf gives -1, and the answer would be true whatever
        // the order.
        const QObjectList siblings = a->parentWidget()->children();
        return siblings.indexOf(a) > siblings.indexOf(b);
    };
    // These pairs overlap by design: PriorityLabel is 80 wide but the list starts at 56, TypeLabel
    // is 80 wide with the button at 78, and StatusLabel 48 wide with statLabel at 46. With the
    // order reversed the caption would cover part of the control.
    EXPECT_TRUE(above("PriorityList", "PriorityLabel"));
    EXPECT_TRUE(above("radioButton1", "TypeLabel"));
    EXPECT_TRUE(above("statLabel", "StatusLabel"));
}

TEST_F(WindowLayout, ResizingFollowsTheAnchors)
{
    open();
    // Both gains are even, so half of dw is exactly 50 and no rounding rule enters the expected
    // places.
    const int dw = 100;
    const int dh = 60;
    m_window->resize(m_window->width() + dw, m_window->height() + dh);
    // The window system may apply a resize later, so the test waits for the new size. It waits on
    // the central widget because the anchors refer to the client area, not to the window with its
    // menu bar.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->centralWidget()->size() == QSize(Width + dw, Height + dh); }));

    EXPECT_EQ(placed("AnalyzingLabel").topLeft(), QPoint(8, 11));
    // The boxes are held at both sides and grow to 632, while the open buttons keep their 26
    // pixels and move from 628 to 728.
    EXPECT_EQ(placed("textBox1"), QRect(88, 8, 532 + dw, 20));
    EXPECT_EQ(placed("CompareBox"), QRect(88, 38, 532 + dw, 20));
    EXPECT_EQ(placed("HMACBox"), QRect(88, 67, 532 + dw, 20));
    EXPECT_EQ(placed("openButton"), QRect(628 + dw, 5, 26, 26));
    EXPECT_EQ(placed("openButton2"), QRect(628 + dw, 34, 26, 26));
    EXPECT_EQ(placed("openButton3"), QRect(628 + dw, 63, 26, 26));
    EXPECT_EQ(placed("HMACCheck"), QRect(10, 65, 64, 24));
    // The only area that takes up the added height: 160 becomes 220, and everything below it moves
    // down by 60.
    EXPECT_EQ(placed("MainPanel"), QRect(8, 96, 646 + dw, 160 + dh));
    // The bottom controls move down with the edge and right by half the width gained.
    EXPECT_EQ(placed("panel4"), QRect(8 + dw / 2, 265 + dh, 224, 24));
    EXPECT_EQ(placed("panel5"), QRect(240 + dw / 2, 265 + dh, 224, 24));
    EXPECT_EQ(placed("TypePanel"), QRect(472 + dw / 2, 265 + dh, 180, 24));
    EXPECT_EQ(placed("PriorityPanel"), QRect(8 + dw / 2, 295 + dh, 182, 24));
    EXPECT_EQ(placed("StatusPanel"), QRect(208 + dw / 2, 295 + dh, 286, 24));
    EXPECT_EQ(placed("button1"), QRect(512 + dw / 2, 295 + dh, 140, 24));
    // The rows stretch with the row area.
    EXPECT_EQ(m_window->row(HashKind::MD5)->width(), Width - 4 + dw);

    // And back.
    m_window->resize(m_window->width() - dw, m_window->height() - dh);
    // The way back shows that places are not worked out from the last ones with an error that adds
    // up: the first numbers must return exactly.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->centralWidget()->size() == QSize(Width, Height); }));
    EXPECT_EQ(placed("button1"), QRect(512, 295, 140, 24));
    EXPECT_EQ(placed("textBox1"), QRect(88, 8, 532, 20));
    EXPECT_EQ(m_window->row(HashKind::MD5)->width(), Width - 4);
}

TEST_F(WindowLayout, AllRowsStackedForTheClientWidth)
{
    open();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_EQ(rowShown(HashCatalogue::kindAt(i)), shownAtFirst(HashCatalogue::kindAt(i)));
    }
    EXPECT_EQ(rowTop(HashKind::MD2), slotTop(0));
    EXPECT_EQ(rowTop(HashKind::SHA1), slotTop(3));
    EXPECT_EQ(rowTop(HashKind::Ed2kLink), slotTop(26));
    // The strip takes a slot of its own between the two link rows, which is why the row after slot
    // 26 is in slot 28.
    EXPECT_EQ(strip()->y(), slotTop(27));
    EXPECT_EQ(rowTop(HashKind::Ed2kHtmlLink), slotTop(28));
    EXPECT_EQ(m_window->row(HashKind::MD2)->x(), 7);
    // W is the client width: rows W - 4 wide, value boxes W - 154, the strip W - 42.
    EXPECT_EQ(m_window->row(HashKind::MD2)->size(), QSize(Width - 4, 40));
    EXPECT_EQ(m_window->row(HashKind::MD2)->valueBox()->width(), Width - 154);
    EXPECT_EQ(strip()->size(), QSize(Width - 42, 40));
    EXPECT_EQ(find<QPushButton>("edButton")->pos(), QPoint(122, 12));
    EXPECT_EQ(find<QPushButton>("edButton2")->pos(), QPoint(322, 12));
    // The area holds the whole stack (lowest edge 822) and the panel scrolls to it.
    EXPECT_GE(m_window->rowArea()->height(), 822);
    auto* panel = find<QScrollArea>("MainPanel");
    panel->ensureWidgetVisible(m_window->row(HashKind::Ed2kHtmlLink));
    // Scrolled down, the content has a negative y in the panel. Zero would mean that nothing
    // scrolled, and minus the full height or less that the content had been pushed out of sight.
    EXPECT_GT(panel->widget()->mapTo(panel, QPoint(0, 0)).y(), -m_window->rowArea()->height());
    EXPECT_LT(panel->widget()->mapTo(panel, QPoint(0, 0)).y(), 0);
}

TEST_F(WindowLayout, HidingMd5MovesTheRowsBelowUpOneSlot)
{
    open();
    // Checked beforehand, so that hiding the row has a check mark to clear.
    check(HashKind::MD5)->setChecked(true);
    showOnly([](HashKind kind) { return shownAtFirst(kind) && kind != HashKind::MD5; });
    EXPECT_FALSE(rowShown(HashKind::MD5));
    EXPECT_FALSE(check(HashKind::MD5)->isChecked());
    // MD4 takes over the slot of MD5, and all that follows moves up by one: SHA1 from 3 to 2, the
    // last row from 28 to 27.
    EXPECT_EQ(rowTop(HashKind::MD4), slotTop(1));
    EXPECT_EQ(rowTop(HashKind::SHA1), slotTop(2));
    EXPECT_EQ(rowTop(HashKind::Ed2kHtmlLink), slotTop(27));

    // Shown again, it comes back unchecked.
    showOnly([](HashKind) { return true; });
    EXPECT_TRUE(rowShown(HashKind::MD5));
    EXPECT_FALSE(check(HashKind::MD5)->isChecked());
    EXPECT_EQ(rowTop(HashKind::SHA1), slotTop(3));
    // With every row shown the added types stand among the others, which they move down.
    EXPECT_EQ(rowTop(HashKind::SHA224), slotTop(4));
    EXPECT_EQ(rowTop(HashKind::SHA256), slotTop(5));
    // Fifteen more rows now stand above the link row, which moves from slot 26 to 41; the strip
    // and the last row follow it directly as before.
    EXPECT_EQ(rowTop(HashKind::Ed2kLink), slotTop(41));
    EXPECT_EQ(strip()->y(), slotTop(42));
    EXPECT_EQ(rowTop(HashKind::Ed2kHtmlLink), slotTop(43));
    // Slot 43 begins at -2 + 28 * 43 = 1202, and 40 more for the row itself gives the lowest edge
    // of the full stack.
    EXPECT_GE(m_window->rowArea()->height(), 1242);
    // Covers the rows that were not shown at first as well: they have to get the same size when
    // they are laid out for the first time.
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_EQ(m_window->row(info.kind)->size(), QSize(Width - 4, 40)) << info.displayName;
    }
}

TEST_F(WindowLayout, HidingTheLinkRowTakesItsStripAlong)
{
    open();
    showOnly([](HashKind kind) { return shownAtFirst(kind) && kind != HashKind::Ed2kLink; });
    EXPECT_FALSE(rowShown(HashKind::Ed2kLink));
    EXPECT_FALSE(stripShown());
    // Ed2kHash stands above the hidden row and keeps its slot; only what lies below moves, by one
    // slot for the row and one for its strip.
    EXPECT_EQ(rowTop(HashKind::Ed2kHash), slotTop(25));
    EXPECT_EQ(rowTop(HashKind::Ed2kHtmlLink), slotTop(26)); // two slots up
}

TEST_F(WindowLayout, NothingShownLeavesTheAreaEmpty)
{
    open();
    // Every row is checked, the ones not shown too, so that the loop below can tell a cleared mark
    // from one that was never set.
    for (const HashInfo& info : HashCatalogue::all()) {
        check(info.kind)->setChecked(true);
    }
    showOnly([](HashKind) { return false; });
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_FALSE(rowShown(info.kind)) << info.displayName;
        EXPECT_FALSE(check(info.kind)->isChecked()) << info.displayName;
    }
    EXPECT_FALSE(stripShown());
    int shownChildren = 0;
    // Direct children only: the boxes inside a hidden row are not hidden themselves and would be
    // counted as shown.
    for (const QWidget* child :
        m_window->rowArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        shownChildren += child->isHidden() ? 0 : 1;
    }
    EXPECT_EQ(shownChildren, 0);
    // Brings the progress range up to date with the selection; with no row left checked its
    // maximum has to be 0.
    m_window->CountSelected();
    EXPECT_EQ(progress()->maximum(), 0);
}

TEST_F(WindowLayout, SelectAllChecksTheShownRowsOnly)
{
    open();
    find<QRadioButton>("radioButton2")->setChecked(true); // disables the file-only rows
    // Shows the rows that are absent at first too, so SHA1 is the only one that selecting all must
    // leave out.
    showOnly([](HashKind kind) { return kind != HashKind::SHA1; });
    m_window->SetAllChecks(true);
    EXPECT_FALSE(check(HashKind::SHA1)->isChecked());
    EXPECT_TRUE(check(HashKind::MD5)->isChecked());
    EXPECT_TRUE(check(HashKind::GOST)->isChecked()); // disabled, but shown
    m_window->SetAllChecks(false);
    // Clearing is checked over the whole catalogue, so no mark may survive on a disabled or hidden
    // row.
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_FALSE(check(info.kind)->isChecked());
    }
}

} // namespace
} // namespace talvex
