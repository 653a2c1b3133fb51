// Runs driven through the real window: File and Text runs filling rows, comparisons with a
// file and with a typed value, keyed runs, an empty selection, a file that fails mid-run.
// Expected values are published vectors (RFC 1321, FIPS 180-2, the HMAC examples) or the
// output of Python's hashlib/zlib and rhash.
#include "gui_fixture.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/widgets/colours.h"
#include "gui/widgets/type_count_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <QColor>
#include <QFile>

#include <unistd.h>

namespace talvex {
namespace {

using test::WindowTest;

constexpr const char* Md5Abc = "900150983cd24fb0d6963f7d28e17f72";
constexpr const char* Sha1Abc = "a9993e364706816aba3e25717850c26c9cd0d89d";
constexpr const char* Sha256Abc =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr const char* Crc32Abc = "352441c2"; // zlib.crc32
constexpr const char* Adler32Abc = "024d0127"; // zlib.adler32
constexpr const char* Ed2kAbc = "a448017aaf21d8525fc10ae87aa6729d"; // rhash --ed2k
constexpr const char* Md5Abd = "4911e516e5aa21d327512e0c8b197616"; // hashlib
constexpr const char* Sha1Abd = "cb4cc28df0fdbe0ecf9d9662e294b118092a5735"; // hashlib

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

class WindowRun : public WindowTest { };

TEST_F(WindowRun, FileRunFillsTheSelectedRows)
{
    open();
    const QString input = file(QStringLiteral("abc.txt"), "abc");
    select({HashKind::MD5, HashKind::SHA1, HashKind::SHA256, HashKind::CRC32, HashKind::Adler32,
        HashKind::Ed2kHash});
    textBox1()->setText(input);
    hashAndWait();

    EXPECT_EQ(entries(HashKind::MD5), QStringList{QString::fromLatin1(Md5Abc)});
    EXPECT_EQ(entries(HashKind::SHA1), QStringList{QString::fromLatin1(Sha1Abc)});
    EXPECT_EQ(entries(HashKind::SHA256), QStringList{QString::fromLatin1(Sha256Abc)});
    EXPECT_EQ(entries(HashKind::CRC32), QStringList{QString::fromLatin1(Crc32Abc)});
    EXPECT_EQ(entries(HashKind::Adler32), QStringList{QString::fromLatin1(Adler32Abc)});
    EXPECT_EQ(entries(HashKind::Ed2kHash), QStringList{QString::fromLatin1(Ed2kAbc)});
    EXPECT_TRUE(entries(HashKind::MD4).isEmpty()); // not selected

    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("3 bytes"));
    EXPECT_EQ(progress()->maximum(), 6);
    EXPECT_EQ(progress()->value(), 6);
    EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
    EXPECT_FALSE(textBox1()->isReadOnly());
    EXPECT_TRUE(find<QWidget>("openButton")->isEnabled());
    EXPECT_FALSE(m_window->compareRequested());
}

TEST_F(WindowRun, RunningStateWhileTheWorkerGoes)
{
    open();
    // MD2 over 64 MiB takes long enough to look at the running state.
    textBox1()->setText(sparseFile(QStringLiteral("long.bin"), 64 << 20));
    select({HashKind::MD2});
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_EQ(button1()->text(), QStringLiteral("Abort"));
    ASSERT_TRUE(waitRunning());
    EXPECT_TRUE(textBox1()->isReadOnly());
    EXPECT_TRUE(compareBox()->isReadOnly());
    EXPECT_FALSE(find<QWidget>("openButton")->isEnabled());
    EXPECT_FALSE(find<QWidget>("openButton2")->isEnabled());
    // Nothing else is disabled during a run.
    EXPECT_TRUE(find<QWidget>("PriorityList")->isEnabled());
    EXPECT_TRUE(find<QWidget>("radioButton2")->isEnabled());
    EXPECT_TRUE(check(HashKind::MD5)->isEnabled());
    EXPECT_TRUE(m_window->menuBar()->isEnabled());

    // How far the file has come shows in the progress text and the status tooltip, and the bar
    // fills by the bytes read; its count of finished types is still 0.
    ASSERT_TRUE(QTest::qWaitFor([this] { return progress()->isTextVisible(); }, 5000));
    EXPECT_TRUE(progress()->text().startsWith(QStringLiteral("Input ")))
        << progress()->text().toStdString();
    EXPECT_TRUE(progress()->text().contains(QLatin1Char('%')));
    EXPECT_EQ(progress()->value(), 0);
    auto* bar = static_cast<TypeCountBar*>(progress());
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->readFill() > 0; }, 5000));
    // A screen reader hears the same: the percentage read as the bar's value, the bar's text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::ProgressBar);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Progress"));
    ASSERT_NE(face->valueInterface(), nullptr);
    EXPECT_GT(face->valueInterface()->currentValue().toDouble(), 0.0);
    EXPECT_LE(face->valueInterface()->currentValue().toDouble(), 100.0);
    EXPECT_EQ(face->valueInterface()->maximumValue().toDouble(), 100.0);
    EXPECT_TRUE(face->text(QAccessible::Value).startsWith(QStringLiteral("Input ")));
    const QImage reading = bar->grab().toImage();
    EXPECT_TRUE(
        statLabel()->toolTip().startsWith(QStringLiteral("Status of current operation.\n")));
    EXPECT_TRUE(statLabel()->toolTip().contains(QStringLiteral("of 64.00 MiB read")))
        << statLabel()->toolTip().toStdString();
    const QString first = progress()->text();
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress()->text() != first; }, 5000));

    QTest::mouseClick(button1(), Qt::LeftButton); // Abort
    EXPECT_FALSE(progress()->isTextVisible());
    // The fill goes with the read: an aborted run leaves an empty bar.
    EXPECT_EQ(bar->readFill(), -1);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 0);
    EXPECT_NE(bar->grab().toImage(), reading);
    // The read's figures are gone; what is left says the run was aborted.
    EXPECT_EQ(statLabel()->toolTip(), QStringLiteral("Status of current operation.\nAborted"));
    EXPECT_EQ(progress()->toolTip(), QStringLiteral("Status of current operation.\nAborted"));
}

