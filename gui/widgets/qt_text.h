// The window's one text conversion between Qt and the engine. The catalogue's texts, the rows'
// texts and the report are UTF-8; paths, typed texts and keys reach the engine in the locale's
// 8-bit encoding (UTF-8 on the systems Qt 6 runs on), the bytes a Text run hashes.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace talvex {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text)
{
    return text.toStdString();
}

inline std::string toNarrow(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

// Narrow text as the window shows it. A file name need not be UTF-8 (one written by an older
// system in Latin-1, say): each byte that is no part of a well-formed UTF-8 sequence is shown
// as \xHH, so the name still says which bytes it has rather than showing replacement marks
// that look alike for every such name.
[[nodiscard]] QString fromNarrow(std::string_view text);

// Whether the text holds such a byte, which fromNarrow would show escaped.
[[nodiscard]] bool hasBytesOutsideUtf8(std::string_view text);

} // namespace talvex
