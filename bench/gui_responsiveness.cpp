// How the window behaves while it works: the real TalvexGUI, on the offscreen platform, runs
// all 28 types over a generated file with a comparison file of the same size, while a 10 ms
// timer records how late each of its turns comes. The longest gap between two turns of the
// event loop must stay under 50 ms; the same timer on the idle window is the reference. It
// also measures the time from process start to the first shown frame of the window against a
// bare Qt window started the same way (each in a fresh process, medians of several starts taken
// in turns with the bare window's).
//
// Usage: gui_responsiveness [MiB [DIR]]   (1024 MiB in the system's temporary folder)
//        gui_responsiveness --startup       the first-frame figures alone
// Exit status 1 when the longest gap reaches 50 ms.

#include "engine/catalogue.h"
#include "gui/rows/hash_row_panel.h"
#include "gui/window/talvex_gui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point ProcessStart = Clock::now();

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Prints the time from process start to the first paint of `window`, then quits.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const double ms = millisecondsSince(ProcessStart);
            QTimer::singleShot(0, qApp, [ms] {
                std::printf("%.3f\n", ms);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

int firstFrameChild(const QString& which, int argc, char** argv)
{
    QApplication application(argc, argv);
    if (which == QStringLiteral("bare")) {
        QWidget window;
        window.resize(662, 331);
        window.setWindowTitle(QStringLiteral("bare"));
        FirstFrame watch(&window);
        window.show();
        return QApplication::exec();
    }
    // Where the time to the first frame goes, on standard error.
    const double applicationReady = millisecondsSince(ProcessStart);
    talvex::TalvexGUI window{QString()};
    const double constructed = millisecondsSince(ProcessStart);
    FirstFrame watch(&window);
    window.show();
    std::fprintf(stderr, "QApplication %.1f ms, window built %.1f ms, shown %.1f ms\n",
        applicationReady, constructed, millisecondsSince(ProcessStart));
    return QApplication::exec();
}

struct FirstFrameTimes {
    double fromMain = -1; // as the child measures it, from its main()
    double fromSpawn = -1; // as this process sees it, from starting the child to its report
};

struct FirstFrameSamples {
    std::vector<double> fromMain;
    std::vector<double> fromSpawn;

    [[nodiscard]] FirstFrameTimes medians()
    {
        if (fromMain.empty()) {
            return {};
        }
        std::sort(fromMain.begin(), fromMain.end());
        std::sort(fromSpawn.begin(), fromSpawn.end());
        return {fromMain[fromMain.size() / 2], fromSpawn[fromSpawn.size() / 2]};
    }
};

// One fresh process of this program in the child role `which`; false when it fails.
bool startOnce(const QString& self, const QString& which, FirstFrameSamples& samples)
{
    QProcess child;
    const Clock::time_point spawned = Clock::now();
    child.start(self, {QStringLiteral("--first-frame"), which});
    if (!child.waitForReadyRead(30000)) {
        std::fprintf(stderr, "first-frame child (%s) failed\n", qPrintable(which));
        return false;
    }
    const double fromSpawn = millisecondsSince(spawned);
    child.waitForFinished(30000);
    bool number = false;
    const double fromMain = child.readAllStandardOutput().trimmed().toDouble(&number);
    if (!number || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "first-frame child (%s) failed\n", qPrintable(which));
        return false;
    }
    samples.fromMain.push_back(fromMain);
    samples.fromSpawn.push_back(fromSpawn);
    return true;
}

// Medians over `starts` fresh processes each of the bare window and the Talvex window, taken
// in turns (bare first, then Talvex first, and so on) so that a change of load on a shared
// machine falls on both alike.
std::pair<FirstFrameTimes, FirstFrameTimes> medianFirstFrames(const QString& self, int starts)
{
    const QString bareRole = QStringLiteral("bare");
    const QString windowRole = QStringLiteral("talvex");
    FirstFrameSamples bare;
    FirstFrameSamples window;
    for (int i = 0; i < starts; ++i) {
        const bool bareFirst = i % 2 == 0;
        const bool started = bareFirst
            ? startOnce(self, bareRole, bare) && startOnce(self, windowRole, window)
            : startOnce(self, windowRole, window) && startOnce(self, bareRole, bare);
        if (!started) {
            return {};
        }
    }
    return {bare.medians(), window.medians()};
}

// Lateness of a 10 ms timer: the longest gap between two of its turns.
class TurnRecorder final {
public:
    TurnRecorder()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0) {
                const double gap = static_cast<double>(now - m_last) / 1e6;
                m_longest = std::max(m_longest, gap);
                m_total += gap;
                ++m_turns;
            }
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_total = 0;
        m_turns = 0;
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    [[nodiscard]] double longest() const { return m_longest; }
    [[nodiscard]] double mean() const { return m_turns > 0 ? m_total / m_turns : 0; }
    [[nodiscard]] int turns() const { return m_turns; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    double m_longest = 0;
    double m_total = 0;
    int m_turns = 0;
};

bool writeGenerated(const QString& path, qint64 bytes, bool changeOne)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(20261230);
    for (qint64 done = 0; done < bytes; done += block.size()) {
        generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (changeOne && done == 0) {
            block[1000] = static_cast<char>(block[1000] ^ 0x55);
        }
        const qint64 size = std::min<qint64>(block.size(), bytes - done);
        if (out.write(block.constData(), size) != size) {
            return false;
        }
    }
    return true;
}

