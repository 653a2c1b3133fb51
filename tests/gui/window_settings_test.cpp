// What the window reads and writes at start-up and from its menus, through the real window:
// the registry key (missing, the remember flag), config.xml in the installation folder (what a
// start reads, what "Save Config" writes and keeps, that nothing is written without it, the
// messages of a save that cannot be written), "Remember Window Position" across starts, and the
// type configuration dialog followed by the row layout. Expected files are written out by hand
// from the settings layout (section names, keys, value texts).
#include "gui_fixture.h"
#include "platform/platform_support.h"
#include "settings/settings_support.h"

#include "gui/desktop/placement_keeper.h"
#include "gui/dialogs/type_config.h"

#include <QComboBox>
#include <QDomDocument>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace talvex {
namespace {

using test::describeFile;
using test::onNextModal;
using test::readBytes;
using test::WindowTest;

// The 28 type sections in the order a new file holds them, as the store keeps them.
const QStringList TypeSections{QStringLiteral("md2"), QStringLiteral("md4"), QStringLiteral("md5"),
    QStringLiteral("sha-1"), QStringLiteral("sha-256"), QStringLiteral("sha-384"),
    QStringLiteral("sha-512"), QStringLiteral("ghash-32-3"), QStringLiteral("ghash-32-5"),
    QStringLiteral("fcs-16"), QStringLiteral("fcs-32"), QStringLiteral("ripemd-128"),
    QStringLiteral("ripemd-160"), QStringLiteral("ripemd-256"), QStringLiteral("ripemd-320"),
    QStringLiteral("whirlpool"), QStringLiteral("haval"), QStringLiteral("panama"),
    QStringLiteral("tiger"), QStringLiteral("gost"), QStringLiteral("sizehash-32"),
    QStringLiteral("adler32"), QStringLiteral("ed2k hash"), QStringLiteral("ed2k link"),
    QStringLiteral("ed2k html link"), QStringLiteral("crc-16"), QStringLiteral("crc-16-ccitt"),
    QStringLiteral("crc-32")};

class WindowSettings : public WindowTest {
protected:
    // These tests are about the settings file itself: each starts without one.
    void SetUp() override
    {
        WindowTest::SetUp();
        withoutSettingsFile();
        // The user's configuration folder, which the not-installed box names, is the test's.
        m_environment.set(
            "XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config-home")).toStdString());
    }

    // The box of a start without the installation folder: the fixed text, what is wrong, and
    // the command that writes the key for the user.
    QString notInstalledBox(const QString& what) const
    {
        const QString folder = m_dir.filePath(QStringLiteral("config-home/talvex"));
        return QStringLiteral(" | Error, application not installed properly!\n\n") + what +
            QStringLiteral(" This command writes it for your user:\nmkdir -p '") + folder +
            QStringLiteral("' '") + m_dir.path() + QStringLiteral("' && echo 'Install_Dir=") +
            folder + QStringLiteral("' > '") + m_registry + QLatin1Char('\'');
    }
    QString missingKeyBox() const
    {
        return notInstalledBox(QStringLiteral("The registry file %1 is missing.").arg(m_registry));
    }

    test::Environment m_environment;

    QString registryText() const
    {
        QFile in(m_registry);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }

    QListWidget* typeList(QWidget* dialog) const
    {
        return dialog->findChild<QListWidget*>(QStringLiteral("checkedListBox1"));
    }

    QString configFile() const { return m_dir.filePath(QStringLiteral("config.xml")); }

    // The lines describeFile gives for a new file saved with these per-type values.
    static QStringList newFileLines(const QString& compareType, const QString& priority,
        const std::function<std::pair<QString, QString>(int index)>& typeValues)
    {
        QStringList lines{QStringLiteral("sections"), QStringLiteral("  section name=[compare to]"),
            QStringLiteral("    item key=[type] value=[%1]").arg(compareType),
            QStringLiteral("  section name=[priority]"),
            QStringLiteral("    item key=[checked] value=[%1]").arg(priority)};
        for (int i = 0; i < TypeSections.size(); ++i) {
            const auto [checked, visible] = typeValues(i);
            lines << QStringLiteral("  section name=[%1]").arg(TypeSections[i])
                  << QStringLiteral("    item key=[checked] value=[%1]").arg(checked)
                  << QStringLiteral("    item key=[visible] value=[%1]").arg(visible);
        }
        return lines;
    }

    QComboBox* priorityList() const { return find<QComboBox>("PriorityList"); }
    PlacementKeeper* keeper() const { return m_window->findChild<PlacementKeeper*>(); }

    // Closes the window as its close button does, then lets it go.
    void quit()
    {
        m_window->close();
        closeWindow();
    }
};

