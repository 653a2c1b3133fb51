// File names that are not UTF-8, through the real window: named on the command line or dropped,
// such a file is hashed by its bytes, its name is shown with those bytes escaped, and the report
// writes it the same way. Values: RFC 1321 (MD5 of "abc").
#include "gui_fixture.h"

#include "gui/widgets/qt_text.h"

#include <QFile>
#include <QMimeData>

#include <fcntl.h>
#include <unistd.h>

namespace talvex {
namespace {

using test::WindowTest;

const QString Md5Abc = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

class WindowNames : public WindowTest {
protected:
    // A file named "café.txt" in Latin-1: the byte E9 alone, which is no UTF-8.
    QByteArray latin1File()
    {
        QByteArray path = QFile::encodeName(m_dir.path()) + "/caf\xE9.txt";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "abc", 3), 3);
        ::close(fd);
        return path;
    }
    QString shownName() const { return m_dir.path() + QStringLiteral("/caf\\xE9.txt"); }

    QByteArray savedReport()
    {
        const QString report = m_dir.filePath(QStringLiteral("report.txt"));
        test::DialogAnswer answer(report);
        menuItem("SaveDataItem")->trigger();
        EXPECT_EQ(answer.answered(), 1);
        QFile saved(report);
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        return saved.readAll();
    }
};

TEST_F(WindowNames, ANameOnTheCommandLineIsHashedByItsBytes)
{
    const QByteArray path = latin1File();
    m_window = std::make_unique<TalvexGUI>(path);
    check(HashKind::MD5)->setChecked(true);
    m_window->show();
    EXPECT_EQ(textBox1()->text(), shownName());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !entries(HashKind::MD5).isEmpty(); }, 20000));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc});
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("3 bytes"));
    EXPECT_TRUE(savedReport().startsWith(
        QByteArray("File Name/Text: ") + shownName().toUtf8() + "\r\nMD5: " + Md5Abc.toUtf8()));
}

TEST_F(WindowNames, ADroppedNameIsHashedByItsBytesUntilTheBoxIsEdited)
{
    const QByteArray path = latin1File();
    open();
    select({HashKind::MD5});
    QMimeData drag;
    drag.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
    ASSERT_TRUE(test::dragAndDrop(
        m_window.get(), textBox1()->mapTo(m_window.get(), textBox1()->rect().center()), &drag));
    EXPECT_EQ(textBox1()->text(), shownName());
    hashAndWait();
    EXPECT_EQ(entries(HashKind::MD5), QStringList{Md5Abc});

    // Typed over, the text is the user's: "\xE9" is then four characters of a name.
    textBox1()->setFocus();
    textBox1()->end(false);
    QTest::keyClick(textBox1(), Qt::Key_X);
    QTest::keyClick(textBox1(), Qt::Key_Backspace);
    ASSERT_EQ(textBox1()->text(), shownName());
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_EQ(textBox1()->text(), QStringLiteral("Invalid File Name!"));
}

// Which bytes are shown as they are and which escaped (well-formed UTF-8 as RFC 3629 defines
// it; the malformed cases after Markus Kuhn's UTF-8 decoder stress test).
TEST(NarrowText, BytesOutsideUtf8AreShownEscaped)
{
    const struct {
        const char* bytes;
        const char* shown; // UTF-8
    } cases[] = {
        {"plain.txt", "plain.txt"}, {"caf\xC3\xA9", "caf\xC3\xA9"}, // U+00E9 in two bytes
        {"\xE2\x82\xAC", "\xE2\x82\xAC"}, // U+20AC
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, // U+1F600
        {"caf\xE9.txt", "caf\\xE9.txt"}, // Latin-1
        {"\xC0\xAF", "\\xC0\\xAF"}, // overlong "/"
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"}, // overlong in three bytes
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\xE2\x82", "\\xE2\\x82"}, // cut short
        {"\x80x", "\\x80x"}, // a lone continuation byte
        {"a\\xE9", "a\\xE9"}, // a backslash is only itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromNarrow(c.bytes), QString::fromUtf8(c.shown)) << c.bytes;
        EXPECT_EQ(hasBytesOutsideUtf8(c.bytes), std::string_view(c.bytes) != c.shown) << c.bytes;
    }
}

} // namespace
} // namespace talvex
