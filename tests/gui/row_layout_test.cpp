// The row stack in a real scroll area: slots, the ED2K button strip, hidden rows, the area's
// extent, z-order, focus order and the rows following the scroll area's width.
#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_layout.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace talvex {
namespace {

using Visibility = std::array<bool, HashKindCount>;

// The flags are indexed by HashKind's numeric value, as the tests do when they switch one row off.
// That index is not the stacking slot: the two tables below give the slots by row name.
Visibility allShown()
{
    Visibility v{};
    v.fill(true);
    return v;
}

// The first 28 types, which a new window shows.
Visibility firstShown()
{
    // CRC32 is the last kind of the first 28, so the loop bound is inclusive and indexes 0 to 27
    // become true. Value-initialising v leaves the kinds after it false. CRC32 itself stacks in
    // slot 18, not 27.
    Visibility v{};
    for (std::size_t i = 0; i <= static_cast<std::size_t>(HashKind::CRC32); ++i) {
        v[i] = true;
    }
    return v;
}

// Slot of every row with the first 28 rows shown, written out by hand; slot 27 is the
// button strip's.
const std::map<std::string, int> slotWithAllShown{
    {"MD2Panel", 0},
    {"MD4Panel", 1},
    {"MD5Panel", 2},
    {"SHA1Panel", 3},
    {"SHA256Panel", 4},
    {"SHA384Panel", 5},
    {"SHA512Panel", 6},
    {"RIPE128Panel", 7},
    {"RIPE160Panel", 8},
    {"RIPE256Panel", 9},
    {"RIPE320Panel", 10},
    {"WHIRLPanel", 11},
    {"HAVALPanel", 12},
    {"PANPanel", 13},
    {"TIGERPanel", 14},
    {"ADLERPanel", 15},
    {"CRC16Panel", 16},
    {"CRC16CPanel", 17},
    {"CRC32Panel", 18},
    {"G3Panel", 19},
    {"G5Panel", 20},
    {"FCS16Panel", 21},
    {"FCS32Panel", 22},
    {"GOSTPanel", 23},
    {"SIZEPanel", 24},
    {"EDHPanel", 25},
    {"EDLPanel", 26},
    {"EDUPanel", 28},
};

// The same with every row shown, the added ones beside their families; slot 42 is the strip's.
const std::map<std::string, int> slotWithEveryRowShown{
    {"MD2Panel", 0},
    {"MD4Panel", 1},
    {"MD5Panel", 2},
    {"SHA1Panel", 3},
    {"SHA224Panel", 4},
    {"SHA256Panel", 5},
    {"SHA384Panel", 6},
    {"SHA512Panel", 7},
    {"SHA512_256Panel", 8},
    {"SHA3_224Panel", 9},
    {"SHA3_256Panel", 10},
    {"SHA3_384Panel", 11},
    {"SHA3_512Panel", 12},
    {"BLAKE2bPanel", 13},
    {"BLAKE2sPanel", 14},
    {"BLAKE3Panel", 15},
    {"RIPE128Panel", 16},
    {"RIPE160Panel", 17},
    {"RIPE256Panel", 18},
    {"RIPE320Panel", 19},
    {"WHIRLPanel", 20},
    {"STREEBOG256Panel", 21},
    {"STREEBOG512Panel", 22},
    {"HAVALPanel", 23},
    {"PANPanel", 24},
    {"TIGERPanel", 25},
    {"ADLERPanel", 26},
    {"CRC16Panel", 27},
    {"CRC16CPanel", 28},
    {"CRC32Panel", 29},
    {"CRC32CPanel", 30},
    {"XXH64Panel", 31},
    {"XXH3_64Panel", 32},
    {"XXH3_128Panel", 33},
    {"G3Panel", 34},
    {"G5Panel", 35},
    {"FCS16Panel", 36},
    {"FCS32Panel", 37},
    {"GOSTPanel", 38},
    {"SIZEPanel", 39},
    {"EDHPanel", 40},
    {"EDLPanel", 41},
    {"EDUPanel", 43},
};

// Slots are 28 pixels apart but rows are 40 high, so neighbours overlap by 12: slot 0 covers y -2
// to 38 and slot 1 starts at 26. The lowest edge of a stack is therefore slotTop(last slot) + 40.
int slotTop(int slot)
{
    return -2 + 28 * slot;
}

// Builds a scroll area with an empty content widget and keeps all rows outside that widget. Each
// test then calls stackRows with a layout width and a set of flags, and reads back parents,
// geometry and the returned height. A row counts as laid out when m_area is its parent.
class RowLayout : public testing::Test {
protected:
    void SetUp() override
    {
        m_scroll = std::make_unique<QScrollArea>();
        m_scroll->setObjectName(QStringLiteral("MainPanel"));
        // This width goes with a layout width of 662, 16 more than the scroll area's own. The
        // height is far below that of a full stack, so the area has to scroll.
        m_scroll->resize(646, 160);
        m_scroll->setWidgetResizable(true);
        m_area = new QWidget;
        m_scroll->setWidget(m_area);
        QPixmap picture(16, 15);
        picture.fill(Qt::gray);
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            // Rows start as hidden children of the scroll area, not of m_area, so a test that
            // finds one shown inside m_area knows stackRows moved it there. The scroll area is
            // their ancestor in either place and deletes them with itself.
            m_stack.rows[i] =
                new HashRowPanel(HashCatalogue::kindAt(i), QIcon(picture), m_scroll.get());
            m_stack.rows[i]->hide();
        }
        m_stack.ed2kStrip = makeEd2kButtonStrip(m_scroll.get());
        m_stack.ed2kStrip->hide();
    }

