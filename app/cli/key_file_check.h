// A key file is read as hexadecimal digits, two per key byte; everything else in it is
// skipped and an unpaired last digit dropped. That is right for "6b 65 79\n" but turns a
// passphrase file into a key of a byte or two without a word, so the command line says what
// was left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvex::cli {

// A warning for standard error, or none when the file holds only digits in pairs, blanks and
// line ends.
[[nodiscard]] std::optional<std::string> keyFileWarning(
    std::string_view path, std::string_view content);

} // namespace talvex::cli
