/*
 * Sums wall and processor time per consumer, and idle time over the waiting threads. passStarts
 * must come first, as it sizes the slots that the block calls index unchecked. The wait calls
 * share plain counters, so callers must serialise them.
 */
#include "engine/pass/pass_times.h"

#include <time.h>

namespace talvex {

namespace {

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Processor time of the calling thread.
double threadCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

void PassTimes::passStarts(std::size_t consumers, unsigned threads)
{
    // Sized once here, so the calls during the pass allocate nothing.
    consumerWall.assign(consumers, 0);
    consumerCpu.assign(consumers, 0);
    m_started.assign(consumers, Started{});
    computeIdle = 0;
    computeThreads = threads;
    m_waiting = 0;
}

void PassTimes::blockStarts(std::size_t consumer) noexcept
{
    m_started[consumer] = {Clock::now(), threadCpuSeconds()};
}

void PassTimes::blockEnds(std::size_t consumer) noexcept
{
    const Started& started = m_started[consumer];
    consumerWall[consumer] += seconds(Clock::now() - started.wall);
    // The processor clock is per thread, so a block must end on the thread that started it.
    consumerCpu[consumer] += threadCpuSeconds() - started.cpu;
}

void PassTimes::waitStarts() noexcept
{
    addIdleUntil(Clock::now());
    ++m_waiting;
}

void PassTimes::waitEnds() noexcept
{
    addIdleUntil(Clock::now());
    --m_waiting;
}

void PassTimes::addIdleUntil(Clock::time_point now)
{
    // Two threads waiting 3 s, then one for 1 s, add 6 + 1 = 7; with none waiting the span adds 0.
    computeIdle += m_waiting * seconds(now - m_waitingSince);
    m_waitingSince = now;
}

} // namespace talvex
