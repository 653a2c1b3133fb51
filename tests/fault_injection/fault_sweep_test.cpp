// Fault sweeps: each case runs a real program under the fault shim with one call failing (the
// N-th open, read, write, fsync, rename or linkat on the case's files, with ENOSPC, EIO, EINTR
// or a short count; for the run that hashes files, also a read after which the file is cut; the
// N-th close of a file opened for writing, with EIO or EDQUOT as NFS reports a failed
// write-back there), for every N the fault-free run reaches. Every case has to end with the old
// file intact or the new one whole and a clear message for a failure, or the right values; a
// success reported for a failure, a hang, a crash or a descriptor left open fails the sweep.
//
// The values a run must print come from independent tools: HMAC-SHA256 and HMAC-MD5 of
// 2,500,000 bytes 'a' under the key 0123456789abcdef0123456789abcdef, from
// `openssl dgst -sha256 -mac HMAC -macopt hexkey:...` and python's hmac/hashlib.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr auto ChildTimeout = std::chrono::seconds(20);

std::string readAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

struct Fault {
    std::string call; // empty: none
    std::string error;
    long n = 0;
    long count = 1; // 0: every call from the N-th on
};

struct RunResult {
    Fault fault; // what the run was asked to suffer
    bool timedOut = false;
    int signal = 0; // the signal that ended it, 0 if it exited
    int exitCode = -1;
    std::string out;
    std::string err;
    std::string log; // the shim's
    [[nodiscard]] bool injected() const { return log.find("inject ") != std::string::npos; }
    // The path of the file the fault was injected on ("inject CALL N ERROR PATH").
    [[nodiscard]] std::string injectedPath() const
    {
        const auto at = log.find("inject ");
        if (at == std::string::npos) {
            return {};
        }
        std::istringstream line(log.substr(at, log.find('\n', at) - at));
        std::string word, call, n, error, path;
        line >> word >> call >> n >> error;
        std::getline(line >> std::ws, path);
        return path;
    }
    [[nodiscard]] long calls(const std::string& call) const
    {
        const auto at = log.rfind("calls ");
        if (at == std::string::npos) {
            return 0;
        }
        const auto key = log.find(" " + call + "=", at);
        return key == std::string::npos ? 0 : std::stol(log.substr(key + call.size() + 2));
    }
    [[nodiscard]] std::string leaks() const
    {
        std::string found;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("leak ", 0) == 0) {
                found += line + "; ";
            }
        }
        return found;
    }
};

// Runs `argv` with the shim preloaded and `env` added, in `dir`'s scratch folder.
RunResult runUnderShim(const fs::path& dir, const std::vector<std::string>& argv,
    const std::vector<std::string>& env, const Fault& fault,
    std::chrono::seconds timeout = ChildTimeout)
{
    const fs::path work = dir.parent_path() / (dir.filename().string() + ".run");
    fs::create_directories(work);
    const fs::path out = work / "out", err = work / "err", log = work / "log";
    fs::remove(log);

    std::map<std::string, std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto equals = entry.find('=');
        variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    variables["LD_PRELOAD"] = TALVEX_FAULT_SHIM;
    // A sanitized program accepts the shim ahead of its runtime.
    auto& asan = variables["ASAN_OPTIONS"];
    asan += std::string(asan.empty() ? "" : ":") + "verify_asan_link_order=0";
    variables["TALVEX_FAULT_PATH"] = dir.string();
    variables["TALVEX_FAULT_LOG"] = log.string();
    variables["QT_QPA_PLATFORM"] = "offscreen";
    if (!fault.call.empty()) {
        variables["TALVEX_FAULT_CALL"] = fault.call;
        variables["TALVEX_FAULT_ERROR"] = fault.error;
        variables["TALVEX_FAULT_N"] = std::to_string(fault.n);
        variables["TALVEX_FAULT_COUNT"] = std::to_string(fault.count);
    }
    for (const auto& entry : env) {
        const auto equals = entry.find('=');
        variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    std::vector<std::string> entries;
    entries.reserve(variables.size());
    for (const auto& [name, value] : variables) {
        entries.push_back(name);
        entries.back().append("=").append(value);
    }
    std::vector<char*> envp;
    envp.reserve(entries.size() + 1);
    for (auto& entry : entries) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    argp.reserve(args.size() + 1);
    for (auto& arg : args) {
        argp.push_back(arg.data());
    }
    argp.push_back(nullptr);

    RunResult result;
    result.fault = fault;
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "r", stdin);
        freopen(out.c_str(), "w", stdout);
        freopen(err.c_str(), "w", stderr);
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!result.timedOut) {
        if (WIFSIGNALED(status)) {
            result.signal = WTERMSIG(status);
        } else {
            result.exitCode = WEXITSTATUS(status);
        }
    }
    result.out = readAll(out);
    result.err = readAll(err);
    result.log = readAll(log);
    return result;
}