TEST_F(WindowSettings, MissingKeyIsReportedBeforeTheWindow)
{
    QFile::remove(m_registry);
    m_window = std::make_unique<TalvexGUI>(QString());
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    const test::SeenMessage& box = MessageBox::answered().front();
    EXPECT_EQ(QStringLiteral(" | ") + box.text, missingKeyBox());
    EXPECT_TRUE(box.caption.isEmpty());
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(m_window->configPath(), QStringLiteral("config.xml"));
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
}

TEST_F(WindowSettings, KeyWithoutAnInstallationFolderCountsAsMissing)
{
    writeRegistry(QStringLiteral("Remember Window Location 2=False\n"));
    m_window = std::make_unique<TalvexGUI>(QString());
    EXPECT_EQ(messageBoxTexts(),
        QStringList{notInstalledBox(
            QStringLiteral("The registry file %1 names no Install_Dir.").arg(m_registry))});
    EXPECT_EQ(m_window->configPath(), QStringLiteral("config.xml"));
}

TEST_F(WindowSettings, ConfigPathAndTheRememberFlag)
{
    const struct {
        const char* value;
        bool remembered;
    } cases[] = {{"True", true}, {"true", false}, {"False", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        writeRegistry(QStringLiteral("Install_Dir=") + m_dir.path() +
            QStringLiteral("\nRemember Window Location 2=") + QString::fromLatin1(c.value) +
            QStringLiteral("\n"));
        open();
        EXPECT_EQ(m_window->configPath(), m_dir.path() + QStringLiteral("/config.xml"));
        EXPECT_EQ(menuItem("RememberItem")->isChecked(), c.remembered);
        EXPECT_EQ(m_window->findChild<PlacementKeeper*>() != nullptr, c.remembered);
        closeWindow();
    }
}

TEST_F(WindowSettings, LoadSettingsAppliesTheFile)
{
    writeConfig("<section name=\"compare to\"><item key=\"type\" value=\"File\"/></section>"
                "<section name=\"priority\"><item key=\"checked\" value=\"4\"/></section>"
                "<section name=\"md5\"><item key=\"checked\" value=\"True\"/>"
                "<item key=\"visible\" value=\"True\"/></section>"
                "<section name=\"sha-1\"><item key=\"checked\" value=\"True\"/>"
                "<item key=\"visible\" value=\"False\"/></section>");
    open();
    EXPECT_TRUE(menuItem("CompareFileItem")->isChecked());
    EXPECT_FALSE(menuItem("CompareHashItem")->isChecked());
    EXPECT_TRUE(find<QWidget>("openButton2")->isEnabled());
    EXPECT_EQ(find<QComboBox>("PriorityList")->currentText(), QStringLiteral("Highest"));
    EXPECT_TRUE(check(HashKind::MD5)->isChecked());
    EXPECT_FALSE(rowVisibility()[static_cast<std::size_t>(HashKind::SHA1)]);
    EXPECT_FALSE(check(HashKind::SHA1)->isChecked());
    EXPECT_TRUE(m_window->row(HashKind::SHA1)->isHidden());
    EXPECT_EQ(m_window->row(HashKind::SHA256)->y(), -2 + 28 * 3); // SHA-1's slot
    EXPECT_EQ(progress()->maximum(), 1); // CountSelected after the load: MD5
}

TEST_F(WindowSettings, CommandLineFileRunsWithTheLoadedSelection)
{
    writeConfig("<section name=\"sha-1\"><item key=\"checked\" value=\"True\"/></section>");
    const QString input = file(QStringLiteral("abc.txt"), "abc");
    open(input);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !entries(HashKind::SHA1).isEmpty(); }, 20000));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::SHA1),
        QStringList{QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d")});
    EXPECT_EQ(progress()->value(), progress()->maximum());
    EXPECT_EQ(progress()->maximum(), 1);
}

