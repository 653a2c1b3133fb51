// "Save Config" and the file it replaces, through the real window: a second window's save in
// between is met with a question (overwrite, reload or neither), a read-only file is refused,
// a link to a file not made yet is written at its target, the owner stays, and every box of
// the settings names its file and has a caption and a picture, also when the registry could not
// be read and config.xml lies in the current folder.
#include "gui_fixture.h"
#include "settings/settings_support.h"

#include "platform/atomic_file.h"

#include <QDomDocument>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace talvex {
namespace {

using test::readBytes;
using test::WindowTest;

const QString QuestionText =
    QStringLiteral("%1 has changed since this window last read or saved it, perhaps by another "
                   "Talvex window.\n\nOverwrite it with this window's settings, or reload the "
                   "settings it holds into this window?");

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The value of one item as the file holds it, read with Qt's XML reader alone; "(absent)" when
// there is none.
QString storedValue(const QString& file, const QString& section, const QString& key)
{
    QDomDocument document;
    if (!document.setContent(readBytes(file))) {
        return QStringLiteral("(not XML)");
    }
    for (QDomElement s = document.documentElement().firstChildElement(QStringLiteral("section"));
         !s.isNull(); s = s.nextSiblingElement(QStringLiteral("section"))) {
        if (s.attribute(QStringLiteral("name")) != section) {
            continue;
        }
        for (QDomElement item = s.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            if (item.attribute(QStringLiteral("key")) == key) {
                return item.attribute(QStringLiteral("value"));
            }
        }
    }
    return QStringLiteral("(absent)");
}

// The current folder for one test, put back after it.
class CurrentFolder final {
public:
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(QDir::setCurrent(folder));
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_previous;
};

class WindowConfigFile : public WindowTest {
protected:
    void TearDown() override
    {
        setReplaceFailureForTests({});
        if (m_other) {
            m_other.reset();
        }
        WindowTest::TearDown();
    }

    QString configFile() const { return m_dir.filePath(QStringLiteral("config.xml")); }

    // A second window on the same registry and config.xml, as a second start of the program.
    TalvexGUI& openOther()
    {
        m_other = std::make_unique<TalvexGUI>(QString());
        m_other->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_other.get()));
        return *m_other;
    }

    static void saveConfig(TalvexGUI& window)
    {
        window.findChild<QAction*>(QStringLiteral("SaveConfigItem"))->trigger();
    }

    static QCheckBox* checkOf(TalvexGUI& window, HashKind kind)
    {
        return window.row(kind)->checkBox();
    }

    QString checkedIn(const char* section) const
    {
        return storedValue(configFile(), QString::fromLatin1(section), QStringLiteral("checked"));
    }

    std::unique_ptr<TalvexGUI> m_other;
};

