// What LoadSettings reads from and SaveConfig writes to config.xml, on temporary files.
#include "platform/atomic_file.h"
#include "platform/platform_support.h"
#include "settings/settings_schema.h"
#include "settings_support.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace talvex::test {
namespace {

// The stored section names in index order: the type table's names in lower case.
const QStringList StoredTypeSections{
    QStringLiteral("md2"),
    QStringLiteral("md4"),
    QStringLiteral("md5"),
    QStringLiteral("sha-1"),
    QStringLiteral("sha-256"),
    QStringLiteral("sha-384"),
    QStringLiteral("sha-512"),
    QStringLiteral("ghash-32-3"),
    QStringLiteral("ghash-32-5"),
    QStringLiteral("fcs-16"),
    QStringLiteral("fcs-32"),
    QStringLiteral("ripemd-128"),
    QStringLiteral("ripemd-160"),
    QStringLiteral("ripemd-256"),
    QStringLiteral("ripemd-320"),
    QStringLiteral("whirlpool"),
    QStringLiteral("haval"),
    QStringLiteral("panama"),
    QStringLiteral("tiger"),
    QStringLiteral("gost"),
    QStringLiteral("sizehash-32"),
    QStringLiteral("adler32"),
    QStringLiteral("ed2k hash"),
    QStringLiteral("ed2k link"),
    QStringLiteral("ed2k html link"),
    QStringLiteral("crc-16"),
    QStringLiteral("crc-16-ccitt"),
    QStringLiteral("crc-32"),
    QStringLiteral("sha-224"),
    QStringLiteral("sha-512/256"),
    QStringLiteral("sha3-224"),
    QStringLiteral("sha3-256"),
    QStringLiteral("sha3-384"),
    QStringLiteral("sha3-512"),
    QStringLiteral("blake2b-512"),
    QStringLiteral("blake2s-256"),
    QStringLiteral("blake3"),
    QStringLiteral("xxh64"),
    QStringLiteral("xxh3-64"),
    QStringLiteral("xxh3-128"),
    QStringLiteral("crc-32c"),
    QStringLiteral("streebog-256"),
    QStringLiteral("streebog-512"),
};
// The first 28 types are shown until the settings hide them; the ones added since are hidden
// until the settings show them.
constexpr std::size_t FirstTypes = 28;

// Positions in StoredTypeSections, which serve as indexes into SettingsValues::checked and visible
// too. CRC32, at 27, is the last of the FirstTypes, so a test that uses it touches the edge
// between rows shown by default and rows hidden by default.
constexpr std::size_t MD2 = 0;
constexpr std::size_t MD5 = 2;
constexpr std::size_t SHA1 = 3;
constexpr std::size_t Ed2kHtmlLink = 24;
constexpr std::size_t CRC32 = 27;

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and an
// empty message list. The helpers work on one path, configPath(): a test prepares the file with
// writeConfig or writeSections, runs read or write, then checks the values, the file and
// m_messages.
class SchemaTest : public ::testing::Test {
protected:
    // Only builds the path. Nothing exists there until a test or a save creates it, which the test
    // without a file depends on.
    QString configPath() const { return m_folder.filePath(QStringLiteral("config.xml")); }

    void writeConfig(const QByteArray& bytes) { writeBytes(configPath(), bytes); }

    // A config file holding the given sections, each a list of key/value pairs.
    void writeSections(const QList<QPair<QString, QList<QPair<QString, QString>>>>& sections)
    {
        // The texts go in unescaped, so names, keys and values must not contain an ampersand, a
        // less-than sign or a double quote. An empty item list gives a section without items, and
        // a null QString gives value="", which lets tests tell an absent item from an empty one.
        QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sections>\n";
        for (const auto& [name, items] : sections) {
            text += "  <section name=\"" + name.toUtf8() + "\">\n";
            for (const auto& [key, value] : items) {
                text +=
                    "    <item key=\"" + key.toUtf8() + "\" value=\"" + value.toUtf8() + "\"/>\n";
            }
            text += "  </section>\n";
        }
        text += "</sections>\n";
        writeConfig(text);
    }

    // Problems met while loading do not fail the call. They land in m_messages.shown, where the
    // test has to look for them.
    SettingsValues read() { return readSettings(configPath(), m_messages.callback()); }