TEST_F(WindowRun, FileThatCannotBeOpenedIsRefusedWithAMessage)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser opens every file";
    }
    open();
    const QString input = file(QStringLiteral("locked.bin"), "abc");
    ASSERT_TRUE(QFile::setPermissions(input, QFileDevice::WriteOwner));
    textBox1()->setText(input);
    select({HashKind::MD5});
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_FALSE(m_window->isRunning());
    EXPECT_EQ(textBox1()->text(), input); // no box message for this one
    EXPECT_TRUE(entries(HashKind::MD5).isEmpty());
    const QString shown = messageBoxTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Error! | "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(input)) << shown.toStdString();
}

TEST_F(WindowRun, TextRunHashesTheBoxText)
{
    open();
    find<QRadioButton>("radioButton2")->setChecked(true);
    select({HashKind::MD5, HashKind::SHA1, HashKind::CRC32, HashKind::GOST});
    textBox1()->setText(QStringLiteral("abc"));
    hashAndWait();

    EXPECT_EQ(entries(HashKind::MD5), QStringList{QString::fromLatin1(Md5Abc)});
    EXPECT_EQ(entries(HashKind::SHA1), QStringList{QString::fromLatin1(Sha1Abc)});
    EXPECT_EQ(entries(HashKind::CRC32), QStringList{QString::fromLatin1(Crc32Abc)});
    EXPECT_TRUE(entries(HashKind::GOST).isEmpty()); // file-only, cleared by the Text mode
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("3 chars"));
    EXPECT_EQ(progress()->maximum(), 3);
}

TEST_F(WindowRun, TextSizeCountsCharactersAndHashesTheNarrowBytes)
{
    open();
    find<QRadioButton>("radioButton2")->setChecked(true);
    select({HashKind::MD5});
    textBox1()->setText(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f\x65")); // "Grüße", UTF-8 locale
    hashAndWait();
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("5 chars"));
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("49c5f675b49037b6044b803ac9d1a6d7")});
}

// "[Type Here]" is the box's hint, not its text: "Hash It!" over it asks for a text, the
// report does not name it, and only what the user types is hashed.
// One of a size is one byte or one char, in the singular. Values: RFC 1321 (MD5 of "a").
TEST_F(WindowRun, ASizeOfOneIsSaidInTheSingular)
{
    open();
    select({HashKind::MD5});
    menuItem("CompareFileItem")->trigger();
    textBox1()->setText(file(QStringLiteral("one.bin"), "a"));
    compareBox()->setText(file(QStringLiteral("other.bin"), "b"));
    hashAndWait();
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("1 byte"));
    EXPECT_EQ(find<QLabel>("sizeLabel2")->text(), QStringLiteral("1 byte"));

    find<QRadioButton>("radioButton2")->setChecked(true);
    textBox1()->setText(QStringLiteral("a"));
    hashAndWait();
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("1 char"));
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("0cc175b9c0f1b6a831c399e269772661")});
}