TEST_F(WindowSettings, SaveConfigWritesTheWindowState)
{
    open();
    check(HashKind::MD5)->setChecked(true);
    menuItem("CompareFileItem")->trigger();
    find<QComboBox>("PriorityList")->setCurrentIndex(1);
    rowVisibility()[static_cast<std::size_t>(HashKind::GOST)] = false;
    menuItem("SaveConfigItem")->trigger();

    QFile saved(m_dir.filePath(QStringLiteral("config.xml")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&saved));
    const auto valueOf = [&document](const QString& section, const QString& key) {
        const QDomNodeList sections =
            document.documentElement().elementsByTagName(QStringLiteral("section"));
        for (int i = 0; i < sections.size(); ++i) {
            const QDomElement element = sections.at(i).toElement();
            if (element.attribute(QStringLiteral("name")) != section) {
                continue;
            }
            const QDomNodeList items = element.elementsByTagName(QStringLiteral("item"));
            for (int j = 0; j < items.size(); ++j) {
                if (items.at(j).toElement().attribute(QStringLiteral("key")) == key) {
                    return items.at(j).toElement().attribute(QStringLiteral("value"));
                }
            }
        }
        return QStringLiteral("(absent)");
    };
    EXPECT_EQ(
        valueOf(QStringLiteral("compare to"), QStringLiteral("type")), QStringLiteral("File"));
    EXPECT_EQ(valueOf(QStringLiteral("priority"), QStringLiteral("checked")), QStringLiteral("1"));
    EXPECT_EQ(valueOf(QStringLiteral("md5"), QStringLiteral("checked")), QStringLiteral("True"));
    EXPECT_EQ(valueOf(QStringLiteral("md4"), QStringLiteral("checked")), QStringLiteral("False"));
    EXPECT_EQ(valueOf(QStringLiteral("gost"), QStringLiteral("visible")), QStringLiteral("False"));
    EXPECT_EQ(valueOf(QStringLiteral("crc-32"), QStringLiteral("visible")), QStringLiteral("True"));
    EXPECT_TRUE(messageBoxTexts().isEmpty()); // nothing is confirmed
}

TEST_F(WindowSettings, RememberWindowPositionTogglesTheRegistryValue)
{
    open();
    ASSERT_FALSE(menuItem("RememberItem")->isChecked());
    menuItem("RememberItem")->trigger();
    EXPECT_TRUE(menuItem("RememberItem")->isChecked());
    EXPECT_TRUE(registryText().contains(QStringLiteral("Remember Window Location 2=True\n")));
    EXPECT_NE(m_window->findChild<PlacementKeeper*>(), nullptr);
    EXPECT_TRUE(registryText().contains(QStringLiteral("Install_Dir=") + m_dir.path()));

    m_window->ToggleRememberPosition();
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
    EXPECT_TRUE(registryText().contains(QStringLiteral("Remember Window Location 2=False\n")));
    EXPECT_NE(m_window->findChild<PlacementKeeper*>(), nullptr); // left in place
    closeWindow();

    open();
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
}

TEST_F(WindowSettings, TypeConfigAppliesAndTheRowsFollow)
{
    open();
    check(HashKind::MD5)->setChecked(true);
    // Clear MD5 in the list and apply.
    onNextModal([this](QWidget* dialog) {
        EXPECT_NE(qobject_cast<TypeConfig*>(dialog), nullptr);
        QListWidget* list = typeList(dialog);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 28);
        EXPECT_EQ(list->item(2)->text(), QStringLiteral("MD5"));
        list->item(2)->setCheckState(Qt::Unchecked);
        dialog->findChild<QPushButton*>(QStringLiteral("button1"))->click(); // "Apply"
    });
    menuItem("TypeConfigItem")->trigger();
    EXPECT_FALSE(rowVisibility()[static_cast<std::size_t>(HashKind::MD5)]);
    EXPECT_TRUE(m_window->row(HashKind::MD5)->isHidden());
    EXPECT_FALSE(check(HashKind::MD5)->isChecked());
    EXPECT_EQ(m_window->row(HashKind::SHA1)->y(), -2 + 28 * 2);

    // "Select None" and the close button: nothing changes.
    onNextModal([this](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("button3"))->click();
        EXPECT_EQ(typeList(dialog)->item(0)->checkState(), Qt::Unchecked);
        dialog->close();
    });
    menuItem("TypeConfigItem")->trigger();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_EQ(rowVisibility()[i], HashCatalogue::kindAt(i) != HashKind::MD5);
    }
    EXPECT_EQ(m_window->row(HashKind::SHA1)->y(), -2 + 28 * 2);

    // The next opening shows the stored flags again; "Select All" and "Apply" show every row.
    onNextModal([this](QWidget* dialog) {
        EXPECT_EQ(typeList(dialog)->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(typeList(dialog)->item(2)->checkState(), Qt::Unchecked);
        dialog->findChild<QPushButton*>(QStringLiteral("button2"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("button1"))->click();
    });
    menuItem("TypeConfigItem")->trigger();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        EXPECT_TRUE(rowVisibility()[i]);
    }
    EXPECT_FALSE(m_window->row(HashKind::MD5)->isHidden());
    EXPECT_FALSE(check(HashKind::MD5)->isChecked()); // shown again, not selected again
    EXPECT_EQ(m_window->row(HashKind::SHA1)->y(), -2 + 28 * 3);
}