    // Relies on SetUp filling the array in catalogue order, with kindAt(i) being the kind whose
    // numeric value is i.
    HashRowPanel* row(HashKind kind) const { return m_stack.rows[static_cast<std::size_t>(kind)]; }
    // The search is recursive, so it finds a row whether it is stacked in m_area or parked outside
    // it. An unknown name gives null, which callers assert on before use.
    HashRowPanel* row(const std::string& name) const
    {
        return m_scroll->findChild<HashRowPanel*>(QString::fromStdString(name));
    }
    // Looks at direct children only, so the count is that of the stacked rows and leaves out
    // parked ones.
    QList<HashRowPanel*> rowsInArea() const
    {
        return m_area->findChildren<HashRowPanel*>(Qt::FindDirectChildrenOnly);
    }
    bool stripInArea() const { return m_stack.ed2kStrip->parentWidget() == m_area; }
    void checkAll()
    {
        for (HashRowPanel* r : m_stack.rows) {
            r->checkBox()->setChecked(true);
        }
    }

    std::unique_ptr<QScrollArea> m_scroll;
    QWidget* m_area = nullptr;
    RowStack m_stack;
};

TEST_F(RowLayout, TheFirstRowsStackInTheirSlots)
{
    // 28 rows and the strip fill slots 0 to 28, so the lowest edge is -2 + 28 * 28 + 40 = 822.
    EXPECT_EQ(stackRows(m_area, m_stack, 662, firstShown()), 822);
    EXPECT_EQ(rowsInArea().size(), 28);
    for (const auto& [name, slot] : slotWithAllShown) {
        SCOPED_TRACE(name);
        HashRowPanel* r = row(name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->parentWidget(), m_area);
        EXPECT_FALSE(r->isHidden());
        EXPECT_EQ(r->geometry(), QRect(7, slotTop(slot), 658, 40));
    }
    ASSERT_TRUE(stripInArea());
    EXPECT_FALSE(m_stack.ed2kStrip->isHidden());
    // The strip is narrower than the rows: 662 - 42 = 620 against 662 - 4 = 658.
    EXPECT_EQ(m_stack.ed2kStrip->geometry(), QRect(7, slotTop(27), 620, 40));
    EXPECT_GE(m_area->minimumHeight(), 822);
    EXPECT_GE(m_area->height(), 822);
    EXPECT_GE(m_area->width(), 7 + 658);
}

TEST_F(RowLayout, EveryRowStacksInItsSlot)
{
    // 43 rows and the strip: the lowest edge at -2 + 43 * 28 + 40.
    EXPECT_EQ(stackRows(m_area, m_stack, 662, allShown()), 1242);
    EXPECT_EQ(rowsInArea().size(), static_cast<qsizetype>(HashKindCount));
    ASSERT_EQ(slotWithEveryRowShown.size(), HashKindCount);
    for (const auto& [name, slot] : slotWithEveryRowShown) {
        SCOPED_TRACE(name);
        HashRowPanel* r = row(name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->parentWidget(), m_area);
        EXPECT_FALSE(r->isHidden());
        EXPECT_EQ(r->geometry(), QRect(7, slotTop(slot), 658, 40));
    }
    ASSERT_TRUE(stripInArea());
    EXPECT_EQ(m_stack.ed2kStrip->geometry(), QRect(7, slotTop(42), 620, 40));
    EXPECT_GE(m_area->minimumHeight(), 1242);
}