void spinFor(int milliseconds)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 2 && QByteArray(argv[1]) == "--first-frame") {
        // The child of a first-frame measurement; its registry is the parent's temporary one.
        return firstFrameChild(QString::fromLatin1(argv[2]), argc, argv);
    }
    const QString parent = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    QTemporaryDir dir(parent + QStringLiteral("/talvex-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 2;
    }
    // Never the user's own registry or settings: a key of our own with an empty folder.
    const QString registry = dir.filePath(QStringLiteral("registry.ini"));
    {
        QFile key(registry);
        if (!key.open(QIODevice::WriteOnly)) {
            return 2;
        }
        key.write(("Install_Dir=" + dir.path() + "\n").toUtf8());
    }
    qputenv("TALVEX_REGISTRY", QFile::encodeName(registry));
    qputenv(
        "TALVEX_PLACEMENT_FILE", QFile::encodeName(dir.filePath(QStringLiteral("placement.ini"))));

    // "--startup": the first-frame figures alone.
    const bool startupOnly = argc > 1 && QByteArray(argv[1]) == "--startup";
    const qint64 mebibytes = argc > 1 && !startupOnly ? std::atoll(argv[1]) : 1024;
    QApplication application(argc, argv);

    constexpr int Starts = 9;
    std::printf("first shown frame, median of %d starts each, in turns:\n", Starts);
    const QString self = QCoreApplication::applicationFilePath();
    const auto [bare, window] = medianFirstFrames(self, Starts);
    std::printf("                  from main()           from process start\n");
    std::printf("  bare Qt window  %8.1f ms           %8.1f ms\n", bare.fromMain, bare.fromSpawn);
    std::printf("  Talvex window   %8.1f ms (x%.2f)   %8.1f ms (x%.2f)\n", window.fromMain,
        bare.fromMain > 0 ? window.fromMain / bare.fromMain : 0.0, window.fromSpawn,
        bare.fromSpawn > 0 ? window.fromSpawn / bare.fromSpawn : 0.0);

    const bool started = window.fromMain > 0 && bare.fromMain > 0;
    if (startupOnly) {
        return started ? 0 : 1;
    }

    const QString input = dir.filePath(QStringLiteral("input.bin"));
    const QString comparison = dir.filePath(QStringLiteral("comparison.bin"));
    std::printf("generating 2 x %lld MiB in %s ...\n", static_cast<long long>(mebibytes),
        qPrintable(dir.path()));
    std::fflush(stdout);
    if (!writeGenerated(input, mebibytes << 20, false) ||
        !writeGenerated(comparison, mebibytes << 20, true)) {
        std::fprintf(stderr, "cannot write the input files\n");
        return 2;
    }

    talvex::TalvexGUI gui{QString()};
    gui.show();
    spinFor(300);

    TurnRecorder recorder;
    recorder.start();
    spinFor(2000);
    recorder.stop();
    const double idleLongest = recorder.longest();
    const double idleMean = recorder.mean();

    gui.findChild<QAction*>(QStringLiteral("CompareFileItem"))->trigger();
    gui.findChild<QLineEdit*>(QStringLiteral("textBox1"))->setText(input);
    gui.findChild<QLineEdit*>(QStringLiteral("CompareBox"))->setText(comparison);
    gui.SetAllChecks(true);
    auto* progress = gui.findChild<QProgressBar*>(QStringLiteral("progressBar1"));
    int readUpdates = 0;
    QString lastText;
    QTimer watchText;
    watchText.setInterval(20);
    QObject::connect(&watchText, &QTimer::timeout, [&] {
        const QString text = progress->isTextVisible() ? progress->text() : QString();
        if (!text.isEmpty() && text != lastText) {
            ++readUpdates;
        }
        lastText = text;
    });

    bool idle = false;
    QObject::connect(&gui, &talvex::TalvexGUI::returnedToIdle, [&idle] { idle = true; });
    const Clock::time_point runStart = Clock::now();
    recorder.start();
    watchText.start();
    gui.findChild<QPushButton*>(QStringLiteral("button1"))->click();
    while (!idle) {
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    recorder.stop();
    watchText.stop();
    const double runSeconds = millisecondsSince(runStart) / 1000.0;

    int filled = 0;
    for (const talvex::HashInfo& info : talvex::HashCatalogue::all()) {
        filled += gui.row(info.kind)->entries().isEmpty() ? 0 : 1;
    }
    std::printf("run of all 28 types, %lld MiB with a comparison file: %.1f s, %d rows filled, "
                "%d progress-text updates (%.1f a second)\n",
        static_cast<long long>(mebibytes), runSeconds, filled, readUpdates,
        runSeconds > 0 ? readUpdates / runSeconds : 0.0);
    std::printf("10 ms timer, longest gap between turns:\n  idle window     %8.1f ms (mean %.2f)\n"
                "  during the run  %8.1f ms (mean %.2f, %d turns)   ratio %.2f\n",
        idleLongest, idleMean, recorder.longest(), recorder.mean(), recorder.turns(),
        idleLongest > 0 ? recorder.longest() / idleLongest : 0.0);
    const bool responsive = recorder.longest() < 50.0;
    std::printf("%s: the longest gap %s 50 ms\n", responsive ? "PASS" : "FAIL",
        responsive ? "stays under" : "reaches");
    // A run that left rows empty, or a window that never showed its first frame, measured
    // something else than it says.
    const bool complete = filled == static_cast<int>(talvex::HashKindCount);
    if (!complete) {
        std::fprintf(stderr, "gui_responsiveness: the run filled %d of the %d rows\n", filled,
            static_cast<int>(talvex::HashKindCount));
    }
    if (!started) {
        std::fprintf(stderr, "gui_responsiveness: the first-frame figures are missing\n");
    }
    while (gui.workerAlive()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return responsive && complete && started ? 0 : 1;
}
