// A small regular file hashed in the calling thread: one look at the path, one open and one
// read of the whole file into memory, the bytes fed to the row sources of the source table. No
// pass, no thread and no events, so that checking thousands of small files costs little more than
// their reads. The values are those a run gives. Anything out of the ordinary (no small regular
// file, a failed read, a file system whose sizes say nothing) is left to an ordinary run, which
// tells in its own words what went wrong. A file that changed while it was read has no value.
#pragma once

#include "engine/catalogue.h"
#include "engine/sources/row_source.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace talvex {

namespace fault {
struct Hooks;
} // namespace fault

// One value of a small file.
struct SmallFileValue {
    HashKind kind{};
    RowValue value;
};

// What came of a small file.
enum class SmallFileOutcome : std::uint8_t {
    Hashed, // its values are given
    Ordinary, // it is to go through an ordinary run
    Changed, // it changed while it was read: its run fails as an ordinary run's would
};

// What the read of a whole small file came to.
enum class SmallFileRead : std::uint8_t { Whole, Ordinary, Changed };

// One per thread: it keeps its buffer and what it learnt of the file systems from file to file.
class SmallFileHasher final {
public:
    // Files of at most `limit` bytes, hashed plain or (`keyed`) with the bytes of `key`.
    SmallFileHasher(std::size_t limit, bool keyed, std::string key);
    ~SmallFileHasher();
    SmallFileHasher(const SmallFileHasher&) = delete;
    SmallFileHasher& operator=(const SmallFileHasher&) = delete;

    // The values of the types of `selection` the file computes, in catalogue order, when
    // Hashed; otherwise `values` is left empty.
    [[nodiscard]] SmallFileOutcome hash(const std::string& path, const HashSelection& selection,
        std::vector<SmallFileValue>& values);

private:
    // Whether files of the device's file system have sizes that say what a read gives (not
    // /proc, /sys and their kind); learnt once per device.
    [[nodiscard]] bool sizesHold(std::uint64_t device, int fd);
    // The bytes of the file, `size` of them as a look at its path said: Whole when they are all
    // of it, its size and times unchanged since that look; Changed when its size or times
    // differ after the read.
    [[nodiscard]] SmallFileRead readWhole(const std::string& path, std::size_t& size);

    std::size_t m_limit;
    bool m_keyed;
    std::string m_key;
    std::shared_ptr<const fault::Hooks> m_hooks; // the tests' fault hooks, usually none
    bool m_hooked; // hooks a small file's read would miss: every file goes to an ordinary run
    std::unique_ptr<std::uint8_t[]> m_buffer; // m_limit + 1 bytes, made at the first file
    // The sources of the last file, by group, restarted for the next one: making a digest's
    // objects costs more than hashing a small file with them.
    std::array<std::unique_ptr<RowSource>, HashKindCount> m_sources;
    std::vector<std::pair<std::uint64_t, bool>> m_devices; // device, sizesHold
};

} // namespace talvex
