// The About box: its frame, texts, fonts and places, the two links, and that every request
// opens one more box without blocking.
#include "gui_fixture.h"

#include "gui/desktop/desktop_launcher.h"
#include "gui/dialogs/about_form.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace talvex {
namespace {

// One row holds what one label must look like. The rows in labelCases are filled in member order,
// so a member put in the middle would shift the values of each row.
struct LabelCase {
    const char* name = nullptr;
    // The text as the user reads it: for a link only its caption, since the loop below takes the
    // markup away before comparing.
    const char* text = nullptr;
    QRect geometry;
    // A fraction, because 8.25 is among the sizes. The expected sizes all have exact binary
    // values, so comparing them with EXPECT_EQ meets no rounding.
    qreal points = 0;
    bool bold = false;
};

// The names are object names, which is how the loop finds the labels. The rectangles are x, y,
// width and height: linkLabel2 covers x from 16 to 159 and linkLabel1 starts at 176, so the two
// links keep a gap of 16 pixels.
const LabelCase labelCases[] = {
    {"label1", "Talvex Suite", QRect(16, 8, 288, 24), 14, false},
    {"label3", "Version 6.0.0", QRect(16, 39, 288, 16), 8.25, true},
    {"linkLabel2", "Talvex Support", QRect(16, 120, 144, 16), 10, false},
    {"linkLabel1", "Product Home Page", QRect(176, 120, 128, 16), 10, false},
};

TEST(AboutBox, FrameTextsFontsAndPlaces)
{
    QWidget window;
    // The form deletes itself when closed, so it is held by a QPointer, which turns null at that
    // moment where a plain pointer would dangle.
    QPointer<AboutForm> form = AboutForm::showNew(&window);
    ASSERT_TRUE(form);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("About Talvex Suite 6.0.0"));
    // Size, minimum and maximum are the same, which is what keeps the user from resizing the box.
    EXPECT_EQ(form->size(), QSize(314, 144));
    EXPECT_EQ(form->minimumSize(), QSize(314, 144));
    EXPECT_EQ(form->maximumSize(), QSize(314, 144));
    // Qt::Tool is made of several bits and testFlag asks for all of them, so a plain window or
    // dialog does not pass.
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(form->isModal());
    EXPECT_FALSE(form->windowIcon().pixmap(16, 16).isNull());

    for (const LabelCase& c : labelCases) {
        SCOPED_TRACE(c.name);
        // findChild gives null when no label has this name, so the ASSERT below must come before
        // the label is used.
        auto* label = form->findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), c.geometry);
        EXPECT_EQ(label->font().pointSizeF(), c.points);
        EXPECT_EQ(label->font().bold(), c.bold);
        EXPECT_EQ(label->font().styleHint(), QFont::SansSerif);
        // The window's one sans-serif face, the desktop's.
        EXPECT_EQ(label->font().family(), QStringLiteral("Sans Serif"));
        EXPECT_EQ(label->font().styleHint(), QFont::SansSerif);
        // The visible text, links included.
        QTextDocument document;
        // Link labels carry HTML. Setting it in a document and reading it back as plain text drops
        // the tags.
        document.setHtml(label->text());
        EXPECT_EQ(document.toPlainText(), QString::fromLatin1(c.text));
    }
    // alignment() is a set of flags, so the horizontal one is masked out and the vertical
    // alignment is left open.
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("label1"))->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("label3"))->alignment() & Qt::AlignHCenter);
    form->close();
}

TEST(AboutBox, LinksOpenTheHomeAndSupportPages)
{
    QList<QUrl> opened;
    // The opener writes into the local list through a reference, so it is taken out again before
    // the list goes away. Returning true says that the page was opened.
    setDesktopOpenerForTests([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QPointer<AboutForm> form = AboutForm::showNew(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    auto* home = form->findChild<QLabel*>(QStringLiteral("linkLabel1"));
    auto* support = form->findChild<QLabel*>(QStringLiteral("linkLabel2"));
    ASSERT_TRUE(home && support);

    // A click on the first letters of each link.
    QTest::mouseClick(home, Qt::LeftButton, {}, QPoint(4, home->height() / 2));
    // The support link is clicked second, so its address must be the second one in the list.
    QTest::mouseClick(support, Qt::LeftButton, {}, QPoint(4, support->height() / 2));
    setDesktopOpenerForTests({});

    // Each click opens exactly one page. This is an ASSERT because the indexes below need both
    // entries.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://talvex.org")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://talvex.org/support")));
    // The support page lives on the home page's site.
    EXPECT_EQ(opened[1].host(), opened[0].host());
    EXPECT_EQ(opened[1].path(), QStringLiteral("/support"));

    // Focus goes from the home page link to the support link.
    EXPECT_EQ(home->nextInFocusChain(), support);
    form->close();
}

TEST(AboutBox, ALinkNoBrowserTakesIsSaidToBeSo)
{
    // Turns down every address, as a desktop without a browser would.
    setDesktopOpenerForTests([](const QUrl&) { return false; });
    QPointer<AboutForm> form = AboutForm::showNew(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    auto* support = form->findChild<QLabel*>(QStringLiteral("linkLabel2"));
    ASSERT_NE(support, nullptr);
    // Put in place before the click, so that the message box raised by the click is recorded.
    test::MessageCatcher catcher;
    QTest::mouseClick(support, Qt::LeftButton, {}, QPoint(4, support->height() / 2));
    setDesktopOpenerForTests({});
    ASSERT_EQ(catcher.seen().size(), 1U);
    EXPECT_EQ(catcher.seen().front().caption, QStringLiteral("Error!"));
    EXPECT_EQ(catcher.seen().front().text,
        QStringLiteral("Error, no web browser could open https://talvex.org/support!"));
    EXPECT_EQ(catcher.seen().front().buttons, QMessageBox::Ok);
    // A failed link leaves the About box open: it is neither deleted nor hidden.
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    form->close();
}

TEST(AboutBox, TwoBoxesAtOnceEachClosingAlone)
{
    QWidget window;
    window.show();
    QPointer<AboutForm> first = AboutForm::showNew(&window);
    QPointer<AboutForm> second = AboutForm::showNew(&window);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    // Neither blocks the window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(first->windowTitle(), second->windowTitle());
    // The second one stands off from the first instead of covering it exactly.
    EXPECT_EQ(second->pos(), first->pos() + QPoint(24, 24));

    // Closing only schedules the deletion. The pointer turns null once the event loop has run,
    // which is why the test waits for it.
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_TRUE(second && second->isVisible());
    second->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }));
    // Closing the boxes must not take their parent window along.
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace talvex
