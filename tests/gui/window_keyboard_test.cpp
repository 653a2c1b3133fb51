// The window from the keyboard alone: menus with mnemonics and F10, Enter on the focused
// button, a visible focus on the value boxes, Enter in the comparison box, the desktop's own
// keys for quitting and help. Values: RFC 1321.
#include "gui_fixture.h"

#include <QClipboard>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>

namespace talvex {
namespace {

using test::CurrentFolder;
using test::DialogAnswer;
using test::MessageCatcher;
using test::WindowTest;

// MD5 of the three bytes "abc", which the tests here write into their input files. An entry or a
// clipboard text equal to it shows that the file's content was hashed, not just that some value
// appeared.
const QString Md5Abc = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

class WindowKeyboard : public WindowTest {
protected:
    // Null both when no popup is open and when the open popup is not a menu. Opening a submenu
    // changes the answer, so the tests ask again at each step and keep no pointer.
    static QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

TEST_F(WindowKeyboard, EveryMenuAndItemHasAMnemonicOfItsOwn)
{
    open();
    // A queue of menus still to be checked, starting with the bar itself. Each pass takes one list
    // of actions and appends the lists of its submenus, so nested menus are reached without
    // recursion.
    QList<QList<QAction*>> levels{m_window->menuBar()->actions()};
    int menus = 0;
    while (!levels.isEmpty()) {
        const QList<QAction*> actions = levels.takeFirst();
        ++menus;
        // Made anew for each menu: a mnemonic has to be unique only among the items that are open
        // together, so File on the bar and File under Compare To may share F.
        QSet<QChar> keys;
        for (const QAction* action : actions) {
            if (action->isSeparator()) {
                continue;
            }
            const QString text = action->text();
            // Exactly one ampersand: none would leave the item without a key, and a doubled one,
            // which Qt shows as a literal "&", counts as two and fails here.
            EXPECT_EQ(text.count(QLatin1Char('&')), 1) << text.toStdString();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(at, 0) << text.toStdString();
            // An ampersand at the very end marks no letter; the test stops here, before at + 1 is
            // read past the text.
            ASSERT_LT(at + 1, text.size());
            // Qt matches mnemonics without regard to case, so "&Copy" and "&check" would clash;
            // lower case makes the set see that.
            const QChar key = text.at(at + 1).toLower();
            EXPECT_TRUE(key.isLetter()) << text.toStdString();
            EXPECT_FALSE(keys.contains(key)) << text.toStdString();
            keys.insert(key);
            if (action->menu() != nullptr) {
                levels.append(action->menu()->actions());
            }
        }
    }
    // Guards the walk itself: if a submenu were no longer reached, its items would go unchecked
    // and the loop would still pass.
    EXPECT_EQ(menus, 6); // the bar, File, Options, HMAC Type, Compare To, Help
}

TEST_F(WindowKeyboard, F10AndTheMnemonicsReachCompareTo)
{
    open();
    // The item has to start unchecked, or the check after the last key would hold without any key
    // having worked.
    ASSERT_FALSE(menuItem("CompareFileItem")->isChecked());
    textBox1()->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([] { return openPopup() != nullptr; }, 2000));
    EXPECT_EQ(openPopup()->objectName(), QStringLiteral("FileMenu"));
    QTest::keyClick(openPopup(), Qt::Key_Right);
    // The popup is tested for null first, because there may be no open menu for a moment between
    // closing one and opening the next.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return openPopup() && openPopup()->objectName() == QStringLiteral("OptionsMenu"); },
        2000));
    QTest::keyClick(openPopup(), Qt::Key_C); // "&Compare To"
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return openPopup() && openPopup()->objectName() == QStringLiteral("CompareToMenu"); },
        2000));
    // Each key goes to the menu now on top, hence the waits in between: sent too early, F would be
    // looked up in the Options menu.
    QTest::keyClick(openPopup(), Qt::Key_F); // "&File"
    EXPECT_TRUE(QTest::qWaitFor([this] { return menuItem("CompareFileItem")->isChecked(); }, 2000));
    EXPECT_FALSE(menuItem("CompareHashItem")->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([] { return openPopup() == nullptr; }, 2000));
}

TEST_F(WindowKeyboard, EnterAndReturnClickTheFocusedButton)
{
    open();
    select({HashKind::MD5});
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    button1()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return button1()->hasFocus(); }, 2000));
    QTest::keyClick(button1(), Qt::Key_Return);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc});

    QToolButton* copy = m_window->row(HashKind::MD5)->copyButton();
    // Emptied first, so that text left over from earlier cannot pass for a successful copy.
    QGuiApplication::clipboard()->clear();
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Md5Abc);

    const QString other = file(QStringLiteral("other.txt"), "abc");
    auto* openButton = find<QToolButton>("openButton");
    openButton->setFocus();
    // Set up before the key is pressed, because the dialog has been answered by the time keyClick
    // returns: the count is checked right after it, with no wait.
    DialogAnswer answer(other);
    QTest::keyClick(openButton, Qt::Key_Enter);
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(textBox1()->text(), other);
}