TEST_F(WindowRun, TheTypeHereHintIsNeverHashed)
{
    open();
    find<QRadioButton>("radioButton2")->setChecked(true);
    ASSERT_EQ(textBox1()->placeholderText(), QStringLiteral("[Type Here]"));
    select({HashKind::MD5});
    QTest::mouseClick(button1(), Qt::LeftButton);
    EXPECT_FALSE(m_window->isRunning());
    EXPECT_EQ(textBox1()->text(), QStringLiteral("---> Enter Text To Hash <---"));
    EXPECT_TRUE(entries(HashKind::MD5).isEmpty());

    const QString report = m_dir.filePath(QStringLiteral("report.txt"));
    {
        test::DialogAnswer answer(report);
        menuItem("SaveDataItem")->trigger();
        ASSERT_EQ(answer.answered(), 1);
    }
    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains("[Type Here]"));

    textBox1()->selectAll();
    QTest::keyClicks(textBox1(), QStringLiteral("abc"));
    hashAndWait();
    EXPECT_EQ(entries(HashKind::MD5), QStringList{QString::fromLatin1(Md5Abc)});
}

TEST_F(WindowRun, ComparisonFileGivesSecondEntriesAndColours)
{
    open();
    menuItem("CompareFileItem")->trigger();
    const QString input = file(QStringLiteral("a.txt"), "abc");
    select({HashKind::MD5, HashKind::SHA1, HashKind::Ed2kLink});
    textBox1()->setText(input);
    compareBox()->setText(file(QStringLiteral("b.txt"), "abd"));
    hashAndWait();

    EXPECT_EQ(entries(HashKind::MD5),
        (QStringList{QString::fromLatin1(Md5Abc), QString::fromLatin1(Md5Abd)}));
    EXPECT_EQ(entries(HashKind::SHA1),
        (QStringList{QString::fromLatin1(Sha1Abc), QString::fromLatin1(Sha1Abd)}));
    EXPECT_EQ(m_window->row(HashKind::MD5)->valueBackground(), colourOf(MismatchColour));
    EXPECT_EQ(entries(HashKind::Ed2kLink).size(), 1); // links get no comparison value
    EXPECT_EQ(find<QLabel>("sizeLabel2")->text(), QStringLiteral("3 bytes"));
    EXPECT_TRUE(m_window->compareRequested());
    EXPECT_TRUE(find<QPushButton>("edButton")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("edButton2")->isEnabled());

    // The same bytes under another name match.
    compareBox()->setText(file(QStringLiteral("c.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(entries(HashKind::MD5),
        (QStringList{QString::fromLatin1(Md5Abc), QString::fromLatin1(Md5Abc)}));
    EXPECT_EQ(m_window->row(HashKind::MD5)->valueBackground(), colourOf(MatchColour));
    EXPECT_TRUE(find<QWidget>("openButton2")->isEnabled()); // idle with "Compare To" "File"
}

TEST_F(WindowRun, TypedValueIsLowerCasedAndCompared)
{
    open();
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    compareBox()->setText(QString::fromLatin1(Md5Abc).toUpper());
    select({HashKind::MD5, HashKind::MD4, HashKind::SHA1});
    hashAndWait();
    EXPECT_EQ(compareBox()->text(), QString::fromLatin1(Md5Abc));
    EXPECT_EQ(m_window->row(HashKind::MD5)->valueBackground(), colourOf(MatchColour));
    // MD4's values have the typed value's form and differ; no SHA-1 value can be equal to 32
    // digits, so that row stays uncoloured.
    EXPECT_EQ(m_window->row(HashKind::MD4)->valueBackground(), colourOf(MismatchColour));
    EXPECT_EQ(m_window->row(HashKind::SHA1)->valueBackground(),
        m_window->palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(m_window->row(HashKind::SHA1)->verdictWords(), QStringLiteral("not this type"));
    EXPECT_EQ(entries(HashKind::MD5).size(), 1);
    EXPECT_TRUE(m_window->compareRequested());
}

TEST_F(WindowRun, KeyedRunWithATextKey)
{
    open();
    find<QRadioButton>("radioButton2")->setChecked(true);
    find<QCheckBox>("HMACCheck")->setChecked(true);
    select({HashKind::MD5, HashKind::SHA1, HashKind::SHA256});
    textBox1()->setText(QStringLiteral("The quick brown fox jumps over the lazy dog"));
    hmacBox()->setText(QStringLiteral("key"));
    hashAndWait();
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("80070713463e7749b90c2dc24911e275")});
    EXPECT_EQ(entries(HashKind::SHA1),
        QStringList{QStringLiteral("de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9")});
    EXPECT_EQ(entries(HashKind::SHA256),
        QStringList{
            QStringLiteral("f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8")});
}

TEST_F(WindowRun, KeyFileOfHexDigits)
{
    open();
    find<QCheckBox>("HMACCheck")->setChecked(true);
    menuItem("HmacFileItem")->trigger();
    textBox1()->setText(
        file(QStringLiteral("fox.txt"), "The quick brown fox jumps over the lazy dog"));
    hmacBox()->setText(file(QStringLiteral("key.hex"), "6b6579")); // "key"
    select({HashKind::MD5});
    hashAndWait();
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("80070713463e7749b90c2dc24911e275")});
}

