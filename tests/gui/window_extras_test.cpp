// The small actions as the window wires them: "Save Data" writing the report of the rows, the
// value and row-area menus opened from the rows, the ED2K launch button, "Help Topics" and
// "About".
#include "window_support.h"

#include "gui/about_form.h"
#include "gui/desktop/desktop_launcher.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>

namespace talvex {
namespace {

using testing_support::onNextModal;
using testing_support::WindowTest;

// A right click on `widget` at its centre, as the platform turns it into a context menu event.
void rightClick(QWidget* widget)
{
    const QPoint pos = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    // sendEvent() delivers the event before it returns, so the event may live on the stack and the
    // menu is already open when the caller goes on to shownMenuTexts().
    QCoreApplication::sendEvent(widget, &event);
}

// Collects the action texts of the visible menus and closes them, so that the next call sees only
// menus opened since. The list is empty when no menu is open.
QStringList shownMenuTexts()
{
    QStringList texts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (menu == nullptr || !menu->isVisible()) {
            continue;
        }
        for (const QAction* action : menu->actions()) {
            texts.append(action->text());
        }
        menu->close();
    }
    return texts;
}

class WindowExtras : public WindowTest {
protected:
    // The opener set by the launch button's test holds a reference to a local list of that test,
    // so it must not outlive it.
    void TearDown() override
    {
        setLinkOpenerForTests({});
        setDesktopOpenerForTests({});
        WindowTest::TearDown();
    }
};

TEST_F(WindowExtras, SaveDataWritesTheReportOfTheRows)
{
    open();
    const QString input = file(QStringLiteral("abc.txt"), "abc");
    textBox1()->setText(input);
    select({HashKind::MD5, HashKind::SHA1});
    hashAndWait();

    const QString report = m_dir.filePath(QStringLiteral("report.txt"));
    // Set up before the trigger, because the modal dialog keeps trigger() from returning until it
    // is closed.
    onNextModal([&report](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(report);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    menuItem("SaveDataItem")->trigger();

    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // SHA1 stands before MD5 although select() named MD5 first: the report does not follow the
    // order of selection. Lines are parted by CRLF, with none after the last.
    EXPECT_EQ(saved.readAll(),
        ("File Name/Text: " + input.toUtf8() +
            "\r\nSHA1: a9993e364706816aba3e25717850c26c9cd0d89d"
            "\r\nMD5: 900150983cd24fb0d6963f7d28e17f72"));
}

TEST_F(WindowExtras, MenusOpenFromTheRows)
{
    open();
    menuItem("CompareFileItem")->trigger();
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    compareBox()->setText(file(QStringLiteral("b.txt"), "abd"));
    select({HashKind::SHA1});
    hashAndWait();

    // Sent to the viewport, since that is the child of a scrolling widget which gets the mouse's
    // events.
    rightClick(m_window->row(HashKind::SHA1)->valueBox()->viewport());
    EXPECT_EQ(shownMenuTexts(),
        (QStringList{
            QStringLiteral("Copy Original SHA-1"), QStringLiteral("Copy Comparison SHA-1")}));

    rightClick(m_window->rowArea());
    EXPECT_EQ(shownMenuTexts(),
        (QStringList{QStringLiteral("Select All"), QStringLiteral("Select None")}));
    // shownMenuTexts() closed the menu without choosing an entry, so the selection is made by a
    // direct call.
    m_window->SetAllChecks(true);
    EXPECT_TRUE(check(HashKind::MD2)->isChecked());
}

TEST_F(WindowExtras, LaunchButtonHandsTheLinkOn)
{
    open();
    QStringList launched;
    // Stands in for the system's link handler: it keeps the link, starts nothing and reports
    // success.
    setLinkOpenerForTests([&launched](const QString& link) {
        launched.append(link);
        return true;
    });
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    select({HashKind::Ed2kLink});
    hashAndWait();
    auto* launch = find<QPushButton>("edButton");
    ASSERT_TRUE(launch->isEnabled());
    QTest::mouseClick(launch, Qt::LeftButton);
    ASSERT_EQ(launched.size(), 1);
    // The link must be the row's own entry, unchanged; the 3 in it is the size of "abc" in bytes.
    EXPECT_EQ(launched.first(), entries(HashKind::Ed2kLink).first());
    EXPECT_TRUE(launched.first().startsWith(QStringLiteral("ed2k://|file|abc.txt|3|")));
}

TEST_F(WindowExtras, HelpAndAbout)
{
    open();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path())); // no help file here
    QString shown;
    onNextModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->windowTitle() + QStringLiteral(" | ") + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    menuItem("HelpTopicsItem")->trigger();
    // The current folder belongs to the whole process, so it is put back as soon as the message
    // has been read.
    QDir::setCurrent(before);
    EXPECT_EQ(shown, QStringLiteral("Error! | Error, help file not found!"));

    // Two triggers in a row work only because the form does not block, and each opens a form of
    // its own.
    menuItem("AboutItem")->trigger();
    menuItem("AboutItem")->trigger();
    int abouts = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<AboutForm*>(top) != nullptr && top->isVisible()) {
            ++abouts;
            // topLevelWidgets() returned a list of its own, so closing a form does not disturb the
            // loop.
            top->close();
        }
    }
    EXPECT_EQ(abouts, 2);
}

} // namespace
} // namespace talvex
