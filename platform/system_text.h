// The system's text for an error number. Several passes may fail at once on different threads,
// so this uses the re-entrant form of strerror, never the one with a shared buffer.
#pragma once

#include <string>

namespace talvex {

[[nodiscard]] std::string systemErrorText(int error);

} // namespace talvex
