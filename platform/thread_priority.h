// The five worker priority levels, met on Linux by the calling thread's own nice value.
#pragma once

namespace talvex {

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

// Nice value of each level: Lowest 19, Below Normal 10, Normal 0, Above Normal -5, Highest -10.
[[nodiscard]] int niceValueOf(ThreadPriority priority);

// The priority of the list entry at index 0 to 4; out-of-range indexes mean Normal.
[[nodiscard]] ThreadPriority priorityAtIndex(int index);

// Sets the nice value of the thread with the given kernel id (0: the calling thread). A level
// the system refuses (raising needs privilege) leaves the thread where it is; that is no
// error, so the result only says whether the level was taken.
bool setThreadPriority(long threadId, ThreadPriority priority);

// Kernel id of the calling thread, to hand to another thread that changes its priority.
[[nodiscard]] long currentThreadId();

// Nice value of the thread with the given kernel id, for tests and diagnostics.
[[nodiscard]] int threadNiceValue(long threadId);

} // namespace talvex
