// Classic INI text read into the store: lines become items, comments and sections; the file
// stays as it was until the store saves.
#include "settings/ini_file_reader.h"
#include "settings_support.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace talvex::test {
namespace {

TEST_F(IniImportTest, ClassicIniFileIsImportedAndLeftAsItIsUntilSave)
{
    const QByteArray text = ";note\n[Alpha]\nx = 1\n";
    const QString file = fileWith(text);
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(store.Initialized());
    EXPECT_EQ(store.FileName(), file);
    EXPECT_EQ(store.GetValue(QStringLiteral("alpha"), QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(store.SectionNames(), QStringList{QStringLiteral("alpha")});
    EXPECT_EQ(readBytes(file), text);

    ASSERT_EQ(store.Save(), SaveOutcome::Written);
    EXPECT_EQ(describeFile(file),
        (QStringList{
            QStringLiteral("sections"),
            QStringLiteral("  comment [note]"),
            QStringLiteral("  section name=[alpha]"),
            QStringLiteral("    item key=[x] value=[1]"),
        }));
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_TRUE(
        m_messages.shown.front().startsWith(file + QStringLiteral(" held classic INI text.")))
        << m_messages.shown.front().toStdString();
}

TEST_F(IniImportTest, IniLinesBecomeItemsCommentsAndSections)
{
    // Each line after "[s]" is imported on its own; expected: the element it adds to s.
    struct Case {
        QByteArray line;
        QString expected;
    };
    const Case cases[] = {
        {"a=b=c", QStringLiteral("item key=[a] value=[b]")},
        {"  Key  =  some value  ", QStringLiteral("item key=[key] value=[some value]")},
        {"\tk=", QStringLiteral("item key=[k] value=[]")},
        {"lonely word", QStringLiteral("item key=[lonely word] value=[]")},
        {"=v", QStringLiteral("item key=[=v] value=[]")},
        {"x=a = b = c", QStringLiteral("item key=[x] value=[a]")},
        {";", QStringLiteral("comment []")},
        {"  ;  spaced ", QStringLiteral("comment [  spaced ]")},
        {";a=b", QStringLiteral("comment [a=b]")},
    };
    for (const Case& c : cases) {
        const QString file = fileWith("[s]\n" + c.line + "\n");
        IniFileReader store(file, m_messages.callback());
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
        const QStringList lines = describeFile(file);
        ASSERT_EQ(lines.size(), 3) << c.line.constData() << "\n" << lines.join('\n').toStdString();
        EXPECT_EQ(lines[2], QStringLiteral("    ") + c.expected) << c.line.constData();
    }
}

TEST_F(IniImportTest, SectionHeadersLoseTheirBracketsAndEmptyOnesAddNothing)
{
    const QString file = fileWith("a=1\n[[Outer]]]\nb=2\n[]\n[[]]\nc=3\n  [Next\nd=4\n\n   \n");
    IniFileReader store(file, m_messages.callback());
    ASSERT_EQ(store.Save(), SaveOutcome::Written);
    EXPECT_EQ(describeFile(file),
        (QStringList{
            QStringLiteral("sections"),
            QStringLiteral("  item key=[a] value=[1]"),
            QStringLiteral("  section name=[outer]"),
            QStringLiteral("    item key=[b] value=[2]"),
            QStringLiteral("    item key=[c] value=[3]"),
            QStringLiteral("  section name=[next]"),
            QStringLiteral("    item key=[d] value=[4]"),
        }));
    EXPECT_EQ(store.GetValue(QStringLiteral("Outer"), QStringLiteral("C")), QStringLiteral("3"));
}

TEST_F(IniImportTest, ImportReadsUtf8AndWindowsLineEnds)
{
    const QString file = fileWith("\xEF\xBB\xBF[Gr\xC3\x9C\xC3\x9F"
                                  "e]\r\nSchl\xC3\xBCssel=W\xC3\xA4rt\r\n");
    const IniFileReader store(file, m_messages.callback());
    EXPECT_EQ(store.GetValue(QString::fromUtf8("grüße"), QString::fromUtf8("schlüssel")),
        QString::fromUtf8("Wärt"));
}

// The save after an import writes XML where INI text stood: the INI text is kept first, whole,
// as config.xml.bak, the user is told so once, and a later save leaves that backup alone.
TEST_F(IniImportTest, TheImportedFileIsKeptBesideTheFirstSave)
{
    const QByteArray text = "; old style\r\n[Compare To]\r\nType=File\r\n";
    const QString file = fileWith(text);
    const QString backup = file + QStringLiteral(".bak");
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_TRUE(store.Initialized());
        EXPECT_FALSE(QFileInfo::exists(backup));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
        EXPECT_EQ(readBytes(backup), text);
        EXPECT_EQ(m_messages.shown,
            QStringList{QStringLiteral("%1 held classic INI text. It now holds the same settings "
                                       "as XML; the previous text was kept as %2.")
                            .arg(file, backup)});
        m_messages.shown.clear();
        ASSERT_TRUE(store.SetValue(
            QStringLiteral("Compare To"), QStringLiteral("Type"), QStringLiteral("Hash")));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    EXPECT_EQ(readBytes(backup), text);
    EXPECT_EQ(IniFileReader(file).GetValue(QStringLiteral("compare to"), QStringLiteral("type")),
        QStringLiteral("Hash"));
    // The XML file now loads as XML: its next save keeps no backup of it.
    QFile::remove(backup);
    IniFileReader again(file, m_messages.callback());
    ASSERT_EQ(again.Save(), SaveOutcome::Written);
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// A stray control byte in a header is left out when the file is saved as XML. Two headers that
// differed only there must not read back as one section with the items of the second out of
// reach: the later one is numbered, and the save says which names it numbered and how many
// characters it left out.
TEST_F(IniImportTest, HeadersThatDifferOnlyInCharactersXmlCannotHoldStayApart)
{
    struct Case {
        QByteArray text;
        QStringList sections; // read back from the saved file, in file order
        QStringList values; // the value of item k in each of those sections
        QString numbered; // the names the message lists, or empty for no such message
        int dropped;
    };
    const Case cases[] = {
        {"[c before]\nk=1\n[c b\x01\x01"
         "efore]\nk=2\n",
            {QStringLiteral("c before"), QStringLiteral("c before (2)")},
            {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("[c before (2)]"), 2},
        {"[A\x02]\nk=1\n[a]\nk=2\n", {QStringLiteral("a"), QStringLiteral("a (2)")},
            {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("[a (2)]"), 1},
        {"[a\x01]\nk=1\n[a\x1F]\nk=2\n[a\xEF\xBF\xBF]\nk=3\n",
            {QStringLiteral("a"), QStringLiteral("a (2)"), QStringLiteral("a (3)")},
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
            QStringLiteral("[a (2)], [a (3)]"), 3},
        // A name the numbering would give is taken already, or is taken later in the file.
        {"[a (2)]\nk=1\n[a]\nk=2\n[a\x01]\nk=3\n[a\x01 (3)]\nk=4\n",
            {QStringLiteral("a (2)"), QStringLiteral("a"), QStringLiteral("a (3)"),
                QStringLiteral("a (3) (2)")},
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
            QStringLiteral("[a (3)], [a (3) (2)]"), 2},
        // Alone, such a name only loses the character.
        {"[b\x01]\nk=1\n[c]\nk=2\n", {QStringLiteral("b"), QStringLiteral("c")},
            {QStringLiteral("1"), QStringLiteral("2")}, QString(), 1},
    };
    for (const Case& c : cases) {
        const QString file = fileWith(c.text);
        m_messages.shown.clear();
        {
            IniFileReader store(file, m_messages.callback());
            ASSERT_EQ(store.Save(), SaveOutcome::Written) << c.text.constData();
        }
        const IniFileReader loaded(file);
        ASSERT_EQ(loaded.SectionNames(), c.sections) << c.text.constData();
        for (qsizetype i = 0; i < c.sections.size(); ++i) {
            EXPECT_EQ(loaded.GetValue(c.sections[i], QStringLiteral("k")), c.values[i])
                << c.text.constData() << " section " << i;
        }
        ASSERT_EQ(m_messages.shown.size(), 1) << c.text.constData();
        const QString& shown = m_messages.shown.front();
        const QString numbered = QStringLiteral("Some section names differed only in characters "
                                                "an XML file cannot hold; these were numbered to "
                                                "keep them apart: ");
        EXPECT_EQ(shown.contains(numbered + c.numbered + QLatin1Char('.')), !c.numbered.isEmpty())
            << shown.toStdString();
        EXPECT_EQ(shown.contains(numbered), !c.numbered.isEmpty()) << shown.toStdString();
        const QString left = c.dropped == 1
            ? QStringLiteral("1 character that an XML file cannot hold was left out of %1.")
                  .arg(file)
            : QStringLiteral("%1 characters that an XML file cannot hold were left out of %2.")
                  .arg(c.dropped)
                  .arg(file);
        EXPECT_TRUE(shown.contains(left)) << shown.toStdString();
    }
}

// The same within one section for item keys: two keys that differ only in what the save leaves
// out would read back as one, and the later item could not be reached. A key met twice exactly
// stays as it was, and the same key in another section is no clash.
TEST_F(IniImportTest, KeysThatDifferOnlyInCharactersXmlCannotHoldStayApart)
{
    struct Section {
        QString name;
        QStringList keys; // read back from the saved file, in file order
        QStringList values;
    };
    struct Case {
        QByteArray text;
        QList<Section> sections;
        QString numberedKeys; // the keys the message lists, or empty for no such sentence
        QString numberedSections;
        int dropped;
    };
    const Case cases[] = {
        {"[c]\nk\x01=1\nk=2\n",
            {{QStringLiteral("c"), {QStringLiteral("k"), QStringLiteral("k (2)")},
                {QStringLiteral("1"), QStringLiteral("2")}}},
            QStringLiteral("[c] k (2)"), QString(), 1},
        {"[c]\nk\x01=1\nk\x1F=2\nK\xEF\xBF\xBF=3\n",
            {{QStringLiteral("c"),
                {QStringLiteral("k"), QStringLiteral("k (2)"), QStringLiteral("k (3)")},
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}}},
            QStringLiteral("[c] k (2), [c] k (3)"), QString(), 3},
        // A key the numbering would give is taken already, or is taken later in the section.
        {"[c]\nk (2)=1\nk=2\nk\x01=3\nk\x01 (3)=4\n",
            {{QStringLiteral("c"),
                {QStringLiteral("k (2)"), QStringLiteral("k"), QStringLiteral("k (3)"),
                    QStringLiteral("k (3) (2)")},
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4")}}},
            QStringLiteral("[c] k (3), [c] k (3) (2)"), QString(), 2},
        // Only keys of the same section clash; a key written twice exactly is two items of one
        // key, the first of which is the one read.
        {"[a]\nk\x01=1\n[b]\nk=2\nk=3\nk\x01=4\n",
            {{QStringLiteral("a"), {QStringLiteral("k")}, {QStringLiteral("1")}},
                {QStringLiteral("b"),
                    {QStringLiteral("k"), QStringLiteral("k"), QStringLiteral("k (2)")},
                    {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}}},
            QStringLiteral("[b] k (2)"), QString(), 2},
        // A section that was numbered itself is named in the key's entry as it is saved.
        {"[s\x01]\nk=1\n[s]\nk\x01=2\nk=3\n",
            {{QStringLiteral("s"), {QStringLiteral("k")}, {QStringLiteral("1")}},
                {QStringLiteral("s (2)"), {QStringLiteral("k"), QStringLiteral("k (2)")},
                    {QStringLiteral("2"), QStringLiteral("3")}}},
            QStringLiteral("[s (2)] k (2)"), QStringLiteral("[s (2)]"), 2},
    };
    const QString numberedKeys = QStringLiteral("Some item keys differed only in characters an XML "
                                                "file cannot hold; these were numbered to keep "
                                                "them apart within their section: ");
    const QString numberedSections = QStringLiteral("Some section names differed only in "
                                                    "characters an XML file cannot hold; these "
                                                    "were numbered to keep them apart: ");
    for (const Case& c : cases) {
        const QString file = fileWith(c.text);
        m_messages.shown.clear();
        {
            IniFileReader store(file, m_messages.callback());
            ASSERT_EQ(store.Save(), SaveOutcome::Written) << c.text.constData();
        }
        const IniFileReader loaded(file);
        QStringList names;
        for (const Section& section : c.sections) {
            names.append(section.name);
        }
        ASSERT_EQ(loaded.SectionNames(), names) << c.text.constData();
        for (const Section& section : c.sections) {
            EXPECT_EQ(loaded.ListItems(section.name, ItemListMode::Keys), section.keys)
                << c.text.constData() << " section " << section.name.toStdString();
            EXPECT_EQ(loaded.ListItems(section.name, ItemListMode::Values), section.values)
                << c.text.constData() << " section " << section.name.toStdString();
            for (qsizetype i = 0; i < section.keys.size(); ++i) {
                if (section.keys.indexOf(section.keys[i]) == i) {
                    EXPECT_EQ(loaded.GetValue(section.name, section.keys[i]), section.values[i])
                        << c.text.constData() << " key " << section.keys[i].toStdString();
                }
            }
        }
        ASSERT_EQ(m_messages.shown.size(), 1) << c.text.constData();
        const QString& shown = m_messages.shown.front();
        EXPECT_EQ(shown.contains(numberedKeys + c.numberedKeys + QLatin1Char('.')),
            !c.numberedKeys.isEmpty())
            << shown.toStdString();
        EXPECT_EQ(shown.contains(numberedKeys), !c.numberedKeys.isEmpty()) << shown.toStdString();
        EXPECT_EQ(shown.contains(numberedSections + c.numberedSections + QLatin1Char('.')),
            !c.numberedSections.isEmpty())
            << shown.toStdString();
        EXPECT_EQ(shown.contains(numberedSections), !c.numberedSections.isEmpty())
            << shown.toStdString();
        const QString left = c.dropped == 1
            ? QStringLiteral("1 character that an XML file cannot hold was left out of %1.")
                  .arg(file)
            : QStringLiteral("%1 characters that an XML file cannot hold were left out of %2.")
                  .arg(c.dropped)
                  .arg(file);
        EXPECT_TRUE(shown.contains(left)) << shown.toStdString();
    }
}

// No backup, no save: the INI text is never replaced without it.
TEST_F(IniImportTest, ASaveThatCannotKeepTheBackupWritesNothing)
{
    const QByteArray text = "[a]\nb=c\n";
    const QString file = fileWith(text);
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(QDir().mkdir(file + QStringLiteral(".bak"))); // a folder stands in its way
    QString error;
    EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed);
    EXPECT_TRUE(error.contains(file + QStringLiteral(".bak"))) << error.toStdString();
    EXPECT_EQ(readBytes(file), text);
}

} // namespace
} // namespace talvex::test
