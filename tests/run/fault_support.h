#pragma once

// What the run tests that fault the engine's reads share: hooks set for one scope, reproducible
// file contents and the read the hooks fall back to.

#include "engine/pass/fault_hooks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include <sys/types.h>
#include <unistd.h>

namespace talvex::test {

// Installs the hooks for the life of the scope, so a failing assertion cannot leave them set
// for the next test.
class HookScope {
public:
    explicit HookScope(fault::Hooks hooks) { fault::setHooksForTests(std::move(hooks)); }
    ~HookScope() { fault::setHooksForTests({}); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};

// Bytes that differ from block to block (a linear congruential sequence), so a value computed
// over a misplaced or repeated block differs from the right one.
inline std::string patternBytes(std::size_t size, unsigned seed = 1)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 0x9E3779B9U * seed + 1;
    for (char& c : bytes) {
        state = state * 1664525U + 1013904223U;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// The read a hook does when it lets a call through.
inline long plainRead(int fd, std::uint8_t* buffer, std::size_t size, std::uint64_t offset)
{
    return ::pread(fd, buffer, size, static_cast<off_t>(offset));
}

} // namespace talvex::test
