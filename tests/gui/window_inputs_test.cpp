// What a request takes from the boxes, through the real window: a pasted comparison value
// loses the blanks and line ends around it, a disabled box takes no part, and the program's
// own messages are never taken as input (undo brings back what was typed). Values: RFC 1321
// (MD5 of "" and "abc"), FIPS 180-2 (SHA-1 of "abc").
#include "gui_fixture.h"

#include "gui/widgets/colours.h"

#include <QAccessible>
#include <QToolButton>

#include <sys/stat.h>

namespace talvex {
namespace {

using test::WindowTest;

const QString Md5Empty = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
const QString Md5Abc = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

class WindowInputs : public WindowTest {
protected:
    QRadioButton* textMode() const { return find<QRadioButton>("radioButton2"); }
    QRadioButton* fileMode() const { return find<QRadioButton>("radioButton1"); }
    QCheckBox* hmac() const { return find<QCheckBox>("HMACCheck"); }
    QColor md5Colour() const { return m_window->row(HashKind::MD5)->valueBackground(); }

    static void undo(QLineEdit* box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    }
};

TEST_F(WindowInputs, APastedValueLosesTheBlanksAndLineEndsAroundIt)
{
    open();
    select({HashKind::MD5});
    textBox1()->setText(file(QStringLiteral("empty.bin"), QByteArray()));
    const QColor plain = m_window->palette().color(QPalette::Active, QPalette::Button);
    const struct {
        QString typed;
        QString shown;
        QColor colour;
        QString words;
    } cases[] = {
        {Md5Empty.toUpper() + QLatin1Char(' '), Md5Empty, colourOf(MatchColour),
            QStringLiteral("matches the comparison")},
        {QStringLiteral(" \t") + Md5Empty + QStringLiteral("\r\n"), Md5Empty, colourOf(MatchColour),
            QStringLiteral("matches the comparison")},
        {QStringLiteral("\n") + Md5Empty + QStringLiteral("\t \n"), Md5Empty, colourOf(MatchColour),
            QStringLiteral("matches the comparison")},
        {QStringLiteral("d41d8cd98f00b204e9800998ecf8427f"),
            QStringLiteral("d41d8cd98f00b204e9800998ecf8427f"), colourOf(MismatchColour),
            QStringLiteral("differs")},
        // Inside the value a blank still counts: with it, the value is no MD5 at all.
        {QStringLiteral("d41d8cd98f00b204 e9800998ecf8427e "),
            QStringLiteral("d41d8cd98f00b204 e9800998ecf8427e"), plain,
            QStringLiteral("not this type")},
    };
    for (const auto& c : cases) {
        compareBox()->setText(c.typed);
        hashAndWait();
        EXPECT_EQ(compareBox()->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(md5Colour(), c.colour) << c.typed.toStdString();
        EXPECT_EQ(m_window->row(HashKind::MD5)->verdictWords(), c.words) << c.typed.toStdString();
        EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Empty});
    }
}

TEST_F(WindowInputs, AComparisonFileNameKeepsItsBlanks)
{
    open();
    menuItem("CompareFileItem")->trigger();
    select({HashKind::MD5});
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    const QString blankEnded = file(QStringLiteral("b.txt "), "abc");
    compareBox()->setText(blankEnded);
    hashAndWait();
    EXPECT_EQ(compareBox()->text(), blankEnded);
    EXPECT_EQ(entries(HashKind::MD5), (QStringList{Md5Abc, Md5Abc}));
}

// HMAC on, Text, File, HMAC off: the comparison box is usable again and the next run compares
// with what the user typed into it.
TEST_F(WindowInputs, TheComparisonBoxFollowsTheModesAtEverySwitch)
{
    open();
    auto* openButton2 = find<QToolButton>("openButton2");
    compareBox()->setText(QStringLiteral("old text"));
    hmac()->setChecked(true);
    textMode()->setChecked(true);
    EXPECT_FALSE(compareBox()->isEnabled());
    fileMode()->setChecked(true);
    hmac()->setChecked(false);
    EXPECT_TRUE(compareBox()->isEnabled());
    EXPECT_FALSE(openButton2->isEnabled()); // "Compare To" "Hash Value"

    compareBox()->clear();
    compareBox()->setFocus();
    QTest::keyClicks(compareBox(), Md5Abc);
    EXPECT_EQ(compareBox()->text(), Md5Abc);
    select({HashKind::MD5});
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(md5Colour(), colourOf(MatchColour));

    // The open button is there only beside a box that can take a comparison file.
    menuItem("CompareFileItem")->trigger();
    EXPECT_TRUE(openButton2->isEnabled());
    textMode()->setChecked(true);
    EXPECT_FALSE(compareBox()->isEnabled());
    EXPECT_FALSE(openButton2->isEnabled());
    textBox1()->setText(QStringLiteral("abc"));
    hashAndWait(); // idle again in Text mode
    EXPECT_FALSE(openButton2->isEnabled());
    EXPECT_FALSE(m_window->compareRequested());
    hmac()->setChecked(true);
    hmac()->setChecked(false);
    EXPECT_FALSE(compareBox()->isEnabled());
    EXPECT_FALSE(openButton2->isEnabled());
}

TEST_F(WindowInputs, TheEnterTextMessageIsNeverHashed)
{
    open();
    textMode()->setChecked(true);
    select({HashKind::MD5});
    textBox1()->clear();
    QTest::keyClick(textBox1(), Qt::Key_Enter);
    const QString message = QStringLiteral("---> Enter Text To Hash <---");
    EXPECT_EQ(textBox1()->text(), message);
    // Enter again: the box still counts as empty, so the same message and no run.
    QTest::keyClick(textBox1(), Qt::Key_Enter);
    EXPECT_FALSE(m_window->isRunning());
    EXPECT_EQ(textBox1()->text(), message);
    EXPECT_TRUE(entries(HashKind::MD5).isEmpty());
    EXPECT_TRUE(find<QLabel>("sizeLabel")->text().isEmpty());

    // Text the user typed over it is hashed as usual.
    textBox1()->selectAll();
    QTest::keyClicks(textBox1(), QStringLiteral("abc"));
    QTest::keyClick(textBox1(), Qt::Key_Enter);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc});
}