enum class Outcome { Whole, Intact, Message, Values, Fault };
constexpr const char* OutcomeNames[] = {
    "new file whole", "old file intact", "message", "right values", "fault"};

struct Verdict {
    Outcome outcome;
    std::string why; // for a fault
};

// What every case must avoid whatever it does: a hang, a crash, a descriptor left open.
std::optional<Verdict> basicFault(const RunResult& run)
{
    if (run.timedOut) {
        return Verdict{Outcome::Fault, "hangs (killed)"};
    }
    if (run.signal) {
        return Verdict{Outcome::Fault,
            "ends on signal " + std::to_string(run.signal) + ": " + run.err.substr(0, 300)};
    }
    if (!run.leaks().empty()) {
        return Verdict{Outcome::Fault, "leaves open: " + run.leaks()};
    }
    return std::nullopt;
}

struct Scenario {
    std::string name;
    // Lays out the case's files in `dir` (emptied before).
    std::function<void(const fs::path& dir)> prepare;
    std::function<std::vector<std::string>(const fs::path& dir)> command;
    std::function<std::vector<std::string>(const fs::path& dir)> environment;
    // Judges one run against the fault-free run's result.
    std::function<Verdict(const fs::path& dir, const RunResult& run, const RunResult& clean)> judge;
    // Whether the reads are also made to cut their file (for a run that reads files to hash).
    bool cutsFiles = false;
};

// A case known to misbehave whose fix is under way in the owning area: it is counted apart and
// does not fail the sweep, and the report names it.
struct KnownFault {
    std::string scenario;
    std::string call;
    std::string error; // empty: any
    std::string what;
};

const std::vector<KnownFault>& knownFaults()
{
    // None at present: every case of every sweep has to pass.
    static const std::vector<KnownFault> faults;
    return faults;
}

const KnownFault* knownFault(const std::string& scenario, const Fault& fault)
{
    for (const auto& known : knownFaults()) {
        if (known.scenario == scenario && known.call == fault.call &&
            (known.error.empty() || known.error == fault.error)) {
            return &known;
        }
    }
    return nullptr;
}

std::vector<std::string> errorsFor(const std::string& call)
{
    if (call == "close") {
        return {"EIO", "EDQUOT"};
    }
    if (call == "read" || call == "write") {
        return {"ENOSPC", "EIO", "EINTR", "SHORT"};
    }
    return {"ENOSPC", "EIO", "EINTR"};
}

fs::path scratchFor(const std::string& name)
{
    return fs::temp_directory_path() / ("talvex-fault-" + name + "-" + std::to_string(getpid())) /
        "files";
}

// One line for scripts/reliability-figures, when it asked for them.
void writeFigures(const std::string& name, int cases, std::map<Outcome, int>& tally, int known)
{
    if (const char* figures = std::getenv("TALVEX_FIGURES_DIR")) {
        std::ofstream line(fs::path(figures) / ("faults-" + name + ".tsv"));
        line << name << '\t' << cases << '\t' << tally[Outcome::Whole] << '\t'
             << tally[Outcome::Intact] << '\t' << tally[Outcome::Message] << '\t'
             << tally[Outcome::Values] << '\t' << known << '\t' << tally[Outcome::Fault] << '\n';
    }
}