// A new user's first start selects the four types people check most; every other default is
// the plain one.
TEST_F(WindowSettings, NoFileGivesTheDefaultsAndLoadingCreatesNone)
{
    open();
    const std::set<HashKind> firstRun{
        HashKind::MD5, HashKind::SHA1, HashKind::SHA256, HashKind::CRC32};
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_TRUE(rowVisibility()[static_cast<std::size_t>(info.kind)]) << info.displayName;
        EXPECT_FALSE(m_window->row(info.kind)->isHidden()) << info.displayName;
        EXPECT_EQ(check(info.kind)->isChecked(), firstRun.count(info.kind) == 1)
            << info.displayName;
    }
    EXPECT_TRUE(menuItem("CompareHashItem")->isChecked());
    EXPECT_FALSE(menuItem("CompareFileItem")->isChecked());
    EXPECT_FALSE(find<QToolButton>("openButton2")->isEnabled());
    EXPECT_EQ(priorityList()->currentText(), QStringLiteral("Normal"));
    EXPECT_TRUE(messageBoxTexts().isEmpty());
    quit();
    EXPECT_FALSE(QFileInfo::exists(configFile()));
}

TEST_F(WindowSettings, SaveConfigOnANewInstallationWritesTheSectionsInTheirOrder)
{
    open();
    m_window->SetAllChecks(false); // from no selection: only what the test ticks is saved
    check(HashKind::MD5)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    const QStringList expected =
        newFileLines(QStringLiteral("Hash"), QStringLiteral("2"), [](int index) {
            return std::pair{index == 2 ? QStringLiteral("True") : QStringLiteral("False"),
                QStringLiteral("True")};
        });
    EXPECT_EQ(describeFile(configFile()), expected);
    EXPECT_TRUE(messageBoxTexts().isEmpty()); // nothing is confirmed

    // The other values: the compare mode, every priority index, hidden rows.
    menuItem("CompareFileItem")->trigger();
    priorityList()->setCurrentIndex(4);
    rowVisibility()[static_cast<std::size_t>(HashKind::CRC32)] = false;
    m_window->LayoutRows();
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(describeFile(configFile()),
        newFileLines(QStringLiteral("File"), QStringLiteral("4"), [](int index) {
            return std::pair{index == 2 ? QStringLiteral("True") : QStringLiteral("False"),
                index == 27 ? QStringLiteral("False") : QStringLiteral("True")};
        }));
}

TEST_F(WindowSettings, HiddenAndCheckedByHandLoadsHiddenAndUnselectedAndSavesSo)
{
    writeConfig("<section name=\"md5\"><item key=\"checked\" value=\"True\"/>"
                "<item key=\"visible\" value=\"False\"/></section>"
                "<section name=\"sha-1\"><item key=\"checked\" value=\"True\"/></section>");
    open();
    EXPECT_FALSE(rowVisibility()[static_cast<std::size_t>(HashKind::MD5)]);
    EXPECT_TRUE(m_window->row(HashKind::MD5)->isHidden());
    EXPECT_FALSE(check(HashKind::MD5)->isChecked());
    // A missing "Visible" shows the row; its "Checked" is read.
    EXPECT_FALSE(m_window->row(HashKind::SHA1)->isHidden());
    EXPECT_TRUE(check(HashKind::SHA1)->isChecked());
    EXPECT_EQ(progress()->maximum(), 1);

    menuItem("SaveConfigItem")->trigger();
    const QStringList lines = describeFile(configFile());
    const auto at = lines.indexOf(QStringLiteral("  section name=[md5]"));
    ASSERT_GE(at, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(at, 3),
        (QStringList{QStringLiteral("  section name=[md5]"),
            QStringLiteral("    item key=[checked] value=[False]"),
            QStringLiteral("    item key=[visible] value=[False]")}));
}

