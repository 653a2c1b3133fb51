// The list window at work, on the offscreen platform: how long it takes over a folder of
// 10,000 files of 4 KiB against `talvexsum -r` over the same folder (both SHA-256, both from
// the page cache, medians of several runs taken in turns; the goal is at most 1.2), and, with
// 100,000 rows, how late a 10 ms timer's turns come while the rows are hashed, verified and
// sorted (the goal is under 50 ms) and how much memory the process holds (the goal is 150 MiB).
// It names the machine it ran on.
//
// Usage: list_bench [RUNS [DIR]]   (5 runs, in the system's temporary folder)
// Exit status 1 when a goal is missed or a run fails.

#include "gui/list/list_model.h"
#include "gui/list/list_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

#ifndef TALVEXSUM_PATH
#error "TALVEXSUM_PATH names the talvexsum to measure against"
#endif

namespace {

using talvex::HashKind;
using talvex::ListModel;
using talvex::ListStart;
using talvex::ListWindow;

constexpr int SmallFiles = 10000;
constexpr int SmallSize = 4096;
constexpr int ManyRows = 100000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string firstLineWith(const char* file, const std::string& key)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(key)) {
            const std::size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown";
}

void nameTheMachine()
{
    utsname system{};
    ::uname(&system);
    cpu_set_t mask;
    CPU_ZERO(&mask);
    const int cores = ::sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 0;
    std::printf("machine: %s, %d cores in the affinity mask (%ld online), %s %s, %s\n",
        firstLineWith("/proc/cpuinfo", "model name").c_str(), cores,
        ::sysconf(_SC_NPROCESSORS_ONLN), system.sysname, system.release,
        firstLineWith("/proc/meminfo", "MemTotal").c_str());
    std::printf("load average: %s\n\n", firstLineWith("/proc/loadavg", "").c_str());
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
                m_longest = std::max(m_longest, static_cast<double>(now - m_last) / 1e6);
            }
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    double m_longest = 0;
};

ListStart sha256Start(const QString& folder)
{
    ListStart start;
    start.configPath = folder + QStringLiteral("/config.xml");
    start.mainSelection[static_cast<std::size_t>(HashKind::SHA256)] = true;
    return start;
}

