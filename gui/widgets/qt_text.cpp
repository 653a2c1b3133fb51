#include "gui/widgets/qt_text.h"

#include <cstddef>

namespace talvex {

namespace {

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when the byte there begins none.
std::size_t sequenceAt(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80; // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = at + 2; i < at + length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

QString fromNarrow(std::string_view text)
{
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    std::size_t start = 0; // of the well-formed stretch not yet appended
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceAt(text, at);
        if (length != 0) {
            at += length;
            continue;
        }
        shown += toQString(text.substr(start, at - start));
        constexpr char Digits[] = "0123456789ABCDEF";
        const auto lone = static_cast<unsigned char>(text[at]);
        shown += QLatin1String("\\x");
        shown += QLatin1Char(Digits[lone >> 4U]);
        shown += QLatin1Char(Digits[lone & 0x0FU]);
        start = ++at;
    }
    shown += toQString(text.substr(start));
    return shown;
}

bool hasBytesOutsideUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceAt(text, at);
        if (length == 0) {
            return true;
        }
        at += length;
    }
    return false;
}

} // namespace talvex
