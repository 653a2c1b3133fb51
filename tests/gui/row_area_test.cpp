// The menus wired into a row area built as the main window builds it: MainPanel, its content
// widget, the 28 stacked rows and the ED2K button strip. A right click goes to the widget
// under the pointer and travels up from there, as a real one does.
#include "gui/desktop/desktop_launcher.h"
#include "gui/rows/row_layout.h"
#include "gui/rows/value_menu.h"
#include "gui_fixture.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace talvex {
namespace {

class RowArea : public testing::Test {
protected:
    void SetUp() override
    {
        m_panel = std::make_unique<QScrollArea>();
        m_panel->setObjectName(QStringLiteral("MainPanel"));
        m_panel->resize(646, 400);
        m_panel->setWidgetResizable(true);
        m_area = new QWidget;
        m_panel->setWidget(m_area);
        QPixmap picture(16, 15);
        picture.fill(Qt::gray);
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            m_stack.rows[i] =
                new HashRowPanel(HashCatalogue::kindAt(i), QIcon(picture), m_panel.get());
        }
        m_stack.ed2kStrip = makeEd2kButtonStrip(m_panel.get());
        m_visibility.fill(true);
        stackRows(m_area, m_stack, 662, m_visibility);

        m_valueMenu = new ValueMenu(m_panel.get());
        m_areaMenu = new RowAreaMenu(
            [this](bool select) { SetAllChecks(m_stack.rows, m_visibility, select); },
            m_panel.get());
        attachRowMenus(
            m_stack.rows, m_valueMenu, m_areaMenu, {m_panel.get(), m_area, m_stack.ed2kStrip});
        m_panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    HashRowPanel* row(HashKind kind) const { return m_stack.rows[static_cast<std::size_t>(kind)]; }

    // A right click at `pos` of `widget`, through the window as the platform delivers it:
    // Qt makes the context-menu event for the widget under the pointer.
    static void rightClick(QWidget* widget, QPoint pos)
    {
        QWidget* top = widget->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, widget->mapTo(top, pos));
    }

    // Which menu the click opened (a popup shows at once); closes it again.
    QMenu* openedBy(QWidget* widget, QPoint pos)
    {
        // Scrolled into view first, as the user would.
        if (widget == m_area || m_area->isAncestorOf(widget)) {
            const QPoint inArea = widget->mapTo(m_area, pos);
            m_panel->ensureVisible(inArea.x(), inArea.y(), 8, 8);
        }
        rightClick(widget, pos);
        QMenu* opened = nullptr;
        if (m_valueMenu->isVisible()) {
            opened = m_valueMenu;
        } else if (m_areaMenu->isVisible()) {
            opened = m_areaMenu;
        }
        if (opened != nullptr) {
            opened->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !opened->isVisible(); }));
        }
        return opened;
    }

    std::unique_ptr<QScrollArea> m_panel;
    QWidget* m_area = nullptr;
    RowStack m_stack;
    std::array<bool, HashKindCount> m_visibility{};
    ValueMenu* m_valueMenu = nullptr;
    RowAreaMenu* m_areaMenu = nullptr;
};

