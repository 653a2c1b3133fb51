// A count with its noun, the noun in the singular for one: "1 byte", "3 bytes", "1 of 4 types".
// The nouns are translated in the context "Counts"; a translation has its language's plural
// forms for the text of many (Russian has three).
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <limits>

namespace talvex {

// The number a translation chooses its plural form by, for a count that may pass int's range.
// The plural rules of the languages shipped look at the last two digits and at whether the
// count is 0 or 1; a large count keeps its last six digits above a million, which every rule
// treats as the large number it stands for.
[[nodiscard]] inline int pluralCount(std::uint64_t count)
{
    constexpr std::uint64_t Most = std::numeric_limits<int>::max();
    return static_cast<int>(count <= Most ? count : 1000000 + count % 1000000);
}

// `one` and `many` are marked with QT_TRANSLATE_NOOP("Counts", ...) and
// QT_TRANSLATE_N_NOOP("Counts", ...), each holding %1 for the count.
[[nodiscard]] inline QString countOf(std::uint64_t count, const char* one, const char* many)
{
    const QString text = count == 1
        ? QCoreApplication::translate("Counts", one)
        : QCoreApplication::translate("Counts", many, nullptr, pluralCount(count));
    return text.arg(count);
}

} // namespace talvex