    // For saves that must succeed; tests of failing saves call writeSettings themselves. The
    // ASSERT leaves only this helper, not the calling test, which goes on after a failed save.
    void write(const SettingsValues& values)
    {
        QString error;
        ASSERT_TRUE(writeSettings(configPath(), values, m_messages.callback(), &error))
            << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
    }

    // Deletes the folder and what is in it when the fixture is destroyed, so no test sees the file
    // of another.
    QTemporaryDir m_folder;
    // Collects across all calls in a test, so a test that checks messages per case has to clear
    // shown between the cases.
    Messages m_messages;
};

// The state that loading must fall back to: compare by hash value, priority entry 2, nothing
// selected, and visible true for indexes 0 to 27 and false from 28 on. The index is streamed so
// that a failure names the row.
void expectDefaults(const SettingsValues& values)
{
    EXPECT_EQ(values.compareMode, CompareMode::HashValue);
    EXPECT_EQ(values.priorityIndex, 2);
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_FALSE(values.checked[i]) << i;
        EXPECT_EQ(values.visible[i], i < FirstTypes) << i;
    }
}

TEST_F(SchemaTest, NoFileGivesTheDefaultsAndIsNotCreated)
{
    expectDefaults(read());
    EXPECT_FALSE(QFileInfo::exists(configPath()));
    // A folder under the name is no settings file either.
    ASSERT_TRUE(QDir().mkdir(configPath()));
    // Loading must neither fail on the folder nor replace it, and it shows no message, just as for
    // a missing file.
    expectDefaults(read());
    EXPECT_TRUE(QFileInfo(configPath()).isDir());
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(SchemaTest, NewFileHoldsExactlyTheSectionsInTheirOrder)
{
    SettingsValues values;
    values.checked[MD5] = true;
    write(values);

    // The whole description is compared, so an extra, missing or moved element fails the test.
    // With the 43 names above it has 1 line for the root, 2 each for the compare mode and the
    // priority, and 43 * 3 for the types: 134 lines.
    QStringList expected{
        QStringLiteral("sections"),
        QStringLiteral("  section name=[compare to]"),
        QStringLiteral("    item key=[type] value=[Hash]"),
        QStringLiteral("  section name=[priority]"),
        QStringLiteral("    item key=[checked] value=[2]"),
    };
    for (qsizetype i = 0; i < StoredTypeSections.size(); ++i) {
        expected.append(QStringLiteral("  section name=[%1]").arg(StoredTypeSections[i]));
        expected.append(QStringLiteral("    item key=[checked] value=[%1]")
                            .arg(i == static_cast<qsizetype>(MD5) ? "True" : "False"));
        expected.append(QStringLiteral("    item key=[visible] value=[%1]")
                            .arg(i < static_cast<qsizetype>(FirstTypes) ? "True" : "False"));
    }
    EXPECT_EQ(describeFile(configPath()), expected);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(SchemaTest, EveryValueComesBackAsItWasSaved)
{
    // Every value set here differs from its default, so a setting that was dropped on the way
    // would show. The hidden rows are not among the checked ones, because a hidden row loads as
    // unselected and would not come back equal.
    SettingsValues values;
    values.compareMode = CompareMode::File;
    values.priorityIndex = 4;
    values.checked[MD2] = true;
    values.checked[CRC32] = true;
    values.visible[SHA1] = false;
    values.visible[Ed2kHtmlLink] = false;
    write(values);
    const SettingsValues back = read();
    EXPECT_EQ(back.compareMode, CompareMode::File);
    EXPECT_EQ(back.priorityIndex, 4);
    EXPECT_EQ(back.checked, values.checked);
    EXPECT_EQ(back.visible, values.visible);
    // Reading back alone would also pass if saving and loading agreed on a wrong spelling, so the
    // stored texts are checked too. The 4 can only be the priority, as the type sections store
    // True or False under the same key.
    const QStringList lines = describeFile(configPath());
    EXPECT_TRUE(lines.contains(QStringLiteral("    item key=[type] value=[File]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    item key=[checked] value=[4]")));
}

TEST_F(SchemaTest, HiddenAndCheckedByHandLoadsHiddenAndUnselectedAndIsSavedSo)
{
    // The two sections list their items in opposite orders, and md5 is the control: checked counts
    // there because the row is visible. For md2 the hidden state must win although checked follows
    // it.
    writeSections({{QStringLiteral("md2"),
                       {{QStringLiteral("visible"), QStringLiteral("False")},
                           {QStringLiteral("checked"), QStringLiteral("True")}}},
        {QStringLiteral("md5"),
            {{QStringLiteral("checked"), QStringLiteral("True")},
                {QStringLiteral("visible"), QStringLiteral("True")}}}});
    const SettingsValues values = read();
    EXPECT_FALSE(values.visible[MD2]);
    EXPECT_FALSE(values.checked[MD2]);
    EXPECT_TRUE(values.visible[MD5]);
    EXPECT_TRUE(values.checked[MD5]);
    write(values);
    const QStringList lines = describeFile(configPath());
    // Loading has already cleared the selection, so the save turns the file's True into False. The
    // items stay in the order they had in the file, visible first, whereas a new section puts
    // checked first.
    EXPECT_EQ(lines.mid(0, 4),
        (QStringList{
            QStringLiteral("sections"),
            QStringLiteral("  section name=[md2]"),
            QStringLiteral("    item key=[visible] value=[False]"),
            QStringLiteral("    item key=[checked] value=[False]"),
        }));
}

TEST_F(SchemaTest, TypesAddedLaterAreHiddenUntilTheFileShowsThem)
{
    // A file saved before the later types came: every one of its sections, all shown and MD5
    // selected, and none of theirs.
    QList<QPair<QString, QList<QPair<QString, QString>>>> sections;
    // Stops before index 28, so sha-224 and everything after it has no section in the file.
    for (std::size_t i = 0; i < FirstTypes; ++i) {
        sections.append({StoredTypeSections[static_cast<qsizetype>(i)],
            {{QStringLiteral("checked"),
                 i == MD5 ? QStringLiteral("True") : QStringLiteral("False")},
                {QStringLiteral("visible"), QStringLiteral("True")}}});
    }
    writeSections(sections);
    SettingsValues values = read();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_EQ(values.visible[i], i < FirstTypes) << i;
        EXPECT_EQ(values.checked[i], i == MD5) << i;
    }
    // Saved, the file keeps its sections in place and gains the later ones after them, hidden
    // (and after the compare mode and the priority, two lines each, which it lacked as well).
    write(values);
    const QStringList lines = describeFile(configPath());
    // The index of the first appended type section: 1 root line, 28 sections of 3 lines, then 4
    // lines for the compare mode and the priority, so 1 + 84 + 4 = 89.
    const qsizetype firstLater = 1 + static_cast<qsizetype>(FirstTypes) * 3 + 4;
    EXPECT_EQ(lines.mid(firstLater, 3),
        (QStringList{QStringLiteral("  section name=[sha-224]"),
            QStringLiteral("    item key=[checked] value=[False]"),
            QStringLiteral("    item key=[visible] value=[False]")}));

    // "True" shows a later type, and only then does its "Checked" select it; an absent or other
    // "Visible" leaves it hidden and unselected.
    const std::size_t sha3 = static_cast<std::size_t>(HashKind::SHA3_256);
    // The enum values double as indexes into the arrays, as the casts here rely on.
    const std::size_t blake3 = static_cast<std::size_t>(HashKind::BLAKE3);
    const std::size_t xxh3 = static_cast<std::size_t>(HashKind::XXH3_64);
    // Three forms of the same wish: sha3-256 has both exact texts, blake3 lacks visible, and
    // xxh3-64 spells it in lower case. All three ask to be checked, so only visible can make the
    // difference.
    writeSections({
        {QStringLiteral("sha3-256"),
            {{QStringLiteral("checked"), QStringLiteral("True")},
                {QStringLiteral("visible"), QStringLiteral("True")}}},
        {QStringLiteral("blake3"), {{QStringLiteral("checked"), QStringLiteral("True")}}},
        {QStringLiteral("xxh3-64"),
            {{QStringLiteral("checked"), QStringLiteral("True")},
                {QStringLiteral("visible"), QStringLiteral("true")}}},
    });
    values = read();
    EXPECT_TRUE(values.visible[sha3]);
    EXPECT_TRUE(values.checked[sha3]);
    EXPECT_FALSE(values.visible[blake3]);
    EXPECT_FALSE(values.checked[blake3]);
    EXPECT_FALSE(values.visible[xxh3]);
    EXPECT_FALSE(values.checked[xxh3]);
    // The first types are still shown without a section of their own.
    EXPECT_TRUE(values.visible[MD2]);
}

TEST_F(SchemaTest, PriorityTextsSelectTheirEntryAndAnythingElseNormal)
{
    // The stored text must be exactly one digit from 0 to 4. "04" and " 4" would both convert to
    // the number 4, so the expected 2 shows that the text is matched as it stands and not parsed
    // leniently. The null QString stands for an empty value, nullopt for no item at all.
    const std::vector<std::pair<std::optional<QString>, int>> cases = {
        {QStringLiteral("0"), 0},
        {QStringLiteral("1"), 1},
        {QStringLiteral("2"), 2},
        {QStringLiteral("3"), 3},
        {QStringLiteral("4"), 4},
        {QStringLiteral("7"), 2},
        {QStringLiteral("04"), 2},
        {QStringLiteral(" 4"), 2},
        {QStringLiteral("-1"), 2},
        {QString(), 2},
        {std::nullopt, 2},
    };
    for (const auto& [text, index] : cases) {
        if (text) {
            writeSections({{QStringLiteral("priority"), {{QStringLiteral("checked"), *text}}}});
        } else {
            // The section is there but has no item, which is a different path from a file without
            // the section.
            writeSections({{QStringLiteral("priority"), {}}});
        }
        EXPECT_EQ(read().priorityIndex, index) << (text ? text->toStdString() : "absent");
    }
}

TEST_F(SchemaTest, OnlyFileSelectsTheFileCompareMode)
{
    // The match respects case and surrounding space: "file" and "File " both give HashValue.
    // "Hash" therefore needs no recognition of its own to load correctly, as any other text ends
    // in the same mode.
    const std::vector<std::pair<std::optional<QString>, CompareMode>> cases = {
        {QStringLiteral("File"), CompareMode::File},
        {QStringLiteral("file"), CompareMode::HashValue},
        {QStringLiteral("FILE"), CompareMode::HashValue},
        {QStringLiteral("File "), CompareMode::HashValue},
        {QStringLiteral("Hash"), CompareMode::HashValue},
        {QStringLiteral("hash"), CompareMode::HashValue},
        {std::nullopt, CompareMode::HashValue},
    };
    for (const auto& [text, mode] : cases) {
        if (text) {
            writeSections({{QStringLiteral("compare to"), {{QStringLiteral("type"), *text}}}});
        } else {
            writeSections({{QStringLiteral("compare to"), {}}});
        }
        EXPECT_EQ(read().compareMode, mode) << (text ? text->toStdString() : "absent");
    }
}

TEST_F(SchemaTest, OnlyTheExactTextsSelectOrHideARow)
{
    // For these rows, all among the first 28, a text that is not exact leaves the default:
    // unselected for checked, shown for visible. Each inexact text is paired with an exact one
    // that does take effect, md2 with md5 and md4 with sha-1, so the test cannot pass by ignoring
    // everything.
    writeSections({
        {QStringLiteral("md2"), {{QStringLiteral("checked"), QStringLiteral("true")}}},
        {QStringLiteral("md4"), {{QStringLiteral("visible"), QStringLiteral("false")}}},
        {QStringLiteral("md5"), {{QStringLiteral("checked"), QStringLiteral("True")}}},
        {QStringLiteral("sha-1"), {{QStringLiteral("visible"), QStringLiteral("False")}}},
        {QStringLiteral("crc-32"), {{QStringLiteral("checked"), QStringLiteral("1")}}},
    });
    const SettingsValues values = read();
    EXPECT_FALSE(values.checked[MD2]);
    // Index 1 is md4, whose lower-case "false" must not hide it.
    EXPECT_TRUE(values.visible[1]);
    EXPECT_TRUE(values.checked[MD5]);
    EXPECT_FALSE(values.visible[SHA1]);
    EXPECT_FALSE(values.checked[CRC32]);
}

TEST_F(SchemaTest, CapitalSectionNamesByHandAreNotFound)
{
    // Each value here differs from the default, so finding either section despite its capitals
    // would break expectDefaults. Names in the XML form are matched by case; the INI import
    // further down does accept capitals.
    writeSections({{QStringLiteral("MD2"),
                       {{QStringLiteral("checked"), QStringLiteral("True")},
                           {QStringLiteral("visible"), QStringLiteral("False")}}},
        {QStringLiteral("Priority"), {{QStringLiteral("checked"), QStringLiteral("4")}}}});
    expectDefaults(read());
}

TEST_F(SchemaTest, SavingTwiceLeavesTheSameFile)
{
    SettingsValues values;
    values.checked[MD5] = true;
    values.visible[SHA1] = false;
    write(values);
    const QByteArray first = readBytes(configPath());
    write(values);
    // Bytes are compared rather than describeFile lines, so indentation and line ends must stay
    // the same too. A save that appended blanks or repeated a section would grow the file each
    // time.
    EXPECT_EQ(readBytes(configPath()), first);
    // Goes through a full load as well: what is read from a saved file must write the same file
    // again.
    write(read());
    EXPECT_EQ(readBytes(configPath()), first);
}

TEST_F(SchemaTest, SavingKeepsCommentsForeignSectionsAndItemsAndReplacesValuesInPlace)
{
    // The sections are out of the usual order, md5 lacks its checked item, and the compare mode is
    // missing. One save thus has to replace a value, add an item to an existing section and append
    // whole sections.
    writeConfig("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sections>\n"
                "  <comment>written by hand</comment>\n"
                "  <section name=\"md5\">\n"
                "    <comment>my favourite</comment>\n"
                "    <item key=\"visible\" value=\"True\"/>\n"
                "    <item key=\"note\" value=\"keep me\"/>\n"
                "  </section>\n"
                "  <section name=\"mine\">\n"
                "    <item key=\"colour\" value=\"blue\"/>\n"
                "  </section>\n"
                "  <section name=\"priority\">\n"
                "    <item key=\"checked\" value=\"0\"/>\n"
                "  </section>\n"
                "</sections>\n");
    SettingsValues values;
    values.checked[MD5] = true;
    values.priorityIndex = 3;
    write(values);
    const QStringList lines = describeFile(configPath());
    // The new checked item goes after the last item of md5, the priority changes from 0 to 3 where
    // it stands, and the missing sections follow the last existing one, starting with the compare
    // mode.
    const QStringList head{
        QStringLiteral("sections"),
        QStringLiteral("  comment [written by hand]"),
        QStringLiteral("  section name=[md5]"),
        QStringLiteral("    comment [my favourite]"),
        QStringLiteral("    item key=[visible] value=[True]"),
        QStringLiteral("    item key=[note] value=[keep me]"),
        QStringLiteral("    item key=[checked] value=[True]"),
        QStringLiteral("  section name=[mine]"),
        QStringLiteral("    item key=[colour] value=[blue]"),
        QStringLiteral("  section name=[priority]"),
        QStringLiteral("    item key=[checked] value=[3]"),
        QStringLiteral("  section name=[compare to]"),
        QStringLiteral("    item key=[type] value=[Hash]"),
        QStringLiteral("  section name=[md2]"),
    };
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // The other type sections (all but md5) of two items each follow the appended md2's first
    // line.
    const auto others = static_cast<qsizetype>(HashKindCount) - 2;
    // For the 43 types: 14 lines in head, 2 for the items of md2 and 41 * 3 for the rest, 139 in
    // all. The 2 taken off above are md2, whose first line ends head, and md5, which lies within
    // it.
    EXPECT_EQ(lines.size(), head.size() + 2 + others * 3);
    // The existing section must be reused; a second md5 section would leave two places for one
    // setting.
    EXPECT_EQ(lines.count(QStringLiteral("  section name=[md5]")), 1);
}

TEST_F(SchemaTest, SaveIntoAMissingFolderIsShownByTheStore)
{
    // A failed save reports through one of two channels. Here the callback has shown the message
    // and error stays empty, so a caller that also displays a non-empty error does not tell the
    // user twice.
    const QString missing = m_folder.filePath(QStringLiteral("gone/config.xml"));
    QString error;
    EXPECT_FALSE(writeSettings(missing, SettingsValues{}, m_messages.callback(), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(m_messages.shown, QStringList{QStringLiteral("Invalid path.\n") + missing});
    // The save must not create the folder on its own.
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral("gone"))));
}

