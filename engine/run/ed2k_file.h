// The ED2K texts of a file named by its path, each from one read of the file through the same
// pass and the same Ed2kSource as a run. A file that cannot be hashed (missing, unreadable or
// empty) gives no value, and the reason says why; nothing is printed and
// nothing is kept between calls.
#pragma once

#include "engine/algorithms/ed2k_stream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvex {

// The record of one file computation.
struct Ed2kFileInfo {
    std::string path;
    std::string fileName; // text after the last '/', or the whole path
    std::uint32_t blockCount = 0;
    std::vector<Ed2kDigest> blockDigests;
    Ed2kDigest digest{};
    std::string hashText; // 32 lower-case hexadecimal digits
    std::uint64_t size = 0;
};

// One computation for callers that want all three texts from a single read of the file. On
// failure `reason` (when given) gets why there is no value.
[[nodiscard]] std::optional<Ed2kFileInfo> ed2kHashFile(
    const std::string& path, std::string* reason = nullptr);

// The three row texts of a file; empty when the file cannot be hashed.
[[nodiscard]] std::string ed2kHashText(const std::string& path);
[[nodiscard]] std::string ed2kLinkText(const std::string& path);
[[nodiscard]] std::string ed2kHtmlText(const std::string& path);

// The size of a file; no value when it cannot be opened.
[[nodiscard]] std::optional<std::uint64_t> ed2kFileSize(
    const std::string& path, std::string* reason = nullptr);

} // namespace talvex
