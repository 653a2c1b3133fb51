// How far the files of a run have been read, in words: the progress bar's short text
// ("Input 42% · 85.3 MB/s") and the status tooltip's line ("Input file: 1.2 GB of 2.9 GB read
// (42%), 85.3 MB/s"). Fed with the run's read reports and the time since the run began, so it
// is tested without a widget or a clock.
#pragma once

#include "engine/run/run_events.h"

#include <QString>

#include <array>
#include <cstdint>

namespace talvex {

struct ReadTexts {
    QString bar;
    QString detail;
    // How much of the run's reading is done, in thousandths: the bytes read of all the files
    // whose size is known, against their sizes together; -1 when no size is known.
    int permille = -1;
};

class ReadRate final {
public:
    // The texts for one read report that came `elapsedMs` after the run began. The speed is a
    // running average over the reports of the same file; a report behind the last one starts
    // a new pass over that file.
    [[nodiscard]] ReadTexts update(const event::BytesRead& read, std::int64_t elapsedMs);
    // A new run: no file read yet.
    void reset();

private:
    struct PerFile {
        std::uint64_t lastDone = 0;
        std::uint64_t total = 0;
        std::int64_t lastMs = 0;
        double bytesPerSecond = 0;
    };
    std::array<PerFile, 3> m_files{}; // by FileRole
};

} // namespace talvex
