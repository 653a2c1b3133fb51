// Files dropped on the window: the first path goes into the box under the pointer, and a drop
// anywhere else fills the input box and, with a second path, the comparison box. More than two
// files, or a folder, open the list window instead.
#include "gui_fixture.h"

#include "gui/list/list_model.h"
#include "gui/list/list_window.h"

#include <QLabel>
#include <QListWidget>

namespace talvex {
namespace {

using test::dragAndDrop;
using test::fileDrag;
using test::WindowTest;

// Both helpers give a widget's centre in the coordinates of m_window, to which the tests send
// their drops. They dereference m_window, so a test calls open() first.
class WindowDrop : public WindowTest {
protected:
    // A point over the MD2 row's value box, in window coordinates.
    QPoint overTheRows() const
    {
        QWidget* box = m_window->row(HashKind::MD2)->valueBox();
        return box->mapTo(m_window.get(), box->rect().center());
    }
    QPoint over(QWidget* widget) const
    {
        return widget->mapTo(m_window.get(), widget->rect().center());
    }
};

TEST_F(WindowDrop, TwoFilesOnTheRowsFillInputAndComparison)
{
    open();
    const auto drag =
        fileDrag({QStringLiteral("/data/first.iso"), QStringLiteral("/data/second.iso")});
    // Set to IgnoreAction beforehand, so the LinkAction expected below can only have been put
    // there by the drop.
    Qt::DropAction action = Qt::IgnoreAction;
    ASSERT_TRUE(dragAndDrop(m_window.get(), overTheRows(), drag.get(), &action));
    EXPECT_EQ(action, Qt::LinkAction);
    EXPECT_EQ(textBox1()->text(), QStringLiteral("/data/first.iso"));
    EXPECT_EQ(compareBox()->text(), QStringLiteral("/data/second.iso"));
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE")); // a drop starts no run
}

TEST_F(WindowDrop, OneFileLeavesTheComparisonAndThreeOpenTheList)
{
    open();
    // A marker text: a drop with one path has nothing for the comparison box and must leave it as
    // it is, not clear it.
    compareBox()->setText(QStringLiteral("kept"));
    const auto one = fileDrag({QStringLiteral("/data/only.bin")});
    ASSERT_TRUE(dragAndDrop(m_window.get(), overTheRows(), one.get()));
    EXPECT_EQ(textBox1()->text(), QStringLiteral("/data/only.bin"));
    EXPECT_EQ(compareBox()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(m_window->findChildren<ListWindow*>().isEmpty());

    // Three files are many: they go to a list window of their own, and the boxes keep theirs.
    const QString a = file(QStringLiteral("a.txt"), "a");
    const QString b = file(QStringLiteral("b.txt"), "b");
    const QString c = file(QStringLiteral("c.txt"), "c");
    // These paths exist on disk, unlike the /data ones, because the list window works through them
    // and has to end with "3 done".
    const auto three = fileDrag({a, b, c});
    ASSERT_TRUE(dragAndDrop(m_window.get(), over(find<QWidget>("StatusPanel")), three.get()));
    EXPECT_EQ(textBox1()->text(), QStringLiteral("/data/only.bin"));
    EXPECT_EQ(compareBox()->text(), QStringLiteral("kept"));
    EXPECT_EQ(hmacBox()->text(), QString());
    // The list window is found as a child of the main window, yet isWindow() must hold as well: it
    // has a parent but stands as a window of its own.
    const QList<ListWindow*> lists = m_window->findChildren<ListWindow*>();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_TRUE(lists.front()->isVisible());
    EXPECT_TRUE(lists.front()->isWindow());
    // The row count and the summary are read once the list's own run has ended; the wait gives up
    // after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lists.front()->isRunning(); }, 20000));
    EXPECT_EQ(lists.front()->model()->totalRows(), 3U);
    EXPECT_EQ(lists.front()->form().summaryLabel->text(), QStringLiteral("3 done"));
}

TEST_F(WindowDrop, AFolderDroppedOnTheInputBoxOpensTheList)
{
    open();
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("tree")));
    file(QStringLiteral("tree/x.txt"), "x");
    // A single path, so it is the folder and not the number of paths that opens the list.
    const auto folder = fileDrag({m_dir.filePath(QStringLiteral("tree"))});
    // Dropped right on the input box, which would take a file's path. The folder goes to the list
    // instead and the box stays empty.
    ASSERT_TRUE(dragAndDrop(m_window.get(), over(textBox1()), folder.get()));
    EXPECT_EQ(textBox1()->text(), QString());
    const QList<ListWindow*> lists = m_window->findChildren<ListWindow*>();
    ASSERT_EQ(lists.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lists.front()->isRunning(); }, 20000));
    EXPECT_EQ(lists.front()->model()->rowAt(0).name(), "x.txt");
}

TEST_F(WindowDrop, DropOnABoxFillsThatBoxOnly)
{
    open();
    // Without HMAC the key box is disabled, and a drop on it would count as one on the window and
    // fill the other two boxes.
    find<QCheckBox>("HMACCheck")->setChecked(true);
    const auto drag = fileDrag({QStringLiteral("/data/x"), QStringLiteral("/data/y")});
    struct Case {
        const char* box;
    };
    for (const char* name : {"CompareBox", "HMACBox", "textBox1"}) {
        SCOPED_TRACE(name);
        // Each round starts again from one-letter texts. "/data/x" has seven characters, so a
        // length of 1 further down shows that a box was not touched. The second path, "/data/y",
        // must end up in none of them.
        textBox1()->setText(QStringLiteral("t"));
        compareBox()->setText(QStringLiteral("c"));
        hmacBox()->setText(QStringLiteral("h"));
        Qt::DropAction action = Qt::IgnoreAction;
        ASSERT_TRUE(dragAndDrop(m_window.get(), over(find<QWidget>(name)), drag.get(), &action));
        EXPECT_EQ(action, Qt::LinkAction);
        EXPECT_EQ(find<QLineEdit>(name)->text(), QStringLiteral("/data/x"));
        for (const char* other : {"CompareBox", "HMACBox", "textBox1"}) {
            // Wrapped in QLatin1String to compare the characters; a plain != on two const char*
            // would compare addresses.
            if (QLatin1String(other) != QLatin1String(name)) {
                EXPECT_EQ(find<QLineEdit>(other)->text().size(), 1) << other;
            }
        }
    }
}

