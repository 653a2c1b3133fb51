// Stopping a run: Abort keeps what was delivered and makes the window idle at once, with the
// progress bar full; closing or destroying the window during a run neither waits nor crashes,
// and nothing of the stopped run reaches the window afterwards.
#include "gui_fixture.h"

#include "gui/window/run_bridge.h"
#include "gui/window/run_controller.h"

#include <QDir>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace talvex {
namespace {

using test::WindowTest;

constexpr const char* Md5Abc = "900150983cd24fb0d6963f7d28e17f72";

// Threads of this process that carry its own name: the main thread and the ones it started
// itself, such as the run's, which inherit the name. Qt's pooled helper threads name themselves
// and come and go on their own.
int ownThreadCount()
{
    QFile self(QStringLiteral("/proc/self/comm"));
    if (!self.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray name = self.readAll();
    int count = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll() == name) {
            ++count;
        }
    }
    return count;
}

class WindowAbort : public WindowTest {
protected:
    // A run that reads for a long time: a small input and a 1 GiB comparison file through
    // MD2, which computes at some tens of megabytes a second.
    void startLongComparison()
    {
        menuItem("CompareFileItem")->trigger();
        textBox1()->setText(file(QStringLiteral("small.txt"), "abc"));
        compareBox()->setText(sparseFile(QStringLiteral("large.bin"), qint64(1) << 30));
        select({HashKind::MD2, HashKind::MD5});
        QSignalSpy started(m_window.get(), &TalvexGUI::runStarted);
        QTest::mouseClick(button1(), Qt::LeftButton);
        ASSERT_EQ(started.size(), 1);
        m_runId = started.first().first().toULongLong();
        ASSERT_TRUE(waitRunning());
        QTest::qWait(100);
        ASSERT_TRUE(m_window->isRunning());
    }

    std::uint64_t m_runId = 0;
};

TEST_F(WindowAbort, AbortKeepsTheRowsAndGoesIdle)
{
    open();
    startLongComparison();
    QSignalSpy ended(m_window.get(), &TalvexGUI::workerEnded);
    const QStringList md5 = entries(HashKind::MD5);
    const QStringList md2 = entries(HashKind::MD2);
    const QColor colour = m_window->row(HashKind::MD5)->valueBackground();

    QTest::mouseClick(button1(), Qt::LeftButton); // "Abort"
    EXPECT_FALSE(m_window->isRunning());
    EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    // Not a full bar: an aborted run must not look like a completed one.
    EXPECT_EQ(progress()->value(), 0);
    EXPECT_GT(progress()->maximum(), 0);
    EXPECT_EQ(statLabel()->toolTip(), QStringLiteral("Status of current operation.\nAborted"));
    EXPECT_FALSE(textBox1()->isReadOnly());
    EXPECT_TRUE(find<QWidget>("openButton")->isEnabled());

    // The stopped worker ends on its own; nothing of it arrives any more.
    ASSERT_TRUE(ended.wait(20000) || !ended.isEmpty());
    EXPECT_EQ(ended.first().first().toULongLong(), m_runId);
    QTest::qWait(100);
    EXPECT_EQ(entries(HashKind::MD5), md5);
    EXPECT_EQ(entries(HashKind::MD2), md2);
    EXPECT_EQ(m_window->row(HashKind::MD5)->valueBackground(), colour);
    EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
    EXPECT_FALSE(m_window->workerAlive());
    EXPECT_TRUE(messageBoxTexts().isEmpty());

    // The next request runs normally.
    compareBox()->clear();
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::MD5), QStringList{QString::fromLatin1(Md5Abc)});
    EXPECT_EQ(progress()->value(), progress()->maximum());
    EXPECT_EQ(statLabel()->toolTip(), QStringLiteral("Status of current operation."));
}

TEST_F(WindowAbort, ANewRunWhileTheStoppedOneWindsDown)
{
    open();
    startLongComparison();
    QTest::mouseClick(button1(), Qt::LeftButton); // stop
    // At once again, without waiting for the stopped worker.
    compareBox()->clear();
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(entries(HashKind::MD5), QStringList{QString::fromLatin1(Md5Abc)});
    EXPECT_EQ(entries(HashKind::MD2).size(), 1);
    EXPECT_EQ(progress()->value(), 2);
}

