// A count with its noun, the noun in the singular for one: "1 byte", "3 bytes", "1 of 4 types".
#pragma once

#include <QString>

#include <cstdint>

namespace talvex {

[[nodiscard]] inline QString countOf(std::uint64_t count, const QString& one, const QString& many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace talvex
