// How far a run over many files has come, by bytes: the bar's share, the speed in MB/s and the
// time left. Fed with the bytes done and the time since the run began, so it is tested without
// a widget or a clock. A run of empty files only, which has no bytes to count, is measured by
// its files.
#pragma once

#include <QString>

#include <cstdint>
#include <deque>

namespace talvex {

class BatchProgress final {
public:
    // The bar's range: the share done is shown in thousandths.
    static constexpr int BarMaximum = 1000;

    // A new run over `files` files of `bytes` bytes in all.
    void begin(std::uint64_t bytes, std::uint64_t files);
    // The totals as known now (a folder still being walked, a list still being read).
    void setTotal(std::uint64_t bytes, std::uint64_t files);
    // What is done `elapsedMs` after the run began.
    void update(std::uint64_t bytesDone, std::uint64_t filesDone, std::int64_t elapsedMs);

    [[nodiscard]] int barValue() const;
    // Bytes per second over the last few seconds; 0 before there is anything to measure.
    [[nodiscard]] double bytesPerSecond() const { return m_rate; }
    // "85.3 MB/s, 1 min 20 s left", or what part of it is known yet; empty at the start.
    [[nodiscard]] QString rateText() const;
    // "1.2 GB of 2.9 GB, 120 of 300 files": what the bar stands for, for its tooltip and the
    // screen reader.
    [[nodiscard]] QString amountText() const;

private:
    struct Sample {
        std::int64_t ms = 0;
        std::uint64_t bytes = 0;
    };
    std::uint64_t m_totalBytes = 0;
    std::uint64_t m_totalFiles = 0;
    std::uint64_t m_bytesDone = 0;
    std::uint64_t m_filesDone = 0;
    std::deque<Sample> m_samples; // the last few seconds, oldest first
    double m_rate = 0;
};

// "1 h 02 min", "3 min 20 s", "45 s".
[[nodiscard]] QString durationText(std::int64_t seconds);
// Bytes as the list shows sizes: "4.0 KB", "1.2 GB" (powers of 1000, as the speed).
[[nodiscard]] QString byteAmountText(std::uint64_t bytes);

} // namespace talvex
