// The window is readable on any theme: every fixed background (the match and mismatch rows,
// "Hash It!", the window's light control colour) comes with a text colour that reads on it,
// under the light default palette and under a dark one. With TALVEX_SCREENSHOT_DIR set, the
// window is also saved there as a picture after the run, for looking at (run under a real
// display, with QT_SCALE_FACTOR as wanted).
#include "gui_fixture.h"

#include "gui/widgets/colours.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>

namespace talvex {
namespace {

using test::WindowTest;

// Normal text needs a contrast of 4.5 to be read comfortably.
constexpr double Readable = 4.5;

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

enum class Theme { Light, Dark };

class WindowTheme : public WindowTest, public ::testing::WithParamInterface<Theme> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_style = QApplication::style()->name();
        m_palette = QApplication::palette();
        if (GetParam() == Theme::Dark) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(darkPalette());
        }
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setStyle(QStyleFactory::create(m_style));
        QApplication::setPalette(m_palette);
    }

    static void expectReadable(const QPalette& palette, QPalette::ColorRole background,
        QPalette::ColorRole text, const char* what)
    {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const double ratio =
                contrastRatio(palette.color(group, background), palette.color(group, text));
            EXPECT_GE(ratio, Readable) << what << " in colour group " << group;
        }
    }

    QString m_style;
    QPalette m_palette;
};

TEST_P(WindowTheme, EveryFixedBackgroundHasTextThatReadsOnIt)
{
    open();
    select({HashKind::MD5, HashKind::MD4, HashKind::SHA1, HashKind::CRC32});
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    compareBox()->setText(QStringLiteral("900150983cd24fb0d6963f7d28e17f72")); // MD5 of "abc"
    hashAndWait();

    const auto rgb = [](const Rgb& c) { return QColor(c.red, c.green, c.blue); };
    ASSERT_EQ(m_window->row(HashKind::MD5)->valueBackground(), rgb(MatchColour));
    ASSERT_EQ(m_window->row(HashKind::MD4)->valueBackground(), rgb(MismatchColour));
    for (const HashKind kind : {HashKind::MD5, HashKind::MD4, HashKind::SHA1, HashKind::SHA256}) {
        expectReadable(m_window->row(kind)->valueBox()->palette(), QPalette::Base, QPalette::Text,
            rowTextsOf(kind).rowName.data());
    }
    expectReadable(button1()->palette(), QPalette::Button, QPalette::ButtonText, "Hash It!");
    // Its own light blue on a light palette; on a dark one a blue as dark as the controls
    // around it, not the one light control.
    const QColor hashIt = button1()->palette().color(QPalette::Button);
    if (GetParam() == Theme::Light) {
        EXPECT_EQ(hashIt, QColor(192, 192, 255));
    } else {
        EXPECT_LT(hashIt.lightnessF(), 0.5);
        EXPECT_GT(hashIt.blue(), hashIt.red());
    }
    expectReadable(m_window->palette(), QPalette::Window, QPalette::WindowText, "window");
    expectReadable(
        check(HashKind::MD5)->palette(), QPalette::Window, QPalette::WindowText, "row caption");

    const QPixmap shot = m_window->grab();
    EXPECT_FALSE(shot.isNull());
    const QByteArray folder = qgetenv("TALVEX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const QString name = GetParam() == Theme::Dark ? QStringLiteral("window-dark.png")
                                                       : QStringLiteral("window-light.png");
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, WindowTheme, ::testing::Values(Theme::Light, Theme::Dark),
    [](const ::testing::TestParamInfo<Theme>& param) {
        return param.param == Theme::Dark ? std::string("Dark") : std::string("Light");
    });

TEST(Colours, ContrastFollowsTheGuidelinesFormula)
{
    // Black on white is 21:1, a colour on itself 1:1; #777 on white is the classic 4.48.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(80, 80, 80), QColor(80, 80, 80)), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // A theme colour that reads is kept; one that does not is replaced.
    EXPECT_EQ(readableTextOn(QColor(192, 255, 192), QColor(20, 20, 60)), QColor(20, 20, 60));
    EXPECT_EQ(readableTextOn(QColor(192, 255, 192), QColor(230, 230, 230)), QColor(Qt::black));
    EXPECT_EQ(readableTextOn(QColor(30, 30, 30), QColor(40, 40, 40)), QColor(Qt::white));
}

} // namespace
} // namespace talvex