// Events reach the window through the bridge from any thread, in order; those of a run that is
// not the current one, and all once the bridge is detached, are dropped.
TEST_F(WindowAbort, TheBridgeDropsWhatIsNotOfTheCurrentRun)
{
    open();
    startLongComparison();
    auto* controller = m_window->findChild<RunController*>();
    ASSERT_NE(controller, nullptr);
    auto bridge = std::make_shared<RunBridge>(
        controller, [controller](const RunEvent& event) { controller->applyRunEvent(event); },
        [](std::uint64_t) {});
    const auto post = [&bridge](std::uint64_t runId, const char* text) {
        std::thread worker([&bridge, runId, text] {
            bridge->runEvent(RunEvent{runId, event::Value{HashKind::SHA1, FileRole::Input, text}});
        });
        worker.join();
    };
    post(m_runId, "current");
    post(m_runId + 1000, "other");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !entries(HashKind::SHA1).isEmpty(); }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(entries(HashKind::SHA1), QStringList{QStringLiteral("current")});

    QTest::mouseClick(button1(), Qt::LeftButton); // stop: that run is no longer current
    post(m_runId, "late");
    bridge->detach();
    post(m_runId, "detached");
    QTest::qWait(50);
    EXPECT_EQ(entries(HashKind::SHA1), QStringList{QStringLiteral("current")});
}

// What a run's events can change, to compare before and after late ones.
struct WindowSnapshot {
    QString status;
    QString statusTip;
    QString button;
    int progressValue = 0;
    int progressMaximum = 0;
    QString progressFormat;
    QStringList sha1;
    QStringList md5;
    QColor md5Colour;
    bool inputReadOnly = false;
    bool openEnabled = false;
    bool ed2kEnabled = false;
    bool running = false;
    qsizetype boxes = 0;
    bool operator==(const WindowSnapshot&) const = default;
};

