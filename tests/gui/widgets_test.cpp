// The shared widget pieces on their own: anchoring, the message-box seam and the file-drop
// handler.
#include "gui/widgets/anchor_layout.h"
#include "gui/widgets/file_drop.h"
#include "gui_fixture.h"

#include <QLineEdit>

namespace talvex {
namespace {

// Exercises three helpers without the main window: the anchoring arithmetic, first as a plain
// function and then through a real parent resize; message boxes answered from a preset; and a drop
// handler installed on one box of a small window. Widgets live only as long as their test, but the
// preset answers and the record of answered boxes outlast it. The message-box test therefore
// clears the record at both ends and withdraws its standing answer.
TEST(Anchoring, EachAnchorKeepsItsEdges)
{
    const QRect created(100, 50, 200, 20);
    // The change in size, not the new size: TopRight adds its 40 to x (100 to 140) and keeps the
    // width.
    const QSize grown(40, 30);
    const struct {
        Anchor anchor{};
        QRect expected;
    } cases[] = {
        {Anchor::TopLeft, QRect(100, 50, 200, 20)}, {Anchor::TopLeftRight, QRect(100, 50, 240, 20)},
        {Anchor::TopRight, QRect(140, 50, 200, 20)}, {Anchor::AllEdges, QRect(100, 50, 240, 50)},
        {Anchor::Bottom, QRect(120, 80, 200, 20)}, // half the width change, all of the height's
    };
    for (const auto& c : cases) {
        EXPECT_EQ(anchoredGeometry(created, c.anchor, grown), c.expected)
            << static_cast<int>(c.anchor);
    }
    // Shrinking below nothing stops at an empty box; an odd change halves toward zero.
    EXPECT_EQ(anchoredGeometry(created, Anchor::TopLeftRight, QSize(-300, 0)).width(), 0);
    // -3 / 2 is -1, so x goes from 100 to 99; rounding down would give 98.
    EXPECT_EQ(anchoredGeometry(created, Anchor::Bottom, QSize(-3, 0)).x(), 99);
}

TEST(Anchoring, AParentResizeMovesThePlacedWidgetsAndRunsTheRefit)
{
    QWidget parent;
    parent.resize(300, 200);
    auto* layout = new AnchorLayout(&parent, QSize(300, 200));
    auto* child = new QWidget(&parent);
    layout->place(child, QRect(10, 10, 100, 20), Anchor::TopRight);
    // Starts as Qt's invalid size (-1, -1), so a refit that never runs cannot pass the check
    // below.
    QSize refitChange;
    layout->setRefit(QSize(300, 200), [&refitChange](QSize change) { refitChange = change; });
    // Qt holds back the resize events of a hidden widget until it is shown, so the parent is shown
    // before it is resized.
    parent.show();
    parent.resize(350, 260);
    QTest::qWait(1);
    EXPECT_EQ(child->geometry(), QRect(60, 10, 100, 20));
    EXPECT_EQ(refitChange, QSize(50, 60));
    EXPECT_EQ(AnchorLayout::of(&parent), layout);
}

TEST(MessageBoxSeam, TheNextAnswerClosesOneBoxUnseenAndIsRecorded)
{
    MessageBox::clearAnswered();
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    EXPECT_EQ(MessageBox::exec(nullptr, QMessageBox::Warning, QStringLiteral("Caption"),
                  QStringLiteral("Text"), QMessageBox::Ok | QMessageBox::Cancel),
        QMessageBox::Cancel);
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    const test::SeenMessage& box = MessageBox::answered().front();
    EXPECT_EQ(box.caption, QStringLiteral("Caption"));
    EXPECT_EQ(box.text, QStringLiteral("Text"));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);

    // Only the next one: with an answer for every box, later boxes are answered too.
    MessageBox::setAnswerForEveryBox(QMessageBox::Ok);
    MessageBox::open(nullptr, QMessageBox::NoIcon, QString(), QStringLiteral("Second"));
    EXPECT_EQ(MessageBox::exec(nullptr, QMessageBox::NoIcon, QString(), QStringLiteral("Third")),
        QMessageBox::Ok);
    MessageBox::setAnswerForEveryBox(std::nullopt);
    // One box from the single answer and two from the standing one; the record was not cleared in
    // between.
    ASSERT_EQ(MessageBox::answered().size(), 3U);
    EXPECT_EQ(MessageBox::answered().back().text, QStringLiteral("Third"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    MessageBox::clearAnswered();
}

TEST(FileDropHandler, TakesLocalFilesOnlyAndOnlyWhileItSaysSo)
{
    QWidget window;
    window.resize(200, 100);
    auto* box = new QLineEdit(&window);
    box->setGeometry(0, 0, 200, 30);
    bool taking = true;
    QList<QByteArray> dropped;
    FileDrop::install(
        box, [&taking] { return taking; },
        [&dropped](const QList<QByteArray>& paths) { dropped = paths; });
    window.show();
    EXPECT_TRUE(box->acceptDrops());

    const auto files = test::fileDrag({QStringLiteral("/a b/one"), QStringLiteral("/two")});
    Qt::DropAction action = Qt::IgnoreAction;
    // The point (10, 10) is given to the window but lies inside the box, which covers y 0 to 29.
    EXPECT_TRUE(test::dragAndDrop(&window, QPoint(10, 10), files.get(), &action));
    EXPECT_EQ(dropped, (QList<QByteArray>{"/a b/one", "/two"}));
    EXPECT_EQ(action, Qt::LinkAction);

    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/x"))});
    // Emptied here so that the last check proves neither refused drag reached the callback.
    dropped.clear();
    EXPECT_FALSE(test::dragAndDrop(&window, QPoint(10, 10), &web));
    taking = false;
    EXPECT_FALSE(test::dragAndDrop(&window, QPoint(10, 10), files.get()));
    EXPECT_TRUE(dropped.isEmpty());
}

} // namespace
} // namespace talvex
