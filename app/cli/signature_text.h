// What talvexsum -c says of a list's signature on standard error.
#pragma once

#include "engine/lists/list_signature.h"

#include <optional>
#include <string>

namespace talvex::cli {

// "LIST: good signature in LIST.asc from "Name <mail>", key fingerprint ..."; a bad signature
// or a missing key in the same way; nothing for a list that is not signed. `shown` is the
// list's name as messages write it.
[[nodiscard]] std::optional<std::string> signatureMessage(
    const std::string& shown, const ListSignature& signature);

// The summary's last word on a list whose signature is bad.
[[nodiscard]] std::string badSignatureWarning();

} // namespace talvex::cli