void sweep(const Scenario& scenario)
{
    const fs::path dir = scratchFor(scenario.name);
    auto fresh = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        scenario.prepare(dir);
    };
    fresh();
    const RunResult clean =
        runUnderShim(dir, scenario.command(dir), scenario.environment(dir), Fault{});
    const Verdict cleanVerdict = scenario.judge(dir, clean, clean);
    ASSERT_NE(cleanVerdict.outcome, Outcome::Fault)
        << "without a fault: " << cleanVerdict.why << "\n"
        << clean.err;

    std::map<Outcome, int> tally;
    int cases = 0, known = 0;
    std::string knownList;
    for (const std::string call : {"open", "read", "write", "fsync", "rename", "linkat", "close"}) {
        const long reached = clean.calls(call);
        std::vector<std::string> errors = errorsFor(call);
        if (call == std::string("read") && scenario.cutsFiles) {
            errors.emplace_back("CUT");
        }
        for (const auto& error : errors) {
            for (long n = 1; n <= reached; ++n) {
                fresh();
                const Fault fault{call, error, n, 1};
                const RunResult run =
                    runUnderShim(dir, scenario.command(dir), scenario.environment(dir), fault);
                if (!run.injected()) {
                    continue; // this run took another path and never reached the N-th call
                }
                ++cases;
                const Verdict verdict = scenario.judge(dir, run, clean);
                if (verdict.outcome != Outcome::Fault) {
                    ++tally[verdict.outcome];
                    continue;
                }
                std::string where = scenario.name;
                where.append(": ").append(call).append(" #").append(std::to_string(n));
                where.append(" ").append(error).append(": ").append(verdict.why);
                if (const KnownFault* k = knownFault(scenario.name, fault)) {
                    ++known;
                    knownList += "  known (" + k->what + ") " + where + "\n";
                    continue;
                }
                ++tally[Outcome::Fault];
                ADD_FAILURE() << where << "\nstdout: " << run.out.substr(0, 400)
                              << "\nstderr: " << run.err.substr(0, 400);
            }
        }
    }
    fs::remove_all(dir.parent_path());

    std::ostringstream summary;
    summary << scenario.name << ": " << cases << " faults injected";
    for (int o = 0; o <= static_cast<int>(Outcome::Fault); ++o) {
        summary << ", " << tally[static_cast<Outcome>(o)] << " " << OutcomeNames[o];
    }
    summary << ", " << known << " known faults";
    std::cout << summary.str() << "\n" << knownList;
    writeFigures(scenario.name, cases, tally, known);
    EXPECT_GT(cases, 0) << "no fault was ever injected";
}

// The window's writes: the file `target` in `dir` held `old` before the run.
Verdict judgeFileWrite(const fs::path& dir, const std::string& target, const std::string& old,
    const RunResult& run, const RunResult& clean, const std::string& cleanNew)
{
    if (auto fault = basicFault(run)) {
        return *fault;
    }
    const fs::path path = dir / target;
    const std::string now = fs::exists(path) ? readAll(path) : std::string("(missing)");
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != target && name != target + ".bak") {
            strays.push_back(name);
        }
    }
    if (!strays.empty()) {
        return {Outcome::Fault, "leaves " + strays.front() + " beside the file"};
    }
    const bool saidSaved = run.exitCode == 0 && run.out.find("saved") != std::string::npos;
    const bool showedBox = run.err.find("box: ") != std::string::npos;
    if (&run == &clean) {
        return saidSaved && now != old ? Verdict{Outcome::Whole, {}}
                                       : Verdict{Outcome::Fault, "the fault-free write failed"};
    }
    if (saidSaved) {
        // After a failed fsync the data may never reach the disk, and a second fsync would
        // succeed without writing it: the save has failed whatever the file reads back as.
        const bool flushFailed = run.fault.call == "fsync" &&
            (run.fault.error == "EIO" || run.fault.error == "ENOSPC") && run.injected();
        if (flushFailed) {
            return {Outcome::Fault, "reports success after a failed fsync"};
        }
        // Likewise a failed close of a file written: NFS reports there the write-back that
        // failed, and the data is not on the server.
        if (run.fault.call == "close" && run.injected()) {
            return {Outcome::Fault, "reports success after a failed close"};
        }
        if (now == cleanNew) {
            return {Outcome::Whole, {}};
        }
        return {Outcome::Fault,
            now == old ? "reports success but the file was not written"
                       : "reports success but the file is not what a clean save writes (" +
                    std::to_string(now.size()) + " bytes)"};
    }
    if (run.exitCode != 1) {
        return {Outcome::Fault, "exits with " + std::to_string(run.exitCode)};
    }
    if (!showedBox) {
        return {Outcome::Fault, "fails without a message"};
    }
    if (now == old) {
        return {Outcome::Intact, {}};
    }
    if (now == cleanNew) {
        return {Outcome::Whole, {}};
    }
    return {Outcome::Fault,
        "reports the failure but the file is neither the old one nor the new one (" +
            std::to_string(old.size()) + " -> " + std::to_string(now.size()) + " bytes)"};
}

// The fault-free run's result, kept per scenario for the judge.
std::string& cleanNewOf(const std::string& scenario)
{
    static std::map<std::string, std::string> results;
    return results[scenario];
}

