// What a save does to the file it replaces, on real files: a read-only file is refused and
// kept, the owner and group stay (or the change is said), a link to a file that does not exist
// yet is written at its target, a folder that cannot be flushed is said, and a save that finds
// the file changed since it was last read or written here writes nothing.
#include "platform/atomic_file.h"
#include "settings/ini_file_reader.h"
#include "settings/settings_schema.h"
#include "settings_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace talvex::test {
namespace {

// An owner and a group that no account of the machine has.
constexpr uid_t OtherOwner = 54321;
constexpr gid_t OtherGroup = 54322;

// `sha256sum` of the empty document's text.
const QByteArray EmptyDocumentSha256 =
    QByteArray::fromHex("d3a9cd0807f344a889b91039420ea08d582d6a56b2093280139336bb640bf7bc");

const QByteArray OldText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections><section "
                           "name=\"kept\"><item key=\"k\" value=\"old\"/></section></sections>";

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

mode_t modeOf(const QString& path)
{
    struct stat info { };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

class SaveSafetyTest : public StoreTest {
protected:
    void TearDown() override { setReplaceFailureForTests({}); }

    // Everything in the folder, hidden names included.
    [[nodiscard]] QStringList entries() const
    {
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }

    // A store on `file` with one new value.
    static SaveOutcome saveNewValue(const QString& file, Messages& messages, QString* error)
    {
        IniFileReader store(file, messages.callback());
        EXPECT_TRUE(store.Initialized());
        EXPECT_TRUE(
            store.SetValue(QStringLiteral("new"), QStringLiteral("k"), QStringLiteral("v")));
        return store.Save(error);
    }
};

// Save Data refuses a report the user made read-only; the settings file is refused the same
// way, with the system's reason, for root as well: the rename would otherwise get past the
// mode bits.
TEST_F(SaveSafetyTest, AReadOnlyFileIsRefusedAndKept)
{
    for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0500}}) {
        SCOPED_TRACE(mode);
        const QString file = fileWith(OldText);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
        QString error;
        EXPECT_EQ(saveNewValue(file, m_messages, &error), SaveOutcome::WriteFailed);
        EXPECT_EQ(error, QStringLiteral("Cannot write %1: %2").arg(file, systemText(EACCES)));
        EXPECT_EQ(readBytes(file), OldText);
        EXPECT_EQ(modeOf(file), mode);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("config.xml")});
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    }
    // Reached through a link, the file it names is the one that counts.
    const QString real = fileWith(OldText, QStringLiteral("real.xml"));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("config.xml"))));
    ASSERT_TRUE(QFile::link(real, path(QStringLiteral("config.xml"))));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0444), 0);
    QString error;
    EXPECT_EQ(saveNewValue(path(QStringLiteral("config.xml")), m_messages, &error),
        SaveOutcome::WriteFailed);
    EXPECT_EQ(error,
        QStringLiteral("Cannot write %1: %2")
            .arg(path(QStringLiteral("config.xml")), systemText(EACCES)));
    EXPECT_EQ(readBytes(real), OldText);
    // A writable file is saved as before.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0644), 0);
    EXPECT_EQ(
        saveNewValue(path(QStringLiteral("config.xml")), m_messages, &error), SaveOutcome::Written);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("config.xml"))).isSymLink());
    EXPECT_EQ(modeOf(real), mode_t{0644});
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// Only root can make a file another user's: the save must hand the new file to that user and
// group again, and say nothing.
TEST_F(SaveSafetyTest, TheOwnerAndGroupAreKept)
{
    if (!runningAsRoot()) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const QString file = fileWith(OldText);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), OtherOwner, OtherGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    QString error;
    ASSERT_EQ(saveNewValue(file, m_messages, &error), SaveOutcome::Written) << error.toStdString();
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, OtherOwner);
    EXPECT_EQ(info.st_gid, OtherGroup);
    EXPECT_EQ(info.st_mode & 07777, mode_t{0640});
    EXPECT_NE(readBytes(file), OldText);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// Where the system refuses the owner, the save goes through and the change is said, in a
// warning that names the file, both owners and the system's reason.
TEST_F(SaveSafetyTest, AnOwnerThatCannotBeKeptIsSaid)
{
    if (!runningAsRoot()) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const QString file = fileWith(OldText);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), OtherOwner, OtherGroup), 0);
    setReplaceFailureForTests(
        [](ReplaceStep step) { return step == ReplaceStep::Owner ? EPERM : 0; });
    QString error;
    ASSERT_EQ(saveNewValue(file, m_messages, &error), SaveOutcome::Written) << error.toStdString();
    EXPECT_NE(readBytes(file), OldText);
    EXPECT_EQ(m_messages.shown,
        QStringList{QStringLiteral("%1 belonged to 54321:54322; the saved file belongs to "
                                   "root:root, as the system did not let it keep the owner and "
                                   "group: %2.")
                        .arg(file, systemText(EPERM))});
    EXPECT_EQ(m_messages.kinds, std::vector<StoreMessageKind>{StoreMessageKind::Warning});
}

