// What the summary line says besides the verdicts: how a run that did not end as asked ended
// (aborted, failed, nothing selected), why a request was refused, what a run is computing, and
// that the values shown are an earlier input's once the boxes name another one, with the rows
// and sizes greyed until they name it again. Values: RFC 1321 (MD5 of "abc"), hashlib (MD5 of
// "abd").
#include "gui_fixture.h"

#include "gui/widgets/announce.h"
#include "gui/widgets/summary_line.h"

#include <QAccessible>
#include <QLabel>

namespace talvex {
namespace {

using test::WindowTest;

const QString Md5Abc = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
const QString NoTypeSelected = QStringLiteral(
    "No hash type is selected. Tick the types to compute, or right-click the rows and choose "
    "Select All; File > Type Config chooses which rows are shown.");

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

class WindowSummary : public WindowTest {
protected:
    SummaryLine* line() const { return find<SummaryLine>("SummaryLine"); }
    QString summary() const { return line()->summary(); }
    QString description(HashKind kind) const
    {
        return QAccessible::queryAccessibleInterface(m_window->row(kind)->valueBox())
            ->text(QAccessible::Description);
    }
    QLabel* sizeLabel() const { return find<QLabel>("sizeLabel"); }
};

TEST_F(WindowSummary, StatesThatLivedInTooltipsAreShownInTheWindow)
{
    open();
    // Nothing selected: the run says so where it can be seen.
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(summary(), NoTypeSelected);
    // Cut to the window's width, whole in its tooltip and for a screen reader.
    EXPECT_NE(line()->text(), NoTypeSelected);
    EXPECT_TRUE(line()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(line()->toolTip(), NoTypeSelected);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(line())->text(QAccessible::Name), NoTypeSelected);

    // While a run computes, the line says what of; aborted, it says so.
    select({HashKind::MD2, HashKind::MD5});
    const QString large = sparseFile(QStringLiteral("large.bin"), qint64(1) << 30);
    textBox1()->setText(large);
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_TRUE(waitRunning());
    EXPECT_EQ(summary(), QStringLiteral("Computing 2 types of ") + large);
    QTest::mouseClick(button1(), Qt::LeftButton); // Abort
    EXPECT_EQ(summary(), QStringLiteral("Aborted; 0 of 2 types were computed"));
    EXPECT_EQ(statLabel()->toolTip(), QStringLiteral("Status of current operation.\nAborted"));
}

TEST_F(WindowSummary, AFailedRunSaysWhyInTheWindow)
{
    open();
    const QString input = sparseFile(QStringLiteral("shrinking.bin"), 512 << 20);
    textBox1()->setText(input);
    select({HashKind::MD2});
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_TRUE(waitRunning());
    ASSERT_TRUE(QFile::resize(input, 1000));
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(QTest::qWaitFor([] { return !messageBoxTexts().isEmpty(); }, 5000));
    const QString failure = MessageBox::answered().back().text;
    EXPECT_EQ(summary(), failure + QStringLiteral("; 0 of 1 type were computed"));
}

TEST_F(WindowSummary, ARefusedRequestSaysWhy)
{
    open();
    select({HashKind::MD5});
    QStringList said;
    setAnnouncementObserverForTests([&](QWidget* widget, const QString& text) {
        if (widget == line()) {
            said.append(text);
        }
    });
    textBox1()->setText(m_dir.path());
    QTest::mouseClick(button1(), Qt::LeftButton);
    setAnnouncementObserverForTests({});
    EXPECT_EQ(textBox1()->text(), QStringLiteral("Invalid File Name!"));
    EXPECT_EQ(summary(), m_dir.path() + QStringLiteral(" is a folder"));
    // A screen reader is told.
    EXPECT_EQ(said, QStringList{m_dir.path() + QStringLiteral(" is a folder")});

    find<QRadioButton>("radioButton2")->setChecked(true);
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_EQ(summary(), QStringLiteral("there is no text to hash"));
}

// After a run, another input in the box greys the rows and sizes and the line says whose they
// are; the same input again shows them as they were.
TEST_F(WindowSummary, ValuesOfAnEarlierInputAreMarkedAsSuch)
{
    open();
    select({HashKind::MD5, HashKind::MD4});
    const QString first = file(QStringLiteral("abc.txt"), "abc");
    textBox1()->setText(first);
    compareBox()->setText(Md5Abc);
    hashAndWait();
    ASSERT_EQ(summary(), QStringLiteral("MD5 matches the value"));
    HashRowPanel* md5 = m_window->row(HashKind::MD5);
    ASSERT_EQ(md5->valueBackground(), colourOf(MatchColour));
    const QColor plain = m_window->palette().color(QPalette::Active, QPalette::Button);
    const QString earlier = QStringLiteral("The values shown are of the previous input, ") + first +
        QStringLiteral(", not of what the boxes name now");

    const QString otherComparison = QStringLiteral(
        "The verdicts shown are of the previous comparison, not of the one the boxes name now");
    // Another input greys the values and sizes; the same input with another comparison greys
    // the verdicts.
    const auto expectEarlier = [&](const char* what, bool input = true) {
        SCOPED_TRACE(what);
        EXPECT_EQ(summary(), input ? earlier : otherComparison);
        EXPECT_TRUE(md5->isDimmed());
        EXPECT_EQ(md5->valueBackground(), plain);
        EXPECT_EQ(md5->verdictMark(), nullptr);
        EXPECT_EQ(description(HashKind::MD5),
            (input ? QStringLiteral("value of the previous input, ") + first
                   : QStringLiteral("verdict of the previous comparison")) +
                QStringLiteral("; matches the comparison"));
        EXPECT_EQ(sizeLabel()->isEnabled(), !input);
        EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc}); // still there to copy or save
    };
    const auto expectCurrent = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(summary(), QStringLiteral("MD5 matches the value"));
        EXPECT_FALSE(md5->isDimmed());
        EXPECT_EQ(md5->valueBackground(), colourOf(MatchColour));
        EXPECT_NE(md5->verdictMark(), nullptr);
        EXPECT_EQ(description(HashKind::MD5), QStringLiteral("matches the comparison"));
        EXPECT_TRUE(sizeLabel()->isEnabled());
    };

    // Another file dropped on the window.
    const QString second = file(QStringLiteral("abd.txt"), "abd");
    const auto drag = test::fileDrag({second});
    ASSERT_TRUE(test::dragAndDrop(m_window.get(),
        find<QWidget>("StatusPanel")->mapTo(m_window.get(), QPoint(5, 5)), drag.get()));
    ASSERT_EQ(textBox1()->text(), second);
    expectEarlier("dropped");
    // The dimmed text reads differently from the current one.
    EXPECT_NE(md5->valueBox()->palette().color(QPalette::Active, QPalette::Text),
        m_window->row(HashKind::MD4)->palette().color(QPalette::Active, QPalette::Text));
    textBox1()->setText(first);
    expectCurrent("the first again");

    // Another comparison value, and another comparison kind.
    compareBox()->setText(Md5Abc.toUpper());
    expectEarlier("another value", false);
    compareBox()->setText(Md5Abc);
    expectCurrent("the value again");
    menuItem("CompareFileItem")->trigger();
    expectEarlier("compared with a file", false);
    menuItem("CompareHashItem")->trigger();
    expectCurrent("with the value again");
    EXPECT_TRUE(find<QLabel>("sizeLabel2")->isEnabled());

    // A switch of mode empties the input box.
    find<QRadioButton>("radioButton2")->setChecked(true);
    expectEarlier("Text mode");
    find<QRadioButton>("radioButton1")->setChecked(true);
    textBox1()->setText(first);
    expectCurrent("File mode and the first file");

    // A new run clears the marks with the values.
    textBox1()->setText(second);
    hashAndWait();
    EXPECT_FALSE(md5->isDimmed());
    EXPECT_EQ(summary(), QStringLiteral("no type matches the value"));
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("4911e516e5aa21d327512e0c8b197616")});
    EXPECT_TRUE(sizeLabel()->isEnabled());
}

