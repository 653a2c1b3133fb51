// The batch: hashing a list of inputs with the results handed over in list order, each input
// read once for all of its types. Most of the time a small file costs is the run's setting up,
// not its reading, so runs over small regular files go several at a time, on as many threads
// as the affinity mask gives cores (at most 8); anything else (large files, streams, standard
// input) is read on its own, with `progress`, so that one disk is never asked for two large
// files at once.
#pragma once

#include "engine/run/file_hasher.h"
#include "engine/run/input_progress.h"

#include <functional>
#include <optional>
#include <stop_token>

namespace talvex {

// `requestAt(i)` gives the run of input i, or none for one to skip; `deliver(i, result)` is
// called for every i in order, on the calling thread, with no result for a skipped one.
// `requestAt(i)` is called before `deliver(i, ...)`, but may be called for a few inputs ahead.
// Once `stop` is asked for, the runs under way end at once and nothing more is asked for or
// delivered: hashInOrder returns as soon as they have ended.
void hashInOrder(std::size_t count,
    const std::function<std::optional<InputRun>(std::size_t)>& requestAt,
    const std::function<void(std::size_t, std::optional<HashResult>)>& deliver,
    InputProgress& progress, std::stop_token stop = {});

} // namespace talvex