// The last save no longer wins silently: the window that finds another's settings in the file
// asks, and does only what the answer says.
TEST_F(WindowConfigFile, ASecondWindowsSaveInBetweenIsMetWithAQuestion)
{
    open();
    TalvexGUI& other = openOther();
    check(HashKind::MD2)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    const QByteArray firstText = readBytes(configFile());
    ASSERT_EQ(checkedIn("md2"), QStringLiteral("True"));
    ASSERT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();

    // Neither: nothing written, nothing reloaded.
    checkOf(other, HashKind::SHA512)->setChecked(true);
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    saveConfig(other);
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    const test::SeenMessage& box = MessageBox::answered().front();
    EXPECT_EQ(box.caption, QStringLiteral("Save Config"));
    EXPECT_EQ(box.text, QuestionText.arg(configFile()));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.labels,
        (MessageBox::ButtonLabels{{QMessageBox::Yes, QStringLiteral("Overwrite")},
            {QMessageBox::No, QStringLiteral("Reload")}}));
    EXPECT_EQ(box.defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(readBytes(configFile()), firstText);
    EXPECT_TRUE(checkOf(other, HashKind::SHA512)->isChecked());
    EXPECT_FALSE(checkOf(other, HashKind::MD2)->isChecked());

    // Reload: the second window takes the file's settings, the file stays as it is.
    forgetMessages();
    other.rowVisibility()[static_cast<std::size_t>(HashKind::CRC32)] = false;
    other.LayoutRows();
    MessageBox::setNextAnswer(QMessageBox::No);
    saveConfig(other);
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    EXPECT_EQ(readBytes(configFile()), firstText);
    EXPECT_TRUE(checkOf(other, HashKind::MD2)->isChecked());
    EXPECT_FALSE(checkOf(other, HashKind::SHA512)->isChecked());
    EXPECT_TRUE(other.rowVisibility()[static_cast<std::size_t>(HashKind::CRC32)]);
    EXPECT_FALSE(other.row(HashKind::CRC32)->isHidden());
    // Now it knows the file: its next save asks nothing.
    forgetMessages();
    saveConfig(other);
    EXPECT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();

    // Overwrite: the first window saves again, the second one's save replaces it on request.
    check(HashKind::Tiger)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    ASSERT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();
    ASSERT_EQ(checkedIn("tiger"), QStringLiteral("True"));
    checkOf(other, HashKind::SHA512)->setChecked(true);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    saveConfig(other);
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    EXPECT_EQ(MessageBox::answered().front().text, QuestionText.arg(configFile()));
    EXPECT_EQ(checkedIn("tiger"), QStringLiteral("False"));
    EXPECT_EQ(checkedIn("sha-512"), QStringLiteral("True"));
    EXPECT_EQ(checkedIn("md2"), QStringLiteral("True"));
}

// Two first starts: neither found a file, the first one's save makes it, and the second one
// meets it.
TEST_F(WindowConfigFile, AFileMadeSinceTheWindowFoundNoneIsMetWithAQuestion)
{
    withoutSettingsFile();
    open();
    TalvexGUI& other = openOther();
    menuItem("SaveConfigItem")->trigger();
    ASSERT_TRUE(QFileInfo::exists(configFile()));
    const QByteArray firstText = readBytes(configFile());
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    checkOf(other, HashKind::Whirlpool)->setChecked(true);
    saveConfig(other);
    EXPECT_EQ(messageBoxTexts(),
        QStringList{QStringLiteral("Save Config | ") + QuestionText.arg(configFile())});
    EXPECT_EQ(readBytes(configFile()), firstText);
}

TEST_F(WindowConfigFile, AReadOnlyFileIsRefusedWithTheSystemsReason)
{
    writeConfig("<section name=\"md2\"><item key=\"checked\" value=\"True\"/></section>");
    const QByteArray old = readBytes(configFile());
    ASSERT_EQ(::chmod(QFile::encodeName(configFile()).constData(), 0444), 0);
    open();
    ASSERT_TRUE(check(HashKind::MD2)->isChecked());
    check(HashKind::MD5)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(messageBoxTexts(),
        QStringList{
            QStringLiteral("Error! | Cannot write %1: %2").arg(configFile(), systemText(EACCES))});
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    EXPECT_EQ(MessageBox::answered().front().icon, QMessageBox::Critical);
    EXPECT_EQ(readBytes(configFile()), old);
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(configFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t{0444});
}

TEST_F(WindowConfigFile, ALinkToAFileNotMadeYetIsWrittenAtItsTarget)
{
    withoutSettingsFile();
    ASSERT_TRUE(QDir().mkdir(m_dir.filePath(QStringLiteral("dotfiles"))));
    ASSERT_EQ(::symlink("dotfiles/talvex.xml", QFile::encodeName(configFile()).constData()), 0);
    open();
    check(HashKind::SHA256)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    EXPECT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(configFile()).isSymLink());
    const QString target = m_dir.filePath(QStringLiteral("dotfiles/talvex.xml"));
    EXPECT_EQ(storedValue(target, QStringLiteral("sha-256"), QStringLiteral("checked")),
        QStringLiteral("True"));
}