TEST_F(WindowSettings, OnlyTheExactTextsChooseThePriorityAndTheCompareMode)
{
    const struct {
        const char* stored; // nullptr: the item is absent
        const char* priority;
    } priorities[] = {{"0", "Lowest"}, {"1", "Below Normal"}, {"2", "Normal"},
        {"3", "Above Normal"}, {"4", "Highest"}, {"7", "Normal"}, {" 4", "Normal"}, {"", "Normal"},
        {nullptr, "Normal"}};
    for (const auto& c : priorities) {
        SCOPED_TRACE(c.stored == nullptr ? "absent" : c.stored);
        writeConfig(c.stored == nullptr
                ? QByteArray("<section name=\"priority\"/>")
                : "<section name=\"priority\"><item key=\"checked\" value=\"" +
                    QByteArray(c.stored) + "\"/></section>");
        open();
        EXPECT_EQ(priorityList()->currentText(), QString::fromLatin1(c.priority));
        quit();
    }

    const struct {
        const char* stored;
        bool file;
    } compares[] = {{"File", true}, {"file", false}, {"FILE", false}, {"Hash", false},
        {"hash", false}, {"File ", false}, {nullptr, false}};
    for (const auto& c : compares) {
        SCOPED_TRACE(c.stored == nullptr ? "absent" : c.stored);
        writeConfig(c.stored == nullptr
                ? QByteArray()
                : "<section name=\"compare to\"><item key=\"type\" value=\"" +
                    QByteArray(c.stored) + "\"/></section>");
        open();
        EXPECT_EQ(menuItem("CompareFileItem")->isChecked(), c.file);
        EXPECT_EQ(menuItem("CompareHashItem")->isChecked(), !c.file);
        EXPECT_EQ(find<QToolButton>("openButton2")->isEnabled(), c.file);
        quit();
    }
}

TEST_F(WindowSettings, CapitalsWrittenByHandAreNotFound)
{
    writeConfig("<section name=\"MD5\"><item key=\"checked\" value=\"True\"/></section>"
                "<section name=\"md4\"><item key=\"Checked\" value=\"True\"/></section>"
                "<section name=\"Compare To\"><item key=\"type\" value=\"File\"/></section>");
    open();
    EXPECT_FALSE(check(HashKind::MD5)->isChecked());
    EXPECT_FALSE(check(HashKind::MD4)->isChecked());
    EXPECT_TRUE(menuItem("CompareHashItem")->isChecked());
}

TEST_F(WindowSettings, SavingTwiceLeavesTheSameFileAndHandAddedPartsSurvive)
{
    writeConfig("<comment>kept at the top</comment>"
                "<section name=\"mine\"><item key=\"colour\" value=\"Blue\"/></section>"
                "<section name=\"md5\"><comment>by hand</comment>"
                "<item key=\"visible\" value=\"True\"/><item key=\"extra\" value=\"x\"/>"
                "<item key=\"checked\" value=\"False\"/></section>");
    open();
    check(HashKind::MD5)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    const QByteArray first = readBytes(configFile());
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(readBytes(configFile()), first);

    const QStringList lines = describeFile(configFile());
    // The foreign parts where they were; md5's values replaced in place and nothing appended
    // to it; the sections the file lacked appended after the others, each in full.
    QStringList expected{QStringLiteral("sections"), QStringLiteral("  comment [kept at the top]"),
        QStringLiteral("  section name=[mine]"),
        QStringLiteral("    item key=[colour] value=[Blue]"),
        QStringLiteral("  section name=[md5]"), QStringLiteral("    comment [by hand]"),
        QStringLiteral("    item key=[visible] value=[True]"),
        QStringLiteral("    item key=[extra] value=[x]"),
        QStringLiteral("    item key=[checked] value=[True]"),
        QStringLiteral("  section name=[compare to]"),
        QStringLiteral("    item key=[type] value=[Hash]"),
        QStringLiteral("  section name=[priority]"),
        QStringLiteral("    item key=[checked] value=[2]")};
    for (const QString& section : TypeSections) {
        if (section == QStringLiteral("md5")) {
            continue;
        }
        expected << QStringLiteral("  section name=[%1]").arg(section)
                 << QStringLiteral("    item key=[checked] value=[False]")
                 << QStringLiteral("    item key=[visible] value=[True]");
    }
    EXPECT_EQ(lines, expected);

    // The next start reads it back and saves the same bytes again.
    quit();
    open();
    EXPECT_TRUE(check(HashKind::MD5)->isChecked());
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(readBytes(configFile()), first);
}

