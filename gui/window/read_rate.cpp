/*
 * Turns each read report into a short bar text, a longer detail line and the share of all known
 * bytes read. Progress is kept per file role, so the speed is smoothed within one file while the
 * share sums over the files. Reports of one run must come with growing times, and reset() goes
 * between runs.
 */
#include "gui/window/read_rate.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace talvex {

namespace {

QString roleName(FileRole role)
{
    switch (role) {
    case FileRole::Input: return QCoreApplication::translate("ReadRate", "Input");
    case FileRole::Comparison: return QCoreApplication::translate("ReadRate", "Comparison");
    case FileRole::Key: return QCoreApplication::translate("ReadRate", "Key");
    }
    return {};
}

// The file's name in the tooltip's sentence: "Input file", which some languages write as one word.
QString roleFileName(FileRole role)
{
    switch (role) {
    case FileRole::Input: return QCoreApplication::translate("ReadRate", "Input file");
    case FileRole::Comparison: return QCoreApplication::translate("ReadRate", "Comparison file");
    case FileRole::Key: return QCoreApplication::translate("ReadRate", "Key file");
    }
    return {};
}

} // namespace

ReadTexts ReadRate::update(const event::BytesRead& read, std::int64_t elapsedMs)
{
    PerFile& rate = m_files[static_cast<std::size_t>(read.file)];
    if (read.done < rate.lastDone) {
        rate = {}; // another pass over the same file begins
    }
    // A lastMs of 0 marks a file without an earlier report, so its first report shows no speed.
    // The second check also keeps the division from a zero or negative time span.
    if (rate.lastMs > 0 && elapsedMs > rate.lastMs) {
        const double recent = static_cast<double>(read.done - rate.lastDone) * 1000.0 /
            static_cast<double>(elapsedMs - rate.lastMs);
        // The first measured speed is taken whole, later ones are blended in: 100 followed by 50
        // gives 80.
        rate.bytesPerSecond =
            rate.bytesPerSecond == 0 ? recent : 0.6 * rate.bytesPerSecond + 0.4 * recent;
    }
    rate.lastDone = read.done;
    rate.total = read.total;
    // At least 1, since a report at 0 ms would otherwise look like none.
    rate.lastMs = std::max<std::int64_t>(elapsedMs, 1);

    const QLocale locale;
    const QString speed = rate.bytesPerSecond > 0
        ? locale.formattedDataSize(static_cast<qint64>(rate.bytesPerSecond), 1) +
            QStringLiteral("/s")
        : QString();
    ReadTexts texts;
    texts.bar = roleName(read.file);
    texts.detail = roleFileName(read.file) + QStringLiteral(": ") +
        locale.formattedDataSize(static_cast<qint64>(read.done), 2);
    if (read.total > 0) {
        const int percent = static_cast<int>(read.done * 100 / read.total);
        texts.bar += QStringLiteral(" %1%").arg(percent);
        texts.detail += QCoreApplication::translate("ReadRate", " of %1 read (%2%)")
                            .arg(locale.formattedDataSize(static_cast<qint64>(read.total), 2))
                            .arg(percent);
    } else {
        texts.detail += QCoreApplication::translate("ReadRate", " read");
    }
    if (!speed.isEmpty()) {
        texts.bar += QStringLiteral(" \u00b7 ") + speed;
        texts.detail += QStringLiteral(", ") + speed;
    }
    std::uint64_t allDone = 0;
    std::uint64_t allTotal = 0;
    for (const PerFile& file : m_files) {
        if (file.total > 0) {
            // Capped so that a file read past its reported size cannot push the sum over 1000.
            // With 50 of 100 and 300 of 300 bytes, the result is 875.
            allDone += std::min(file.lastDone, file.total);
            allTotal += file.total;
        }
    }
    if (allTotal > 0) {
        texts.permille = static_cast<int>(allDone * 1000 / allTotal);
    }
    return texts;
}

void ReadRate::reset()
{
    // Old totals would otherwise count towards the new run's share.
    m_files = {};
}

} // namespace talvex
