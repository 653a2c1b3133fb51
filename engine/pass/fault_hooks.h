// Places where a test can make the run fail the way the system would: a thread that cannot be
// created, memory that runs out in the block ring, a read that fails or a consumer that
// throws at a chosen block. Nothing is installed outside the tests, and then each place costs
// one null check per pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

namespace talvex::fault {

struct Hooks {
    // True: the thread about to be created fails as if the system refused it.
    std::function<bool()> failThreadStart;
    // True: the block about to be allocated in a ring fails as if memory ran out.
    std::function<bool()> failAllocation;
    // Replaces one read of input `input` (0 the input, 1 the comparison file): the bytes read
    // into `buffer`, 0 at the end, or -1 with errno set.
    std::function<long(
        std::size_t input, int fd, std::uint8_t* buffer, std::size_t size, std::uint64_t offset)>
        read;
    // Called before a consumer of input `input` takes block `block`; what it throws is what the
    // consumer would have thrown.
    std::function<void(std::size_t input, std::uint64_t block)> consume;
};

// Installs hooks for the runs started from now on; an empty Hooks{} removes them.
void setHooksForTests(Hooks hooks);
// The installed hooks, or null; a pass takes them once when it starts.
[[nodiscard]] std::shared_ptr<const Hooks> installedHooks();

// Creates a thread, or throws std::system_error as std::thread does when the system refuses.
template <class Function> std::jthread startThread(Function&& function)
{
    const std::shared_ptr<const Hooks> hooks = installedHooks();
    if (hooks && hooks->failThreadStart && hooks->failThreadStart()) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
            "thread creation refused");
    }
    return std::jthread(std::forward<Function>(function));
}

} // namespace talvex::fault