TEST_F(RowLayout, HiddenRowsCloseUp)
{
    // All boxes start checked, so a cleared one later shows that hiding its row cleared it, while
    // SHA1's shows that shown rows keep theirs.
    checkAll();
    Visibility v = firstShown();
    v[static_cast<std::size_t>(HashKind::MD5)] = false;
    stackRows(m_area, m_stack, 662, v);
    // MD5 leaves slot 2, so SHA1 moves from 82 to 54, while MD4 above the gap stays at 26.
    EXPECT_EQ(row(HashKind::SHA1)->y(), slotTop(3) - 28);
    EXPECT_EQ(row(HashKind::MD4)->y(), slotTop(1));
    EXPECT_FALSE(row(HashKind::MD5)->checkBox()->isChecked());
    EXPECT_TRUE(row(HashKind::MD5)->isHidden());
    EXPECT_NE(row(HashKind::MD5)->parentWidget(), m_area);
    EXPECT_TRUE(row(HashKind::SHA1)->checkBox()->isChecked());
    EXPECT_EQ(rowsInArea().size(), 27);

    // ED2K Link takes its strip with it: ED2K HTML moves up two slots.
    v = firstShown();
    v[static_cast<std::size_t>(HashKind::Ed2kLink)] = false;
    // 27 rows without the strip fill slots 0 to 26, so the height is 726 + 40 = 766.
    EXPECT_EQ(stackRows(m_area, m_stack, 662, v), slotTop(26) + 40);
    EXPECT_FALSE(stripInArea());
    EXPECT_TRUE(m_stack.ed2kStrip->isHidden());
    EXPECT_EQ(row(HashKind::Ed2kHtmlLink)->y(), slotTop(28) - 56);
    EXPECT_EQ(row(HashKind::Ed2kHash)->y(), slotTop(25));

    // Shown again: back in its slot, with its check box cleared.
    stackRows(m_area, m_stack, 662, firstShown());
    EXPECT_EQ(row(HashKind::MD5)->parentWidget(), m_area);
    EXPECT_EQ(row(HashKind::MD5)->y(), slotTop(2));
    EXPECT_FALSE(row(HashKind::MD5)->checkBox()->isChecked());
    EXPECT_TRUE(stripInArea());
    EXPECT_EQ(row(HashKind::Ed2kHtmlLink)->y(), slotTop(28));
}

TEST_F(RowLayout, NothingShownLeavesAnEmptyArea)
{
    checkAll();
    Visibility none{};
    // Everything is stacked first, so the empty layout has to take rows out and undo an extent
    // instead of meeting an untouched area.
    stackRows(m_area, m_stack, 662, allShown());
    EXPECT_EQ(stackRows(m_area, m_stack, 662, none), 0);
    EXPECT_TRUE(rowsInArea().isEmpty());
    EXPECT_FALSE(stripInArea());
    // The minimum size must drop back to zero as well, or the area would keep scrolling over the
    // old height.
    EXPECT_EQ(m_area->minimumSize(), QSize(0, 0));
    for (HashRowPanel* r : m_stack.rows) {
        EXPECT_FALSE(r->checkBox()->isChecked());
        // Kept, with the window.
        EXPECT_EQ(r->window(), m_scroll.get());
    }
}

TEST_F(RowLayout, OnlyTheLastRowShown)
{
    Visibility v{};
    v[static_cast<std::size_t>(HashKind::Ed2kHtmlLink)] = true;
    // A single row in slot 0 starts at -2 and is 40 high, which leaves 38. The strip stays out
    // because it goes with the ED2K link's row, not with the HTML one.
    EXPECT_EQ(stackRows(m_area, m_stack, 662, v), 38);
    EXPECT_EQ(row(HashKind::Ed2kHtmlLink)->pos(), QPoint(7, -2));
    EXPECT_FALSE(stripInArea());
}

TEST_F(RowLayout, StripButtonsStandByTheLayoutWidth)
{
    struct StripCase {
        int W;
        int d; // (W - 642) / 2 toward zero, worked by hand
    };
    // 641 and 640 tell truncation from flooring: -1 / 2 gives 0 where flooring would give -1, and
    // -2 / 2 gives -1 either way. 643 does the same for a positive remainder, 1 / 2 = 0.
    const StripCase cases[] = {{662, 10}, {641, 0}, {643, 0}, {640, -1}, {600, -21}, {800, 79}};
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.W);
        stackRows(m_area, m_stack, c.W, allShown());
        QWidget* strip = m_area->findChild<QWidget*>(QStringLiteral("EDLButtPan"));
        ASSERT_EQ(strip, m_stack.ed2kStrip);
        auto* original = strip->findChild<QPushButton*>(QStringLiteral("edButton"));
        auto* comparison = strip->findChild<QPushButton*>(QStringLiteral("edButton2"));
        ASSERT_TRUE(original && comparison);
        EXPECT_EQ(strip->size(), QSize(c.W - 42, 40));
        EXPECT_EQ(original->geometry(), QRect(c.d + 112, 12, 176, 24));
        EXPECT_EQ(comparison->geometry(), QRect(c.d + 312, 12, 176, 24));
        EXPECT_EQ(row(HashKind::CRC32)->width(), c.W - 4);
    }
    // The last case left the strip laid out for 800, so it is laid out again before the fixed
    // positions are read: 10 + 112 = 122 and 10 + 312 = 322.
    stackRows(m_area, m_stack, 662, allShown());
    auto* original = m_stack.ed2kStrip->findChild<QPushButton*>(QStringLiteral("edButton"));
    auto* comparison = m_stack.ed2kStrip->findChild<QPushButton*>(QStringLiteral("edButton2"));
    EXPECT_EQ(original->pos(), QPoint(122, 12));
    EXPECT_EQ(comparison->pos(), QPoint(322, 12));
    EXPECT_EQ(original->text(), QStringLiteral("Launch Original ED2K link."));
    EXPECT_EQ(comparison->text(), QStringLiteral("Launch Comparison ED2K link."));
    EXPECT_FALSE(original->isEnabled());
    EXPECT_FALSE(comparison->isEnabled());
}

