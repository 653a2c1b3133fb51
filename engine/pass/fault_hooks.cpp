/*
 * Keeps one process-wide set of hooks behind a mutex and hands out shared ownership, so a set
 * already taken outlives its replacement.
 */
#include "engine/pass/fault_hooks.h"

#include <mutex>

namespace talvex::fault {

namespace {

std::mutex hooksMutex;
std::shared_ptr<const Hooks> currentHooks;

} // namespace

void setHooksForTests(Hooks hooks)
{
    // Tested before the move below, which leaves `hooks` unspecified.
    const bool any = hooks.failThreadStart || hooks.failAllocation || hooks.read || hooks.consume;
    auto installed = any ? std::make_shared<const Hooks>(std::move(hooks)) : nullptr;
    const std::lock_guard lock(hooksMutex);
    currentHooks = std::move(installed);
}

std::shared_ptr<const Hooks> installedHooks()
{
    const std::lock_guard lock(hooksMutex);
    return currentHooks;
}

} // namespace talvex::fault
