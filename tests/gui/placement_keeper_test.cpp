// The window-placement keeper on plain top-level widgets, offscreen, with its storage in a
// temporary folder.
#include "gui/desktop/placement_keeper.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The frame's position (what move() sets) and the client size: what a window comes back to.
#define EXPECT_PLACED(window, rect)                                                                \
    EXPECT_TRUE(QTest::qWaitFor(                                                                   \
        [&] { return (window)->pos() == (rect).topLeft() && (window)->size() == (rect).size(); },  \
        2000))                                                                                     \
        << "at " << (window)->pos().x() << "," << (window)->pos().y() << " size "                  \
        << (window)->width() << "x" << (window)->height()

namespace talvex::test {
namespace {

const QString Key = QStringLiteral("Talvex\\Settings");

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        qputenv("TALVEX_PLACEMENT_FILE",
            m_folder.filePath(QStringLiteral("placement.ini")).toLocal8Bit());
    }
    void TearDown() override { qunsetenv("TALVEX_PLACEMENT_FILE"); }

    // A window that keeps its place under `key`, moved and sized to `geometry`, then closed.
    void placeAndClose(const QString& key, const QRect& geometry)
    {
        auto window = std::make_unique<QWidget>();
        new PlacementKeeper(window.get(), key);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->move(geometry.topLeft());
        window->resize(geometry.size());
        EXPECT_PLACED(window, geometry);
        window->close();
    }

    QTemporaryDir m_folder;
};

TEST_F(PlacementTest, ANewWindowComesBackWhereTheLastOneWas)
{
    const QRect placed(130, 140, 320, 240);
    placeAndClose(Key, placed);

    auto again = std::make_unique<QWidget>();
    again->resize(100, 100);
    new PlacementKeeper(again.get(), Key);
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    EXPECT_PLACED(again, placed);

    // Another key knows nothing of it.
    auto other = std::make_unique<QWidget>();
    other->resize(100, 100);
    new PlacementKeeper(other.get(), QStringLiteral("Talvex\\Other"));
    EXPECT_EQ(other->size(), QSize(100, 100));
}

TEST_F(PlacementTest, TheLastMoveBeforeClosingIsTheOneKept)
{
    placeAndClose(Key, QRect(50, 60, 300, 200));
    placeAndClose(Key, QRect(210, 120, 360, 260));
    auto again = std::make_unique<QWidget>();
    new PlacementKeeper(again.get(), Key);
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    EXPECT_PLACED(again, QRect(210, 120, 360, 260));
}

TEST_F(PlacementTest, AKeeperForAShownWindowLeavesItWhereItIs)
{
    placeAndClose(Key, QRect(60, 70, 300, 200));

    // The option turned on while the window is on the screen: it stays put, and that place is
    // the one the next window gets.
    const QRect here(240, 180, 420, 260);
    auto window = std::make_unique<QWidget>();
    window->move(here.topLeft());
    window->resize(here.size());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_PLACED(window, here);
    auto* keeper = new PlacementKeeper(window.get(), Key);
    keeper->Save();
    QTest::qWait(50);
    EXPECT_PLACED(window, here);
    window->close();
    window.reset();

    auto again = std::make_unique<QWidget>();
    new PlacementKeeper(again.get(), Key);
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    EXPECT_PLACED(again, here);
}

TEST_F(PlacementTest, SaveRecordsAtOnce)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(70, 80, 260, 190);
    auto* keeper = new PlacementKeeper(window.get(), Key);
    keeper->Save();
    delete keeper;
    window.reset();
    QSettings stored(m_folder.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
    EXPECT_FALSE(stored.value(QStringLiteral("Talvex/Settings/geometry")).toByteArray().isEmpty());
    EXPECT_EQ(stored.value(QStringLiteral("Talvex/Settings/size")).toSize(), QSize(260, 190));
}

} // namespace
} // namespace talvex::test