// A run that was stopped, or that failed on a read error, is over for the window: whatever of
// it still comes through the bridge afterwards (the worker's own events, already under way as
// the window went idle) is dropped, one kind of event as much as any other.
TEST_F(WindowAbort, NothingOfAStoppedOrFailedRunArrivesAfterwards)
{
    const auto snapshot = [this] {
        WindowSnapshot seen;
        seen.status = statLabel()->text();
        seen.statusTip = statLabel()->toolTip();
        seen.button = button1()->text();
        seen.progressValue = progress()->value();
        seen.progressMaximum = progress()->maximum();
        seen.progressFormat = progress()->format();
        seen.sha1 = entries(HashKind::SHA1);
        seen.md5 = entries(HashKind::MD5);
        seen.md5Colour = m_window->row(HashKind::MD5)->valueBackground();
        seen.inputReadOnly = textBox1()->isReadOnly();
        seen.openEnabled = find<QWidget>("openButton")->isEnabled();
        seen.ed2kEnabled = find<QWidget>("edButton")->isEnabled();
        seen.running = m_window->isRunning();
        seen.boxes = static_cast<qsizetype>(MessageBox::answered().size());
        return seen;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"stopped",
            [this] {
                startLongComparison();
                QTest::mouseClick(button1(), Qt::LeftButton); // "Abort"
            }},
        // A regular file whose first page is never mapped: its read fails, for root as well.
        {"failed",
            [this] {
                textBox1()->setText(QStringLiteral("/proc/self/mem"));
                select({HashKind::MD5});
                QSignalSpy started(m_window.get(), &TalvexGUI::runStarted);
                QTest::mouseClick(button1(), Qt::LeftButton);
                ASSERT_EQ(started.size(), 1);
                m_runId = started.first().first().toULongLong();
                ASSERT_TRUE(waitIdle());
                ASSERT_TRUE(QTest::qWaitFor([] { return !MessageBox::answered().empty(); }));
                EXPECT_TRUE(MessageBox::answered().back().text.startsWith(
                    QStringLiteral("Cannot read /proc/self/mem: ")))
                    << MessageBox::answered().back().text.toStdString();
            }},
    };
    for (const auto& [what, end] : endings) {
        SCOPED_TRACE(what);
        open();
        QSignalSpy ended(m_window.get(), &TalvexGUI::workerEnded);
        end();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.isEmpty(); }, 20000));
        EXPECT_EQ(ended.first().first().toULongLong(), m_runId);
        QTest::qWait(20);
        const WindowSnapshot before = snapshot();
        ASSERT_EQ(before.status, QStringLiteral("IDLE"));

        // The run's events as its worker would post them, from a thread of their own.
        auto* controller = m_window->findChild<RunController*>();
        ASSERT_NE(controller, nullptr);
        auto bridge = std::make_shared<RunBridge>(
            controller, [controller](const RunEvent& event) { controller->applyRunEvent(event); },
            [](std::uint64_t) {});
        const std::uint64_t runId = m_runId;
        std::thread late([&bridge, runId] {
            const std::vector<RunEventBody> bodies = {
                event::Started{HashSelection::everything(), 10, std::nullopt},
                event::Value{HashKind::SHA1, FileRole::Input, "late"},
                event::Value{HashKind::MD5, FileRole::Input, "late"},
                event::NotComputed{HashKind::MD5, FileRole::Comparison, "late"},
                event::Verdict{HashKind::MD5, false},
                event::Value{HashKind::Ed2kLink, FileRole::Input, "late"},
                event::TypeDone{HashKind::MD5},
                event::BytesRead{FileRole::Input, 5, 10},
                event::Failed{FileRole::Input, FailureKind::Read, "/late", "late"},
                event::Finished{},
            };
            for (const RunEventBody& body : bodies) {
                bridge->runEvent(RunEvent{runId, body});
            }
        });
        late.join();
        // Queued after them: once it has run, so have they.
        bool handled = false;
        QMetaObject::invokeMethod(
            controller, [&handled] { handled = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&handled] { return handled; }, 5000));
        QTest::qWait(20);
        bridge->detach();
        EXPECT_TRUE(snapshot() == before)
            << "status " << snapshot().status.toStdString() << ", SHA-1 "
            << snapshot().sha1.join(',').toStdString() << ", boxes " << snapshot().boxes;
        closeWindow();
        forgetMessages();
    }
}

TEST_F(WindowAbort, ClosingDuringARunEndsItWithoutWaiting)
{
    open();
    startLongComparison();
    const QStringList md5 = entries(HashKind::MD5);
    m_window->close();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->workerAlive(); }, 20000));
    EXPECT_EQ(entries(HashKind::MD5), md5);
    EXPECT_TRUE(messageBoxTexts().isEmpty());
}

TEST_F(WindowAbort, DestroyingTheWindowDuringARunLeavesTheWorkerHarmless)
{
    open();
    const int before = ownThreadCount();
    startLongComparison();
    ASSERT_GT(ownThreadCount(), before);
    m_window.reset(); // returns without waiting for the worker, which now posts nowhere
    QTest::qWait(50); // queued calls for the gone window, had any been posted, would run now
    EXPECT_TRUE(QTest::qWaitFor([before] { return ownThreadCount() <= before; }, 20000));
}

// Once detached, a bridge posts nothing: a worker that outlives the window can never reach it.
TEST(RunBridgeDetach, NothingArrivesAfterDetach)
{
    QObject receiver;
    int events = 0;
    int ends = 0;
    auto bridge = std::make_shared<RunBridge>(
        &receiver, [&events](const RunEvent&) { ++events; }, [&ends](std::uint64_t) { ++ends; });
    const auto fromWorker = [&bridge] {
        std::thread worker([&bridge] {
            bridge->runEvent(RunEvent{7, event::TypeDone{HashKind::MD5}});
            bridge->workerEnded(7);
        });
        worker.join();
    };
    fromWorker();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events == 1 && ends == 1; }, 5000));

    bridge->detach();
    fromWorker();
    QTest::qWait(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace talvex
