// The hashing run without a worker: for tests and the command line, which run a request in
// their own thread.
#pragma once

#include "engine/run/run_events.h"
#include "engine/run/run_parameters.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

namespace talvex {

// The types a run delivers: the selected ones that have a form for its input mode and key.
[[nodiscard]] HashSelection deliveredTypes(const RunParameters& parameters);

// Runs a whole request body (plain or keyed) in the calling thread, plus the threads of its
// passes, and returns once all of them have ended and the run's files are closed. Nothing is
// issued once `stop` is requested.
void executeRun(
    RunParameters parameters, RunObserver& observer, std::stop_token stop, std::uint64_t runId = 1);

// The key a keyed run of these parameters takes, read and checked as the run reads it, without
// the rest of the run: for the command line, which reads its key file once for all its inputs.
struct RunKey {
    std::string key;
    std::string content; // what the key file held (for the command line's warning)
    std::optional<event::Failed> failure; // set when the run would have ended with it
};
[[nodiscard]] RunKey readRunKey(RunParameters parameters, std::stop_token stop = {});

} // namespace talvex
