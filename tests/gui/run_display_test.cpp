// What the window makes of a run's events, one at a time: a value is the row's next entry, a
// verdict its colour, a type done a progress step after which the window may become idle, and
// the ED2K link's value enables its launch button before its step. The real window runs a real
// request whose worker is held at its first read; the events are then applied as the bridge
// would apply them, on the window's thread, with the run's identity.
#include "gui_fixture.h"

#include "engine/pass/fault_hooks.h"
#include "engine/sources/ed2k_source.h"
#include "gui/widgets/colours.h"
#include "gui/window/run_controller.h"

#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unistd.h>

namespace talvex {
namespace {

using test::WindowTest;

QColor colourOf(const Rgb& rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

class RunDisplayTest : public WindowTest {
protected:
    void TearDown() override
    {
        // The held worker reads on, and the window lets it end before it closes.
        m_release->store(true);
        fault::setHooksForTests({});
        WindowTest::TearDown();
    }

    // Starts a request of MD5 over a small file and a comparison file, whose worker waits at its
    // first read; returns
    // the run's identity once the window shows it working.
    std::uint64_t startHeldRun()
    {
        fault::Hooks hooks;
        hooks.read = [release = m_release](std::size_t, int fd, std::uint8_t* buffer,
                         std::size_t size, std::uint64_t offset) -> long {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!release->load() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return ::pread(fd, buffer, size, static_cast<off_t>(offset));
        };
        fault::setHooksForTests(std::move(hooks));
        textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
        // Against a second file, where every row is compared.
        menuItem("CompareFileItem")->trigger();
        compareBox()->setText(file(QStringLiteral("abd.txt"), "abd"));
        select({HashKind::MD5});
        QSignalSpy started(m_window.get(), &TalvexGUI::runStarted);
        QTest::mouseClick(button1(), Qt::LeftButton);
        EXPECT_EQ(started.size(), 1);
        EXPECT_TRUE(waitRunning());
        return started.isEmpty() ? 0 : started.first().first().toULongLong();
    }

    void apply(std::uint64_t runId, RunEventBody body) const
    {
        auto* controller = m_window->findChild<RunController*>();
        ASSERT_NE(controller, nullptr);
        controller->applyRunEvent(RunEvent{runId, std::move(body)});
    }

    QPushButton* launch() const { return find<QPushButton>("edButton"); }

    std::shared_ptr<std::atomic<bool>> m_release = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(RunDisplayTest, EachEventChangesWhatItStandsFor)
{
    open();
    const std::uint64_t runId = startHeldRun();
    ASSERT_NE(runId, 0U);

    HashSelection types;
    for (const HashKind kind :
        {HashKind::MD5, HashKind::SHA1, HashKind::Ed2kHash, HashKind::Ed2kLink}) {
        types.set(kind);
    }
    apply(runId, event::Started{types, 3, 3});
    EXPECT_EQ(statLabel()->text(), QStringLiteral("WORKING"));
    EXPECT_EQ(button1()->text(), QStringLiteral("Abort"));
    EXPECT_FALSE(find<QWidget>("openButton")->isEnabled());
    EXPECT_TRUE(textBox1()->isReadOnly());
    EXPECT_EQ(progress()->maximum(), 4);
    EXPECT_EQ(progress()->value(), 0);

    // The input's value, the comparison's, the verdict: entries and colour, and no step yet.
    const QColor neutral = m_window->row(HashKind::MD5)->valueBackground();
    apply(runId, event::Value{HashKind::MD5, FileRole::Input, "aa"});
    apply(runId, event::Value{HashKind::MD5, FileRole::Comparison, "bb"});
    EXPECT_EQ(entries(HashKind::MD5), (QStringList{QStringLiteral("aa"), QStringLiteral("bb")}));
    EXPECT_EQ(m_window->row(HashKind::MD5)->valueBackground(), neutral);
    apply(runId, event::Verdict{HashKind::MD5, false});
    EXPECT_EQ(m_window->row(HashKind::MD5)->valueBackground(), colourOf(MismatchColour));
    EXPECT_EQ(progress()->value(), 0);
    apply(runId, event::TypeDone{HashKind::MD5});
    EXPECT_EQ(progress()->value(), 1);
    EXPECT_EQ(statLabel()->text(), QStringLiteral("WORKING"));

    // A value not computed: an empty entry whose tooltip says why, and no launch.
    apply(runId,
        event::NotComputed{HashKind::Ed2kHash, FileRole::Input, std::string(Ed2kEmptyFileReason)});
    EXPECT_EQ(entries(HashKind::Ed2kHash), QStringList{QString()});
    EXPECT_EQ(m_window->row(HashKind::Ed2kHash)->valueBox()->toolTip(),
        QStringLiteral("not computed: an empty file has no ED2K hash"));
    apply(runId, event::TypeDone{HashKind::Ed2kHash});
    EXPECT_EQ(progress()->value(), 2);
    EXPECT_FALSE(launch()->isEnabled());

    // The link can be launched as soon as it is in its row, before its step.
    apply(runId, event::Value{HashKind::Ed2kLink, FileRole::Input, "ed2k://|file|a|3|x|"});
    EXPECT_TRUE(launch()->isEnabled());
    EXPECT_FALSE(find<QPushButton>("edButton2")->isEnabled());
    EXPECT_EQ(progress()->value(), 2);
    apply(runId, event::TypeDone{HashKind::Ed2kLink});
    EXPECT_EQ(progress()->value(), 3);
    EXPECT_EQ(button1()->text(), QStringLiteral("Abort"));

    // The last type's step makes the window idle; the run's end changes nothing more.
    apply(runId, event::Value{HashKind::SHA1, FileRole::Input, "cc"});
    apply(runId, event::Verdict{HashKind::SHA1, true});
    EXPECT_EQ(m_window->row(HashKind::SHA1)->valueBackground(), colourOf(MatchColour));
    apply(runId, event::TypeDone{HashKind::SHA1});
    EXPECT_EQ(progress()->value(), 4);
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
    EXPECT_FALSE(textBox1()->isReadOnly());
    EXPECT_TRUE(find<QWidget>("openButton")->isEnabled());
    EXPECT_FALSE(m_window->isRunning());
    apply(runId, event::Finished{});
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    EXPECT_EQ(progress()->value(), 4);
    EXPECT_TRUE(messageBoxTexts().isEmpty());
}

// With nothing to deliver the bar is complete from the start, and the run's end makes the
// window idle.
TEST_F(RunDisplayTest, WithNothingToDeliverTheRunsEndMakesTheWindowIdle)
{
    open();
    const std::uint64_t runId = startHeldRun();
    ASSERT_NE(runId, 0U);
    apply(runId, event::Started{HashSelection{}, 3, std::nullopt});
    EXPECT_EQ(progress()->maximum(), 0);
    EXPECT_EQ(statLabel()->text(), QStringLiteral("WORKING"));
    apply(runId, event::Finished{});
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
    EXPECT_FALSE(m_window->isRunning());
}

// The window becomes idle once the progress value reaches the maximum, and not before.
TEST_F(RunDisplayTest, TheRunsEndBeforeItsLastTypeLeavesTheWindowWorking)
{
    open();
    const std::uint64_t runId = startHeldRun();
    ASSERT_NE(runId, 0U);
    HashSelection two;
    two.set(HashKind::MD5);
    two.set(HashKind::SHA1);
    apply(runId, event::Started{two, 3, std::nullopt});
    apply(runId, event::TypeDone{HashKind::MD5});
    apply(runId, event::Finished{});
    EXPECT_EQ(progress()->value(), 1);
    EXPECT_EQ(statLabel()->text(), QStringLiteral("WORKING"));
    EXPECT_EQ(button1()->text(), QStringLiteral("Abort"));
    EXPECT_TRUE(m_window->isRunning());
}

} // namespace
} // namespace talvex
