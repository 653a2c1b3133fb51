// Replays the inputs of a fuzz target as a regular test, without libFuzzer: every seed of the
// committed corpus and every input a fuzzing run once found failing (fuzz/regressions/<name>/).
// Each input runs in a child process of its own, so a broken property (an abort) or a crash
// names its input and the others still run.
//
// Usage: fuzz_replay_<name> KNOWN-LIST DIRECTORY...
// KNOWN-LIST names inputs of faults whose fix is still under way ("<name>/<file> what" a line):
// such an input that still fails is reported and counted apart; when it is the only kind of
// failure the program exits with 77, which ctest shows as skipped.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

constexpr int SkipCode = 77;

std::string readAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::set<std::string> knownInputs(const fs::path& list)
{
    std::set<std::string> known;
    std::istringstream lines(readAll(list));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        known.insert(line.substr(0, line.find(' ')));
    }
    return known;
}

// The child's end: empty when the input passed.
std::string replay(const std::string& bytes)
{
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return "cannot fork";
    }
    if (child == 0) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        std::exit(0); // the target's scratch files go with the child's static objects
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    // A child that aborted left its scratch folder (scratch_file.h) behind.
    for (const char* base : {"/dev/shm", "/tmp"}) {
        std::error_code ignored;
        fs::remove_all(fs::path(base) / ("talvex-fuzz-" + std::to_string(child)), ignored);
    }
    if (WIFSIGNALED(status)) {
        return "ends on signal " + std::to_string(WTERMSIG(status));
    }
    if (WEXITSTATUS(status) != 0) {
        return "exits with " + std::to_string(WEXITSTATUS(status));
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " KNOWN-LIST DIRECTORY...\n";
        return 2;
    }
    const std::set<std::string> known = knownInputs(argv[1]);
    int inputs = 0;
    int failed = 0;
    int knownFailed = 0;
    for (int a = 2; a < argc; ++a) {
        const fs::path directory = argv[a];
        if (!fs::is_directory(directory)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(directory)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            ++inputs;
            const std::string name = directory.filename().string() + "/" + file.filename().string();
            const std::string why = replay(readAll(file));
            if (why.empty()) {
                if (known.count(name) != 0) {
                    std::cout << "passes now (take it off the known list): " << name << "\n";
                }
                continue;
            }
            if (known.count(name) != 0) {
                ++knownFailed;
                std::cout << "known fault: " << file.string() << " " << why << "\n";
            } else {
                ++failed;
                std::cout << "FAILED: " << file.string() << " " << why << "\n";
            }
        }
    }
    std::cout << inputs << " inputs, " << failed << " failed, " << knownFailed << " known faults\n";
    if (inputs == 0) {
        std::cout << "no inputs\n";
        return 1;
    }
    if (failed != 0) {
        return 1;
    }
    return knownFailed != 0 ? SkipCode : 0;
}
