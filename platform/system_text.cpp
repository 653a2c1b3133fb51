#include "platform/system_text.h"

#include <array>
#include <cstring>

namespace talvex {

namespace {

// glibc offers the GNU form (returns the text, which may or may not be the buffer); other C
// libraries the POSIX form (fills the buffer, returns 0). Overloads pick whichever is declared.
[[maybe_unused]] const char* pickText(const char* text, const char* /*buffer*/)
{
    return text;
}

[[maybe_unused]] const char* pickText(int result, const char* buffer)
{
    return result == 0 ? buffer : nullptr;
}

} // namespace

std::string systemErrorText(int error)
{
    std::array<char, 256> buffer{};
    const char* text = pickText(::strerror_r(error, buffer.data(), buffer.size()), buffer.data());
    if (text == nullptr || *text == '\0') {
        return "error " + std::to_string(error);
    }
    return text;
}

} // namespace talvex