TEST_F(RowLayout, TheAreaScrollsAndEarlierRowsLieOnTop)
{
    stackRows(m_area, m_stack, 662, allShown());
    m_scroll->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_scroll.get()));
    // The stack is 1242 high and the scroll area 160, so the range is well above 600 even with
    // allowance for frames and a horizontal scroll bar.
    EXPECT_GT(m_scroll->verticalScrollBar()->maximum(), 600);
    EXPECT_GE(m_area->height(), 822);

    // The lower half of MD2's check box lies where MD4's empty top overlaps it.
    HashRowPanel* md2 = row(HashKind::MD2);
    const QPoint lowHalf = md2->checkBox()->mapTo(m_area, QPoint(8, 24));
    // Makes sure the point really lies in the overlap. Above MD4's top, the childAt check would
    // pass whatever the stacking order.
    ASSERT_GE(lowHalf.y(), row(HashKind::MD4)->y());
    EXPECT_EQ(m_area->childAt(lowHalf), md2->checkBox());
}

TEST_F(RowLayout, FocusFollowsTheStack)
{
    // With MD4 hidden, Tab has to go from MD2's copy button straight to MD5's check box.
    Visibility v = allShown();
    v[static_cast<std::size_t>(HashKind::MD4)] = false;
    stackRows(m_area, m_stack, 662, v);
    m_scroll->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_scroll.get()));
    // QApplication::focusWidget() reports a widget only while its window is active, so activation
    // must be complete before focus is set.
    QApplication::setActiveWindow(m_scroll.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_scroll.get()));

    // Each row has three stops: check box, value, copy button. The seventh entry makes the walk
    // cross two row boundaries, one over the hidden row and one between plain neighbours.
    const QList<QWidget*> expected{row(HashKind::MD2)->checkBox(), row(HashKind::MD2)->valueBox(),
        row(HashKind::MD2)->copyButton(), row(HashKind::MD5)->checkBox(),
        row(HashKind::MD5)->valueBox(), row(HashKind::MD5)->copyButton(),
        row(HashKind::SHA1)->checkBox()};
    expected.front()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == expected.front(); }));
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus now, so one wrong stop also shifts the
        // steps after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "step " << i;
    }
}

TEST_F(RowLayout, RowsFollowTheScrollAreaWidth)
{
    stackRows(m_area, m_stack, 662, allShown());
    m_scroll->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_scroll.get()));

    m_scroll->resize(746, 160); // 100 wider: as FitWidth(762)
    HashRowPanel* md5 = row(HashKind::MD5);
    // Waits for the rows to take up the new width before the other sizes are read. The scroll
    // area's 746 stands for W = 762, and 762 - 4 = 758.
    ASSERT_TRUE(QTest::qWaitFor([&] { return md5->width() == 758; }));
    EXPECT_EQ(md5->valueBox()->width(), 608);
    EXPECT_EQ(md5->copyButton()->x(), 704);
    EXPECT_EQ(m_stack.ed2kStrip->width(), 720);
    // The strip's buttons are centred anew: (762 - 642) / 2 + 112 = 172.
    EXPECT_EQ(m_stack.ed2kStrip->findChild<QPushButton*>(QStringLiteral("edButton"))->x(), 172);
    EXPECT_GE(m_area->width(), 7 + 758);

    m_scroll->resize(596, 160); // 50 narrower than at the layout
    // 596 stands for W = 612, so the rows become 608 wide and the copy button keeps its 54 pixels
    // from the right edge.
    ASSERT_TRUE(QTest::qWaitFor([&] { return md5->width() == 608; }));
    EXPECT_EQ(md5->copyButton()->x(), 554);

    // A new layout starts from its own W again.
    stackRows(m_area, m_stack, 612, allShown());
    EXPECT_EQ(md5->width(), 608);
}

} // namespace
} // namespace talvex
