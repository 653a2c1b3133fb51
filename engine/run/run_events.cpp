/*
 * Turns a failure into one line, with "the text" standing in for an empty path.
 */
#include "engine/run/run_events.h"

namespace talvex {

std::string describeFailure(const event::Failed& failure)
{
    const std::string name = failure.path.empty() ? std::string("the text") : failure.path;
    // Without a default label, compilers can warn about an enumerator that has no case; Changed
    // and OutOfMemory leave failure.reason out.
    switch (failure.failure) {
    case FailureKind::Open: return "Cannot open " + name + ": " + failure.reason;
    case FailureKind::Read: return "Cannot read " + name + ": " + failure.reason;
    case FailureKind::Changed: return name + " changed while it was read";
    case FailureKind::Compute: return "Cannot hash " + name + ": " + failure.reason;
    case FailureKind::OutOfMemory: return "Cannot hash " + name + ": out of memory";
    case FailureKind::Unusable: return "Cannot use " + name + ": " + failure.reason;
    }
    return "Cannot hash " + name + ": " + failure.reason;
}

} // namespace talvex