// Runs the window's job to its end in the event loop; false when it takes over ten minutes.
bool waitForEnd(ListWindow& window)
{
    if (window.isRunning()) {
        QEventLoop loop;
        QObject::connect(&window, &ListWindow::runEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
    return !window.isRunning();
}

double listWindowSeconds(const QString& folder, const QString& base)
{
    auto* window = new ListWindow(sha256Start(base));
    window->show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    window->hashPaths({QFile::encodeName(folder).toStdString()});
    const bool ended = waitForEnd(*window);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const bool complete = ended &&
        window->model()->count(talvex::RowState::Done) == static_cast<std::size_t>(SmallFiles);
    delete window;
    return complete ? seconds : -1;
}

double talvexsumSeconds(const QString& folder)
{
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    tool.start(QStringLiteral(TALVEXSUM_PATH),
        {QStringLiteral("-r"), QStringLiteral("-a"), QStringLiteral("sha256"), folder});
    if (!tool.waitForFinished(600000) || tool.exitCode() != 0) {
        return -1;
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

double peakMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One window over 100,000 rows in this process: hashing the folder `input` (and writing the
// list of its values to `list`) or verifying the list `input`. Prints "gap seconds sort peak
// complete".
int rowsChild(
    const std::string& what, const QString& input, const QString& base, const QString& list)
{
    const bool hashing = what == "hash";
    auto* window = new ListWindow(sha256Start(base));
    window->resize(900, 600);
    window->show();
    QApplication::processEvents();
    TurnRecorder turns;
    turns.start();
    QElapsedTimer clock;
    clock.start();
    if (hashing) {
        window->hashPaths({QFile::encodeName(input).toStdString()});
    } else {
        window->verifyList(QFile::encodeName(input).toStdString());
    }
    if (!waitForEnd(*window)) {
        return 1;
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const double gap = turns.stop();
    double sortMs = 0;
    if (hashing) {
        // Sorting by the value column, as a click on its header does.
        clock.restart();
        window->findChild<QTableView*>(QStringLiteral("ListTable"))
            ->sortByColumn(ListModel::FirstTypeColumn, Qt::AscendingOrder);
        sortMs = static_cast<double>(clock.elapsed());
        std::string text;
        for (int i = 0; i < window->model()->shownRows(); ++i) {
            const talvex::FileRow& row = window->model()->rowAt(i);
            text += row.values.front() + "  " + QFile::encodeName(input).toStdString() + '/' +
                std::string(row.name()) + '\n';
        }
        if (!writeFile(list, QByteArray::fromStdString(text))) {
            return 1;
        }
    }
    const talvex::RowState wanted = hashing ? talvex::RowState::Done : talvex::RowState::Ok;
    const bool complete = window->model()->count(wanted) == static_cast<std::size_t>(ManyRows);
    std::printf("%.3f %.3f %.1f %.3f %d\n", gap, seconds, sortMs, peakMiB(), complete ? 1 : 0);
    std::fflush(stdout);
    std::_Exit(0);
}

struct RowsRun {
    double gapMs = 0;
    double seconds = 0;
    double sortMs = 0;
    double peakMiB = 0;
    bool complete = false;
};

RowsRun rowsRun(const QString& what, const QString& input, const QString& base, const QString& list)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--rows"), what, input, base, list.isEmpty() ? QStringLiteral("-") : list});
    RowsRun run;
    if (!child.waitForFinished(1200000) || child.exitCode() != 0) {
        return run;
    }
    const QStringList fields =
        QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (fields.size() == 5) {
        run = {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(),
            fields[3].toDouble(), fields[4].trimmed() == QStringLiteral("1")};
    }
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 6 && std::string(argv[1]) == "--rows") {
        return rowsChild(argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
            QString::fromLocal8Bit(argv[5]));
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString parent = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    QTemporaryDir dir(parent + QStringLiteral("/list-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "list_bench: cannot make a folder in %s\n", qPrintable(parent));
        return 1;
    }
    nameTheMachine();
    bool passed = true;

    // A folder of 10,000 files of 4 KiB, each with bytes of its own.
    const QString small = dir.filePath(QStringLiteral("small"));
    QDir().mkpath(small);
    QByteArray content(SmallSize, '\0');
    for (int i = 0; i < SmallFiles; ++i) {
        for (int b = 0; b < SmallSize; ++b) {
            content[b] = static_cast<char>((i * 31 + b * 7) ^ (b >> 3));
        }
        if (!writeFile(
                small + QStringLiteral("/f%1.bin").arg(i, 5, 10, QLatin1Char('0')), content)) {
            std::fprintf(stderr, "list_bench: cannot write the small files\n");
            return 1;
        }
    }
    // Both read the folder once first, so that both read from the page cache.
    (void)talvexsumSeconds(small);
    std::vector<double> window;
    std::vector<double> tool;
    for (int run = 0; run < runs; ++run) {
        tool.push_back(talvexsumSeconds(small));
        window.push_back(listWindowSeconds(small, dir.path()));
        if (tool.back() < 0 || window.back() < 0) {
            std::fprintf(stderr, "list_bench: a run over the small files failed\n");
            return 1;
        }
    }
    const double ratio = median(window) / median(tool);
    std::printf("10,000 files of 4 KiB, SHA-256, medians of %d:\n  talvexsum -r  %7.3f s\n"
                "  list window   %7.3f s\n  ratio         %7.2f (goal: at most 1.2)\n\n",
        runs, median(tool), median(window), ratio);
    passed = passed && ratio <= 1.2;

    // 100,000 rows: hard links to the small files, so the folder takes no room of its own (a
    // file system allows some tens of thousands of links to one file).
    const QString many = dir.filePath(QStringLiteral("many"));
    QDir().mkpath(many);
    for (int i = 0; i < ManyRows; ++i) {
        const QByteArray target = QFile::encodeName(
            small + QStringLiteral("/f%1.bin").arg(i % 100, 5, 10, QLatin1Char('0')));
        const QByteArray name =
            QFile::encodeName(many + QStringLiteral("/l%1").arg(i, 6, 10, QLatin1Char('0')));
        if (::link(target.constData(), name.constData()) != 0) {
            std::fprintf(stderr, "list_bench: cannot make the links\n");
            return 1;
        }
    }
    // Each in a process of its own, so that its memory is its own.
    const QString sums = dir.filePath(QStringLiteral("SHA256SUMS"));
    const RowsRun hashed = rowsRun(QStringLiteral("hash"), many, dir.path(), sums);
    const RowsRun verified = rowsRun(QStringLiteral("verify"), sums, dir.path(), QString());
    if (!hashed.complete || !verified.complete) {
        std::printf("FAIL: not every row was hashed or verified\n");
        return 1;
    }
    std::printf("100,000 rows, the longest gap between turns of a 10 ms timer (goal: under 50 ms)"
                " and the process's peak memory (goal: 150 MiB):\n"
                "  hashing a folder  %7.1f ms  %7.1f MiB  (%.1f s; sorting then took %.0f ms)\n"
                "  verifying a list  %7.1f ms  %7.1f MiB  (%.1f s)\n",
        hashed.gapMs, hashed.peakMiB, hashed.seconds, hashed.sortMs, verified.gapMs,
        verified.peakMiB, verified.seconds);
    passed = passed && hashed.gapMs < 50 && verified.gapMs < 50 && hashed.peakMiB <= 150 &&
        verified.peakMiB <= 150;
    std::printf("%s\n", passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}
