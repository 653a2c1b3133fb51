// Runs one request body through a gate, in the calling thread plus the threads of its passes;
// what executeRun and the worker's threads share.
#pragma once

#include "engine/run/output_gate.h"
#include "engine/run/run_parameters.h"

#include <functional>

namespace talvex {

// Called by every thread of the run with its kernel id, once when it starts and once when it
// ends, so the run's priority can reach all of them.
using ThreadHook = std::function<void(long threadId, bool started)>;

// The parameters, and with them the run's files, are released before this returns.
void runThroughGate(RunParameters parameters, OutputGate& gate, ThreadHook threadHook);

} // namespace talvex