TEST_F(WindowKeyboard, AFocusedValueBoxShowsItsFocus)
{
    open();
    QWidget* box = m_window->row(HashKind::MD2)->valueBox();
    textBox1()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return textBox1()->hasFocus(); }, 2000));
    const QImage unfocused = box->grab().toImage();
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 2000));
    const QImage focused = box->grab().toImage();
    EXPECT_NE(focused, unfocused);
    textBox1()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return textBox1()->hasFocus(); }, 2000));
    // Back to the first picture once the focus has gone: this rules out a difference that came
    // from some lasting change and not from the focus.
    EXPECT_EQ(box->grab().toImage(), unfocused);
}

// Tab into a value box scrolls the rows up or down to it, never sideways: there is no bar to
// bring the check boxes back.
TEST_F(WindowKeyboard, FocusInTheRowsNeverScrollsThemSideways)
{
    open();
    auto* panel = find<QScrollArea>("MainPanel");
    // The order makes the panel scroll both ways: the link row stands far below the visible part,
    // and MD2 is the topmost row.
    for (const HashKind kind : {HashKind::Ed2kLink, HashKind::MD2, HashKind::CRC32}) {
        QWidget* box = m_window->row(kind)->valueBox();
        box->setFocus(Qt::TabFocusReason);
        panel->ensureWidgetVisible(box);
        EXPECT_EQ(panel->horizontalScrollBar()->value(), 0);
        // The check box is at the left of the row, so a negative x in the viewport would mean the
        // row was pushed out to the left, even with the bar at 0.
        const QPoint shown = m_window->row(kind)->checkBox()->mapTo(panel->viewport(), QPoint());
        EXPECT_GE(shown.x(), 0);
    }
}

TEST_F(WindowKeyboard, EnterInTheComparisonBoxStartsAndStops)
{
    open();
    select({HashKind::MD2}); // slow enough to be stopped
    // 64 << 20 is 67,108,864 bytes. The run must outlast the gap between the two keys; had it
    // already ended, the second key would start a new run instead of stopping this one.
    textBox1()->setText(sparseFile(QStringLiteral("long.bin"), 64 << 20));
    compareBox()->setFocus();
    QTest::keyClick(compareBox(), Qt::Key_Enter);
    EXPECT_TRUE(m_window->isRunning());
    EXPECT_EQ(button1()->text(), QStringLiteral("Abort"));
    QTest::keyClick(compareBox(), Qt::Key_Return);
    // Checked without waiting: the window has to count as idle as soon as the stopping key has
    // been handled.
    EXPECT_FALSE(m_window->isRunning());
    EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
    EXPECT_TRUE(compareBox()->text().isEmpty()); // the key went nowhere
}

// F1 and Ctrl+Q act beside the menu's own keys, also where a box has the focus (a box keeps
// Ctrl+X for cutting); the menu still shows its own.
TEST_F(WindowKeyboard, F1OpensHelpTopicsAndCtrlQQuits)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // The order counts too: Qt shows the first shortcut of the list in the menu, so Ctrl+H has to
    // come before F1.
    EXPECT_EQ(QKeySequence::listToString(menuItem("HelpTopicsItem")->shortcuts()),
        QStringLiteral("Ctrl+H; F1"));
    EXPECT_EQ(QKeySequence::listToString(menuItem("ExitItem")->shortcuts()),
        QStringLiteral("Ctrl+X; Ctrl+Q"));

    // An empty current folder and no installed guide: Help Topics says so in its box.
    QTemporaryDir folder;
    // Declared after the folder and therefore destroyed before it, while the directory still
    // exists.
    const CurrentFolder current(folder.path());
    QSignalSpy help(menuItem("HelpTopicsItem"), &QAction::triggered);
    QSignalSpy exit(menuItem("ExitItem"), &QAction::triggered);
    {
        MessageCatcher catcher;
        textBox1()->setFocus();
        QTest::keyClick(textBox1(), Qt::Key_F1);
        button1()->setFocus();
        QTest::keyClick(button1(), Qt::Key_F1);
        QTest::keyClick(button1(), Qt::Key_H, Qt::ControlModifier);
        // Two F1 keys, from the text box and from the button, and one Ctrl+H make three; a key
        // that triggered the item twice would show here as well.
        EXPECT_EQ(help.count(), 3);
        ASSERT_EQ(catcher.seen().size(), 3U);
        for (const test::SeenMessage& box : catcher.seen()) {
            EXPECT_EQ(box.caption, QStringLiteral("Error!"));
            EXPECT_EQ(box.text, QStringLiteral("Error, help file not found!"));
        }
    }
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(exit.count(), 0);

    textBox1()->setText(QStringLiteral("some/path"));
    textBox1()->setFocus();
    QTest::keyClick(textBox1(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_EQ(textBox1()->text(), QStringLiteral("some/path"));
    EXPECT_FALSE(m_window->isVisible());
}

} // namespace
} // namespace talvex