Scenario fileWriteScenario(const std::string& name, const std::string& target,
    const std::string& old, std::function<std::vector<std::string>(const fs::path&)> command,
    std::function<std::vector<std::string>(const fs::path&)> environment)
{
    Scenario scenario;
    scenario.name = name;
    scenario.prepare = [target, old](const fs::path& dir) { writeAll(dir / target, old); };
    scenario.command = std::move(command);
    scenario.environment = std::move(environment);
    scenario.judge = [name, target, old](
                         const fs::path& dir, const RunResult& run, const RunResult& clean) {
        if (&run == &clean) {
            cleanNewOf(name) = readAll(dir / target);
        }
        return judgeFileWrite(dir, target, old, run, clean, cleanNewOf(name));
    };
    return scenario;
}

std::vector<std::string> noEnvironment(const fs::path&)
{
    return {};
}

TEST(FaultSweep, SaveConfig)
{
    const std::string old = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<sections>\n"
                            "  <comment>kept by hand</comment>\n"
                            "  <section name=\"mine\">\n"
                            "    <item key=\"colour\" value=\"blue\"/>\n"
                            "  </section>\n"
                            "  <section name=\"md5\">\n"
                            "    <item key=\"checked\" value=\"False\"/>\n"
                            "  </section>\n"
                            "</sections>\n";
    sweep(fileWriteScenario(
        "SaveConfig", "config.xml", old,
        [](const fs::path& dir) {
            return std::vector<std::string>{
                TALVEX_FAULT_DRIVER, "save-config", (dir / "config.xml").string()};
        },
        noEnvironment));
}

// After the rename, the folder itself is flushed: a failing fsync on the folder's own
// descriptor is reached, and said, with the new file in place.
TEST(FaultSweep, SaveConfigFlushesTheFolder)
{
    const fs::path dir = scratchFor("SaveConfigFolder");
    const std::string old = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections/>\n";
    const auto fresh = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeAll(dir / "config.xml", old);
    };
    const std::vector<std::string> command{
        TALVEX_FAULT_DRIVER, "save-config", (dir / "config.xml").string()};
    fresh();
    const RunResult clean = runUnderShim(dir, command, {}, Fault{});
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    const std::string saved = readAll(dir / "config.xml");
    bool folderSynced = false;
    for (long n = 1; n <= clean.calls("fsync"); ++n) {
        fresh();
        const RunResult run = runUnderShim(dir, command, {}, Fault{"fsync", "EIO", n, 1});
        if (run.injectedPath() != dir.string()) {
            continue;
        }
        folderSynced = true;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(
            run.err.find("box: The settings were written to " + (dir / "config.xml").string() +
                ", but its folder could not be flushed to the disk: " + std::strerror(EIO)),
            std::string::npos)
            << run.err;
        EXPECT_EQ(readAll(dir / "config.xml"), saved);
    }
    fs::remove_all(dir.parent_path());
    EXPECT_TRUE(folderSynced) << "no fsync of " << dir << " in " << clean.log;
}

TEST(FaultSweep, SaveData)
{
    sweep(fileWriteScenario(
        "SaveData", "report.txt", "File Name/Text: /data/older.bin\r\nMD5: 0123",
        [](const fs::path& dir) {
            return std::vector<std::string>{
                TALVEX_FAULT_DRIVER, "save-data", (dir / "report.txt").string()};
        },
        noEnvironment));
}

TEST(FaultSweep, RegistryWrite)
{
    sweep(fileWriteScenario(
        "RegistryWrite", "registry.ini",
        "Install_Dir=/opt/talvex-old\nRemember Window Location 2=1\n",
        [](const fs::path&) {
            return std::vector<std::string>{TALVEX_FAULT_DRIVER, "registry-write"};
        },
        [](const fs::path& dir) {
            return std::vector<std::string>{"TALVEX_REGISTRY=" + (dir / "registry.ini").string(),
                "XDG_CONFIG_HOME=" + dir.string()};
        }));
}

// The window's own registry write, through what its menu calls.
TEST(FaultSweep, RememberPosition)
{
    sweep(fileWriteScenario(
        "RememberPosition", "registry.ini",
        "Install_Dir=/opt/talvex\nRemember Window Location 2=False\n",
        [](const fs::path&) {
            return std::vector<std::string>{TALVEX_FAULT_DRIVER, "remember-position"};
        },
        [](const fs::path& dir) {
            return std::vector<std::string>{"TALVEX_REGISTRY=" + (dir / "registry.ini").string(),
                "XDG_CONFIG_HOME=" + dir.string()};
        }));
}

