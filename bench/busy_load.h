// What the benchmarks that measure under load share: busy processes on the cores, and the
// scratch files a measurement reads. Both are removed at the end, and also when the program is
// interrupted (SIGINT, SIGTERM), so an aborted measurement leaves nothing behind.
#pragma once

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace talvex::bench {

namespace detail {

inline std::vector<pid_t> loadProcesses;
inline std::vector<std::string> scratchFiles;

inline void onSignal(int signalNumber)
{
    for (const pid_t pid : loadProcesses) {
        ::kill(pid, SIGKILL);
    }
    for (const std::string& file : scratchFiles) {
        ::unlink(file.c_str());
    }
    std::_Exit(128 + signalNumber);
}

} // namespace detail

// From here on an interruption ends the load processes and removes the scratch files.
inline void cleanUpOnSignal()
{
    std::signal(SIGINT, detail::onSignal);
    std::signal(SIGTERM, detail::onSignal);
}

// A file to remove by removeScratchFiles() or on an interruption.
inline void addScratchFile(std::string path)
{
    detail::scratchFiles.push_back(std::move(path));
}

inline void removeScratchFiles()
{
    for (const std::string& file : detail::scratchFiles) {
        ::unlink(file.c_str());
    }
    detail::scratchFiles.clear();
}

// Starts `processes` child processes that only spin, at normal priority.
inline void startLoad(unsigned processes)
{
    for (unsigned i = 0; i < processes; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            volatile unsigned long spin = 0;
            for (;;) {
                spin = spin + 1;
            }
        }
        if (pid > 0) {
            detail::loadProcesses.push_back(pid);
        }
    }
}

inline void stopLoad()
{
    for (const pid_t pid : detail::loadProcesses) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    detail::loadProcesses.clear();
}

} // namespace talvex::bench
