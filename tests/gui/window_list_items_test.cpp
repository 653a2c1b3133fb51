// The main window's ways into the list window through its File menu: "Hash Files...",
// "Verify Checksum File..." and "Compare Folders..." ask with the usual dialogs, then open a
// list window of its own that the main window owns.
#include "gui_fixture.h"

#include "gui/list/list_model.h"
#include "gui/list/list_window.h"

#include <QLabel>
#include <QProcess>

namespace talvex {
namespace {

using test::DialogAnswer;
using test::WindowTest;

class WindowListItems : public WindowTest {
protected:
    // The one list window the main window holds, once its job has ended.
    ListWindow* endedList() const
    {
        const QList<ListWindow*> lists = m_window->findChildren<ListWindow*>();
        if (lists.size() != 1) {
            ADD_FAILURE() << lists.size() << " list windows";
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitFor([&lists] { return !lists.front()->isRunning(); }, 20000));
        return lists.front();
    }
};

TEST_F(WindowListItems, VerifyChecksumFileOpensTheListOverTheChosenFile)
{
    open();
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("v")));
    file(QStringLiteral("v/a.txt"), "alpha\n");
    QProcess tool;
    tool.setWorkingDirectory(m_dir.filePath(QStringLiteral("v")));
    tool.start(QStringLiteral("sha256sum"), {QStringLiteral("a.txt")});
    ASSERT_TRUE(tool.waitForFinished(10000));
    const QString list = file(QStringLiteral("v/SHA256SUMS"), tool.readAllStandardOutput());
    const DialogAnswer answer(list);
    menuItem("VerifyListItem")->trigger();
    EXPECT_EQ(answer.answered(), 1);
    ListWindow* verified = endedList();
    ASSERT_NE(verified, nullptr);
    EXPECT_EQ(verified->mode(), ListWindow::Mode::Verify);
    EXPECT_EQ(verified->form().summaryLabel->text(), QStringLiteral("1 OK"));
}

TEST_F(WindowListItems, HashFilesStartsFromTheMainWindowsSelection)
{
    open();
    for (HashRowPanel* row : {m_window->row(HashKind::MD5), m_window->row(HashKind::CRC32)}) {
        row->checkBox()->setChecked(true);
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("h")));
    const QString a = file(QStringLiteral("h/a.txt"), "a");
    const DialogAnswer answer(a);
    menuItem("HashFilesItem")->trigger();
    EXPECT_EQ(answer.answered(), 1);
    ListWindow* hashed = endedList();
    ASSERT_NE(hashed, nullptr);
    EXPECT_EQ(hashed->chosenTypes(), (std::vector<HashKind>{HashKind::MD5, HashKind::CRC32}));
    EXPECT_EQ(hashed->form().summaryLabel->text(), QStringLiteral("1 done"));
}

TEST_F(WindowListItems, ACancelledDialogOpensNothing)
{
    open();
    for (const char* item : {"HashFilesItem", "VerifyListItem", "CompareFoldersItem"}) {
        const DialogAnswer cancel{QString()};
        menuItem(item)->trigger();
        EXPECT_EQ(cancel.answered(), 1) << item;
    }
    EXPECT_TRUE(m_window->findChildren<ListWindow*>().isEmpty());
}

} // namespace
} // namespace talvex