TEST_F(SchemaTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    SettingsValues values;
    values.checked[MD5] = true;
    write(values);
    const QByteArray old = readBytes(configPath());
    // Makes the new content differ from the old; otherwise a replaced file would look the same as
    // a kept one.
    values.checked[MD2] = true;
    QString error;
    {
        // The whole file is a few kilobytes: a limit below its size breaks the write.
        const FileSizeLimit limit(static_cast<rlim_t>(old.size() / 2));
        // Without a limit in force the save would simply succeed, so the test stops here. The
        // block ends the limit's lifetime before the results are checked.
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(writeSettings(configPath(), values, m_messages.callback(), &error));
    }
    // The other channel: a failure while writing comes back in error, with the path in it, and the
    // callback is not used.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains(configPath())) << error.toStdString();
    EXPECT_EQ(readBytes(configPath()), old);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(SchemaTest, AnUnreadableFileIsShownAndGivesTheDefaults)
{
    if (runningAsRoot()) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
    // The content selects MD2, so the defaults checked below can only come from a file that was
    // not read.
    writeConfig("<sections><section name=\"md2\"><item key=\"checked\" value=\"True\"/>"
                "</section></sections>");
    ASSERT_EQ(::chmod(configPath().toLocal8Bit().constData(), 0), 0);
    expectDefaults(read());
    ::chmod(configPath().toLocal8Bit().constData(), 0600);
    EXPECT_EQ(m_messages.shown.size(), 1);
}

TEST_F(SchemaTest, AClassicIniFileIsReadThroughTheImport)
{
    // Section names and keys have capitals here, and yet they reach the same settings as the
    // lower-case names of the XML form.
    writeConfig("; old style\n[Compare To]\nType=File\n[Priority]\nChecked=1\n[MD5]\n"
                "Checked=True\n[SHA-1]\nVisible=False\n");
    const SettingsValues values = read();
    EXPECT_EQ(values.compareMode, CompareMode::File);
    EXPECT_EQ(values.priorityIndex, 1);
    EXPECT_TRUE(values.checked[MD5]);
    EXPECT_FALSE(values.visible[SHA1]);
    // The 12 bytes are the comment line with its line end. Loading converts in memory only and
    // leaves the INI file as it was.
    EXPECT_EQ(readBytes(configPath()).left(12), QByteArray("; old style\n"));
}

// A settings file the store cannot read as what it is: a read error, something that is no
// regular file, XML that does not load, a file nested too deeply or far too large. Loading gives
// the defaults, and Save Config, pressed three times, says why and leaves the file as it is:
// it is never replaced by what could be made of it.
TEST_F(SchemaTest, SaveConfigNeverReplacesAFileItCouldNotRead)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* reason; // the end of the message the store shows
    };
    // Returns a function that writes the content to whatever path it is given. The content is
    // captured by value because the function runs later, in the loop over the cases, when the
    // argument is gone.
    const auto bytes = [](const QByteArray& content) {
        return [content](const QString& path) { writeBytes(path, content); };
    };
    // The root counts as the first level, which is why both loops start at 1: nested(3) gives
    // sections with one x inside another. The test uses 257, one level too many, and 256, the
    // deepest that still loads.
    const auto nested = [](int depth) {
        QByteArray text = "<sections>";
        for (int i = 1; i < depth; ++i) {
            text += "<x>";
        }
        for (int i = 1; i < depth; ++i) {
            text += "</x>";
        }
        return text + "</sections>";
    };
    // Left without its closing tag so that each case can add its own trouble before closing it.
    // The selected md5 comes first, so a loader that kept what it had parsed up to the error would
    // fail expectDefaults.
    const QByteArray valid =
        "<sections><section name=\"md5\"><item key=\"checked\" value=\"True\"/></section>";
    // Each case breaks at a different stage. /proc/self/mem counts as a regular file but fails on
    // reading its unmapped start, while /dev/zero would never end. In the UTF-8 case, 0x28 cannot
    // follow the lead byte 0xC3. The last comment alone holds 16 MiB, so the tags around it push
    // the file over the limit.
    const std::vector<Case> cases{
        {"a read error", [](const QString& path) { QFile::link("/proc/self/mem", path); },
            "Input/output error"},
        {"a link to an endless device", [](const QString& path) { QFile::link("/dev/zero", path); },
            "it is not a regular file"},
        {"a control character", bytes(valid + "<comment>a\x01</comment></sections>"),
            "not well-formed XML"},
        {"a malformed UTF-8 sequence", bytes(valid + "<comment>\xC3\x28</comment></sections>"),
            "not well-formed XML"},
        {"a DOCTYPE Qt refuses", bytes("<!DOCTYPE sections PUBLIC \"x\">" + valid + "</sections>"),
            "not well-formed XML"},
        {"nested too deeply", bytes(nested(257)), "nested more than 256 levels deep"},
        {"over 16 MiB",
            bytes(valid + "<comment>" + QByteArray(qsizetype{16} * 1024 * 1024, 'x') +
                "</comment></sections>"),
            "it is larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself, not its target. Without this the next case would write its
        // bytes through the link to the device instead of making a file. In the first round there
        // is nothing to remove, and the result is ignored.
        QFile::remove(configPath());
        c.make(configPath());
        // A link is not read, since reading /dev/zero to its end would never finish. An empty
        // array stands in for its content.
        const QByteArray before =
            QFileInfo(configPath()).isSymLink() ? QByteArray() : readBytes(configPath());
        m_messages.shown.clear();
        expectDefaults(read());
        // Repeated because a refused save must not leave anything behind that lets a later one
        // through.
        for (int save = 0; save < 3; ++save) {
            QString error;
            EXPECT_FALSE(
                writeSettings(configPath(), SettingsValues{}, m_messages.callback(), &error));
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        }
        // The loop below would pass without checking anything if no message had been shown.
        ASSERT_FALSE(m_messages.shown.isEmpty());
        for (const QString& shown : m_messages.shown) {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Cannot read ") + configPath() + u':'))
                << shown.toStdString();
            EXPECT_TRUE(shown.contains(QLatin1String(c.reason))) << shown.toStdString();
        }
        // A link that had been replaced by a settings file would take the other branch and fail
        // there, because before is empty for links.
        if (QFileInfo(configPath()).isSymLink()) {
            EXPECT_TRUE(QFileInfo(configPath()).isSymLink());
        } else {
            EXPECT_EQ(readBytes(configPath()), before);
        }
        // No backup copy may appear either, as the refusal comes before anything is moved or
        // written.
        EXPECT_FALSE(QFileInfo::exists(configPath() + QStringLiteral(".bak")));
    }
    // Exactly 256 levels is still a settings file.
    writeConfig(nested(256));
    // Drops the messages of the last case so that the check below covers only this save.
    m_messages.shown.clear();
    write(SettingsValues{});
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// A FIFO under the settings name: neither the load at start-up nor Save Config waits for a
// writer, and the FIFO stays a FIFO.
TEST_F(SchemaTest, AFifoSettingsFileNeitherHangsNorIsReplaced)
{
    const Fifo fifo(configPath().toStdString());
    expectDefaults(read());
    QString error;
    EXPECT_FALSE(writeSettings(configPath(), SettingsValues{}, m_messages.callback(), &error));
    // The load and the save together show exactly this one message, and neither blocks on opening
    // the FIFO.
    EXPECT_EQ(m_messages.shown,
        QStringList{QStringLiteral("Cannot read %1: it is not a regular file").arg(configPath())});
    EXPECT_TRUE(fifo.intact());
}

// The one writer's commit failing (the rename that puts the new file in place) fails the
// save with the system's reason; the old file stays.
TEST_F(SchemaTest, AFailedCommitIsAFailedSave)
{
    SettingsValues values;
    write(values);
    const QByteArray old = readBytes(configPath());
    values.checked[MD5] = true;
    // Fails one step at a time while the other steps return 0 and run normally, so each of the
    // three has to be noticed by itself.
    for (const ReplaceStep step : {ReplaceStep::Flush, ReplaceStep::Close, ReplaceStep::Rename}) {
        setReplaceFailureForTests([step](ReplaceStep asked) { return asked == step ? ENOSPC : 0; });
        QString error;
        const bool written = writeSettings(configPath(), values, m_messages.callback(), &error);
        // Takes the hook out before any check, so a failing expectation cannot leave it active for
        // later saves.
        setReplaceFailureForTests({});
        EXPECT_FALSE(written);
        EXPECT_EQ(error,
            QStringLiteral("Cannot write %1: %2")
                .arg(configPath(), QString::fromLocal8Bit(std::strerror(ENOSPC))));
        // Since MD5 was selected after the first save, the old bytes prove that the new content
        // did not get into place.
        EXPECT_EQ(readBytes(configPath()), old);
    }
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// The list window's own sections: its types and the form it last saved a list in.
TEST_F(SchemaTest, TheListsSectionsAreItsOwnAndLeaveTheMainWindowsAsTheyAre)
{
    // Without a file or its sections, the list has no types of its own and saves GNU lists.
    ListSettingsValues none = readListSettings(configPath(), m_messages.callback());
    // No value at all is kept apart from a set of types that are all off; the array below, once
    // assigned, is a real choice even where its entries are false.
    EXPECT_FALSE(none.types.has_value());
    EXPECT_EQ(none.saveFormat, QStringLiteral("GNU"));

    SettingsValues main;
    main.checked[MD2] = true;
    main.priorityIndex = 4;
    write(main);
    const QStringList mainSections = describeFile(configPath());

    ListSettingsValues list;
    // The braces set every entry to false, so only the two rows chosen next are on.
    list.types = std::array<bool, HashKindCount>{};
    (*list.types)[SHA1] = true;
    (*list.types)[CRC32] = true;
    list.saveFormat = QStringLiteral("SFV");
    QString error;
    ASSERT_TRUE(writeListSettings(configPath(), list, m_messages.callback(), &error))
        << error.toStdString();
    // The main window's sections first, as they were; the list's after them.
    const QStringList described = describeFile(configPath());
    EXPECT_EQ(described.mid(0, mainSections.size()), mainSections);
    QStringList listSections{QStringLiteral("  section name=[list types]")};
    for (qsizetype i = 0; i < StoredTypeSections.size(); ++i) {
        // The list keeps all its types in one section, with the type name as the key, where the
        // main window has a section per type. With the format section this makes 1 + 43 + 2 = 46
        // lines.
        const bool on = i == static_cast<qsizetype>(SHA1) || i == static_cast<qsizetype>(CRC32);
        listSections.append(QStringLiteral("    item key=[%1] value=[%2]")
                                .arg(StoredTypeSections[i], on ? "True" : "False"));
    }
    listSections.append(QStringLiteral("  section name=[list save]"));
    listSections.append(QStringLiteral("    item key=[format] value=[SFV]"));
    EXPECT_EQ(described.mid(mainSections.size()), listSections);

    const ListSettingsValues back = readListSettings(configPath(), m_messages.callback());
    ASSERT_TRUE(back.types.has_value());
    EXPECT_EQ(*back.types, *list.types);
    EXPECT_EQ(back.saveFormat, QStringLiteral("SFV"));
    // The main window reads what it saved.
    const SettingsValues mainBack = read();
    EXPECT_TRUE(mainBack.checked[MD2]);
    EXPECT_EQ(mainBack.priorityIndex, 4);
    // And the main window's save keeps the list's sections.
    write(main);
    // The same offset still fits because the main window's save replaces its values in place and
    // adds no lines.
    EXPECT_EQ(describeFile(configPath()).mid(mainSections.size()), listSections);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(SchemaTest, TheListsFirstSaveMakesTheFileAsANewInstallationWouldSaveIt)
{
    // The types are left unset; only the format is chosen. The save must still write the main
    // window's settings, since a file without type sections would load with nothing selected.
    ListSettingsValues list;
    list.saveFormat = QStringLiteral("ED2K");
    QString error;
    ASSERT_TRUE(writeListSettings(configPath(), list, m_messages.callback(), &error));
    // The main window then finds the selection it starts with when there is no file.
    const SettingsValues main = read();
    // Compares with FirstRunSelection, not with the plain defaults of SettingsValues, in which
    // every row is unselected.
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_EQ(main.checked[i], FirstRunSelection[i]) << i;
    }
    EXPECT_EQ(main.priorityIndex, 2);
    EXPECT_EQ(main.compareMode, CompareMode::HashValue);
    EXPECT_EQ(
        readListSettings(configPath(), m_messages.callback()).saveFormat, QStringLiteral("ED2K"));
}

TEST_F(SchemaTest, AnUnknownSaveFormatIsGnu)
{
    // Differs from the known "SFV" only in case, so the format is matched exactly, like the other
    // stored texts.
    writeSections(
        {{QStringLiteral("list save"), {{QStringLiteral("format"), QStringLiteral("sfv")}}}});
    EXPECT_EQ(
        readListSettings(configPath(), m_messages.callback()).saveFormat, QStringLiteral("GNU"));
}

} // namespace
} // namespace talvex::test
