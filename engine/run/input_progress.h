// Who is shown how far the read of a run's input has come while the run goes on: talvexsum's
// progress line, a list window's row. Calls come from the thread that carries the run out; the
// small files a batch reads side by side report to no one.
#pragma once

#include <cstdint>
#include <string>

namespace talvex {

class InputProgress {
public:
    virtual ~InputProgress() = default;
    // A new input is being read.
    virtual void begin(const std::string& name) = 0;
    // `total` 0: a stream whose size is known only at its end.
    virtual void update(std::uint64_t done, std::uint64_t total) = 0;
    // The input's run is over.
    virtual void clear() = 0;
};

// Tells no one.
class NoInputProgress final : public InputProgress {
public:
    void begin(const std::string& /*name*/) override { }
    void update(std::uint64_t /*done*/, std::uint64_t /*total*/) override { }
    void clear() override { }
};

} // namespace talvex