TEST_F(WindowSettings, TheFirstOpeningOfTypeConfigShowsTheRowsTheSettingsHide)
{
    // Hide GOST and Tiger and save; a new window's first look at the dialog shows them off.
    open();
    onNextModal([this](QWidget* dialog) {
        QListWidget* list = typeList(dialog);
        ASSERT_NE(list, nullptr);
        for (QListWidgetItem* item : list->findItems(QStringLiteral("GOST"), Qt::MatchExactly) +
                list->findItems(QStringLiteral("Tiger"), Qt::MatchExactly)) {
            item->setCheckState(Qt::Unchecked);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("button1"))->click();
    });
    menuItem("TypeConfigItem")->trigger();
    menuItem("SaveConfigItem")->trigger();
    quit();

    open();
    ASSERT_TRUE(m_window->row(HashKind::GOST)->isHidden());
    ASSERT_TRUE(m_window->row(HashKind::Tiger)->isHidden());
    bool opened = false;
    onNextModal([this, &opened](QWidget* dialog) {
        opened = true;
        QListWidget* list = typeList(dialog);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 28);
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->item(i)->text();
            const bool hidden = name == QStringLiteral("GOST") || name == QStringLiteral("Tiger");
            EXPECT_EQ(list->item(i)->checkState(), hidden ? Qt::Unchecked : Qt::Checked)
                << name.toStdString();
        }
        dialog->findChild<QPushButton*>(QStringLiteral("button2"))->click(); // "Select All"
        dialog->findChild<QPushButton*>(QStringLiteral("button1"))->click(); // "Apply"
    });
    menuItem("TypeConfigItem")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(m_window->row(HashKind::GOST)->isHidden());
    EXPECT_FALSE(m_window->row(HashKind::Tiger)->isHidden());
}

TEST_F(WindowSettings, HidingARowAndQuittingWithoutSavingChangesNothingOnDisk)
{
    open();
    m_window->SetAllChecks(false);
    check(HashKind::SHA1)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    const QByteArray saved = readBytes(configFile());
    quit();

    open();
    ASSERT_TRUE(check(HashKind::SHA1)->isChecked());
    // Hide SHA-1 in the type configuration dialog, select another row, change the modes.
    onNextModal([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("checkedListBox1"));
        ASSERT_NE(list, nullptr);
        list->item(3)->setCheckState(Qt::Unchecked);
        dialog->findChild<QPushButton*>(QStringLiteral("button1"))->click();
    });
    menuItem("TypeConfigItem")->trigger();
    ASSERT_TRUE(m_window->row(HashKind::SHA1)->isHidden());
    check(HashKind::MD5)->setChecked(true);
    menuItem("CompareFileItem")->trigger();
    priorityList()->setCurrentIndex(0);
    quit();
    EXPECT_EQ(readBytes(configFile()), saved);

    open();
    EXPECT_FALSE(m_window->row(HashKind::SHA1)->isHidden());
    EXPECT_TRUE(check(HashKind::SHA1)->isChecked());
    EXPECT_FALSE(check(HashKind::MD5)->isChecked());
    EXPECT_TRUE(menuItem("CompareHashItem")->isChecked());
    EXPECT_EQ(priorityList()->currentText(), QStringLiteral("Normal"));
}

