// Where the time of a pass went, for the benchmarks. Given to a pass as its meter, it reads the
// wall and processor clocks around each block a consumer is fed (two readings of each a block)
// and around each wait of a compute thread; the sums hold once the pass has returned, and a
// second pass with the same meter starts them afresh.
#pragma once

#include "engine/pass/block_pass.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace talvex {

struct PassTimes final : PassMeter {
    // For each consumer, all inputs' in the order given: the time of the blocks it was fed,
    // as wall time and as processor time of the threads that fed it.
    std::vector<double> consumerWall;
    std::vector<double> consumerCpu;
    double computeIdle = 0; // seconds the compute threads waited for a block, summed
    unsigned computeThreads = 0;

    void passStarts(std::size_t consumers, unsigned threads) override;
    void blockStarts(std::size_t consumer) noexcept override;
    void blockEnds(std::size_t consumer) noexcept override;
    void waitStarts() noexcept override;
    void waitEnds() noexcept override;

private:
    using Clock = std::chrono::steady_clock;
    struct Started {
        Clock::time_point wall;
        double cpu = 0;
    };
    // The waits overlap: the idle time grows by the number of threads waiting for as long as
    // that number holds.
    void addIdleUntil(Clock::time_point now);

    std::vector<Started> m_started; // per consumer, its block's start
    unsigned m_waiting = 0; // compute threads waiting now
    Clock::time_point m_waitingSince; // when that number last changed
};

} // namespace talvex