TEST_F(WindowInputs, AMistypedPathComesBackWithUndoAndTheMessageIsNeverOpened)
{
    open();
    select({HashKind::MD5});
    // A file named like the message: were the message taken as a path, it would be hashed.
    const test::CurrentFolder here(m_dir.path());
    file(QStringLiteral("Invalid File Name!"), "abc");
    const QString typo = m_dir.filePath(QStringLiteral("abd.txt"));
    textBox1()->setFocus();
    QTest::keyClicks(textBox1(), typo);
    QTest::keyClick(textBox1(), Qt::Key_Enter);
    EXPECT_EQ(textBox1()->text(), QStringLiteral("Invalid File Name!"));

    QTest::keyClick(textBox1(), Qt::Key_Enter);
    EXPECT_FALSE(m_window->isRunning());
    EXPECT_TRUE(entries(HashKind::MD5).isEmpty());
    EXPECT_EQ(textBox1()->text(), QStringLiteral("Invalid File Name!"));

    undo(textBox1());
    EXPECT_EQ(textBox1()->text(), typo);
    // Corrected by hand, the path is hashed.
    textBox1()->end(false);
    QTest::keyClick(textBox1(), Qt::Key_Backspace);
    QTest::keyClick(textBox1(), Qt::Key_Backspace);
    QTest::keyClick(textBox1(), Qt::Key_Backspace);
    QTest::keyClick(textBox1(), Qt::Key_Backspace);
    QTest::keyClick(textBox1(), Qt::Key_Backspace);
    file(QStringLiteral("ab.txt"), "abc");
    QTest::keyClicks(textBox1(), QStringLiteral(".txt"));
    ASSERT_EQ(textBox1()->text(), m_dir.filePath(QStringLiteral("ab.txt")));
    QTest::keyClick(textBox1(), Qt::Key_Enter);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc});
}

