// The window's one text conversion between Qt and the engine. The catalogue's texts, the rows'
// texts and the report are UTF-8; paths, typed texts and keys reach the engine in the locale's
// 8-bit encoding, the bytes a Text run hashes.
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

inline QString fromNarrow(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace talvex
