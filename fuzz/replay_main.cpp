// Replays the inputs of a fuzz target as a regular test, without libFuzzer: every seed of the
// committed corpus and every input a fuzzing run once found failing (fuzz/regressions/<name>/).
// Each input runs in a child process of its own, so a broken property (an abort) or a crash
// names its input and the others still run.
//
// Each input has the time libFuzzer gives one in scripts/fuzz (-timeout): one that takes longer
// fails like a crash, so that an input once found slow stays fast.
//
// An input too large to commit (a line of megabytes) is committed as its recipe, a file named
// *.repeat: each line "COUNT TEXT" adds TEXT COUNT times, "\\", "\n", "\t" and "\xHH" in TEXT
// standing for their bytes; lines that start with "#" say what the input is.
//
// Usage: fuzz_replay_<name> KNOWN-LIST DIRECTORY...
// KNOWN-LIST names inputs of faults whose fix is still under way ("<name>/<file> what" a line):
// such an input that still fails is reported and counted apart; when it is the only kind of
// failure the program exits with 77, which ctest shows as skipped.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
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
#include <string_view>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

constexpr int SkipCode = 77;
constexpr unsigned InputSeconds = 10; // scripts/fuzz's -timeout
constexpr std::string_view RecipeSuffix = ".repeat";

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

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The text of a recipe line with its escapes undone; false for an escape it does not know.
bool unescapeRecipeText(std::string_view text, std::string& out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'x': {
            const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return false;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

// The input a recipe describes; empty `error` when it could be read.
std::string expandRecipe(const std::string& recipe, std::string& error)
{
    std::string input;
    std::istringstream lines(recipe);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t blank = line.find(' ');
        std::size_t count = 0;
        std::string text;
        const char* const end = line.data() + (blank == std::string::npos ? 0 : blank);
        if (blank == std::string::npos || blank == 0 ||
            std::from_chars(line.data(), end, count).ptr != end ||
            !unescapeRecipeText(std::string_view(line).substr(blank + 1), text)) {
            error = "recipe line " + std::to_string(number) + " is not COUNT TEXT";
            return {};
        }
        for (std::size_t k = 0; k < count; ++k) {
            input += text;
        }
    }
    return input;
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
        ::alarm(InputSeconds);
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
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        return "takes longer than " + std::to_string(InputSeconds) + " s";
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
            std::string why;
            if (file.filename().string().ends_with(RecipeSuffix)) {
                const std::string input = expandRecipe(readAll(file), why);
                if (why.empty()) {
                    why = replay(input);
                }
            } else {
                why = replay(readAll(file));
            }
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
