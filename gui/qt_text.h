// The catalogue's texts are UTF-8 views; the widgets want QString.
#pragma once

#include <QString>

#include <string_view>

namespace talvex {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace talvex
