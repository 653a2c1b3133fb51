// Where a window's placement is kept: the pinned file with the key as its group, or the file
// the key names under the user's config folder.
#include "platform/desktop/placement_store.h"
#include "platform_support.h"

#include <QSettings>

namespace talvex::test {
namespace {

const QString Key = QStringLiteral("Talvex\\Settings");

TEST(PlacementStore, APinnedFileHoldsTheKeyAsItsGroup)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Environment environment;
    const QString file = folder.filePath(QStringLiteral("placement.ini"));
    environment.set("TALVEX_PLACEMENT_FILE", file.toStdString());
    {
        PlacementStore store(Key);
        EXPECT_EQ(store.fileName(), file);
        EXPECT_TRUE(store.geometry().isEmpty());
        EXPECT_FALSE(store.size().isValid());
        store.record(QByteArray("\x01\xd9\xd0\xcb", 4), QSize(260, 190));
    }
    QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("Talvex/Settings/geometry")).toByteArray(),
        QByteArray("\x01\xd9\xd0\xcb", 4));
    EXPECT_EQ(stored.value(QStringLiteral("Talvex/Settings/size")).toSize(), QSize(260, 190));
    const PlacementStore again(Key);
    EXPECT_EQ(again.size(), QSize(260, 190));
    EXPECT_TRUE(PlacementStore(QStringLiteral("Talvex\\Other")).geometry().isEmpty());
}

TEST(PlacementStore, WithoutTheFileTheKeyNamesOrganisationAndApplication)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Environment environment;
    environment.set("TALVEX_PLACEMENT_FILE", std::nullopt);
    environment.set("XDG_CONFIG_HOME", folder.path().toStdString());
    {
        PlacementStore store(Key);
        store.record(QByteArray("g"), QSize(280, 210));
    }
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Talvex/Settings.conf"))))
        << QDir(folder.path()).entryList().join(' ').toStdString();
    // A key without a backslash is the organisation alone.
    {
        PlacementStore store(QStringLiteral("Solo"));
        EXPECT_EQ(store.fileName(), folder.filePath(QStringLiteral("Solo.conf")));
    }
}

// QSettings reads its file with a blocking open: a FIFO or a link to /dev/zero there would
// hang the window or fill its memory. Such a file is left alone and nothing is kept.
TEST(PlacementStore, AFileThatIsNoRegularFileIsLeftAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Environment environment;
    const fs::path fifoPath = folder.filePath(QStringLiteral("fifo.ini")).toStdString();
    const Fifo fifo(fifoPath);
    const fs::path zero = folder.filePath(QStringLiteral("zero.ini")).toStdString();
    fs::create_symlink("/dev/zero", zero);
    for (const fs::path& file : {fifoPath, zero}) {
        SCOPED_TRACE(file.string());
        environment.set("TALVEX_PLACEMENT_FILE", file.string());
        PlacementStore store(Key);
        EXPECT_FALSE(store.usable());
        EXPECT_TRUE(store.geometry().isEmpty());
        store.record(QByteArray("g"), QSize(10, 10));
        store.flush();
    }
    EXPECT_TRUE(fifo.intact());
    EXPECT_TRUE(fs::is_symlink(zero));

    // A FIFO put in place of the file after the store read it: the write reads the file
    // again first, and leaves it alone.
    const fs::path later = folder.filePath(QStringLiteral("later.ini")).toStdString();
    environment.set("TALVEX_PLACEMENT_FILE", later.string());
    {
        PlacementStore store(Key);
        ASSERT_TRUE(store.usable());
        store.record(QByteArray("g"), QSize(10, 10));
        store.flush();
        ASSERT_TRUE(fs::is_regular_file(later));
        fs::remove(later);
        const Fifo replaced(later);
        store.record(QByteArray("h"), QSize(20, 20));
        store.flush();
        EXPECT_FALSE(store.usable());
        EXPECT_TRUE(replaced.intact());
    }
}

} // namespace
} // namespace talvex::test
