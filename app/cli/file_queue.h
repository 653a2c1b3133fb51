// The files a list check hashes, queued in the order of their first line and hashed ahead of
// the verdicts on up to seven helper threads: a small regular file whole from memory, with one
// look at the path, one open, one read and one fstat, a larger one up to a MiB through an
// ordinary run alongside the others, and anything else (a large file, a stream, standard
// input) through an ordinary run on the main thread, with the progress line, so that one disk
// is never asked for two large files at once.
#pragma once

#include "app/cli/options.h"
#include "app/cli/request_building.h"
#include "engine/run/small_file.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace talvex {
class InputProgress;
} // namespace talvex

namespace talvex::cli {

class ProgressLine;

// One listed file and what hashing it came to; its fields are the main thread's once it is
// done.
struct FileJob {
    std::string name;
    HashSelection selection;
    // The other types of its lines' lengths: hashed at once when the file gives its bytes
    // only once, else only when the usual one does not match.
    HashSelection alternatives;
    std::atomic<int> state{0}; // FileQueue's
    std::vector<SmallFileValue> values; // the types its runs gave, by kind
    std::optional<InputProblem> precheck; // why it could not be opened
    std::optional<std::string> failure; // why its run failed
    std::optional<std::string> againFailure; // why its read for the other types failed
    InputOpening opening; // a file to read on its own: as a helper opened it

    // The value its runs gave of `kind`; null when they were not asked for it.
    [[nodiscard]] const RowValue* valueOf(HashKind kind) const;
};

class FileQueue final {
public:
    // The files that the lines of a list name, at most `window` of them queued at once.
    FileQueue(const Options& options, ProgressLine& progress, std::size_t window);
    ~FileQueue();
    FileQueue(const FileQueue&) = delete;
    FileQueue& operator=(const FileQueue&) = delete;

    // A file queued for hashing, or hashed at once where there are no helpers.
    [[nodiscard]] std::shared_ptr<FileJob> queue(
        const std::string& name, const HashSelection& selection, const HashSelection& alternatives);
    // Waits until the file is hashed, hashing queued files on this thread meanwhile.
    void waitFor(FileJob& job);
    [[nodiscard]] static bool done(const FileJob& job);
    // The file read again, on this thread, for `others`; false (and FileJob::againFailure)
    // when that read fails.
    [[nodiscard]] bool hashAgain(FileJob& job, const HashSelection& others);

private:
    void startHelpers();
    void wakeHelpers(bool now);
    [[nodiscard]] std::shared_ptr<FileJob> awaitTicket(std::uint64_t ticket);
    void helperLoop();
    void hash(FileJob& job, SmallFileHasher& hasher, InputProgress& progress, bool main);
    void hashOnItsOwn(FileJob& job, InputProgress& progress);
    [[nodiscard]] bool helpWithOne();

    const Options& m_options;
    ProgressLine& m_progress;
    const std::size_t m_window;
    const unsigned m_helpersWanted;
    SmallFileHasher m_hasher; // the main thread's

    // File n sits in slot n % m_window once queued; the slot it takes held the file m_window
    // files back, which its helper has taken long since.
    std::vector<std::shared_ptr<FileJob>> m_ring;
    std::atomic<std::uint64_t> m_published{0}; // files queued so far
    std::atomic<std::uint64_t> m_next{0}; // the next ticket
    std::atomic<unsigned> m_sleeping{0}; // helpers waiting for a file
    std::uint64_t m_woken = 0; // m_published when sleeping helpers were last woken
    std::atomic<bool> m_quit{false};
    bool m_refused = false; // the system refused a thread
    std::vector<std::jthread> m_helpers; // last, so they are joined before the rest goes
};

} // namespace talvex::cli