TEST_F(WindowInputs, AComparisonMessageCountsAsAnEmptyBox)
{
    open();
    menuItem("CompareFileItem")->trigger();
    select({HashKind::MD5});
    const QString input = file(QStringLiteral("a.txt"), "abc");
    textBox1()->setText(input);
    compareBox()->setFocus();
    QTest::keyClicks(compareBox(), input);
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_EQ(compareBox()->text(), QStringLiteral("Same file selected."));
    EXPECT_FALSE(m_window->isRunning());

    // Next time the message is no comparison: the input alone is hashed.
    hashAndWait();
    EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc});
    EXPECT_FALSE(m_window->compareRequested());
    EXPECT_EQ(compareBox()->text(), QStringLiteral("Same file selected."));
    undo(compareBox());
    EXPECT_EQ(compareBox()->text(), input);
}

// Typed by the user, the text of a message is input like any other.
TEST_F(WindowInputs, AMessageTypedByTheUserIsInput)
{
    open();
    textMode()->setChecked(true);
    select({HashKind::MD5});
    textBox1()->clear();
    QTest::keyClick(textBox1(), Qt::Key_Enter);
    const QString message = QStringLiteral("---> Enter Text To Hash <---");
    ASSERT_EQ(textBox1()->text(), message);
    textBox1()->selectAll();
    QTest::keyClicks(textBox1(), message);
    QTest::keyClick(textBox1(), Qt::Key_Enter);
    ASSERT_TRUE(waitIdle());
    // hashlib.md5(b"---> Enter Text To Hash <---")
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("052175f594c9a1b9d5b6f6ae2198c6fa")});
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("28 chars"));
}

// A refused path says why, after the box's own tooltip and in its description, until the box
// is edited or the next request.
TEST_F(WindowInputs, ARefusedPathSaysWhy)
{
    open();
    select({HashKind::MD5});
    const QString tip = QStringLiteral("Enter a file path or text string here.");
    const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = m_dir.filePath(QStringLiteral("missing.bin"));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {m_dir.path(), m_dir.path() + QStringLiteral(" is a folder")},
        {fifo, fifo + QStringLiteral(" is not a regular file")},
        {missing, missing + QStringLiteral(" does not exist")},
        {QString(), QStringLiteral("no file is named")},
    };
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(textBox1());
    ASSERT_NE(face, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        textBox1()->setText(c.path);
        QTest::mouseClick(button1(), Qt::LeftButton);
        EXPECT_FALSE(m_window->isRunning());
        EXPECT_EQ(textBox1()->text(), QStringLiteral("Invalid File Name!"));
        EXPECT_EQ(textBox1()->toolTip(), tip + QLatin1Char('\n') + c.reason);
        EXPECT_EQ(face->text(QAccessible::Description), tip + QLatin1Char('\n') + c.reason);
    }

    // Edited, the box says only what it always says.
    textBox1()->setFocus();
    QTest::keyClick(textBox1(), Qt::Key_Backspace);
    EXPECT_EQ(textBox1()->toolTip(), tip);
    EXPECT_EQ(face->text(QAccessible::Description), tip);

    // The comparison file and the key file say why as well; the next request forgets it.
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    menuItem("CompareFileItem")->trigger();
    compareBox()->setText(m_dir.path());
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_EQ(compareBox()->text(), QStringLiteral("Invalid File Name!"));
    EXPECT_TRUE(compareBox()->toolTip().endsWith(
        QStringLiteral("\n") + m_dir.path() + QStringLiteral(" is a folder")));
    compareBox()->setText(textBox1()->text());
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_EQ(compareBox()->text(), QStringLiteral("Same file selected."));
    EXPECT_TRUE(compareBox()->toolTip().endsWith(
        QStringLiteral("\nthe comparison file is the input file itself")));
    compareBox()->clear();
    hashAndWait();
    EXPECT_EQ(compareBox()->toolTip(),
        QStringLiteral("OPTIONAL: Enter a file to be compared with the original file."));
    EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc});
}

} // namespace
} // namespace talvex