// A key file that gives no key (or that is over the limit of a key file) is refused in the
// key box as a missing one is, the reason in the box's tooltip, with no value and no dialog;
// the box's own tooltip returns with the next key. Values: RFC 2202 test case 2 (HMAC-MD5).
TEST_F(WindowRun, KeyFileThatGivesNoKeyIsRefusedInTheKeyBox)
{
    open();
    const QString ownToolTip = hmacBox()->toolTip();
    find<QCheckBox>("HMACCheck")->setChecked(true);
    menuItem("HmacFileItem")->trigger();
    textBox1()->setText(file(QStringLiteral("jefe.txt"), "what do ya want for nothing?"));
    select({HashKind::MD5});
    struct Case {
        QString key;
        QString reason;
    };
    const Case cases[] = {
        {file(QStringLiteral("empty.hex"), ""),
            QStringLiteral("it is empty, so it gives no HMAC key")},
        {file(QStringLiteral("words.hex"), "xyz\n"),
            QStringLiteral("it holds no hexadecimal digit, so it gives no HMAC key")},
        {file(QStringLiteral("passphrase.hex"), "key\n"),
            QStringLiteral("it holds a single hexadecimal digit, and a key byte takes two")},
        {sparseFile(QStringLiteral("huge.hex"), (qint64{16} << 20) + 1),
            QStringLiteral("it is larger than 16 MiB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        forgetMessages();
        hmacBox()->setText(c.key);
        hashAndWait();
        const QString said =
            QStringLiteral("Cannot use ") + c.key + QStringLiteral(": ") + c.reason;
        EXPECT_EQ(hmacBox()->text(), QStringLiteral("Invalid HMAC File!"));
        // The box's own tooltip, and after it the reason.
        EXPECT_EQ(hmacBox()->toolTip(), ownToolTip + u'\n' + said);
        EXPECT_TRUE(entries(HashKind::MD5).isEmpty());
        EXPECT_EQ(progress()->value(), 0);
        EXPECT_EQ(statLabel()->toolTip(), QStringLiteral("Status of current operation.\n") + said);
        EXPECT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join(u'\n').toStdString();
    }

    // The message is no path: a run now takes no key file from the box.
    hashAndWait();
    EXPECT_EQ(hmacBox()->text(), QStringLiteral("Invalid HMAC File!"));
    // The earlier file's reason is gone; the box says what is wrong with what it holds now.
    EXPECT_EQ(hmacBox()->toolTip(), ownToolTip + QStringLiteral("\nno file is named"));
    EXPECT_TRUE(entries(HashKind::MD5).isEmpty());

    hmacBox()->setText(file(QStringLiteral("jefe.hex"), "4a656665"));
    EXPECT_EQ(hmacBox()->toolTip(), ownToolTip);
    hashAndWait();
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("750c783e6ab0b503eaa86e310a5db738")});
    EXPECT_TRUE(messageBoxTexts().isEmpty());
}

TEST_F(WindowRun, NothingSelectedGoesBackToIdleAtOnce)
{
    open();
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(progress()->maximum(), 0);
    EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
}

