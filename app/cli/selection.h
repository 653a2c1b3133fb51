// The types a run computes, from -a or from what the request can compute.
#pragma once

#include "engine/catalogue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvex::cli {

// Every type the run can compute: all of them for a file, fewer for a text, the keyed ones
// with a key.
[[nodiscard]] HashSelection everythingComputable(InputMode mode, bool hmac);

// A comma-separated list of type names and "all"; no value with `problem` set when a name is
// unknown or names a type the run cannot compute.
[[nodiscard]] std::optional<HashSelection> parseTypeList(
    std::string_view list, InputMode mode, bool hmac, std::string& problem);

// "all, MD2, MD4, ..." for messages.
[[nodiscard]] std::string typeNameList();

// Number of types in a selection.
[[nodiscard]] int selectedCount(const HashSelection& selection);

} // namespace talvex::cli
