// The XML store on temporary files: construction, lookups, every branch of SetValue, the other
// edits, and Save with its failure rules.
#include "settings/ini_file_reader.h"
#include "settings_support.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace talvex::test {
namespace {

// Each test builds a store on a file in the fixture's temporary folder, edits it through its
// methods, then checks either the store's own answers or the file as describeFile reads it back.
// Edits stay in memory until Save, which is why the tests that compare file contents save first.
// Messages passed to the callback pile up in m_messages for the whole test, so the counts checked
// there cover every store the test made with it. Failures reach the caller in different ways (an
// exception, a false result, a shown message, Save's outcome and error text), and the tests pin
// which one applies.
const char* const NotInitialised = "The IniFileReader instance has not been properly initialized.";

// The store is const and Save is not called, so the file read back here was written by the
// constructor alone.
TEST_F(StoreTest, MissingFileIsCreatedWithOnlyTheEmptyDocument)
{
    const QString file = path(QStringLiteral("config.xml"));
    const IniFileReader store(file, m_messages.callback());
    EXPECT_TRUE(store.Initialized());
    EXPECT_FALSE(store.CaseSensitive());
    EXPECT_EQ(store.FileName(), file);
    EXPECT_EQ(readBytes(file), EmptyDocumentText);
    EXPECT_TRUE(store.SectionNames().isEmpty());
    // The root element is there but has no children, which is what an empty store looks like in
    // memory as well as on disk.
    EXPECT_EQ(store.Document().documentElement().tagName(), QStringLiteral("sections"));
    EXPECT_TRUE(store.Document().documentElement().firstChild().isNull());
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// An uninitialised store stays a usable object: construction does not throw and shows no message,
// and the refusal comes with the first call that needs a document.
TEST_F(StoreTest, BlankNameLeavesTheStoreUninitialisedAndEveryBoundOperationRaises)
{
    // Four forms of blank: no value at all, a null string, spaces, and tabs mixed with a space. A
    // check for emptiness alone would let the last two through as file names.
    for (const OptionalText& name : {OptionalText(), OptionalText(QString()),
             OptionalText(QStringLiteral("   ")), OptionalText(QStringLiteral("\t \t"))}) {
        // The case rule is kept even though no document is bound, so CaseSensitive answers true
        // below while Initialized answers false.
        IniFileReader store(name, true, m_messages.callback());
        EXPECT_FALSE(store.Initialized());
        EXPECT_TRUE(store.CaseSensitive());
        // Written as try and catch because the text of the exception is compared too; EXPECT_THROW
        // checks the type alone.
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
    // The folder is still empty after all four stores, so a blank name leads to no file being
    // created under some fallback name.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

// AddSection differs from SetValue and the renames on a store without a document: it returns false
// and explains itself through the callback instead of throwing. The test fixes that there is one
// message and that it has text, not its wording.
TEST_F(StoreTest, AddingASectionWithoutADocumentShowsWhy)
{
    IniFileReader store(std::nullopt, m_messages.callback());
    EXPECT_FALSE(store.AddSection(QStringLiteral("a")));
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_FALSE(m_messages.shown.front().isEmpty());
}

// Section and key names are folded when written and again when looked up, so MD2 is stored as md2
// and found as md2. Values pass through untouched: True keeps its capital.
TEST_F(StoreTest, NamesAreLowerCasedAndValuesKept)
{
    const QString file = path(QStringLiteral("config.xml"));
    {
        IniFileReader store(file, m_messages.callback());
        EXPECT_TRUE(store.SetValue(
            QStringLiteral("MD2"), QStringLiteral("Checked"), QStringLiteral("True")));
        EXPECT_EQ(store.GetValue(QStringLiteral("md2"), QStringLiteral("checked")),
            QStringLiteral("True"));
        // Letters outside ASCII must fold as well: the expected file holds äöü, which a fold
        // limited to A to Z would miss.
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
    // The system locale folds this name the same way. It has no letter I, the one Turkish rules
    // would lower to a different character.
    EXPECT_EQ(QLocale::system().toLower(QStringLiteral("MD2")), QStringLiteral("md2"));
}

// Without case sensitivity the name asked for is folded but the name in the document is not.
// Asking for MD2 therefore searches for md2, which does not equal the stored MD2, and even the
// exact spelling misses.
TEST_F(StoreTest, HandWrittenCapitalsAreNotFoundUnlessCaseSensitive)
{
    const QString file = fileWith("<sections><section name=\"MD2\"><item key=\"Checked\" "
                                  "value=\"True\"/></section></sections>");
    const IniFileReader folding(file, m_messages.callback());
    EXPECT_FALSE(folding.GetValue(QStringLiteral("MD2"), QStringLiteral("Checked")).has_value());
    EXPECT_FALSE(folding.GetValue(QStringLiteral("md2"), QStringLiteral("checked")).has_value());

    // With case sensitivity on, names are compared as they stand, and section and key must both
    // match: the two lookups that get just one of them right find nothing.
    const IniFileReader exact(file, true, m_messages.callback());
    EXPECT_TRUE(exact.CaseSensitive());
    EXPECT_EQ(
        exact.GetValue(QStringLiteral("MD2"), QStringLiteral("Checked")), QStringLiteral("True"));
    EXPECT_FALSE(exact.GetValue(QStringLiteral("md2"), QStringLiteral("Checked")).has_value());
    EXPECT_FALSE(exact.GetValue(QStringLiteral("MD2"), QStringLiteral("checked")).has_value());
}

// Callers can tell an item with an empty value from one without a value attribute: the first gives
// an empty string, the second gives no value, the same answer as for a missing item.
TEST_F(StoreTest, GetValueGivesNoneForBlankNamesMissingItemsAndItemsWithoutValue)
{
    // The section with the empty name really holds a key k. The lookup with a blank section name
    // below would give "blank" if it were searched for like other names, so its empty result shows
    // that blank names are turned away.
    const QString file = fileWith("<sections><section name=\"s\"><item key=\"bare\"/>"
                                  "<item key=\"empty\" value=\"\"/><item key=\"k\" value=\"v\"/>"
                                  "</section><section name=\"\"><item key=\"k\" value=\"blank\"/>"
                                  "</section></sections>");
    const IniFileReader store(file, m_messages.callback());
    const QString s = QStringLiteral("s");
    EXPECT_EQ(store.GetValue(s, QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(store.GetValue(s, QStringLiteral("empty")), QString());
    // Checked apart from the text, since QString's comparison treats a null string and an empty
    // one as equal.
    EXPECT_TRUE(store.GetValue(s, QStringLiteral("empty")).has_value());
    EXPECT_FALSE(store.GetValue(s, QStringLiteral("bare")).has_value());
    EXPECT_FALSE(store.GetValue(s, QStringLiteral("other")).has_value());
    EXPECT_FALSE(store.GetValue(QStringLiteral("t"), QStringLiteral("k")).has_value());
    EXPECT_FALSE(store.GetValue(QString(), QStringLiteral("k")).has_value());
    EXPECT_FALSE(store.GetValue(std::nullopt, QStringLiteral("k")).has_value());
    EXPECT_FALSE(store.GetValue(s, QString()).has_value());
    EXPECT_FALSE(store.GetValue(s, std::nullopt).has_value());
}

// A lookup takes the first match in document order at whatever depth, so the section inside group
// wins over the later one directly under the root.
TEST_F(StoreTest, SectionsAreFoundAnywhereInTheDocumentInDocumentOrder)
{
    const QString file = fileWith("<sections><group><section name=\"deep\"><item key=\"k\" "
                                  "value=\"nested\"/></section></group><section name=\"deep\">"
                                  "<item key=\"k\" value=\"top\"/></section></sections>");
    const IniFileReader store(file, m_messages.callback());
    EXPECT_EQ(
        store.GetValue(QStringLiteral("deep"), QStringLiteral("k")), QStringLiteral("nested"));
    // One entry for two sections called deep. Duplicates directly under the root are listed twice
    // in other tests, so the nested section is found by lookups yet adds no name here.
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
        // No value and an empty string are different inputs. For the value, none means remove and
        // empty means store an empty text; for the key, the two part ways on a section that
        // exists.
        OptionalText section, key, value;
        bool result;
        QStringList after; // the root's children and their items
    };
    // The expected lines are in describeFile's form: two spaces of indent for each level below the
    // root, so sections and root comments get two and items get four.
    const QString first = QStringLiteral("  section name=[first]");
    const QString a = QStringLiteral("    item key=[a] value=[1]");
    const QString b = QStringLiteral("    item key=[b] value=[2]");
    const QString comment = QStringLiteral("  comment [c]");
    const QString last = QStringLiteral("  section name=[last]");
    const QString root = QStringLiteral("sections");
    // Results to keep in mind when changing SetValue: a missing section is added before the item
    // is looked at, so with no value the call returns false and yet leaves a new empty section. On
    // an existing section, no key removes the whole section whatever the value, while an empty key
    // changes nothing.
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
    // Every case starts from a freshly written file and a new store, so the order of the table
    // does not matter.
    for (const Case& c : cases) {
        const QString file = fileWith(SetValueStart);
        IniFileReader store(file, m_messages.callback());
        EXPECT_EQ(store.SetValue(c.section, c.key, c.value), c.result) << c.what;
        // Save reports Written for the cases that changed nothing too; it does not skip an
        // unchanged document.
        ASSERT_EQ(store.Save(), SaveOutcome::Written) << c.what;
        EXPECT_EQ(describeFile(file), c.after) << c.what;
    }
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// The list of names is followed through add, rename and remove, because it has to keep matching
// the document's order, duplicates included.
TEST_F(StoreTest, RemovingARenamedOrAddedSectionKeepsTheNameListInStep)
{
    IniFileReader store(fileWith(SetValueStart), m_messages.callback());
    EXPECT_EQ(store.SectionNames(), (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    // AddSection does not look for an existing section of that name: First folds to first and goes
    // to the end, giving first, last, first.
    EXPECT_TRUE(store.AddSection(QStringLiteral("First")));
    EXPECT_EQ(store.SectionNames(),
        (QStringList{QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("first")}));
    // Renaming keeps the section's place in the list and folds the new name, so the middle entry
    // turns from last into final.
    EXPECT_TRUE(store.RenameSection(QStringLiteral("last"), QStringLiteral("Final")));
    EXPECT_EQ(store.SectionNames(),
        (QStringList{QStringLiteral("first"), QStringLiteral("final"), QStringLiteral("first")}));
    // One call removes one section, the earliest match. From first, final, first the result is
    // final, first, and the added duplicate survives.
    EXPECT_TRUE(store.RemoveSection(QStringLiteral("first")));
    EXPECT_EQ(
        store.SectionNames(), (QStringList{QStringLiteral("final"), QStringLiteral("first")}));
    EXPECT_FALSE(store.RemoveSection(QStringLiteral("gone")));
    EXPECT_FALSE(store.AddSection(QString()));
    EXPECT_FALSE(store.AddSection(std::nullopt));
    // A blank new name is refused even though the section exists; otherwise it would become a
    // section that lookups by name cannot reach.
    EXPECT_FALSE(store.RenameSection(QStringLiteral("final"), QString()));
    EXPECT_FALSE(store.RenameSection(QStringLiteral("final"), std::nullopt));
    EXPECT_FALSE(store.RenameSection(QStringLiteral("gone"), QStringLiteral("x")));
}

TEST_F(StoreTest, RenameKeyRemoveItemAndListItems)
{
    IniFileReader store(fileWith(SetValueStart), m_messages.callback());
    const QString first = QStringLiteral("first");
    // Both names are folded: A finds the item a, and Alpha is stored as alpha. The second rename
    // then fails because a is gone.
    EXPECT_TRUE(store.RenameKey(first, QStringLiteral("A"), QStringLiteral("Alpha")));
    EXPECT_FALSE(store.RenameKey(first, QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_FALSE(store.RenameKey(QStringLiteral("gone"), QStringLiteral("b"), QStringLiteral("x")));
    EXPECT_EQ(store.GetValue(first, QStringLiteral("alpha")), QStringLiteral("1"));
    // The renamed item keeps its place ahead of b, and the value list below comes in the same
    // order, so keys and values can be paired by position.
    EXPECT_EQ(store.ListItems(first, ItemListMode::Keys),
        (QStringList{QStringLiteral("alpha"), QStringLiteral("b")}));
    EXPECT_EQ(store.ListItems(first, ItemListMode::Values),
        (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(store.ListItems(first, ItemListMode::KeyValuePairs),
        (QStringList{QStringLiteral("alpha=1"), QStringLiteral("b=2")}));
    // A section without items gives an empty list, a missing section gives no list at all; callers
    // can rely on the difference.
    EXPECT_EQ(store.ListItems(QStringLiteral("last"), ItemListMode::Keys), QStringList());
    EXPECT_FALSE(store.ListItems(QStringLiteral("gone"), ItemListMode::Keys).has_value());
    EXPECT_TRUE(store.RemoveItem(first, QStringLiteral("B")));
    EXPECT_FALSE(store.RemoveItem(first, QStringLiteral("b")));
    EXPECT_EQ(store.ListItems(first, ItemListMode::Keys), QStringList{QStringLiteral("alpha")});
    // The numeric values are pinned, so reordering the enumerators or putting a new one between
    // them fails here.
    EXPECT_EQ(static_cast<int>(ItemListMode::Keys), 0);
    EXPECT_EQ(static_cast<int>(ItemListMode::Values), 1);
    EXPECT_EQ(static_cast<int>(ItemListMode::KeyValuePairs), 2);
}

// New comments replace the target's own ones and are placed ahead of its other children in the
// order given, even when the old comment stood last.
TEST_F(StoreTest, SetCommentsReplacesTheCommentsAtTheTopOfTheTarget)
{
    const QString file = fileWith("<sections><section name=\"s\"><item key=\"k\" value=\"v\"/>"
                                  "<comment>old</comment></section><comment>root old</comment>"
                                  "</sections>");
    IniFileReader store(file, m_messages.callback());
    EXPECT_TRUE(
        store.SetComments(QStringLiteral("S"), {QStringLiteral("one"), QStringLiteral("two")}));
    // With no section name the root is the target. Only its direct comment is replaced: one and
    // two, set inside the section just before, are still in the saved file.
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
    // An empty list is accepted and succeeds, and the section's items stay.
    EXPECT_TRUE(store.SetComments(QStringLiteral("s"), {}));
    EXPECT_EQ(
        store.ListItems(QStringLiteral("s"), ItemListMode::Keys), QStringList{QStringLiteral("k")});
}

TEST_F(StoreTest, QuotesAndApostrophesInNamesAreMatchedAsText)
{
    // Names chosen to change the meaning of a lookup if they were pasted into a query text: the
    // third would turn a condition true for every section, the fourth would close its quotes and
    // start a second path. The last is made of characters that XML must escape.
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
        // A decoy: this is the one section with a key k. A name wrongly read as part of a query
        // could land on it, so the lookups of k under the other names below must find nothing.
        ASSERT_TRUE(store.SetValue(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("A")));
        for (const QString& name : names) {
            ASSERT_TRUE(store.SetValue(name, name, QStringLiteral("value of ") + name));
        }
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    // A second store reads the saved file, so the names have gone through escaping and parsing
    // once before they are matched.
    const IniFileReader store(file, m_messages.callback());
    for (const QString& name : names) {
        EXPECT_EQ(store.GetValue(name, name), QStringLiteral("value of ") + name)
            << name.toStdString();
        EXPECT_FALSE(store.GetValue(name, QStringLiteral("k")).has_value()) << name.toStdString();
    }
    EXPECT_FALSE(store.GetValue(QStringLiteral("a' or '1'='1"), QStringLiteral("k")).has_value());
    // Five names and the decoy make six sections; a name that had matched another's section would
    // leave fewer.
    EXPECT_EQ(store.SectionNames().size(), names.size() + 1);
}

// The file holds INI text, not XML, and the store takes it in by converting it. Dup and dup fold
// to the same name, which gives two sections of one name.
TEST_F(StoreTest, DuplicateSectionsAnswerWithTheFirstOneInLookupsAndTheImport)
{
    const QString file = fileWith("[Dup]\nx=1\n[Other]\no=1\n[dup]\ny=2\n");
    IniFileReader store(file, m_messages.callback());
    EXPECT_EQ(store.SectionNames(),
        (QStringList{QStringLiteral("dup"), QStringLiteral("other"), QStringLiteral("dup")}));
    // y stands under the second dup in the text but is found through the first: the import puts
    // items by section name, and the first match receives them all.
    EXPECT_EQ(store.GetValue(QStringLiteral("dup"), QStringLiteral("y")), QStringLiteral("2"));
    EXPECT_TRUE(store.SetValue(QStringLiteral("DUP"), QStringLiteral("z"), QStringLiteral("3")));
    ASSERT_EQ(store.Save(), SaveOutcome::Written);
    // The first dup holds x and y from both parts of the text plus z from SetValue, while the
    // second stays behind as an empty section in its old place.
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
    // Removing dup takes the first section with all its items. The empty second one is now the
    // match, so x is no longer found although the name is still listed.
    EXPECT_TRUE(store.RemoveSection(QStringLiteral("dup")));
    EXPECT_FALSE(store.GetValue(QStringLiteral("dup"), QStringLiteral("x")).has_value());
    EXPECT_EQ(store.SectionNames(), (QStringList{QStringLiteral("other"), QStringLiteral("dup")}));
}

// Save wants the file to exist still and does not bring it back. The caller learns this from the
// outcome alone, as no message is shown.
TEST_F(StoreTest, SaveAfterTheFileWasDeletedWritesNothing)
{
    const QString file = path(QStringLiteral("config.xml"));
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(store.SetValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(store.Save(), SaveOutcome::FileGone);
    EXPECT_FALSE(QFileInfo::exists(file));
    // The folder is checked as a whole, so a temporary file left by the attempt would show up too.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// A missing folder is told apart from a missing file: the outcome is InvalidPath, and here the
// store does show a message.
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
    // The fixed words, then the file they are about.
    EXPECT_EQ(m_messages.shown, QStringList{QStringLiteral("Invalid path.\n") + file});
    EXPECT_EQ(m_messages.kinds, std::vector<StoreMessageKind>{StoreMessageKind::Failure});
    // The reason is given once. For InvalidPath it goes to the callback and the error text stays
    // empty; for WriteFailed it goes into the error text and no message is shown.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(StoreTest, ConstructionInAMissingFolderShowsInvalidPathAndStaysUninitialised)
{
    const QString file = path(QStringLiteral("no/such/folder/config.xml"));
    const IniFileReader store(file, m_messages.callback());
    EXPECT_FALSE(store.Initialized());
    EXPECT_EQ(m_messages.shown, QStringList{QStringLiteral("Invalid path.\n") + file});
    EXPECT_EQ(m_messages.kinds, std::vector<StoreMessageKind>{StoreMessageKind::Failure});
    // The topmost missing folder is checked, so creating even part of the path would be noticed.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("no"))));
}

// A path that exists but cannot be read must not be treated like a missing file, since that would
// replace it with an empty document.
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

    // Permission bits do not stop root, so the second half cannot run for it; the folder case
    // above has already been checked by then.
    if (runningAsRoot()) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
    const QString file = fileWith("<sections/>", QStringLiteral("locked.xml"));
    ASSERT_EQ(::chmod(file.toLocal8Bit().constData(), 0), 0);
    const IniFileReader locked(file, m_messages.callback());
    EXPECT_FALSE(locked.Initialized());
    // Two messages, because the recorder still holds the one from the folder case.
    ASSERT_EQ(m_messages.shown.size(), 2);
    EXPECT_TRUE(m_messages.shown.back().contains(file));
    ::chmod(file.toLocal8Bit().constData(), 0600);
    EXPECT_EQ(readBytes(file), QByteArray("<sections/>"));
}

// The new text must be complete before it takes the old file's place; writing straight over the
// old file would leave it cut off at the limit.
TEST_F(StoreTest, SaveThatFailsPartWayLeavesTheOldFileIntact)
{
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections><section "
                           "name=\"kept\"><item key=\"k\" value=\"old\"/></section></sections>";
    // A new text of a few hundred bytes and one of tens of kilobytes, each cut off part way.
    for (const auto& [sections, limit] : {std::pair{8, 300}, std::pair{400, 4096}}) {
        const QString file = fileWith(old);
        IniFileReader store(file, m_messages.callback());
        for (int i = 0; i < sections; ++i) {
            // The 40-character values guarantee that both texts overrun their limits: 8 sections
            // carry 320 bytes of values against 300, and 400 carry 16000 against 4096, before any
            // markup is counted.
            ASSERT_TRUE(store.SetValue(QStringLiteral("section %1").arg(i), QStringLiteral("key"),
                QString(40, QLatin1Char('v'))));
        }
        QString error;
        {
            // The limit lasts for this block, so the checks and the second save after it run
            // without it.
            const FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
            // Without this check a limit that was not set would show up as a puzzling Written
            // instead of naming the real cause.
            ASSERT_TRUE(sizeLimit.active());
            EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed) << sections;
        }
        EXPECT_TRUE(error.contains(file)) << error.toStdString();
        EXPECT_EQ(readBytes(file), old) << sections;
        // Hidden files are listed as well, so a leftover temporary file with a leading dot would
        // be caught.
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("config.xml")});
        // Once the limit is lifted the same store saves.
        EXPECT_EQ(store.Save(), SaveOutcome::Written);
        // A new store reads the last section added, section 7 or section 399, which shows that the
        // text reached its end.
        EXPECT_EQ(IniFileReader(file).GetValue(
                      QStringLiteral("section %1").arg(sections - 1), QStringLiteral("key")),
            QString(40, QLatin1Char('v')));
    }
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// The last step of a save, the rename that puts the new file in place, failing for real (a
// folder now stands under the name): the save is a failure with the system's reason, nothing
// stays beside it, and what stands there is untouched. Root is refused the same way.
TEST_F(StoreTest, SaveWhoseCommitFailsIsAFailure)
{
    const QString file = fileWith("<sections/>");
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(store.SetValue(QStringLiteral("new"), QStringLiteral("k"), QStringLiteral("v")));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    // A file inside the folder makes damage visible: clearing the folder away to make room for the
    // new file would lose it.
    const QString inside = fileWith("kept", QStringLiteral("config.xml/inside"));
    QString error;
    EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed);
    // The expected text is built with strerror, so it follows the system's own wording for a
    // rename onto a folder instead of a fixed English phrase.
    EXPECT_EQ(error,
        QStringLiteral("Cannot write %1: %2")
            .arg(file, QString::fromLocal8Bit(std::strerror(EISDIR))));
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(readBytes(inside), QByteArray("kept"));
    EXPECT_EQ(
        QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("config.xml")});
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// The file itself stays writable here; the folder refuses new entries. The save must still fail,
// because it needs to create its new file beside the old one.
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
    // The folder is locked after the file and the store exist, so the failure belongs to Save and
    // not to the setup.
    ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0500), 0);
    QString error;
    // This stays an EXPECT: an ASSERT would leave the test at once and the folder's mode would not
    // be put back.
    EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed);
    ::chmod(folder.toLocal8Bit().constData(), 0700);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(file), old);
}

TEST_F(StoreTest, DocumentIsTheStoresOwn)
{
    const QString file = path(QStringLiteral("config.xml"));
    IniFileReader store(file, m_messages.callback());
    // Copies of a QDomDocument share one tree, so this variable is a handle on the store's
    // document and what is appended through it needs no call to the store.
    QDomDocument document = store.Document();
    // The element is created by the document it will join, and its name is written in lower case
    // because the store, which folds the names it is asked for, compares them with the attribute
    // as it stands.
    QDomElement section = document.createElement(QStringLiteral("section"));
    section.setAttribute(QStringLiteral("name"), QStringLiteral("direct"));
    document.documentElement().appendChild(section);
    EXPECT_TRUE(store.SetValue(QStringLiteral("direct"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(store.ListItems(QStringLiteral("direct"), ItemListMode::Keys),
        QStringList{QStringLiteral("k")});
}

} // namespace
} // namespace talvex::test