constexpr const char* KeyText = "0123456789abcdef0123456789abcdef\n";
constexpr const char* HmacSha256 =
    "72b42fec3c2f3847781f06cfe17b636205930f40a9f6635a30edb95f89e6a54a";
constexpr const char* HmacMd5 = "175c1dab81797d6cf6c58bc6c34b8ffa";

std::vector<std::string> fileRunCommand(const fs::path& dir)
{
    return {TALVEXSUM_PATH, "-a", "sha256,md5", "--compare", (dir / "b").string(),
        "--hmac-key-file", (dir / "key").string(), (dir / "a").string()};
}

std::string expectedFileRunReport(const fs::path& dir)
{
    std::string text;
    for (const char* file : {"a", "b"}) {
        text += "File Name/Text: " + (dir / file).string() + "\n";
        text += std::string("SHA256: ") + HmacSha256 + "\nMD5: " + HmacMd5 + "\n\n";
    }
    return text + "SHA256: match\nMD5: match\n";
}

Verdict judgeFileRun(const fs::path& dir, const RunResult& run)
{
    if (auto fault = basicFault(run)) {
        return *fault;
    }
    // A file to hash cut while it was read (even after its last byte) has no values: none of
    // its versions gave them. The key file cut after it was read is another matter: the key
    // the run read is whole.
    const bool dataCut = run.fault.error == "CUT" && run.injected() &&
        (run.injectedPath() == (dir / "a").string() || run.injectedPath() == (dir / "b").string());
    if (dataCut && run.exitCode == 0) {
        return {Outcome::Fault, "reports values of a file cut while it was read"};
    }
    if (run.fault.error == "CUT" && !dataCut && run.exitCode == 0) {
        return {Outcome::Values, {}}; // the values of the key as read, which may be the cut one
    }
    if (run.exitCode == 0) {
        return run.out == expectedFileRunReport(dir)
            ? Verdict{Outcome::Values, {}}
            : Verdict{Outcome::Fault, "reports success with other values: " + run.out};
    }
    if (run.exitCode != 2) {
        return {Outcome::Fault,
            "exits with " + std::to_string(run.exitCode) + " (a comparison verdict for a fault)"};
    }
    if (run.err.find("talvexsum: ") == std::string::npos) {
        return {Outcome::Fault, "fails without a message"};
    }
    // A failed run may have printed some values first; each must be right, and no verdict.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const bool right = line.empty() || line.rfind("File Name/Text: ", 0) == 0 ||
            line == std::string("SHA256: ") + HmacSha256 || line == std::string("MD5: ") + HmacMd5;
        if (!right) {
            return {Outcome::Fault, "a failed run printed \"" + line + "\""};
        }
    }
    return {Outcome::Message, {}};
}

Scenario fileRunScenario()
{
    Scenario scenario;
    scenario.name = "FileRunWithCompareAndKey";
    scenario.prepare = [](const fs::path& dir) {
        const std::string data(2'500'000, 'a');
        writeAll(dir / "a", data);
        writeAll(dir / "b", data);
        writeAll(dir / "key", KeyText);
    };
    scenario.command = fileRunCommand;
    scenario.environment = noEnvironment;
    scenario.judge = [](const fs::path& dir, const RunResult& run, const RunResult&) {
        return judgeFileRun(dir, run);
    };
    scenario.cutsFiles = true;
    return scenario;
}

TEST(FaultSweep, FileRunWithCompareAndKey)
{
    sweep(fileRunScenario());
}

// A read that fails with EINTR or EAGAIN every time must still end, with a read failure.
TEST(FaultSweep, ReadInterruptedForeverEnds)
{
    const Scenario scenario = fileRunScenario();
    const fs::path dir = scratchFor("forever");
    std::map<Outcome, int> tally;
    for (const char* error : {"EINTR", "EAGAIN"}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        scenario.prepare(dir);
        // From the third read on: the key file has been read, the data reads never succeed.
        const RunResult run = runUnderShim(
            dir, fileRunCommand(dir), {}, Fault{"read", error, 3, 0}, std::chrono::seconds(10));
        ASSERT_TRUE(run.injected());
        const Verdict verdict = judgeFileRun(dir, run);
        ++tally[verdict.outcome];
        EXPECT_EQ(verdict.outcome, Outcome::Message) << error << ": " << verdict.why;
    }
    fs::remove_all(dir.parent_path());
    writeFigures("ReadFailingForever", 2, tally, 0);
}

} // namespace
