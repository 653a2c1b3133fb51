// Anything a pass feeds: a Crypto++ filter, one of our streams, the ED2K computation, the
// collection of a key file's digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace talvex {

class BlockConsumer {
public:
    virtual ~BlockConsumer() = default;
    virtual void consume(const std::uint8_t* data, std::size_t size) = 0;
    // Called once after the last block of a pass that read its whole input.
    virtual void finish() = 0;
    // Relative cost per byte: the costliest are served first, and each consumer is fed in
    // slices of about the same time so that a stop reaches it promptly.
    [[nodiscard]] virtual double costPerByte() const = 0;
};

// A consumer made from two functions, for the small ones.
class FunctionConsumer final : public BlockConsumer {
public:
    FunctionConsumer(double cost, std::function<void(const std::uint8_t*, std::size_t)> consume,
        std::function<void()> finish);
    void consume(const std::uint8_t* data, std::size_t size) override;
    void finish() override;
    [[nodiscard]] double costPerByte() const override { return m_cost; }

private:
    double m_cost;
    std::function<void(const std::uint8_t*, std::size_t)> m_consume;
    std::function<void()> m_finish;
};

} // namespace talvex