// Root saving a file that belongs to another user gives it back to that user; where the
// system will not, the window says so in a warning.
TEST_F(WindowConfigFile, TheOwnerStaysOrTheWindowSaysSo)
{
    if (!test::runningAsRoot()) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    ASSERT_EQ(::chown(QFile::encodeName(configFile()).constData(), 54321, 54322), 0);
    open();
    menuItem("SaveConfigItem")->trigger();
    EXPECT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(configFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, uid_t{54321});
    EXPECT_EQ(info.st_gid, gid_t{54322});

    setReplaceFailureForTests(
        [](ReplaceStep step) { return step == ReplaceStep::Owner ? EPERM : 0; });
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(messageBoxTexts(),
        QStringList{QStringLiteral("Save Config | %1 belonged to 54321:54322; the saved file "
                                   "belongs to root:root, as the system did not let it keep the "
                                   "owner and group: %2.")
                        .arg(configFile(), systemText(EPERM))});
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    EXPECT_EQ(MessageBox::answered().front().icon, QMessageBox::Warning);
}

// The store's notes carry a caption and a picture like every other box.
TEST_F(WindowConfigFile, TheStoresNotesHaveACaptionAndAPicture)
{
    file(QStringLiteral("config.xml"), "[MD5]\nChecked=True\n");
    open();
    ASSERT_TRUE(check(HashKind::MD5)->isChecked());
    menuItem("SaveConfigItem")->trigger();
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    const test::SeenMessage& box = MessageBox::answered().front();
    EXPECT_EQ(box.caption, QStringLiteral("Save Config"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_TRUE(box.text.startsWith(configFile() + QStringLiteral(" held classic INI text.")))
        << box.text.toStdString();
}

// A registry file that cannot be read leaves config.xml in the current folder: the box before
// the window says why and which file, and every save says where it went. A key that does not
// exist at all keeps its fixed box, and its saves say nothing.
TEST_F(WindowConfigFile, WithAnUnreadableRegistryEveryBoxNamesTheFile)
{
    const CurrentFolder current(m_dir.filePath(QStringLiteral("current")));
    const QString local = QDir::current().filePath(QStringLiteral("config.xml"));
    ASSERT_TRUE(QFile::remove(m_registry));
    ASSERT_TRUE(QDir().mkdir(m_registry));
    open();
    const QString problem = QStringLiteral("Cannot read %1: it is a folder").arg(m_registry);
    EXPECT_EQ(messageBoxTexts(),
        QStringList{QStringLiteral(" | Error, application not installed properly!\n%1\nThe "
                                   "settings are read from and saved to %2.")
                        .arg(problem, local)});
    forgetMessages();
    check(HashKind::MD4)->setChecked(true);
    menuItem("SaveConfigItem")->trigger();
    EXPECT_EQ(messageBoxTexts(),
        QStringList{QStringLiteral("Save Config | The settings were saved to %1, in the current "
                                   "folder, as the registry could not be read:\n%2")
                        .arg(local, problem)});
    ASSERT_EQ(MessageBox::answered().size(), 1U);
    EXPECT_EQ(MessageBox::answered().front().icon, QMessageBox::Information);
    EXPECT_EQ(storedValue(local, QStringLiteral("md4"), QStringLiteral("checked")),
        QStringLiteral("True"));
    closeWindow();

    ASSERT_TRUE(QDir().rmdir(m_registry));
    forgetMessages();
    open();
    // A key that is not there: the box names the missing file and the command that makes it.
    ASSERT_EQ(messageBoxTexts().size(), 1);
    EXPECT_TRUE(messageBoxTexts().front().startsWith(
        QStringLiteral(" | Error, application not installed properly!\n\nThe registry file ") +
        m_registry + QStringLiteral(" is missing.")))
        << messageBoxTexts().front().toStdString();
    forgetMessages();
    check(HashKind::MD4)->setChecked(false);
    menuItem("SaveConfigItem")->trigger();
    EXPECT_TRUE(messageBoxTexts().isEmpty()) << messageBoxTexts().join('\n').toStdString();
    EXPECT_EQ(storedValue(local, QStringLiteral("md4"), QStringLiteral("checked")),
        QStringLiteral("False"));
}

} // namespace
} // namespace talvex