TEST_F(WindowSettings, SaveConfigThatCannotWriteSaysSoAndTheWindowGoesOn)
{
    // The installation folder is gone: the store says "Invalid path." and names the file, in a
    // box with a caption and the error picture.
    const QString gone = m_dir.filePath(QStringLiteral("gone"));
    writeRegistry(QStringLiteral("Install_Dir=") + gone + QStringLiteral("\n"));
    open();
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(messageBoxTexts(),
        QStringList{
            QStringLiteral("Error! | Invalid path.\n") + gone + QStringLiteral("/config.xml")});
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    EXPECT_EQ(MessageBox::answered().front().icon, QMessageBox::Critical);
    forgetMessages();
    EXPECT_FALSE(QFileInfo::exists(gone));
    quit();

    // A write that breaks off part way: the reason in an "Error!" box, the old file intact.
    writeRegistry(QStringLiteral("Install_Dir=") + m_dir.path() + QStringLiteral("\n"));
    writeConfig("<section name=\"md2\"><item key=\"checked\" value=\"True\"/></section>");
    const QByteArray old = readBytes(configFile());
    open();
    ASSERT_TRUE(check(HashKind::MD2)->isChecked());
    {
        const test::FileSizeLimit limit(256);
        ASSERT_TRUE(limit.active());
        menuItem("SaveConfigItem")->trigger();
    }
    const QStringList shown = messageBoxTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("Error! | Cannot write ") + configFile()))
        << shown.front().toStdString();
    EXPECT_EQ(readBytes(configFile()), old);
    // The window still works: a run, then a save that succeeds.
    forgetMessages();
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(
        entries(HashKind::MD2), QStringList{QStringLiteral("da853b0d3f88d99b30283a69e6ded6bb")});
    menuItem("SaveConfigItem")->trigger();
    EXPECT_TRUE(messageBoxTexts().isEmpty());
    EXPECT_NE(readBytes(configFile()), old);
}

// FIFOs under the names of the registry file, config.xml and the placement file: the window
// starts, saves and closes without waiting on any of them, says why config.xml cannot be
// saved, and leaves every FIFO in place.
TEST_F(WindowSettings, FifosUnderTheSettingsNamesNeitherHangTheWindowNorAreReplaced)
{
    ASSERT_TRUE(QFile::remove(m_registry));
    {
        const test::Fifo registry(m_registry.toStdString());
        m_window = std::make_unique<TalvexGUI>(QString());
        EXPECT_EQ(messageBoxTexts(),
            QStringList{
                QStringLiteral(" | Error, application not installed properly!\nCannot "
                               "read %1: it is not a regular file\nThe settings are "
                               "read from and saved to %2.")
                    .arg(m_registry, QDir::current().filePath(QStringLiteral("config.xml")))});
        EXPECT_TRUE(registry.intact());
        closeWindow();
    }
    ASSERT_TRUE(QFile::remove(m_registry));
    forgetMessages();

    writeRegistry(QStringLiteral("Install_Dir=") + m_dir.path() +
        QStringLiteral("\nRemember Window Location 2=True\n"));
    const test::Fifo config(configFile().toStdString());
    const test::Fifo placement(m_dir.filePath(QStringLiteral("placement.ini")).toStdString());
    const QString notRead =
        QStringLiteral("Error! | Cannot read %1: it is not a regular file").arg(configFile());
    // A FIFO is no settings file: the start keeps the defaults without a word.
    open();
    EXPECT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(messageBoxTexts(), QStringList{notRead});
    m_window->resize(m_window->size() + QSize(10, 10));
    quit();
    EXPECT_TRUE(config.intact());
    EXPECT_TRUE(placement.intact());
}

TEST_F(WindowSettings, TheRememberedPositionComesBackAtTheNextStart)
{
    const auto placedAt = [this](QPoint where) {
        return QTest::qWaitFor([&] { return m_window->pos() == where; });
    };
    // First run: the option on, the window moved, closed.
    open();
    ASSERT_FALSE(menuItem("RememberItem")->isChecked());
    ASSERT_EQ(keeper(), nullptr);
    menuItem("RememberItem")->trigger();
    EXPECT_TRUE(menuItem("RememberItem")->isChecked());
    ASSERT_NE(keeper(), nullptr);
    EXPECT_TRUE(registryText().contains(QStringLiteral("\nRemember Window Location 2=True\n")));
    const QPoint first(137, 151);
    m_window->move(first);
    ASSERT_TRUE(placedAt(first));
    quit();

    // Second run: back there. Then the option off and the window moved on.
    open();
    EXPECT_TRUE(menuItem("RememberItem")->isChecked());
    EXPECT_NE(keeper(), nullptr);
    EXPECT_TRUE(placedAt(first)) << m_window->pos().x() << "," << m_window->pos().y();
    menuItem("RememberItem")->trigger();
    m_window->move(260, 40);
    quit();

    // Third run: not remembered, so the window stays where it is put. Turning the option on
    // leaves it there (the place the second run recorded is not taken up again), and there
    // the fourth run finds it.
    open();
    EXPECT_EQ(keeper(), nullptr);
    const QPoint third(300, 120);
    m_window->move(third);
    ASSERT_TRUE(placedAt(third));
    menuItem("RememberItem")->trigger();
    QTest::qWait(20);
    EXPECT_EQ(m_window->pos(), third);
    quit();

    open();
    EXPECT_TRUE(placedAt(third)) << m_window->pos().x() << "," << m_window->pos().y();
}

