// The XML store on temporary files: construction, the INI import, lookups, every branch of
// SetValue, the other edits, and Save with its failure rules.
#include "settings/ini_file_reader.h"
#include "store_support.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace talvex::test {
namespace {

const QByteArray EmptyDocumentText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections></sections>";
const char* const NotInitialised = "The IniFileReader instance has not been properly initialized.";

class StoreTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // A store on a file holding `bytes`.
    QString fileWith(const QByteArray& bytes, const QString& name = QStringLiteral("config.xml"))
    {
        const QString file = path(name);
        writeBytes(file, bytes);
        return file;
    }

    QTemporaryDir m_folder;
    Messages m_messages;
};

TEST_F(StoreTest, MissingFileIsCreatedWithOnlyTheEmptyDocument)
{
    const QString file = path(QStringLiteral("config.xml"));
    const IniFileReader store(file, m_messages.callback());
    EXPECT_TRUE(store.Initialized());
    EXPECT_FALSE(store.CaseSensitive());
    EXPECT_EQ(store.FileName(), file);
    EXPECT_EQ(readBytes(file), EmptyDocumentText);
    EXPECT_TRUE(store.SectionNames().isEmpty());
    EXPECT_EQ(store.Document().documentElement().tagName(), QStringLiteral("sections"));
    EXPECT_TRUE(store.Document().documentElement().firstChild().isNull());
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(StoreTest, BlankNameLeavesTheStoreUninitialisedAndEveryBoundOperationRaises)
{
    for (const OptionalText& name : {OptionalText(), OptionalText(QString()),
             OptionalText(QStringLiteral("   ")), OptionalText(QStringLiteral("\t \t"))}) {
        IniFileReader store(name, true, m_messages.callback());
        EXPECT_FALSE(store.Initialized());
        EXPECT_TRUE(store.CaseSensitive());
        try {
            (void)store.GetValue(QStringLiteral("a"), QStringLiteral("b"));
            ADD_FAILURE() << "GetValue did not raise";
        } catch (const IniFileReaderException& raised) {
            EXPECT_STREQ(raised.what(), NotInitialised);
        }
        EXPECT_THROW((void)store.FileName(), IniFileReaderException);
        EXPECT_THROW((void)store.Document(), IniFileReaderException);
        EXPECT_THROW(store.SetValue(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
            IniFileReaderException);
        EXPECT_THROW(
            store.RenameSection(QStringLiteral("a"), QStringLiteral("b")), IniFileReaderException);
        EXPECT_THROW(store.RenameKey(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
            IniFileReaderException);
        EXPECT_THROW(store.SetComments(std::nullopt, {}), IniFileReaderException);
        EXPECT_THROW((void)store.Save(), IniFileReaderException);
        // The operations that do not need a bound document find nothing to work on.
        EXPECT_FALSE(store.ListItems(QStringLiteral("a"), ItemListMode::Keys).has_value());
        EXPECT_FALSE(store.RemoveSection(QStringLiteral("a")));
    }
    EXPECT_TRUE(m_messages.shown.isEmpty());
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

TEST_F(StoreTest, AddingASectionWithoutADocumentShowsWhy)
{
    IniFileReader store(std::nullopt, m_messages.callback());
    EXPECT_FALSE(store.AddSection(QStringLiteral("a")));
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_FALSE(m_messages.shown.front().isEmpty());
}

TEST_F(StoreTest, ClassicIniFileIsImportedAndLeftAsItIsUntilSave)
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
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(StoreTest, IniLinesBecomeItemsCommentsAndSections)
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

TEST_F(StoreTest, SectionHeadersLoseTheirBracketsAndEmptyOnesAddNothing)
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

TEST_F(StoreTest, ImportReadsUtf8AndWindowsLineEnds)
{
    const QString file = fileWith("\xEF\xBB\xBF[Gr\xC3\x9C\xC3\x9F"
                                  "e]\r\nSchl\xC3\xBCssel=W\xC3\xA4rt\r\n");
    const IniFileReader store(file, m_messages.callback());
    EXPECT_EQ(store.GetValue(QString::fromUtf8("grüße"), QString::fromUtf8("schlüssel")),
        QString::fromUtf8("Wärt"));
}

TEST_F(StoreTest, NamesAreLowerCasedAndValuesKept)
{
    const QString file = path(QStringLiteral("config.xml"));
    {
        IniFileReader store(file, m_messages.callback());
        EXPECT_TRUE(store.SetValue(
            QStringLiteral("MD2"), QStringLiteral("Checked"), QStringLiteral("True")));
        EXPECT_EQ(store.GetValue(QStringLiteral("md2"), QStringLiteral("checked")),
            QStringLiteral("True"));
        EXPECT_TRUE(store.SetValue(
            QString::fromUtf8("ÄÖÜ Section"), QStringLiteral("KEY"), QStringLiteral("MiXeD")));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    // Lower case as Python's str.lower() gives it for these names.
    EXPECT_EQ(describeFile(file),
        (QStringList{
            QStringLiteral("sections"),
            QStringLiteral("  section name=[md2]"),
            QStringLiteral("    item key=[checked] value=[True]"),
            QString::fromUtf8("  section name=[äöü section]"),
            QStringLiteral("    item key=[key] value=[MiXeD]"),
        }));
    EXPECT_EQ(QLocale::system().toLower(QStringLiteral("MD2")), QStringLiteral("md2"));
}

TEST_F(StoreTest, HandWrittenCapitalsAreNotFoundUnlessCaseSensitive)
{
    const QString file = fileWith("<sections><section name=\"MD2\"><item key=\"Checked\" "
                                  "value=\"True\"/></section></sections>");
    const IniFileReader folding(file, m_messages.callback());
    EXPECT_FALSE(folding.GetValue(QStringLiteral("MD2"), QStringLiteral("Checked")).has_value());
    EXPECT_FALSE(folding.GetValue(QStringLiteral("md2"), QStringLiteral("checked")).has_value());

    const IniFileReader exact(file, true, m_messages.callback());
    EXPECT_TRUE(exact.CaseSensitive());
    EXPECT_EQ(
        exact.GetValue(QStringLiteral("MD2"), QStringLiteral("Checked")), QStringLiteral("True"));
    EXPECT_FALSE(exact.GetValue(QStringLiteral("md2"), QStringLiteral("Checked")).has_value());
    EXPECT_FALSE(exact.GetValue(QStringLiteral("MD2"), QStringLiteral("checked")).has_value());
}

TEST_F(StoreTest, GetValueGivesNoneForBlankNamesMissingItemsAndItemsWithoutValue)
{
    const QString file = fileWith("<sections><section name=\"s\"><item key=\"bare\"/>"
                                  "<item key=\"empty\" value=\"\"/><item key=\"k\" value=\"v\"/>"
                                  "</section><section name=\"\"><item key=\"k\" value=\"blank\"/>"
                                  "</section></sections>");
    const IniFileReader store(file, m_messages.callback());
    const QString s = QStringLiteral("s");
    EXPECT_EQ(store.GetValue(s, QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(store.GetValue(s, QStringLiteral("empty")), QString());
    EXPECT_TRUE(store.GetValue(s, QStringLiteral("empty")).has_value());
    EXPECT_FALSE(store.GetValue(s, QStringLiteral("bare")).has_value());
    EXPECT_FALSE(store.GetValue(s, QStringLiteral("other")).has_value());
    EXPECT_FALSE(store.GetValue(QStringLiteral("t"), QStringLiteral("k")).has_value());
    EXPECT_FALSE(store.GetValue(QString(), QStringLiteral("k")).has_value());
    EXPECT_FALSE(store.GetValue(std::nullopt, QStringLiteral("k")).has_value());
    EXPECT_FALSE(store.GetValue(s, QString()).has_value());
    EXPECT_FALSE(store.GetValue(s, std::nullopt).has_value());
}

TEST_F(StoreTest, SectionsAreFoundAnywhereInTheDocumentInDocumentOrder)
{
    const QString file = fileWith("<sections><group><section name=\"deep\"><item key=\"k\" "
                                  "value=\"nested\"/></section></group><section name=\"deep\">"
                                  "<item key=\"k\" value=\"top\"/></section></sections>");
    const IniFileReader store(file, m_messages.callback());
    EXPECT_EQ(
        store.GetValue(QStringLiteral("deep"), QStringLiteral("k")), QStringLiteral("nested"));
    EXPECT_EQ(store.SectionNames(), QStringList{QStringLiteral("deep")});
}

// The document every SetValue case starts from.
const QByteArray SetValueStart = "<sections><section name=\"first\"><item key=\"a\" value=\"1\"/>"
                                 "<item key=\"b\" value=\"2\"/></section><comment>c</comment>"
                                 "<section name=\"last\"/></sections>";

TEST_F(StoreTest, SetValueTakesEveryBranch)
{
    struct Case {
        const char* what;
        OptionalText section, key, value;
        bool result;
        QStringList after; // the root's children and their items
    };
    const QString first = QStringLiteral("  section name=[first]");
    const QString a = QStringLiteral("    item key=[a] value=[1]");
    const QString b = QStringLiteral("    item key=[b] value=[2]");
    const QString comment = QStringLiteral("  comment [c]");
    const QString last = QStringLiteral("  section name=[last]");
    const QString root = QStringLiteral("sections");
    const std::vector<Case> cases = {
        {"missing section: appended after all others, then the item", QStringLiteral("New"),
            QStringLiteral("K"), QStringLiteral("V"), true,
            {root, first, a, b, comment, last, QStringLiteral("  section name=[new]"),
                QStringLiteral("    item key=[k] value=[V]")}},
        {"missing section, no value: the empty section stays", QStringLiteral("new"),
            QStringLiteral("k"), std::nullopt, false,
            {root, first, a, b, comment, last, QStringLiteral("  section name=[new]")}},
        {"missing section, no key: only the section", QStringLiteral("new"), std::nullopt,
            QStringLiteral("v"), true,
            {root, first, a, b, comment, last, QStringLiteral("  section name=[new]")}},
        {"missing section, empty key: only the section", QStringLiteral("new"), QString(),
            QStringLiteral("v"), true,
            {root, first, a, b, comment, last, QStringLiteral("  section name=[new]")}},
        {"no key on an existing section removes it", QStringLiteral("FIRST"), std::nullopt,
            QStringLiteral("v"), true, {root, comment, last}},
        {"existing item, no value: removed", QStringLiteral("first"), QStringLiteral("A"),
            std::nullopt, true, {root, first, b, comment, last}},
        {"existing item: value replaced in place", QStringLiteral("first"), QStringLiteral("a"),
            QStringLiteral("9"), true,
            {root, first, QStringLiteral("    item key=[a] value=[9]"), b, comment, last}},
        {"existing item: empty value is a value", QStringLiteral("first"), QStringLiteral("b"),
            QString(), true,
            {root, first, a, QStringLiteral("    item key=[b] value=[]"), comment, last}},
        {"missing item: appended as the last child", QStringLiteral("first"), QStringLiteral("C"),
            QStringLiteral("3"), true,
            {root, first, a, b, QStringLiteral("    item key=[c] value=[3]"), comment, last}},
        {"missing item, no value: nothing", QStringLiteral("first"), QStringLiteral("c"),
            std::nullopt, false, {root, first, a, b, comment, last}},
        {"missing item, empty key: nothing", QStringLiteral("last"), QString(), QStringLiteral("3"),
            false, {root, first, a, b, comment, last}},
        {"no section name: nothing", std::nullopt, QStringLiteral("k"), QStringLiteral("v"), false,
            {root, first, a, b, comment, last}},
        {"empty section name: nothing", QString(), QStringLiteral("k"), QStringLiteral("v"), false,
            {root, first, a, b, comment, last}},
    };
    for (const Case& c : cases) {
        const QString file = fileWith(SetValueStart);
        IniFileReader store(file, m_messages.callback());
        EXPECT_EQ(store.SetValue(c.section, c.key, c.value), c.result) << c.what;
        ASSERT_EQ(store.Save(), SaveOutcome::Written) << c.what;
        EXPECT_EQ(describeFile(file), c.after) << c.what;
    }
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(StoreTest, RemovingARenamedOrAddedSectionKeepsTheNameListInStep)
{
    IniFileReader store(fileWith(SetValueStart), m_messages.callback());
    EXPECT_EQ(store.SectionNames(), (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    EXPECT_TRUE(store.AddSection(QStringLiteral("First")));
    EXPECT_EQ(store.SectionNames(),
        (QStringList{QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("first")}));
    EXPECT_TRUE(store.RenameSection(QStringLiteral("last"), QStringLiteral("Final")));
    EXPECT_EQ(store.SectionNames(),
        (QStringList{QStringLiteral("first"), QStringLiteral("final"), QStringLiteral("first")}));
    EXPECT_TRUE(store.RemoveSection(QStringLiteral("first")));
    EXPECT_EQ(
        store.SectionNames(), (QStringList{QStringLiteral("final"), QStringLiteral("first")}));
    EXPECT_FALSE(store.RemoveSection(QStringLiteral("gone")));
    EXPECT_FALSE(store.AddSection(QString()));
    EXPECT_FALSE(store.AddSection(std::nullopt));
    EXPECT_FALSE(store.RenameSection(QStringLiteral("final"), QString()));
    EXPECT_FALSE(store.RenameSection(QStringLiteral("final"), std::nullopt));
    EXPECT_FALSE(store.RenameSection(QStringLiteral("gone"), QStringLiteral("x")));
}

TEST_F(StoreTest, RenameKeyRemoveItemAndListItems)
{
    IniFileReader store(fileWith(SetValueStart), m_messages.callback());
    const QString first = QStringLiteral("first");
    EXPECT_TRUE(store.RenameKey(first, QStringLiteral("A"), QStringLiteral("Alpha")));
    EXPECT_FALSE(store.RenameKey(first, QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_FALSE(store.RenameKey(QStringLiteral("gone"), QStringLiteral("b"), QStringLiteral("x")));
    EXPECT_EQ(store.GetValue(first, QStringLiteral("alpha")), QStringLiteral("1"));
    EXPECT_EQ(store.ListItems(first, ItemListMode::Keys),
        (QStringList{QStringLiteral("alpha"), QStringLiteral("b")}));
    EXPECT_EQ(store.ListItems(first, ItemListMode::Values),
        (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(store.ListItems(first, ItemListMode::KeyValuePairs),
        (QStringList{QStringLiteral("alpha=1"), QStringLiteral("b=2")}));
    EXPECT_EQ(store.ListItems(QStringLiteral("last"), ItemListMode::Keys), QStringList());
    EXPECT_FALSE(store.ListItems(QStringLiteral("gone"), ItemListMode::Keys).has_value());
    EXPECT_TRUE(store.RemoveItem(first, QStringLiteral("B")));
    EXPECT_FALSE(store.RemoveItem(first, QStringLiteral("b")));
    EXPECT_EQ(store.ListItems(first, ItemListMode::Keys), QStringList{QStringLiteral("alpha")});
    EXPECT_EQ(static_cast<int>(ItemListMode::Keys), 0);
    EXPECT_EQ(static_cast<int>(ItemListMode::Values), 1);
    EXPECT_EQ(static_cast<int>(ItemListMode::KeyValuePairs), 2);
}

TEST_F(StoreTest, SetCommentsReplacesTheCommentsAtTheTopOfTheTarget)
{
    const QString file = fileWith("<sections><section name=\"s\"><item key=\"k\" value=\"v\"/>"
                                  "<comment>old</comment></section><comment>root old</comment>"
                                  "</sections>");
    IniFileReader store(file, m_messages.callback());
    EXPECT_TRUE(
        store.SetComments(QStringLiteral("S"), {QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_TRUE(store.SetComments(std::nullopt, {QStringLiteral("top")}));
    EXPECT_FALSE(store.SetComments(QStringLiteral("gone"), {QStringLiteral("x")}));
    ASSERT_EQ(store.Save(), SaveOutcome::Written);
    EXPECT_EQ(describeFile(file),
        (QStringList{
            QStringLiteral("sections"),
            QStringLiteral("  comment [top]"),
            QStringLiteral("  section name=[s]"),
            QStringLiteral("    comment [one]"),
            QStringLiteral("    comment [two]"),
            QStringLiteral("    item key=[k] value=[v]"),
        }));
    EXPECT_TRUE(store.SetComments(QStringLiteral("s"), {}));
    EXPECT_EQ(
        store.ListItems(QStringLiteral("s"), ItemListMode::Keys), QStringList{QStringLiteral("k")});
}

TEST_F(StoreTest, QuotesAndApostrophesInNamesAreMatchedAsText)
{
    const QStringList names{
        QStringLiteral("it's"),
        QStringLiteral("say \"hi\""),
        QStringLiteral("a' or '1'='1"),
        QStringLiteral("x\"]|//section[@name=\"y"),
        QStringLiteral("<&>;"),
    };
    const QString file = path(QStringLiteral("config.xml"));
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_TRUE(store.SetValue(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("A")));
        for (const QString& name : names) {
            ASSERT_TRUE(store.SetValue(name, name, QStringLiteral("value of ") + name));
        }
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    const IniFileReader store(file, m_messages.callback());
    for (const QString& name : names) {
        EXPECT_EQ(store.GetValue(name, name), QStringLiteral("value of ") + name)
            << name.toStdString();
        EXPECT_FALSE(store.GetValue(name, QStringLiteral("k")).has_value()) << name.toStdString();
    }
    EXPECT_FALSE(store.GetValue(QStringLiteral("a' or '1'='1"), QStringLiteral("k")).has_value());
    EXPECT_EQ(store.SectionNames().size(), names.size() + 1);
}

TEST_F(StoreTest, DuplicateSectionsAnswerWithTheFirstOneInLookupsAndTheImport)
{
    const QString file = fileWith("[Dup]\nx=1\n[Other]\no=1\n[dup]\ny=2\n");
    IniFileReader store(file, m_messages.callback());
    EXPECT_EQ(store.SectionNames(),
        (QStringList{QStringLiteral("dup"), QStringLiteral("other"), QStringLiteral("dup")}));
    EXPECT_EQ(store.GetValue(QStringLiteral("dup"), QStringLiteral("y")), QStringLiteral("2"));
    EXPECT_TRUE(store.SetValue(QStringLiteral("DUP"), QStringLiteral("z"), QStringLiteral("3")));
    ASSERT_EQ(store.Save(), SaveOutcome::Written);
    EXPECT_EQ(describeFile(file),
        (QStringList{
            QStringLiteral("sections"),
            QStringLiteral("  section name=[dup]"),
            QStringLiteral("    item key=[x] value=[1]"),
            QStringLiteral("    item key=[y] value=[2]"),
            QStringLiteral("    item key=[z] value=[3]"),
            QStringLiteral("  section name=[other]"),
            QStringLiteral("    item key=[o] value=[1]"),
            QStringLiteral("  section name=[dup]"),
        }));
    EXPECT_TRUE(store.RemoveSection(QStringLiteral("dup")));
    EXPECT_FALSE(store.GetValue(QStringLiteral("dup"), QStringLiteral("x")).has_value());
    EXPECT_EQ(store.SectionNames(), (QStringList{QStringLiteral("other"), QStringLiteral("dup")}));
}

TEST_F(StoreTest, SavedFileLoadsAgainWithTheSameSectionsItemsAndComments)
{
    const QString file = path(QStringLiteral("config.xml"));
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_TRUE(store.SetValue(
            QStringLiteral("One"), QStringLiteral("k"), QStringLiteral("  blanks kept  ")));
        ASSERT_TRUE(store.SetValue(
            QStringLiteral("One"), QStringLiteral("lines"), QStringLiteral("a\r\nb\tc")));
        ASSERT_TRUE(store.SetValue(QStringLiteral("Two"), QStringLiteral("k"), QString()));
        ASSERT_TRUE(store.SetComments(QStringLiteral("one"),
            {QStringLiteral(" padded "), QStringLiteral("   "), QString(),
                QStringLiteral("x < y & \"z\"")}));
        ASSERT_TRUE(store.SetComments(std::nullopt, {QStringLiteral("root")}));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    const QByteArray saved = readBytes(file);
    const QStringList expected{
        QStringLiteral("sections"),
        QStringLiteral("  comment [root]"),
        QStringLiteral("  section name=[one]"),
        QStringLiteral("    comment [ padded ]"),
        QStringLiteral("    comment [   ]"),
        QStringLiteral("    comment []"),
        QStringLiteral("    comment [x < y & \"z\"]"),
        QStringLiteral("    item key=[k] value=[  blanks kept  ]"),
        QStringLiteral("    item key=[lines] value=[a\r\nb\tc]"),
        QStringLiteral("  section name=[two]"),
        QStringLiteral("    item key=[k] value=[]"),
    };
    EXPECT_EQ(describeFile(file), expected);

    IniFileReader again(file, m_messages.callback());
    EXPECT_EQ(again.GetValue(QStringLiteral("one"), QStringLiteral("lines")),
        QStringLiteral("a\r\nb\tc"));
    ASSERT_EQ(again.Save(), SaveOutcome::Written);
    EXPECT_EQ(readBytes(file), saved);
    EXPECT_TRUE(saved.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<sections>\n  <comment>"))
        << saved.constData();
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(StoreTest, SaveAfterTheFileWasDeletedWritesNothing)
{
    const QString file = path(QStringLiteral("config.xml"));
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(store.SetValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(store.Save(), SaveOutcome::FileGone);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(StoreTest, SaveAfterTheFolderIsGoneShowsInvalidPath)
{
    const QString folder = path(QStringLiteral("install"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/config.xml");
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(store.Initialized());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(store.SetValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    QString error;
    EXPECT_EQ(store.Save(&error), SaveOutcome::InvalidPath);
    EXPECT_EQ(m_messages.shown, QStringList{QStringLiteral("Invalid path.")});
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(StoreTest, ConstructionInAMissingFolderShowsInvalidPathAndStaysUninitialised)
{
    const QString file = path(QStringLiteral("no/such/folder/config.xml"));
    const IniFileReader store(file, m_messages.callback());
    EXPECT_FALSE(store.Initialized());
    EXPECT_EQ(m_messages.shown, QStringList{QStringLiteral("Invalid path.")});
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("no"))));
}

TEST_F(StoreTest, UnreadableFileOrFolderIsShownAndNotOverwritten)
{
    const QString folder = path(QStringLiteral("config.xml"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const IniFileReader onFolder(folder, m_messages.callback());
    EXPECT_FALSE(onFolder.Initialized());
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_TRUE(m_messages.shown.front().contains(folder))
        << m_messages.shown.front().toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());

    if (runningAsRoot()) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
    const QString file = fileWith("<sections/>", QStringLiteral("locked.xml"));
    ASSERT_EQ(::chmod(file.toLocal8Bit().constData(), 0), 0);
    const IniFileReader locked(file, m_messages.callback());
    EXPECT_FALSE(locked.Initialized());
    ASSERT_EQ(m_messages.shown.size(), 2);
    EXPECT_TRUE(m_messages.shown.back().contains(file));
    ::chmod(file.toLocal8Bit().constData(), 0600);
    EXPECT_EQ(readBytes(file), QByteArray("<sections/>"));
}

TEST_F(StoreTest, SaveThatFailsPartWayLeavesTheOldFileIntact)
{
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections><section "
                           "name=\"kept\"><item key=\"k\" value=\"old\"/></section></sections>";
    // A new text of a few hundred bytes and one of tens of kilobytes, each cut off part way.
    for (const auto& [sections, limit] : {std::pair{8, 300}, std::pair{400, 4096}}) {
        const QString file = fileWith(old);
        IniFileReader store(file, m_messages.callback());
        for (int i = 0; i < sections; ++i) {
            ASSERT_TRUE(store.SetValue(QStringLiteral("section %1").arg(i), QStringLiteral("key"),
                QString(40, QLatin1Char('v'))));
        }
        QString error;
        {
            const FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
            ASSERT_TRUE(sizeLimit.active());
            EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed) << sections;
        }
        EXPECT_TRUE(error.contains(file)) << error.toStdString();
        EXPECT_EQ(readBytes(file), old) << sections;
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("config.xml")});
        // Once the limit is lifted the same store saves.
        EXPECT_EQ(store.Save(), SaveOutcome::Written);
        EXPECT_EQ(IniFileReader(file).GetValue(
                      QStringLiteral("section %1").arg(sections - 1), QStringLiteral("key")),
            QString(40, QLatin1Char('v')));
    }
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(StoreTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (runningAsRoot()) {
        GTEST_SKIP() << "root writes into a read-only folder";
    }
    const QString folder = path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray old = "<sections><section name=\"kept\"/></sections>";
    const QString file = fileWith(old, QStringLiteral("ro/config.xml"));
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(store.SetValue(QStringLiteral("new"), QStringLiteral("k"), QStringLiteral("v")));
    ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0500), 0);
    QString error;
    EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed);
    ::chmod(folder.toLocal8Bit().constData(), 0700);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(file), old);
}

TEST_F(StoreTest, SaveWritesTheEncodingTheDeclarationNamesWhenItCanHoldTheText)
{
    const QString file = fileWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><sections>"
                                  "<section name=\"caf\xE9\"><item key=\"k\" value=\"\xE9t\xE9\"/>"
                                  "</section></sections>");
    {
        IniFileReader store(file, m_messages.callback());
        EXPECT_EQ(store.GetValue(QString::fromUtf8("café"), QStringLiteral("k")),
            QString::fromUtf8("été"));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
        const QByteArray bytes = readBytes(file);
        EXPECT_TRUE(bytes.contains("encoding='ISO-8859-1'")) << bytes.constData();
        EXPECT_TRUE(bytes.contains("value=\"\xE9t\xE9\"")) << bytes.constData();

        // The euro sign has no Latin-1 byte: the file becomes UTF-8 and says so.
        ASSERT_TRUE(
            store.SetValue(QStringLiteral("k2"), QStringLiteral("k"), QString::fromUtf8("10 €")));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
        const QByteArray utf8 = readBytes(file);
        EXPECT_TRUE(utf8.contains("encoding='UTF-8'")) << utf8.constData();
        EXPECT_TRUE(utf8.contains("value=\"10 \xE2\x82\xAC\"")) << utf8.constData();
    }
    const IniFileReader again(file, m_messages.callback());
    EXPECT_EQ(again.GetValue(QStringLiteral("k2"), QStringLiteral("k")), QString::fromUtf8("10 €"));
    EXPECT_EQ(
        again.GetValue(QString::fromUtf8("café"), QStringLiteral("k")), QString::fromUtf8("été"));
}

TEST_F(StoreTest, AnEncodingQtCannotWriteBecomesUtf8)
{
    // 0x80 is the euro sign in windows-1252 (Python: b"\x80".decode("cp1252")).
    const QString file = fileWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?><sections>"
                                  "<section name=\"s\"><item key=\"k\" value=\"\x80\"/></section>"
                                  "</sections>");
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    const QByteArray bytes = readBytes(file);
    EXPECT_TRUE(bytes.contains("encoding='UTF-8'")) << bytes.constData();
    EXPECT_EQ(IniFileReader(file).GetValue(QStringLiteral("s"), QStringLiteral("k")),
        QString::fromUtf8("€"));
}

TEST_F(StoreTest, DocumentIsTheStoresOwn)
{
    const QString file = path(QStringLiteral("config.xml"));
    IniFileReader store(file, m_messages.callback());
    QDomDocument document = store.Document();
    QDomElement section = document.createElement(QStringLiteral("section"));
    section.setAttribute(QStringLiteral("name"), QStringLiteral("direct"));
    document.documentElement().appendChild(section);
    EXPECT_TRUE(store.SetValue(QStringLiteral("direct"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(store.ListItems(QStringLiteral("direct"), ItemListMode::Keys),
        QStringList{QStringLiteral("k")});
}

} // namespace
} // namespace talvex::test