TEST_F(WindowRun, EnterInTheBoxesRequestsAndStops)
{
    open();
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    select({HashKind::MD5});
    textBox1()->setFocus();
    QTest::keyClick(textBox1(), Qt::Key_Return);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::MD5), QStringList{QString::fromLatin1(Md5Abc)});
    EXPECT_EQ(textBox1()->text().size(), m_dir.filePath(QStringLiteral("a.txt")).size());

    // Enter in the key box starts a run, and stops it while it goes.
    find<QCheckBox>("HMACCheck")->setChecked(true);
    hmacBox()->setText(QStringLiteral("key"));
    textBox1()->setText(sparseFile(QStringLiteral("long.bin"), 256 << 20));
    select({HashKind::MD5, HashKind::SHA512, HashKind::Whirlpool});
    hmacBox()->setFocus();
    QTest::keyClick(hmacBox(), Qt::Key_Enter);
    EXPECT_EQ(button1()->text(), QStringLiteral("Abort"));
    QTest::keyClick(hmacBox(), Qt::Key_Enter);
    EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
    EXPECT_EQ(hmacBox()->text(), QStringLiteral("key")); // the key went nowhere
}

TEST_F(WindowRun, FileThatChangesDuringTheRunEndsItWithAMessage)
{
    open();
    const QString input = sparseFile(QStringLiteral("shrinking.bin"), 512 << 20);
    textBox1()->setText(input);
    select({HashKind::MD2}); // slow enough to cut the file under it
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_TRUE(waitRunning());
    ASSERT_TRUE(QFile::resize(input, 1000));

    ASSERT_TRUE(waitIdle());
    // A failed run leaves the bar empty and says why in the status tooltip.
    EXPECT_EQ(progress()->value(), 0);
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !messageBoxTexts().isEmpty(); }, 5000));
    const QString shown = messageBoxTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Error! | "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(input)) << shown.toStdString();
    EXPECT_EQ(statLabel()->toolTip(),
        QStringLiteral("Status of current operation.\n") + MessageBox::answered().back().text);
    EXPECT_EQ(MessageBox::answered().back().buttons, QMessageBox::Ok);
    EXPECT_EQ(MessageBox::answered().back().icon, QMessageBox::Critical);
}

// The window goes idle with the last value, not one step before it: at that moment the bar is
// full and every selected row holds its value. Values: "abc" (FIPS 180, RFC 1321, crc32 of
// zlib).
TEST_F(WindowRun, IdleComesWithTheLastValueAndFreesTheBoxes)
{
    open();
    menuItem("CompareFileItem")->trigger();
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    compareBox()->setText(file(QStringLiteral("abc2.txt"), "abc"));
    select({HashKind::SHA1, HashKind::MD5, HashKind::CRC32});
    int valueAtIdle = -1;
    int maximumAtIdle = -1;
    QList<QStringList> rowsAtIdle;
    int idles = 0;
    QObject::connect(m_window.get(), &TalvexGUI::returnedToIdle, m_window.get(), [&] {
        if (++idles > 1) {
            return; // the run's end repeats the return to idle, which changes nothing then
        }
        valueAtIdle = progress()->value();
        maximumAtIdle = progress()->maximum();
        rowsAtIdle = {entries(HashKind::SHA1), entries(HashKind::MD5), entries(HashKind::CRC32)};
    });
    hashAndWait();
    EXPECT_GE(idles, 1);
    EXPECT_EQ(maximumAtIdle, 3);
    EXPECT_EQ(valueAtIdle, 3);
    const QList<QStringList> expected{
        {QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"),
            QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d")},
        {QStringLiteral("900150983cd24fb0d6963f7d28e17f72"),
            QStringLiteral("900150983cd24fb0d6963f7d28e17f72")},
        {QStringLiteral("352441c2"), QStringLiteral("352441c2")}};
    EXPECT_EQ(rowsAtIdle, expected);

    // Idle again: both boxes take typing and the open buttons are back.
    EXPECT_FALSE(textBox1()->isReadOnly());
    EXPECT_FALSE(compareBox()->isReadOnly());
    EXPECT_TRUE(find<QWidget>("openButton")->isEnabled());
    EXPECT_TRUE(find<QWidget>("openButton2")->isEnabled());
    compareBox()->clear();
    compareBox()->setFocus();
    QTest::keyClicks(compareBox(), QStringLiteral("typed"));
    EXPECT_EQ(compareBox()->text(), QStringLiteral("typed"));
}

} // namespace
} // namespace talvex