TEST_F(WindowSettings, OnAndOffInOneRunLeavesTheNextStartUntickedWithoutAKeeper)
{
    open();
    menuItem("RememberItem")->trigger();
    menuItem("RememberItem")->trigger();
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
    EXPECT_NE(keeper(), nullptr); // left in place for this run
    EXPECT_TRUE(registryText().contains(QStringLiteral("\nRemember Window Location 2=False\n")));
    EXPECT_EQ(registryText().count(QStringLiteral("Remember Window Location 2")), 1);
    m_window->move(201, 97);
    quit();

    open();
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
    EXPECT_EQ(keeper(), nullptr);
    EXPECT_TRUE(registryText().startsWith(QStringLiteral("Install_Dir=") + m_dir.path()));
}

// A key whose file cannot be read is not a missing key: turning the option on or off says the
// choice could not be stored, and why, instead of passing for done; the file is left as it is.
TEST_F(WindowSettings, ARememberChoiceThatCannotBeStoredSaysWhy)
{
    open();
    ASSERT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();
    const std::string registry = m_registry.toStdString();
    struct Case {
        const char* what;
        std::function<void()> make;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"a folder", [&registry] { std::filesystem::create_directory(registry); },
            QStringLiteral("it is a folder")},
        // A regular file whose first page is never mapped: reading it fails, for root as well.
        {"a read error",
            [&registry] { std::filesystem::create_symlink("/proc/self/mem", registry); },
            QString::fromLocal8Bit(std::strerror(EIO))},
    };
    bool remembered = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(registry);
        c.make();
        forgetMessages();
        menuItem("RememberItem")->trigger();
        remembered = !remembered;
        EXPECT_EQ(menuItem("RememberItem")->isChecked(), remembered);
        EXPECT_EQ(messageBoxTexts(),
            QStringList{QStringLiteral("Error! | Cannot read %1: %2").arg(m_registry, c.reason)});
        ASSERT_EQ(MessageBox::answered().size(), 1U);
        EXPECT_EQ(MessageBox::answered().front().icon, QMessageBox::Critical);
        // Nothing was written in its place.
        const QFileInfo after(m_registry);
        EXPECT_TRUE(after.isDir() || after.isSymLink());
    }
    std::filesystem::remove(registry);

    // Readable again: the next choice is stored without a word.
    writeRegistry(QStringLiteral("Install_Dir=") + m_dir.path() + QStringLiteral("\n"));
    forgetMessages();
    menuItem("RememberItem")->trigger();
    EXPECT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();
    EXPECT_EQ(registryText(),
        QStringLiteral("Install_Dir=") + m_dir.path() +
            QStringLiteral("\nRemember Window Location 2=True\n"));
}

TEST_F(WindowSettings, WithoutTheKeyTheOptionLastsForThisRunOnly)
{
    QFile::remove(m_registry);
    open();
    ASSERT_EQ(messageBoxTexts(), QStringList{missingKeyBox()});
    forgetMessages();
    menuItem("RememberItem")->trigger();
    EXPECT_TRUE(menuItem("RememberItem")->isChecked());
    EXPECT_NE(keeper(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(m_registry));
    EXPECT_TRUE(messageBoxTexts().isEmpty());
    menuItem("RememberItem")->trigger();
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
    EXPECT_FALSE(QFileInfo::exists(m_registry));
}

// A settings file the parser stops at a control character in: the box names the character by
// its code point, where it would otherwise quote nothing ("Unexpected ''").
TEST_F(WindowSettings, AControlCharacterInTheSettingsIsNamed)
{
    file(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections><comment>a\x01</comment></sections>");
    open();
    ASSERT_TRUE(QTest::qWaitFor([] { return !messageBoxTexts().isEmpty(); }, 5000));
    const QString shown = messageBoxTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("U+0001"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("''"))) << shown.toStdString();
    for (const QChar c : shown) {
        EXPECT_TRUE(c == QLatin1Char('\n') || c.unicode() >= 0x20) << shown.toStdString();
    }
}

} // namespace
} // namespace talvex