TEST_F(WindowDrop, ADropOnADisabledBoxIsADropOnTheWindow)
{
    open();
    // Text mode disables the comparison box; the key box is disabled without HMAC.
    find<QRadioButton>("radioButton2")->setChecked(true);
    ASSERT_FALSE(compareBox()->isEnabled());
    ASSERT_FALSE(hmacBox()->isEnabled());
    const auto drag = fileDrag({QStringLiteral("/data/x"), QStringLiteral("/data/y")});
    for (QLineEdit* box : {compareBox(), hmacBox()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        textBox1()->setText(QStringLiteral("t"));
        compareBox()->setText(QStringLiteral("c"));
        hmacBox()->setText(QStringLiteral("h"));
        // The same two paths on an enabled box fill that box alone. Here the drop falls through to
        // the window: "/data/x" goes to the input and "/data/y" to the comparison, and the key box
        // keeps "h" even when the pointer is over it.
        ASSERT_TRUE(dragAndDrop(m_window.get(), over(box), drag.get()));
        EXPECT_EQ(textBox1()->text(), QStringLiteral("/data/x"));
        EXPECT_EQ(compareBox()->text(), QStringLiteral("/data/y"));
        EXPECT_EQ(hmacBox()->text(), QStringLiteral("h"));
    }
}

TEST_F(WindowDrop, DragsWithoutFilesAreRefused)
{
    open();
    // The text looks like a path but is no list of URLs. It is tried on the input box too, since a
    // QLineEdit by itself takes dropped plain text.
    QMimeData text;
    text.setText(QStringLiteral("/not/a/file/list"));
    EXPECT_FALSE(dragAndDrop(m_window.get(), overTheRows(), &text));
    EXPECT_FALSE(dragAndDrop(m_window.get(), over(textBox1()), &text));
    EXPECT_TRUE(textBox1()->text().isEmpty());
    // This one does carry a URL, but not one of a local file, so having URLs is not enough for a
    // drag to be taken.
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/file.iso"))});
    EXPECT_FALSE(dragAndDrop(m_window.get(), overTheRows(), &web));
}

TEST_F(WindowDrop, ADropChangesNoMode)
{
    open();
    find<QRadioButton>("radioButton2")->setChecked(true);
    const auto drag = fileDrag({QStringLiteral("/data/a"), QStringLiteral("/data/b")});
    // In text mode the paths are still filled in as they are, and the drop does not switch the
    // window back to file mode.
    ASSERT_TRUE(dragAndDrop(m_window.get(), overTheRows(), drag.get()));
    EXPECT_TRUE(find<QRadioButton>("radioButton2")->isChecked());
    EXPECT_EQ(textBox1()->text(), QStringLiteral("/data/a"));
    EXPECT_EQ(compareBox()->text(), QStringLiteral("/data/b")); // disabled, still filled
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
}

TEST_F(WindowDrop, NoPathIsDroppedIntoTheBoxesOfARun)
{
    open();
    // Long enough to be still going while the drops are tried.
    const QString input = sparseFile(QStringLiteral("long.bin"), qint64(8) << 30);
    // MD2 is a slow digest, and the input has 8 << 30 = 8,589,934,592 bytes, so the run outlasts
    // the drops below.
    check(HashKind::MD2)->setChecked(true);
    textBox1()->setText(input);
    QTest::mouseClick(button1(), Qt::LeftButton);
    // The drops must not come before the run has begun, as an idle window would take them.
    ASSERT_TRUE(waitRunning());

    const auto drag =
        fileDrag({QStringLiteral("/data/other.iso"), QStringLiteral("/data/second.iso")});
    // The points are worked out once and used both during the run and after it, so the same drops
    // are first refused and then taken.
    QWidget* rows = m_window->row(HashKind::MD2)->valueBox();
    const QPoint overTheRows = rows->mapTo(m_window.get(), rows->rect().center());
    const QPoint overTheInput = textBox1()->mapTo(m_window.get(), textBox1()->rect().center());
    const QPoint overTheComparison =
        compareBox()->mapTo(m_window.get(), compareBox()->rect().center());
    // One point lies on the window's general area and two on boxes with drop handling of their
    // own; a run has to close all three ways in.
    for (const QPoint& at : {overTheRows, overTheInput, overTheComparison}) {
        EXPECT_FALSE(dragAndDrop(m_window.get(), at, drag.get()));
    }
    EXPECT_EQ(textBox1()->text(), input);
    EXPECT_TRUE(compareBox()->text().isEmpty());

    // Idle again, the same drops are taken.
    m_window->RequestHash();
    // The next drop needs an idle window; sent too early it would be refused like the ones before.
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(dragAndDrop(m_window.get(), overTheRows, drag.get()));
    EXPECT_EQ(textBox1()->text(), QStringLiteral("/data/other.iso"));
    EXPECT_EQ(compareBox()->text(), QStringLiteral("/data/second.iso"));
    EXPECT_TRUE(dragAndDrop(m_window.get(), overTheInput, drag.get()));
}

} // namespace
} // namespace talvex
