// Start-up: a file named on the command line is hashed once the window is built, anything
// else is ignored, and every window starts with all rows shown.
#include "gui_fixture.h"

#include "platform/long_path.h"

namespace talvex {
namespace {

using test::shownAtFirst;
using test::WindowTest;

class WindowStartup : public WindowTest { };

TEST_F(WindowStartup, CommandLineFileStartsARun)
{
    const QString input = file(QStringLiteral("start.txt"), "abc");
    m_window = std::make_unique<TalvexGUI>(input);
    // Construction is over and the run not yet started: it starts from the event loop.
    EXPECT_EQ(textBox1()->text(), input);
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    check(HashKind::MD5)->setChecked(true);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !entries(HashKind::MD5).isEmpty(); }, 20000));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("900150983cd24fb0d6963f7d28e17f72")});
    EXPECT_EQ(progress()->value(), 1);
    EXPECT_EQ(progress()->maximum(), 1);
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("3 bytes"));
    EXPECT_TRUE(find<QRadioButton>("radioButton1")->isChecked());
}

TEST_F(WindowStartup, AnythingButAnExistingFileIsIgnored)
{
    for (const QString& path :
        {QString(), m_dir.path(), m_dir.filePath(QStringLiteral("nothing"))}) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        QTest::qWait(20);
        EXPECT_TRUE(textBox1()->text().isEmpty());
        EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
        EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
        closeWindow();
    }
}

TEST_F(WindowStartup, LongPathIsTheArgumentWhenItNamesSomething)
{
    const QString input = file(QStringLiteral("name with blanks.txt"), "x");
    const std::string narrow = input.toLocal8Bit().toStdString();
    EXPECT_EQ(longPathName(narrow), narrow);
    EXPECT_EQ(longPathName(m_dir.path().toStdString()), m_dir.path().toStdString());
    EXPECT_EQ(longPathName(narrow + ".missing"), "");
    EXPECT_EQ(longPathName(""), "");
}

TEST_F(WindowStartup, EveryWindowStartsWithTheFirstRowsShown)
{
    // What one window hides is its own: the next one starts with the first 28 rows shown (and
    // those of the types added later hidden, as always).
    open();
    rowVisibility().fill(false);
    m_window->LayoutRows();
    ASSERT_TRUE(m_window->row(HashKind::MD2)->isHidden());
    closeWindow();
    open();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        const HashKind kind = HashCatalogue::kindAt(i);
        EXPECT_EQ(rowVisibility()[i], shownAtFirst(kind));
        EXPECT_EQ(m_window->row(kind)->isHidden(), !shownAtFirst(kind));
    }
}

TEST_F(WindowStartup, BoxAskedForBeforeTheWindowIsShownOpensOverIt)
{
    // An installation folder that does not exist: Save Config reports it in a box. Asked for
    // before the window is on screen, as a start-up failure would be.
    writeRegistry(QStringLiteral("Install_Dir=") + m_dir.filePath(QStringLiteral("gone")) +
        QStringLiteral("\n"));
    // Shown for real: where the box stands is what is checked.
    MessageBox::setAnswerForEveryBox(std::nullopt);
    m_window = std::make_unique<TalvexGUI>(QString());
    m_window->SaveConfig();
    const auto box = [this] { return m_window->findChild<QMessageBox*>(); };
    QTest::qWait(20);
    // Not before the window is there to stand over.
    EXPECT_TRUE(box() == nullptr || !box()->isVisible());

    m_window->move(120, 90);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box() != nullptr && box()->isVisible(); }));
    EXPECT_FALSE(box()->text().isEmpty());
    EXPECT_EQ(box()->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(m_window->frameGeometry().contains(box()->frameGeometry().center()));

    // Once the window is on screen, boxes open at once.
    box()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box() == nullptr; }));
    m_window->SaveConfig();
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->isVisible());
}

} // namespace
} // namespace talvex