// A run without a comparison keeps its values current when a comparison is typed afterwards:
// the values are still the input's.
TEST_F(WindowSummary, ATypedComparisonLeavesTheValuesOfARunThatComparedNothing)
{
    open();
    select({HashKind::MD5});
    const QString input = file(QStringLiteral("abc.txt"), "abc");
    textBox1()->setText(input);
    hashAndWait();
    EXPECT_EQ(summary(), QStringLiteral("1 type computed for ") + input);
    compareBox()->setText(Md5Abc);
    EXPECT_FALSE(m_window->row(HashKind::MD5)->isDimmed());
    EXPECT_EQ(summary(), QStringLiteral("1 type computed for ") + input);

    // A key, once HMAC is on, is part of what keyed values are of.
    find<QCheckBox>("HMACCheck")->setChecked(true);
    EXPECT_TRUE(m_window->row(HashKind::MD5)->isDimmed());
}

// Another comparison file greys the verdicts and the comparison file's size, not the input's.
TEST_F(WindowSummary, AnotherComparisonFileGreysItsSizeAndTheVerdicts)
{
    open();
    menuItem("CompareFileItem")->trigger();
    select({HashKind::MD5});
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    const QString comparison = file(QStringLiteral("abd.txt"), "abd");
    compareBox()->setText(comparison);
    hashAndWait();
    ASSERT_EQ(summary(), QStringLiteral("0 of 1 type matches the comparison file"));
    compareBox()->setText(file(QStringLiteral("other.txt"), "abc"));
    EXPECT_TRUE(sizeLabel()->isEnabled());
    EXPECT_FALSE(find<QLabel>("sizeLabel2")->isEnabled());
    EXPECT_TRUE(m_window->row(HashKind::MD5)->isDimmed());
    EXPECT_EQ(
        description(HashKind::MD5), QStringLiteral("verdict of the previous comparison; differs"));
    compareBox()->setText(comparison);
    EXPECT_TRUE(find<QLabel>("sizeLabel2")->isEnabled());
    EXPECT_EQ(description(HashKind::MD5), QStringLiteral("differs"));
}

} // namespace
} // namespace talvex
