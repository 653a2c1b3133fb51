// The "Hash Type Configuration" dialog: its controls, the toggling list, Select All / None,
// Apply into RowVisibility, and closing without Apply.
#include "gui/dialogs/type_config.h"
#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_visibility.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace talvex {
namespace {

// The configuration list's names in HashKind order, written out rather than read from the
// catalogue, so that a wrong catalogue entry shows.
const char* const displayNames[HashKindCount] = {"MD2", "MD4", "MD5", "SHA-1", "SHA-256", "SHA-384",
    "SHA-512", "GHash-32-3", "GHash-32-5", "FCS-16", "FCS-32", "RIPEMD-128", "RIPEMD-160",
    "RIPEMD-256", "RIPEMD-320", "Whirlpool", "HAVAL", "Panama", "Tiger", "GOST", "SizeHash-32",
    "Adler32", "Ed2k Hash", "Ed2k Link", "Ed2k HTML Link", "CRC-16", "CRC-16-CCITT", "CRC-32",
    "SHA-224", "SHA-512/256", "SHA3-224", "SHA3-256", "SHA3-384", "SHA3-512", "BLAKE2b-512",
    "BLAKE2s-256", "BLAKE3", "XXH64", "XXH3-64", "XXH3-128", "CRC-32C", "Streebog-256",
    "Streebog-512"};

// Drives one real dialog through its widgets, found by object name, and compares the outcome with
// the flag array it edits. A test sets flags in m_visibility, calls open() so that the dialog
// loads them into its checks, clicks list items and buttons, then reads checks() for what the list
// shows or m_visibility for what was stored. The two differ until Apply is clicked. List rows and
// flags share one index, the numeric HashKind value, so row 2 belongs to flag 2. Clicks on items
// need open() first, since an item's rectangle counts on a list that has been laid out.
class TypeConfigDialog : public testing::Test {
protected:
    QListWidget* list() const
    {
        return m_dialog.findChild<QListWidget*>(QStringLiteral("checkedListBox1"));
    }
    QPushButton* button(const char* name) const
    {
        return m_dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::array<bool, HashKindCount> checks() const
    {
        // Starts all false, so a list with too few rows reads as unchecked at its end. A list with
        // more rows than HashKindCount would write past the array; Controls checks that the two
        // counts agree.
        std::array<bool, HashKindCount> result{};
        for (int i = 0; i < list()->count(); ++i) {
            result[static_cast<std::size_t>(i)] = list()->item(i)->checkState() == Qt::Checked;
        }
        return result;
    }
    // A failed assertion here returns from this helper alone, and the calling test runs on.
    // Calling it again after the dialog was closed or hidden is how the tests reach a fresh load
    // of the flags.
    void open()
    {
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    }
    // Clicks an item at its centre, or xInItem pixels from its left edge when that is zero or
    // more, which lets a test aim at the check box.
    void clickItem(int row, int xInItem = -1)
    {
        const QRect rect = list()->visualItemRect(list()->item(row));
        const QPoint at =
            xInItem < 0 ? rect.center() : QPoint(rect.left() + xInItem, rect.center().y());
        // The item rectangle is in viewport coordinates, so the click goes to the viewport and not
        // to the list widget itself.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    }

    RowVisibility m_visibility = allRowsShown(); // the window's flags, which the dialog edits
    // Declared after m_visibility because members are built in that order and destroyed in
    // reverse: the flags exist before the dialog receives them and outlast it.
    TypeConfig m_dialog{m_visibility, nullptr};
};

std::array<bool, HashKindCount> flags(bool value)
{
    std::array<bool, HashKindCount> result{};
    result.fill(value);
    return result;
}

TEST_F(TypeConfigDialog, Controls)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Hash Type Configuration"));
    EXPECT_FALSE(m_dialog.windowIcon().isNull());
    // A fixed size, at least the 234 by 296 it had for 28 types, and as large as its three
    // columns need.
    const QSize size = m_dialog.size();
    EXPECT_GE(size.width(), 234);
    EXPECT_GE(size.height(), 296);
    EXPECT_EQ(m_dialog.minimumSize(), size);
    EXPECT_EQ(m_dialog.maximumSize(), size);
    EXPECT_FALSE(m_dialog.isSizeGripEnabled());
    const Qt::WindowFlags windowFlags = m_dialog.windowFlags();
    // The window type is a field of several bits, and Qt::Tool shares bits with Qt::Dialog and
    // Qt::Popup. Masking and comparing tells them apart, where testing for a set bit would not.
    EXPECT_EQ(windowFlags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(windowFlags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(windowFlags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(windowFlags & Qt::WindowMinimizeButtonHint);

    ASSERT_NE(list(), nullptr);
    // The list stands in the dialog, 8 pixels from its edges, with the buttons below it.
    const QRect listRect = list()->geometry();
    EXPECT_EQ(listRect.topLeft(), QPoint(8, 8));
    EXPECT_LE(listRect.right(), size.width() - 8);
    // The upper buttons begin 63 pixels above the lower edge. In a dialog 296 high they start at
    // 233, so the list's last pixel row may be 228 at most.
    EXPECT_LE(listRect.bottom() + 5, size.height() - 63);
    EXPECT_EQ(list()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(list()->palette().color(QPalette::Base), controlColour(m_dialog.palette()));
    ASSERT_EQ(list()->count(), static_cast<int>(HashKindCount));
    for (int i = 0; i < list()->count(); ++i) {
        // The index into displayNames is the row, so this checks the order of the list as well as
        // its wording.
        EXPECT_EQ(list()->item(i)->text(), QString::fromLatin1(displayNames[i]));
        EXPECT_EQ(list()->item(i)->checkState(), Qt::Checked);
    }

    struct ButtonCase {
        const char* name = nullptr;
        const char* text = nullptr;
        QRect geometry;
    };
    // Across the dialog's width as they were across its 234 pixels (104, 10 apart, and 218),
    // 9 pixels above its lower edge.
    const int half = (size.width() - 26) / 2;
    // The top of the Apply button: 24 pixels of height and 9 of margin make 33. At a height of 296
    // it is 263, and the button ends at 287.
    const int lower = size.height() - 33;
    // The 26 taken from the width are two margins of 8 and the gap of 10. At 234 wide each half is
    // 104 and the right button starts at 122. An odd width rounds down and widens the gap: at 235
    // the halves stay 104 and the gap becomes 11.
    const ButtonCase buttons[] = {{"button2", "Select All", QRect(8, lower - 30, half, 24)},
        {"button3", "Select None", QRect(size.width() - 8 - half, lower - 30, half, 24)},
        {"button1", "Apply", QRect(8, lower, size.width() - 16, 24)}};
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(button(c.name), nullptr);
        EXPECT_EQ(button(c.name)->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(button(c.name)->geometry(), c.geometry);
    }
}

TEST_F(TypeConfigDialog, ItemsStandInColumnsInsideTheList)
{
    open();
    QSet<int> columns;
    for (int i = 0; i < list()->count(); ++i) {
        const QRect rect = list()->visualItemRect(list()->item(i));
        // Items of one column share their left edge, so the number of distinct x values is the
        // number of columns.
        columns.insert(rect.x());
        if (i > 0) {
            const QRect before = list()->visualItemRect(list()->item(i - 1));
            // Top to bottom, then the next column.
            EXPECT_TRUE(rect.y() > before.y() || rect.x() > before.x()) << i;
        }
    }
    EXPECT_EQ(columns.size(), 3);
    // Every name is in view without scrolling, inside the dialog.
    const QRect inside = list()->viewport()->rect();
    for (int i = 0; i < list()->count(); ++i) {
        const QRect item = list()->visualItemRect(list()->item(i));
        EXPECT_TRUE(inside.contains(item)) << displayNames[i];
        // Being inside the viewport does not prove being inside the dialog, so the rectangle is
        // moved into the dialog's coordinates and checked there too.
        const QRect inDialog(list()->viewport()->mapTo(&m_dialog, item.topLeft()), item.size());
        EXPECT_TRUE(m_dialog.rect().contains(inDialog)) << displayNames[i];
    }
}

TEST_F(TypeConfigDialog, EveryTypeIsReachedByAClickAndApplied)
{
    open();
    // From an empty list, clicking the even rows must leave exactly those checked.
    button("button3")->click();
    for (int i = 0; i < list()->count(); i += 2) {
        clickItem(i);
    }
    button("button1")->click();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_EQ(m_visibility[i], i % 2 == 0) << displayNames[i];
    }
    // Apply closed the dialog, so it is shown again. This pass starts with all checked, so the
    // same clicks now clear the even rows and the expected flags are the opposite of the first
    // pass.
    open();
    button("button2")->click();
    for (int i = 0; i < list()->count(); i += 2) {
        clickItem(i);
    }
    button("button1")->click();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_EQ(m_visibility[i], i % 2 == 1) << displayNames[i];
    }
}

TEST_F(TypeConfigDialog, OneClickTogglesACheck)
{
    open();
    clickItem(3);
    EXPECT_EQ(list()->item(3)->checkState(), Qt::Unchecked);
    clickItem(3);
    EXPECT_EQ(list()->item(3)->checkState(), Qt::Checked);
    // On the check box itself: still one toggle per click.
    clickItem(20, 7);
    EXPECT_EQ(list()->item(20)->checkState(), Qt::Unchecked);
    // Space toggles the current item.
    list()->setCurrentRow(5);
    // The key acts on the current item, which is why the row is made current first.
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(list()->item(5)->checkState(), Qt::Unchecked);
    // Nothing was applied, so the toggled checks must not have reached the flags.
    EXPECT_EQ(m_visibility, flags(true));
}

TEST_F(TypeConfigDialog, SelectAllAndNoneLeaveTheFlags)
{
    // Set before opening, so that one flag differs from what Select All shows. If that button
    // wrote through to the flags, this one would turn true.
    m_visibility[2] = false;
    open();
    button("button3")->click();
    EXPECT_EQ(checks(), flags(false));
    button("button2")->click();
    EXPECT_EQ(checks(), flags(true));
    EXPECT_FALSE(m_visibility[2]);
    EXPECT_TRUE(m_dialog.isVisible());
}

TEST_F(TypeConfigDialog, ApplyStoresTheChecksAndCloses)
{
    open();
    button("button3")->click();
    // The rows are given as plain numbers and the expectation by HashKind, so a list in another
    // order than the enumeration fails here.
    clickItem(2); // MD5
    clickItem(22); // Ed2k Hash
    button("button1")->click();
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    auto expected = flags(false);
    expected[static_cast<std::size_t>(HashKind::MD5)] = true;
    expected[static_cast<std::size_t>(HashKind::Ed2kHash)] = true;
    EXPECT_EQ(m_visibility, expected);

    // Opened again, it shows what was applied.
    button("button2")->click();
    // Select All was just clicked on the hidden dialog, so all its checks are set. Showing it must
    // load the flags again, or the two applied types would not stand out.
    open();
    EXPECT_EQ(checks(), expected);
}

TEST_F(TypeConfigDialog, ClosingWithoutApplyChangesNothing)
{
    // A flag that is off makes the stored state differ from both all and none, so neither button's
    // result can pass for it.
    m_visibility[0] = false;
    open();
    button("button3")->click();
    m_dialog.close(); // what the caption's close button does
    EXPECT_FALSE(m_dialog.isVisible());
    auto expected = flags(true);
    expected[0] = false;
    EXPECT_EQ(m_visibility, expected);
    // The checks cleared before closing must be gone: the new opening shows the flags, not the
    // abandoned choice.
    open();
    EXPECT_EQ(checks(), expected);
}

TEST_F(TypeConfigDialog, EachOpeningLoadsTheStoredFlags)
{
    open();
    // Hidden rather than closed with a button, so the flags change while the dialog object lives
    // on.
    m_dialog.hide();
    // As loading the settings does between two openings.
    m_visibility[static_cast<std::size_t>(HashKind::CRC32)] = false;
    m_visibility[static_cast<std::size_t>(HashKind::GOST)] = false;
    open();
    EXPECT_EQ(checks(), m_visibility);
}

TEST_F(TypeConfigDialog, RunModallyAsTheWindowDoes)
{
    // Queued before exec(), which blocks. The zero timer fires inside the dialog's own event loop,
    // when it is already shown and its items can be clicked; queued after exec() it would never
    // end the dialog.
    QTimer::singleShot(0, &m_dialog, [this] {
        button("button3")->click();
        clickItem(0);
        button("button1")->click();
    });
    EXPECT_EQ(m_dialog.exec(), QDialog::Accepted);
    auto expected = flags(false);
    expected[0] = true;
    EXPECT_EQ(m_visibility, expected);

    QTimer::singleShot(0, &m_dialog, [this] {
        button("button2")->click();
        // Closing a visible dialog rejects it, which ends exec() with Rejected.
        m_dialog.close();
    });
    EXPECT_EQ(m_dialog.exec(), QDialog::Rejected);
    // Still the flags of the first run: Select All changed the checks, but they were not applied.
    EXPECT_EQ(m_visibility, expected);
}

TEST_F(TypeConfigDialog, FocusOrder)
{
    open();
    // Keyboard focus belongs to the active window, and without one QApplication::focusWidget() is
    // null, so activation is requested and awaited before focus is set.
    QApplication::setActiveWindow(&m_dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    list()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list(); }));
    // Apply comes first although it stands below the two Select buttons. Each Tab goes to the
    // widget that has focus at that moment, so one wrong step also shifts those after it.
    for (const char* next : {"button1", "button2", "button3"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), button(next)) << next;
    }
    // The fourth Tab wraps round to the list, so the four widgets form a closed ring.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list());
}

} // namespace
} // namespace talvex
