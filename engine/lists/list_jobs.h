// The jobs over many files that a list window runs on a worker (list_worker.h), and tests and
// the command line in their own thread: hashing files and folders, verifying a checksum list,
// comparing two folders. Each reports through a ListSink in the events of list_events.h and
// uses the batch exactly as talvexsum does (engine/run/ordered_hashing.h): threads from the
// affinity mask, small files side by side, each file read once for all of its types. A stop
// ends a job at once: the run under way stops, nothing more is issued.
#pragma once

#include "engine/catalogue.h"
#include "engine/lists/list_events.h"
#include "engine/lists/sum_list.h"

#include <stop_token>
#include <string>
#include <variant>
#include <vector>

namespace talvex {

// Files and folders (walked to the bottom; links to folders are not followed, FIFOs and
// devices are rows that are not read). Rows are named relative to the inputs' common folder.
struct HashFilesJob {
    std::vector<std::string> inputs;
    HashSelection types;
};

// A checksum list in any form talvexsum -c reads, read as a stream: its rows come as its lines
// are read, and each stretch of them is verified before the next is read, the lines that name
// one file of the stretch verified by one read of it. Its signature is checked first.
struct VerifyListJob {
    std::string list; // a path, or "-" for standard input
    // The folder the listed names are taken from; empty: the list's own folder (for "-", the
    // current one). talvexsum -c takes them from the current folder, as sha256sum does.
    std::string baseFolder;
    // What the lines may be. Keyed lists are talvexsum's (-c with a key): a job hashes with no
    // key, so `types.hmac` stays false here.
    ListTypes types;
    HashSelection alsoCompute; // types computed for each file besides the listed ones
};

// Two folders matched by the path of each file below them.
struct CompareFoldersJob {
    std::string first;
    std::string second;
    HashSelection types; // what "same content" is judged by; empty: SHA-256
};

using ListJob = std::variant<HashFilesJob, VerifyListJob, CompareFoldersJob>;

// Each job carried out in the calling thread; they return once the job has ended or stopped.
void hashFiles(const HashFilesJob& job, const ListSink& sink, std::stop_token stop = {});
void verifyList(const VerifyListJob& job, const ListSink& sink, std::stop_token stop = {});
void compareFolders(const CompareFoldersJob& job, const ListSink& sink, std::stop_token stop = {});
void runListJob(const ListJob& job, const ListSink& sink, std::stop_token stop = {});

// The deepest folder that holds every input: a folder input itself, a file's folder. Paths are
// made absolute from the current folder.
[[nodiscard]] std::string commonFolder(const std::vector<std::string>& inputs);

// How many rows a verification reads before it verifies them: enough to keep the batch busy
// and to let the lines that name one file be read together, few enough to keep memory small.
inline constexpr std::size_t VerifyStretch = 4096;

} // namespace talvex
