// A new user's first start: without a settings file the common types are selected, so the
// first run computes something; a run with nothing selected says how to select types.
// Values of "abc": RFC 1321, FIPS 180-2, zlib.crc32.
#include "gui_fixture.h"

namespace talvex {
namespace {

using test::shownAtFirst;
using test::WindowTest;

class WindowFirstRun : public WindowTest { };

TEST_F(WindowFirstRun, WithoutSettingsTheFirstRunComputesTheCommonTypes)
{
    withoutSettingsFile();
    open();
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(
        entries(HashKind::MD5), QStringList{QStringLiteral("900150983cd24fb0d6963f7d28e17f72")});
    EXPECT_EQ(entries(HashKind::SHA1),
        QStringList{QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d")});
    EXPECT_EQ(entries(HashKind::SHA256),
        QStringList{
            QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")});
    EXPECT_EQ(entries(HashKind::CRC32), QStringList{QStringLiteral("352441c2")});
    EXPECT_EQ(progress()->maximum(), 4);
    // The first 28 rows are shown, the types added later hidden until Type Config shows them.
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_EQ(m_window->row(info.kind)->isHidden(), !shownAtFirst(info.kind))
            << info.displayName;
    }
    EXPECT_TRUE(entries(HashKind::MD4).isEmpty());
    EXPECT_TRUE(entries(HashKind::SHA512).isEmpty());
}

// A settings file is taken as it stands, even one that selects nothing.
TEST_F(WindowFirstRun, ASavedEmptySelectionStaysEmpty)
{
    writeConfig("<section name=\"md5\"><item key=\"checked\" value=\"False\"/></section>");
    open();
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_FALSE(check(info.kind)->isChecked()) << info.displayName;
    }
}

TEST_F(WindowFirstRun, ARunWithNoTypeSelectedSaysHowToSelectOne)
{
    open();
    const QString plain = statLabel()->toolTip();
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    hashAndWait();
    EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QStringLiteral("3 bytes"));
    for (const QString& tip : {statLabel()->toolTip(), m_window->rowArea()->toolTip()}) {
        EXPECT_TRUE(tip.contains(QStringLiteral("Select All"))) << tip.toStdString();
        EXPECT_TRUE(tip.contains(QStringLiteral("File > Type Config"))) << tip.toStdString();
    }
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));

    // Once a type is selected the hint is gone.
    select({HashKind::MD5});
    hashAndWait();
    EXPECT_EQ(statLabel()->toolTip(), plain);
    EXPECT_TRUE(m_window->rowArea()->toolTip().isEmpty());
}

} // namespace
} // namespace talvex
