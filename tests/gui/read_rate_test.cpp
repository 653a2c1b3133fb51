// The read progress in words, without a widget or a clock: the times are given. Sizes are
// binary multiples (1 KiB = 1024 bytes), as the window shows them.
#include "gui/window/read_rate.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace talvex {
namespace {

constexpr std::uint64_t MiB = std::uint64_t{1024} * 1024;

class ReadRateTexts : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    ReadRate m_rate;
};

TEST_F(ReadRateTexts, TheFirstReportHasNoSpeedTheNextAverageIt)
{
    ReadTexts texts = m_rate.update({FileRole::Input, 256 * MiB, 1024 * MiB}, 1000);
    EXPECT_EQ(texts.bar.toStdString(), "Input 25%");
    EXPECT_EQ(texts.detail.toStdString(), "Input file: 256.00 MiB of 1.00 GiB read (25%)");

    // 256 MiB more in one second: 256 MiB/s.
    texts = m_rate.update({FileRole::Input, 512 * MiB, 1024 * MiB}, 2000);
    EXPECT_EQ(texts.bar.toStdString(), "Input 50% \u00b7 256.0 MiB/s");
    EXPECT_EQ(
        texts.detail.toStdString(), "Input file: 512.00 MiB of 1.00 GiB read (50%), 256.0 MiB/s");

    // 512 MiB in the next second: 0.6 of the old speed and 0.4 of the new, 358.4 MiB/s.
    texts = m_rate.update({FileRole::Input, 1024 * MiB, 1024 * MiB}, 3000);
    EXPECT_EQ(texts.bar.toStdString(), "Input 100% \u00b7 358.4 MiB/s");
}

TEST_F(ReadRateTexts, EachFileHasItsOwnSpeedAndAStreamHasNoTotal)
{
    static_cast<void>(m_rate.update({FileRole::Input, 10 * MiB, 100 * MiB}, 1000));
    ReadTexts texts = m_rate.update({FileRole::Comparison, 2048, 0}, 1500);
    EXPECT_EQ(texts.bar.toStdString(), "Comparison");
    EXPECT_EQ(texts.detail.toStdString(), "Comparison file: 2.00 KiB read");
    texts = m_rate.update({FileRole::Key, 1024, 4096}, 1500);
    EXPECT_EQ(texts.detail.toStdString(), "Key file: 1.00 KiB of 4.00 KiB read (25%)");
}

TEST_F(ReadRateTexts, ABackwardReportStartsANewPassAndResetForgetsTheRun)
{
    static_cast<void>(m_rate.update({FileRole::Input, 100 * MiB, 200 * MiB}, 1000));
    static_cast<void>(m_rate.update({FileRole::Input, 200 * MiB, 200 * MiB}, 2000));
    // The same file read again from its start: no speed until the next report.
    EXPECT_EQ(
        m_rate.update({FileRole::Input, 50 * MiB, 200 * MiB}, 2500).bar.toStdString(), "Input 25%");

    static_cast<void>(m_rate.update({FileRole::Input, 100 * MiB, 200 * MiB}, 3000));
    m_rate.reset();
    EXPECT_EQ(
        m_rate.update({FileRole::Input, 150 * MiB, 200 * MiB}, 100).bar.toStdString(), "Input 75%");
}

// The bar fills by the bytes read of every file of the run together.
TEST_F(ReadRateTexts, TheFillCountsTheBytesOfAllFilesTogether)
{
    EXPECT_EQ(m_rate.update({FileRole::Input, 0, 300 * MiB}, 100).permille, 0);
    EXPECT_EQ(m_rate.update({FileRole::Input, 30 * MiB, 300 * MiB}, 200).permille, 100);
    // A comparison file of 100 MiB read alongside: 30 + 10 of 400.
    EXPECT_EQ(m_rate.update({FileRole::Comparison, 10 * MiB, 100 * MiB}, 300).permille, 100);
    EXPECT_EQ(m_rate.update({FileRole::Input, 290 * MiB, 300 * MiB}, 400).permille, 750);
    EXPECT_EQ(m_rate.update({FileRole::Comparison, 100 * MiB, 100 * MiB}, 500).permille, 975);
    EXPECT_EQ(m_rate.update({FileRole::Input, 300 * MiB, 300 * MiB}, 600).permille, 1000);

    // A stream's size is known only at its end: nothing to fill by.
    m_rate.reset();
    EXPECT_EQ(m_rate.update({FileRole::Input, 5 * MiB, 0}, 100).permille, -1);
}

} // namespace
} // namespace talvex
