// The pass on a single core: the thread of the run reads each block of a file into one slot
// and feeds it to the consumers before it reads the next.
#include "engine/pass/block_pass_internal.h"

namespace talvex::pass_detail {

void Pass::sequentialLoop()
{
    std::vector<std::uint64_t> done(m_sides.size(), 0);
    std::vector<std::uint64_t> sequence(m_sides.size(), 0);
    std::vector<bool> reading(m_sides.size(), false);
    for (const std::size_t side : m_readers) {
        reading[side] = true;
    }
    for (bool any = true; any;) {
        any = false;
        for (const std::size_t s : m_readers) {
            if (!reading[s]) {
                continue;
            }
            ReadStep step = ReadStep::Over;
            if (!guarded(s, [&] { step = readStep(s, sequence[s]++, done[s]); }) ||
                step == ReadStep::Over) {
                return;
            }
            if (step == ReadStep::Ended) {
                markEnded(s);
                reading[s] = false;
            } else {
                any = true;
            }
        }
        computeLoop(true);
        if (m_aborted) {
            return;
        }
    }
}

} // namespace talvex::pass_detail
