/*
 * Turns the raw bytes of a file name into text for one line. A first pass over the name decides
 * whether anything in it needs escaping; if nothing does, it is decoded whole, otherwise a second
 * pass builds the text piece by piece. Both passes step with the same sequence check, so they
 * agree on what counts as valid.
 */
#include "gui/list/shown_name.h"

#include <cstdint>

namespace talvex {

namespace {

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts none.
// Overlong forms, surrogates and values past U+10FFFF are not valid.
std::size_t sequenceAt(std::string_view bytes, std::size_t at)
{
    // `at` must lie inside `bytes`, as the lead byte is read before any length check. The cast
    // keeps bytes from 0x80 up from turning negative where char is signed.
    const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid, and this keeps the loop below from
    // reading past it.
    if (at + length > bytes.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6U) | (byte(at + i) & 0x3FU);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, so it is refused.
    return value < minimum || surrogate || value > 0x10FFFF ? 0 : length;
}

bool isControl(std::uint8_t c)
{
    return c < 0x20 || c == 0x7F;
}

QString hexEscape(std::uint8_t c)
{
    // Two digits always, so 0x07 becomes \x07 and the escape has a fixed length.
    return QStringLiteral("\\x") +
        QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

bool nameIsEscaped(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceAt(bytes, i);
        const auto c = static_cast<std::uint8_t>(bytes[i]);
        if (length == 0 || (length == 1 && (isControl(c) || c == '\\'))) {
            return true;
        }
        i += length;
    }
    return false;
}

QString shownName(std::string_view bytes)
{
    if (!nameIsEscaped(bytes)) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    QString shown;
    shown.reserve(static_cast<qsizetype>(bytes.size()) + 8);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceAt(bytes, i);
        const auto c = static_cast<std::uint8_t>(bytes[i]);
        if (length == 0) {
            shown += hexEscape(c);
            // Only the one byte is passed over, since a valid sequence may start right after it.
            ++i;
            continue;
        }
        if (length == 1) {
            switch (c) {
            case '\\': shown += QStringLiteral("\\\\"); break;
            case '\n': shown += QStringLiteral("\\n"); break;
            case '\r': shown += QStringLiteral("\\r"); break;
            case '\t': shown += QStringLiteral("\\t"); break;
            default:
                shown += isControl(c) ? hexEscape(c) : QString(QLatin1Char(static_cast<char>(c)));
            }
        } else {
            shown += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
        }
        i += length;
    }
    return shown;
}

} // namespace talvex
