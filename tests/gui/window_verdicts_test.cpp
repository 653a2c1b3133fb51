// Each compared row says its verdict in words as well as in colour (a mark beside the value
// with a tooltip, the value's tooltip, the accessible description), a row whose type cannot have
// the typed value stays uncoloured as "not this type", and the summary line says how the run
// came out. Values: FIPS 180-2 (SHA-256 of "abc"), RFC 1321 (MD5 of "abc" and "abd" through
// hashlib), zlib.crc32, rhash --ed2k.
#include "gui_fixture.h"

#include "gui/widgets/summary_line.h"

#include <QAccessible>
#include <QLabel>

namespace talvex {
namespace {

using test::WindowTest;

const QString Sha256Abc =
    QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
const QString Crc32Abc = QStringLiteral("352441c2");

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

class WindowVerdicts : public WindowTest {
protected:
    QString summary() const { return find<SummaryLine>("SummaryLine")->summary(); }
    QColor plain() const { return m_window->palette().color(QPalette::Active, QPalette::Button); }
    QString description(HashKind kind) const
    {
        return QAccessible::queryAccessibleInterface(m_window->row(kind)->valueBox())
            ->text(QAccessible::Description);
    }
    // What a row says, every way it says it, checked against `words`.
    void expectSays(HashKind kind, const QString& words, bool marked) const
    {
        SCOPED_TRACE(HashCatalogue::info(kind).displayName.data());
        HashRowPanel* row = m_window->row(kind);
        EXPECT_EQ(description(kind), words);
        ASSERT_FALSE(row->entries().isEmpty());
        const QString value = row->entries().front();
        EXPECT_EQ(row->valueBox()->item(0)->toolTip(), value + QLatin1Char('\n') + words);
        QWidget* mark = row->verdictMark();
        EXPECT_EQ(mark != nullptr, marked);
        if (mark != nullptr) {
            EXPECT_EQ(mark->toolTip(), words);
            EXPECT_TRUE(mark->isVisibleTo(row));
            // Beside the value, inside the box, where no value is drawn.
            EXPECT_GE(mark->geometry().left(), row->valueBox()->viewport()->geometry().right());
        }
    }
};

TEST_F(WindowVerdicts, ATypedValueIsMatchedInWordsAndOtherLengthsAreNotThisType)
{
    open();
    select({HashKind::SHA256, HashKind::HAVAL, HashKind::MD5, HashKind::SHA1, HashKind::CRC32});
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    compareBox()->setText(Sha256Abc);
    hashAndWait();

    EXPECT_EQ(m_window->row(HashKind::SHA256)->valueBackground(), colourOf(MatchColour));
    expectSays(HashKind::SHA256, QStringLiteral("matches the comparison"), true);
    // HAVAL's values are 64 digits too, and this one differs.
    EXPECT_EQ(m_window->row(HashKind::HAVAL)->valueBackground(), colourOf(MismatchColour));
    expectSays(HashKind::HAVAL, QStringLiteral("differs"), true);
    // No 32-, 40- or 8-digit value can be equal to it: uncoloured, and said so.
    for (const HashKind kind : {HashKind::MD5, HashKind::SHA1, HashKind::CRC32}) {
        EXPECT_EQ(m_window->row(kind)->valueBackground(), plain());
        expectSays(kind, QStringLiteral("not this type"), false);
    }
    // The two marks differ in shape, not only in colour.
    const QImage matches = m_window->row(HashKind::SHA256)->verdictMark()->grab().toImage();
    const QImage differs = m_window->row(HashKind::HAVAL)->verdictMark()->grab().toImage();
    EXPECT_NE(matches.convertToFormat(QImage::Format_Grayscale8),
        differs.convertToFormat(QImage::Format_Grayscale8));

    EXPECT_EQ(summary(), QStringLiteral("SHA-256 matches the value"));
    auto* line = find<SummaryLine>("SummaryLine");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
        QStringLiteral("SHA-256 matches the value"));
    EXPECT_TRUE(line->isVisible());
}

TEST_F(WindowVerdicts, TheSummarySaysWhenNoTypeMatchesAndWhenSeveralDo)
{
    open();
    select({HashKind::SHA256, HashKind::HAVAL, HashKind::CRC32, HashKind::FCS32});
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    compareBox()->setText(Sha256Abc.left(63) + QLatin1Char('0'));
    hashAndWait();
    EXPECT_EQ(summary(), QStringLiteral("no type matches the value"));
    expectSays(HashKind::SHA256, QStringLiteral("differs"), true);

    // A value no selected type has the form of.
    compareBox()->setText(Sha256Abc + QLatin1Char('0'));
    hashAndWait();
    EXPECT_EQ(summary(),
        QStringLiteral("no type matches the value; none of the selected types has values of its "
                       "length and digits"));
    for (const HashKind kind : {HashKind::SHA256, HashKind::HAVAL, HashKind::CRC32}) {
        expectSays(kind, QStringLiteral("not this type"), false);
    }

    // FCS-32 is CRC-32 under another name: both match, named in the order the rows stand.
    compareBox()->setText(Crc32Abc);
    hashAndWait();
    EXPECT_EQ(summary(), QStringLiteral("CRC-32 and FCS-32 match the value"));
    expectSays(HashKind::FCS32, QStringLiteral("matches the comparison"), true);
    expectSays(HashKind::SHA256, QStringLiteral("not this type"), false);
}

// A comparison file is compared on every row, as before; the summary counts the rows.
TEST_F(WindowVerdicts, AComparisonFileIsCountedRowByRow)
{
    open();
    menuItem("CompareFileItem")->trigger();
    select({HashKind::MD5, HashKind::SHA1, HashKind::SizeHash32, HashKind::Ed2kLink});
    textBox1()->setText(file(QStringLiteral("a.txt"), "abc"));
    // Of equal length: SizeHash-32 agrees, the digests differ.
    compareBox()->setText(file(QStringLiteral("b.txt"), "abd"));
    hashAndWait();
    EXPECT_EQ(summary(), QStringLiteral("1 of 3 types matches the comparison file"));
    expectSays(HashKind::SizeHash32, QStringLiteral("matches the comparison"), true);
    expectSays(HashKind::MD5, QStringLiteral("differs"), true);
    expectSays(HashKind::SHA1, QStringLiteral("differs"), true);
    EXPECT_TRUE(m_window->row(HashKind::Ed2kLink)->verdictWords().isEmpty()); // never compared

    compareBox()->setText(file(QStringLiteral("c.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(summary(), QStringLiteral("3 of 3 types match the comparison file"));
    for (const HashKind kind : {HashKind::MD5, HashKind::SHA1, HashKind::SizeHash32}) {
        expectSays(kind, QStringLiteral("matches the comparison"), true);
    }
}

// A value that could not be computed says why beside it and in its description.
TEST_F(WindowVerdicts, AValueNotComputedSaysWhy)
{
    open();
    select({HashKind::Ed2kHash, HashKind::Ed2kLink, HashKind::MD5});
    textBox1()->setText(file(QStringLiteral("empty.bin"), QByteArray()));
    hashAndWait();
    for (const HashKind kind : {HashKind::Ed2kHash, HashKind::Ed2kLink}) {
        SCOPED_TRACE(HashCatalogue::info(kind).displayName.data());
        HashRowPanel* row = m_window->row(kind);
        const QString words = QStringLiteral("not computed: an empty file has no ED2K hash");
        EXPECT_EQ(description(kind), words);
        ASSERT_NE(row->verdictMark(), nullptr);
        EXPECT_EQ(row->verdictMark()->toolTip(), words);
        EXPECT_EQ(row->notComputedReason(), words);
    }
    EXPECT_TRUE(description(HashKind::MD5).isEmpty());
    EXPECT_EQ(m_window->row(HashKind::MD5)->verdictMark(), nullptr);
    // Of the three, MD5 is computed; the ED2K link row of an empty file holds no link.
    EXPECT_EQ(summary(), QStringLiteral("1 type computed for ") + textBox1()->text());

    // The next request takes the words away with the values.
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    hashAndWait();
    EXPECT_TRUE(description(HashKind::Ed2kHash).isEmpty());
    EXPECT_EQ(m_window->row(HashKind::Ed2kHash)->verdictMark(), nullptr);
    EXPECT_EQ(entries(HashKind::Ed2kHash),
        QStringList{QStringLiteral("a448017aaf21d8525fc10ae87aa6729d")});
    EXPECT_EQ(summary(), QStringLiteral("3 types computed for ") + textBox1()->text());
}

} // namespace
} // namespace talvex