TEST_F(RowArea, ValueBoxOpensTheValueMenuAndTheRestTheAreaMenu)
{
    HashRowPanel* sha1 = row(HashKind::SHA1);
    sha1->appendValue(QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    QListWidget* box = sha1->valueBox();
    EXPECT_EQ(openedBy(box->viewport(), QPoint(4, 4)), m_valueMenu);
    EXPECT_EQ(m_valueMenu->actions().size(), 1);
    EXPECT_EQ(m_valueMenu->actions().front()->text(), QStringLiteral("Copy Original SHA-1"));

    // An empty value box opens nothing at all.
    EXPECT_EQ(openedBy(row(HashKind::MD5)->valueBox()->viewport(), QPoint(4, 4)), nullptr);

    EXPECT_EQ(openedBy(sha1->checkBox(), QPoint(4, 4)), m_areaMenu);
    // A check box disabled by the mode is row area as well.
    QCheckBox* gost = row(HashKind::GOST)->checkBox();
    gost->setEnabled(false);
    EXPECT_EQ(openedBy(gost, QPoint(4, 4)), m_areaMenu);
    // The empty top of a row, left of the value box.
    EXPECT_EQ(openedBy(sha1, QPoint(40, 2)), m_areaMenu);
    // The gap left of the stacked rows, in the content widget.
    EXPECT_EQ(openedBy(m_area, QPoint(2, 100)), m_areaMenu);
    // The strip and its (disabled) launch buttons.
    QWidget* strip = m_stack.ed2kStrip;
    auto* edButton = strip->findChild<QPushButton*>(QStringLiteral("edButton"));
    ASSERT_NE(edButton, nullptr);
    EXPECT_FALSE(edButton->isEnabled());
    EXPECT_EQ(openedBy(edButton, QPoint(4, 4)), m_areaMenu);
    EXPECT_EQ(openedBy(strip, QPoint(2, 2)), m_areaMenu);
}

TEST_F(RowArea, SelectAllAndSelectNoneFromTheMenu)
{
    // Text mode with two rows hidden: the file-only boxes disabled and cleared.
    for (HashRowPanel* r : m_stack.rows) {
        if (HashCatalogue::isFileOnly(r->kind())) {
            r->checkBox()->setEnabled(false);
        }
    }
    m_visibility[static_cast<std::size_t>(HashKind::Whirlpool)] = false;
    m_visibility[static_cast<std::size_t>(HashKind::Ed2kHash)] = false;
    stackRows(m_area, m_stack, 662, m_visibility);

    ASSERT_EQ(openedBy(m_area, QPoint(2, 100)), m_areaMenu);
    m_areaMenu->actions().at(0)->trigger(); // "Select All"
    for (HashRowPanel* r : m_stack.rows) {
        EXPECT_EQ(r->checkBox()->isChecked(), m_visibility[static_cast<std::size_t>(r->kind())])
            << r->objectName().toStdString();
    }
    EXPECT_TRUE(row(HashKind::GOST)->checkBox()->isChecked());
    EXPECT_FALSE(row(HashKind::GOST)->checkBox()->isEnabled());

    m_areaMenu->actions().at(1)->trigger(); // "Select None"
    for (HashRowPanel* r : m_stack.rows) {
        EXPECT_FALSE(r->checkBox()->isChecked()) << r->objectName().toStdString();
    }
}

TEST_F(RowArea, LaunchButtonsHandOverTheirEntry)
{
    // The window connects each button to launchEd2kLink with its entry of the ED2K Link row.
    const QString link =
        QStringLiteral("ed2k://|file|digits.txt|9|2ae523785d0caf4d2fb557c12016185c|");
    auto* edButton = m_stack.ed2kStrip->findChild<QPushButton*>(QStringLiteral("edButton"));
    ASSERT_NE(edButton, nullptr);
    HashRowPanel* linkRow = row(HashKind::Ed2kLink);
    QObject::connect(edButton, &QPushButton::clicked, m_panel.get(),
        [&] { launchEd2kLink(m_panel.get(), linkRow->entries().value(0)); });
    linkRow->appendValue(link);
    edButton->setEnabled(true);
    m_panel->ensureWidgetVisible(edButton);

    QStringList handed;
    bool accepts = true;
    setLinkOpenerForTests([&](const QString& text) {
        handed.append(text);
        return accepts;
    });
    test::MessageCatcher catcher;
    QTest::mouseClick(edButton, Qt::LeftButton);
    accepts = false;
    QTest::mouseClick(edButton, Qt::LeftButton);
    setLinkOpenerForTests({});

    EXPECT_EQ(handed, (QStringList{link, link}));
    ASSERT_EQ(catcher.seen().size(), 1U);
    EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Launch Error"));
    EXPECT_EQ(catcher.seen().front().icon, QMessageBox::Critical);
}

} // namespace
} // namespace talvex
