// Hashing a list of inputs with the results handed over in list order. Most of the time a
// small file costs is the run's setting up, not its reading, so runs over small regular files
// go several at a time; anything else (large files, streams, standard input) is read on its
// own, with the progress line, so that one disk is never asked for two large files at once.
#pragma once

#include "app/cli/file_hasher.h"

#include <functional>
#include <optional>

namespace talvex::cli {

class ProgressLine;

// `requestAt(i)` gives the run of input i, or none for one to skip; `deliver(i, result)` is
// called for every i in order, on the calling thread, with no result for a skipped one.
// `requestAt(i)` is called before `deliver(i, ...)`, but may be called for a few inputs ahead.
void hashInOrder(std::size_t count,
    const std::function<std::optional<InputRun>(std::size_t)>& requestAt,
    const std::function<void(std::size_t, std::optional<HashResult>)>& deliver,
    ProgressLine& progress);

} // namespace talvex::cli
