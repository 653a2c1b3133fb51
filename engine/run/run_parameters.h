// Everything a worker works on, taken when it starts; later changes in the window apply to the
// next run. The files were opened by the request and belong to the run from here on: it reads
// them through their descriptors and closes each once it is read, all of them by its end.
// Move-only.
#pragma once

#include "engine/catalogue.h"
#include "engine/pass/opened_file.h"
#include "platform/thread_priority.h"

#include <optional>
#include <string>

namespace talvex {

struct PassTimes;

struct RunParameters {
    RunParameters() = default;
    RunParameters(RunParameters&&) noexcept = default;
    RunParameters& operator=(RunParameters&&) noexcept = default;
    RunParameters(const RunParameters&) = delete;
    RunParameters& operator=(const RunParameters&) = delete;
    ~RunParameters() = default;

    InputMode inputMode = InputMode::File;
    HashSelection selection;
    CompareMode compareMode = CompareMode::HashValue;
    bool compareRequested = false;
    std::string inputAnsi; // the text to hash, or the input path (for messages and ED2K names)
    std::string compareAnsi; // the lower-cased expected value, or the comparison path
    bool hmac = false;
    KeySource keySource = KeySource::Text;
    std::string keyAnsi; // the key text, or the key file path
    std::optional<OpenedFile> inputFile; // File mode
    std::optional<OpenedFile> compareFile; // comparing with a file
    std::optional<OpenedFile> keyFile; // HMAC with a key file
    ThreadPriority priority = ThreadPriority::Normal;
    unsigned computeThreads = 0; // 0: as many as the cores this process may use
    // Comparing with a typed value: the type a value of its length most likely is
    // (likely_type.h) is computed first, and the other selected types only when it does not
    // match. A file is then read a second time; a stream, read once, feeds all of them.
    bool likelyTypeFirst = false;
    // With likelyTypeFirst: the other types are left out when the likely type does not match
    // either, so a wrong value costs what a right one does; a stream still feeds them all.
    bool likelyTypeAlone = false;
    PassTimes* passTimes = nullptr; // where the time of the run's pass went, for the benchmarks
};

} // namespace talvex
