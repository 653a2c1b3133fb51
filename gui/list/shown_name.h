// A file name as the list shows it. Names are bytes: most are UTF-8, but a name may hold bytes
// that are not (an old Latin-1 archive) or a line end. Such a name is shown escaped, so that it
// reads as one line and two different names never look alike; the file is still opened and
// hashed by its bytes.
#pragma once

#include <QString>

#include <string_view>

namespace talvex {

// The name itself when it is valid UTF-8 without control characters or backslashes. Otherwise
// a backslash stands as "\\", a line feed as "\n", a carriage return as "\r", a tab as "\t",
// and every other control character and every byte that is not part of valid UTF-8 as "\xNN";
// so an escaped name can never read as another name shown as it is.
[[nodiscard]] QString shownName(std::string_view bytes);

// Whether shownName escapes the name.
[[nodiscard]] bool nameIsEscaped(std::string_view bytes);

} // namespace talvex
