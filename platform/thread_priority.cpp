#include "platform/thread_priority.h"

#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace talvex {

int niceValueOf(ThreadPriority priority)
{
    switch (priority) {
    case ThreadPriority::Lowest: return 19;
    case ThreadPriority::BelowNormal: return 10;
    case ThreadPriority::Normal: return 0;
    case ThreadPriority::AboveNormal: return -5;
    case ThreadPriority::Highest: return -10;
    }
    return 0;
}

ThreadPriority priorityAtIndex(int index)
{
    if (index < 0 || index > 4) {
        return ThreadPriority::Normal;
    }
    return static_cast<ThreadPriority>(index);
}

long currentThreadId()
{
    return static_cast<long>(::syscall(SYS_gettid));
}

bool setThreadPriority(long threadId, ThreadPriority priority)
{
    // On Linux the nice value belongs to the thread, not the process, when addressed by tid.
    const id_t who = static_cast<id_t>(threadId == 0 ? currentThreadId() : threadId);
    return ::setpriority(PRIO_PROCESS, who, niceValueOf(priority)) == 0;
}

int threadNiceValue(long threadId)
{
    const id_t who = static_cast<id_t>(threadId == 0 ? currentThreadId() : threadId);
    errno = 0;
    return ::getpriority(PRIO_PROCESS, who);
}

} // namespace talvex
