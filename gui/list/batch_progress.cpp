/*
 * Keeps the figures of a running batch and words them for display. begin clears everything, update
 * takes running totals with the elapsed time, and the bar and text methods only read what was
 * stored. The speed comes from a short queue of samples, so it follows the recent pace and not the
 * average since the start.
 */
#include "gui/list/batch_progress.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace talvex {

namespace {

// The speed is measured over this much of the recent past: long enough to be steady over a
// folder of small files, short enough to follow a disk that slows down.
constexpr std::int64_t RateWindowMs = 3000;

} // namespace

// Shows at most two units, the smaller padded to two digits: 3725 seconds gives 1 h 02 min,
// dropping the last 5 seconds, and 65 gives 1 min 05 s.
QString durationText(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    if (hours > 0) {
        return QCoreApplication::translate("BatchProgress", "%1 h %2 min")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'));
    }
    if (minutes > 0) {
        return QCoreApplication::translate("BatchProgress", "%1 min %2 s")
            .arg(minutes)
            .arg(rest, 2, 10, QLatin1Char('0'));
    }
    return QCoreApplication::translate("BatchProgress", "%1 s").arg(rest);
}

QString byteAmountText(std::uint64_t bytes)
{
    // French writes octets: Ko, Mo, Go.
    static constexpr const char* Units[] = {QT_TRANSLATE_NOOP("BatchProgress", "%1 KB"),
        QT_TRANSLATE_NOOP("BatchProgress", "%1 MB"), QT_TRANSLATE_NOOP("BatchProgress", "%1 GB"),
        QT_TRANSLATE_NOOP("BatchProgress", "%1 TB"), QT_TRANSLATE_NOOP("BatchProgress", "%1 PB"),
        QT_TRANSLATE_NOOP("BatchProgress", "%1 EB")};
    if (bytes < 1000) {
        return QCoreApplication::translate("BatchProgress", "%1 B").arg(bytes);
    }
    auto value = static_cast<double>(bytes) / 1000.0;
    std::size_t unit = 0;
    // The limit is 999.95 because one decimal is shown: 999960 bytes is 999.96 KB, which would
    // print as 1000.0 KB, and so becomes 1.0 MB.
    while (value >= 999.95 && unit + 1 < std::size(Units)) {
        value /= 1000.0;
        ++unit;
    }
    return QCoreApplication::translate("BatchProgress", Units[unit])
        .arg(QLocale().toString(value, 'f', 1));
}

void BatchProgress::begin(std::uint64_t bytes, std::uint64_t files)
{
    *this = BatchProgress();
    m_totalBytes = bytes;
    m_totalFiles = files;
}

// Leaves the samples and the speed alone, so totals can change in mid-batch, where begin would
// wipe the progress.
void BatchProgress::setTotal(std::uint64_t bytes, std::uint64_t files)
{
    m_totalBytes = bytes;
    m_totalFiles = files;
}

void BatchProgress::update(std::uint64_t bytesDone, std::uint64_t filesDone, std::int64_t elapsedMs)
{
    m_bytesDone = bytesDone;
    m_filesDone = filesDone;
    // A time that repeats or goes back is merged into the last sample, which keeps sample times
    // strictly rising.
    if (!m_samples.empty() && elapsedMs <= m_samples.back().ms) {
        m_samples.back().bytes = std::max(m_samples.back().bytes, bytesDone);
    } else {
        m_samples.push_back({elapsedMs, bytesDone});
    }
    // The oldest sample goes only when the next one is also old enough to start the window. With
    // samples at 1000, 1800, 2500 and 5000 ms the limit is 2000, so 1000 is dropped and 1800
    // stays.
    while (m_samples.size() > 2 && m_samples[1].ms <= elapsedMs - RateWindowMs) {
        m_samples.pop_front();
    }
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    // Until a quarter of a second has gone by, a speed would be mostly noise.
    if (last.ms - first.ms >= 250 && last.bytes >= first.bytes) {
        // Bytes per second. When the test above fails, the earlier speed stands.
        m_rate = static_cast<double>(last.bytes - first.bytes) * 1000.0 /
            static_cast<double>(last.ms - first.ms);
    }
}

int BatchProgress::barValue() const
{
    // Bytes drive the bar; with a byte total of zero, as for a batch of empty files, the file
    // count does.
    if (m_totalBytes > 0) {
        const std::uint64_t done = std::min(m_bytesDone, m_totalBytes);
        return static_cast<int>(
            static_cast<double>(done) * BarMaximum / static_cast<double>(m_totalBytes));
    }
    if (m_totalFiles > 0) {
        const std::uint64_t done = std::min(m_filesDone, m_totalFiles);
        return static_cast<int>(done * BarMaximum / m_totalFiles);
    }
    return 0;
}

QString BatchProgress::rateText() const
{
    if (m_rate <= 0) {
        return {};
    }
    QString text = QCoreApplication::translate("BatchProgress", "%1 MB/s")
                       .arg(QLocale().toString(m_rate / 1e6, 'f', 1));
    // The comparison also keeps the unsigned subtraction below from wrapping when more was done
    // than the total.
    if (m_totalBytes > m_bytesDone) {
        const double left = static_cast<double>(m_totalBytes - m_bytesDone) / m_rate;
        text += QCoreApplication::translate("BatchProgress", ", %1 left")
                    .arg(durationText(static_cast<std::int64_t>(std::ceil(left))));
    }
    return text;
}

QString BatchProgress::amountText() const
{
    return QCoreApplication::translate("BatchProgress", "%1 of %2, %3 of %4 files")
        .arg(byteAmountText(m_bytesDone), byteAmountText(m_totalBytes))
        .arg(m_filesDone)
        .arg(m_totalFiles);
}

} // namespace talvex
