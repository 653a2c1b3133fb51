#include "engine/sources/block_consumer.h"

#include <utility>

namespace talvex {

FunctionConsumer::FunctionConsumer(double cost,
    std::function<void(const std::uint8_t*, std::size_t)> consume, std::function<void()> finish)
    : m_cost(cost), m_consume(std::move(consume)), m_finish(std::move(finish))
{
}

void FunctionConsumer::consume(const std::uint8_t* data, std::size_t size)
{
    m_consume(data, size);
}

void FunctionConsumer::finish()
{
    if (m_finish) {
        m_finish();
    }
}

} // namespace talvex
