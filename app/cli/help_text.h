// The texts of --help and --list.
#pragma once

#include <string>

namespace talvex::cli {

[[nodiscard]] std::string usageText();
[[nodiscard]] std::string helpText();
// Every type with its value length, where it can be computed and the spellings -a and sum
// files accept for it.
[[nodiscard]] std::string typeListText();

} // namespace talvex::cli
