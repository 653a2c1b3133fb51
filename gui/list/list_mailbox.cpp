/*
 * Counts the living ListWorkerCount objects in one atomic, so threads may start, end and ask
 * without a lock.
 */
#include "gui/list/list_mailbox.h"

namespace talvex {

namespace {
std::atomic<int> workersAlive{0};
} // namespace

int listWorkersAlive()
{
    return workersAlive.load();
}

ListWorkerCount::ListWorkerCount()
{
    ++workersAlive;
}

ListWorkerCount::~ListWorkerCount()
{
    --workersAlive;
}

} // namespace talvex
