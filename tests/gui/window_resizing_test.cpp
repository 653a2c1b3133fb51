// What a user sees of the window at sizes other than the first one: the row area never cuts a
// copy button nor offers a sideways scroll to the rows' empty margin, the window cannot be made
// so small that a control leaves it, captions stay clear of the control beside them, and the
// open buttons show their picture at the top-left.
#include "gui_fixture.h"

#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace talvex {
namespace {

using test::WindowTest;

class WindowResizing : public WindowTest {
protected:
    QScrollArea* mainPanel() const { return find<QScrollArea>("MainPanel"); }

    // Resizes the client area and waits until the layout has followed.
    void resizeClient(int width, int height)
    {
        const QSize frame = m_window->size() - m_window->centralWidget()->size();
        m_window->resize(QSize(width, height) + frame);
        ASSERT_TRUE(QTest::qWaitFor([this, width, height] {
            const QSize now = m_window->centralWidget()->size();
            return now == QSize(std::max(width, now.width()), std::max(height, now.height())) &&
                mainPanel()->viewport()->width() ==
                mainPanel()->width() - 2 * mainPanel()->frameWidth() -
                    (mainPanel()->verticalScrollBar()->isVisible()
                            ? mainPanel()->verticalScrollBar()->width()
                            : 0);
        }));
        QTest::qWait(10);
    }

    // The part of `widget` that the row area's viewport shows, in viewport coordinates.
    QRect shownPart(const QWidget* widget) const
    {
        QWidget* viewport = mainPanel()->viewport();
        const QRect inViewport(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        return inViewport.intersected(viewport->rect());
    }
};

TEST_F(WindowResizing, CopyButtonsAreNeverCutByTheScrollBar)
{
    open();
    // Every row, the types added later among them.
    rowVisibility().fill(true);
    m_window->LayoutRows();
    for (const int width : {662, 646, 800, 1100}) {
        SCOPED_TRACE(width);
        resizeClient(width, 331);
        // With all rows shown the area scrolls, so the vertical bar is there.
        ASSERT_TRUE(mainPanel()->verticalScrollBar()->isVisible());
        EXPECT_FALSE(mainPanel()->horizontalScrollBar()->isVisible());
        for (const HashInfo& info : HashCatalogue::all()) {
            HashRowPanel* row = m_window->row(info.kind);
            mainPanel()->ensureWidgetVisible(row->copyButton(), 0, 0);
            QToolButton* copy = row->copyButton();
            // Wholly inside the viewport horizontally, the value box too.
            EXPECT_EQ(shownPart(copy).width(), copy->width()) << info.displayName;
            EXPECT_EQ(shownPart(row->valueBox()).width(), row->valueBox()->width())
                << info.displayName;
        }
        // The link strip's buttons as well.
        for (const char* name : {"edButton", "edButton2"}) {
            auto* button = find<QPushButton>(name);
            mainPanel()->ensureWidgetVisible(button, 0, 0);
            EXPECT_EQ(shownPart(button).width(), button->width()) << name;
        }
    }
}

TEST_F(WindowResizing, NoControlLeavesTheWindowAtItsSmallestSize)
{
    open();
    resizeClient(300, 150); // far below what the window allows
    const QSize client = m_window->centralWidget()->size();
    EXPECT_LT(client.width(), TalvexGUI::ClientWidth);
    EXPECT_LT(client.height(), TalvexGUI::ClientHeight);

    const QRect area = m_window->centralWidget()->rect();
    for (const char* name : {"textBox1", "openButton", "CompareBox", "openButton2", "HMACCheck",
             "HMACBox", "openButton3", "MainPanel", "panel4", "panel5", "TypePanel",
             "PriorityPanel", "StatusPanel", "button1"}) {
        SCOPED_TRACE(name);
        auto* widget = find<QWidget>(name);
        const QRect placed(widget->mapTo(m_window->centralWidget(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(area.contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    }
    // The row area still shows two whole rows.
    EXPECT_GE(mainPanel()->viewport()->height(), 2 * 28);

    // And the anchors still hold: the bottom controls moved by half the width lost.
    const int dw = client.width() - TalvexGUI::ClientWidth;
    const int dh = client.height() - TalvexGUI::ClientHeight;
    auto* button = find<QPushButton>("button1");
    EXPECT_EQ(button->geometry(), QRect(512 + dw / 2, 295 + dh, 140, 24));
    EXPECT_EQ(find<QWidget>("textBox1")->width(), 532 + dw);
}

TEST_F(WindowResizing, CaptionsStayClearOfTheControlBesideThem)
{
    open();
    struct Pair {
        const char* caption;
        const char* beside;
    };
    const Pair pairs[] = {{"AnalyzingLabel", "textBox1"}, {"CompareLabel", "CompareBox"},
        {"sizeLabel1a", "sizeLabel"}, {"sizeLabel2a", "sizeLabel2"}, {"TypeLabel", "radioButton1"},
        {"PriorityLabel", "PriorityList"}, {"StatusLabel", "statLabel"}};
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.caption);
        auto* label = find<QLabel>(pair.caption);
        auto* beside = find<QWidget>(pair.beside);
        ASSERT_EQ(label->parentWidget(), beside->parentWidget());
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(textEnd, beside->x());
        // Still the caption face: bold, 8.25 points.
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    }
}

TEST_F(WindowResizing, OpenButtonsShowTheirPictureAtTheTopLeft)
{
    open();
    for (const char* name : {"openButton", "openButton2", "openButton3"}) {
        SCOPED_TRACE(name);
        auto* button = find<QToolButton>(name);
        const QImage with = button->grab().toImage();
        const QIcon picture = button->icon();
        button->setIcon(QIcon());
        const QImage without = button->grab().toImage();
        button->setIcon(picture);
        ASSERT_EQ(with.size(), without.size());
        // Where the two differ is where the picture was drawn.
        QRect drawn;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    drawn |= QRect(x, y, 1, 1);
                }
            }
        }
        const qreal ratio = with.devicePixelRatio();
        const QRect logical(drawn.topLeft() / ratio, drawn.size() / ratio);
        ASSERT_FALSE(logical.isEmpty());
        EXPECT_LE(logical.width(), 16);
        EXPECT_LE(logical.height(), 16);
        EXPECT_LE(logical.left(), 5); // a centred picture would start at 5 + its own margin
        EXPECT_LE(logical.top(), 5);
        EXPECT_GE(logical.left(), 2); // inside the border
        EXPECT_GE(logical.top(), 2);
        EXPECT_LT(logical.left() + logical.width(), 21); // well left of the middle's end
    }
}

} // namespace
} // namespace talvex