// A config.xml that is a link to a file not made yet is written at the link's target, as a
// link to an existing file is: the link stays a link.
TEST_F(SaveSafetyTest, ADanglingLinkIsWrittenAtItsTarget)
{
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("dotfiles"))));
    const QString link = path(QStringLiteral("config.xml"));
    // Relative, as a link made by hand often is: taken from the link's own folder.
    ASSERT_EQ(::symlink("dotfiles/talvex.xml", QFile::encodeName(link).constData()), 0);
    const QString target = path(QStringLiteral("dotfiles/talvex.xml"));
    QString error;
    EXPECT_EQ(saveNewValue(link, m_messages, &error), SaveOutcome::Written) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ASSERT_TRUE(QFileInfo(target).isFile());
    EXPECT_EQ(IniFileReader(link).GetValue(QStringLiteral("new"), QStringLiteral("k")),
        QStringLiteral("v"));
    EXPECT_EQ(QDir(path(QStringLiteral("dotfiles"))).entryList(QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("talvex.xml")});
    EXPECT_TRUE(m_messages.shown.isEmpty());

    // A link into a folder that does not exist is refused with a message naming both, and
    // stays as it was.
    const QString astray = path(QStringLiteral("astray.xml"));
    const QString nowhere = path(QStringLiteral("gone/talvex.xml"));
    ASSERT_TRUE(QFile::link(nowhere, astray));
    const IniFileReader refused(astray, m_messages.callback());
    EXPECT_FALSE(refused.Initialized());
    EXPECT_EQ(m_messages.shown,
        QStringList{QStringLiteral("Cannot create %1 (a link to %2): %3")
                        .arg(astray, nowhere, systemText(ENOENT))});
    EXPECT_EQ(m_messages.kinds, std::vector<StoreMessageKind>{StoreMessageKind::Failure});
    EXPECT_TRUE(QFileInfo(astray).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));
}

// The rename is on the disk only once the folder is: a folder that cannot be flushed fails the
// save with words that say the new file is in place.
TEST_F(SaveSafetyTest, AFolderThatCannotBeFlushedIsSaid)
{
    const QString file = fileWith(OldText);
    setReplaceFailureForTests(
        [](ReplaceStep step) { return step == ReplaceStep::SyncFolder ? EIO : 0; });
    QString error;
    EXPECT_EQ(saveNewValue(file, m_messages, &error), SaveOutcome::NotFlushed);
    EXPECT_EQ(error,
        QStringLiteral("The settings were written to %1, but its folder could not be flushed to "
                       "the disk: %2. A crash now could still bring the previous settings back.")
            .arg(file, systemText(EIO)));
    setReplaceFailureForTests({});
    EXPECT_EQ(IniFileReader(file).GetValue(QStringLiteral("new"), QStringLiteral("k")),
        QStringLiteral("v"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("config.xml")});
}

// What the store found and what it put in place, as SHA-256 values of the file's bytes.
TEST_F(SaveSafetyTest, TheStoreTellsWhatTheFileHeld)
{
    const QString file = path(QStringLiteral("config.xml"));
    {
        const IniFileReader made(file, m_messages.callback());
        EXPECT_FALSE(made.FoundDigest().has_value());
        EXPECT_EQ(made.SavedDigest(), EmptyDocumentSha256);
    }
    IniFileReader found(file, m_messages.callback());
    EXPECT_EQ(found.FoundDigest(), EmptyDocumentSha256);
    EXPECT_FALSE(found.SavedDigest().has_value());
    ASSERT_TRUE(found.SetValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    ASSERT_EQ(found.Save(), SaveOutcome::Written);
    EXPECT_EQ(
        found.SavedDigest(), QCryptographicHash::hash(readBytes(file), QCryptographicHash::Sha256));
    EXPECT_EQ(found.FoundDigest(), EmptyDocumentSha256);
}

// Two windows on one file: a save checks that the file still holds what was last read or
// written here. Another writer's text, however small the change, stops it; a file that has
// gone or was never there has lost nothing.
TEST_F(SaveSafetyTest, ASaveThatFindsAnotherWritersTextWritesNothing)
{
    SettingsValues mine;
    mine.checked[2] = true; // MD5
    SettingsValues theirs;
    theirs.checked[3] = true; // SHA-1
    const QString file = path(QStringLiteral("config.xml"));
    const auto save = [&](const SettingsValues& values, const SettingsFileState& expected,
                          SettingsFileState* written) {
        QString error;
        const SettingsWrite result =
            saveSettings(file, values, m_messages.callback(), &error, &expected, written);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return result;
    };

    // No file when this side read; none now either: saved, and what was written is known.
    SettingsFileState known;
    ASSERT_EQ(save(mine, std::nullopt, &known), SettingsWrite::Written);
    SettingsFileState reread;
    (void)readSettings(file, m_messages.callback(), &reread);
    EXPECT_EQ(known, reread);
    ASSERT_TRUE(known.has_value());
    // Saving again on what it wrote itself asks nothing.
    ASSERT_EQ(save(mine, known, &known), SettingsWrite::Written);

    // The other side saves; this side's next save finds its text and writes nothing.
    SettingsFileState other;
    ASSERT_EQ(save(theirs, known, &other), SettingsWrite::Written);
    const QByteArray theirText = readBytes(file);
    SettingsFileState untouched = known;
    EXPECT_EQ(save(mine, known, &untouched), SettingsWrite::ChangedElsewhere);
    EXPECT_EQ(untouched, known);
    EXPECT_EQ(readBytes(file), theirText);

    // One byte changed by hand, the size the same.
    QByteArray edited = theirText;
    edited.replace("value=\"True\"", "value=\"Frue\"");
    ASSERT_EQ(edited.size(), theirText.size());
    ASSERT_NE(edited, theirText);
    writeBytes(file, edited);
    EXPECT_EQ(save(theirs, other, nullptr), SettingsWrite::ChangedElsewhere);
    EXPECT_EQ(readBytes(file), edited);

    // A file made since this side found none.
    EXPECT_EQ(save(mine, std::nullopt, nullptr), SettingsWrite::ChangedElsewhere);
    EXPECT_EQ(readBytes(file), edited);

    // Gone since: made again.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(save(mine, other, nullptr), SettingsWrite::Written);
    EXPECT_TRUE(readSettings(file, m_messages.callback()).checked[2]);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

} // namespace
} // namespace talvex::test
