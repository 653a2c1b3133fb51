// What the window reads and writes at start-up and from its menus: the registry key (missing,
// the remember flag), config.xml in the installation folder, "Save Config", "Remember Window
// Position", and the type configuration dialog followed by the row layout.
#include "window_support.h"

#include "gui/desktop/placement_keeper.h"
#include "gui/type_config.h"

#include <QComboBox>
#include <QDomDocument>
#include <QListWidget>

namespace talvex {
namespace {

using testing_support::onNextModal;
using testing_support::WindowTest;

class WindowSettings : public WindowTest {
protected:
    QString registryText() const
    {
        QFile in(m_registry);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }

    QListWidget* typeList(QWidget* dialog) const
    {
        return dialog->findChild<QListWidget*>(QStringLiteral("checkedListBox1"));
    }
};

TEST_F(WindowSettings, MissingKeyIsReportedBeforeTheWindow)
{
    QFile::remove(m_registry);
    QString title = QStringLiteral("unset");
    QString text;
    onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    m_window = std::make_unique<TalvexGUI>(QString());
    EXPECT_EQ(text, QStringLiteral("Error, application not installed properly!"));
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(m_window->configPath(), QStringLiteral("config.xml"));
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
}

TEST_F(WindowSettings, KeyWithoutAnInstallationFolderCountsAsMissing)
{
    writeRegistry(QStringLiteral("Remember Window Location 2=False\n"));
    QString text;
    onNextModal([&](QWidget* modal) {
        text = qobject_cast<QMessageBox*>(modal)->text();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    m_window = std::make_unique<TalvexGUI>(QString());
    EXPECT_EQ(text, QStringLiteral("Error, application not installed properly!"));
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
    EXPECT_FALSE(RowVisibility[static_cast<std::size_t>(HashKind::SHA1)]);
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
    RowVisibility[static_cast<std::size_t>(HashKind::GOST)] = false;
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
    EXPECT_FALSE(RowVisibility[static_cast<std::size_t>(HashKind::MD5)]);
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
        EXPECT_EQ(RowVisibility[i], HashCatalogue::kindAt(i) != HashKind::MD5);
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
        EXPECT_TRUE(RowVisibility[i]);
    }
    EXPECT_FALSE(m_window->row(HashKind::MD5)->isHidden());
    EXPECT_FALSE(check(HashKind::MD5)->isChecked()); // shown again, not selected again
    EXPECT_EQ(m_window->row(HashKind::SHA1)->y(), -2 + 28 * 3);
}

} // namespace
} // namespace talvex
