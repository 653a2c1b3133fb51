#include "app/cli/list_check.h"

#include "app/cli/console.h"
#include "app/cli/progress_line.h"
#include "app/cli/request_building.h"
#include "app/cli/sum_file_text.h"
#include "engine/lists/sum_format.h"
#include "engine/pass/block_pass.h"
#include "engine/pass/thread_budget.h"
#include "engine/run/file_hasher.h"
#include "engine/run/run_events.h"
#include "engine/run/small_file.h"
#include "engine/text/name_escape.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace talvex::cli {

namespace {

// A file of one block at most is hashed whole from memory: most of what it costs is its
// setting up, not its reading. Larger ones up to a MiB still go alongside others, through an
// ordinary run each; anything else is read on its own, so that one disk is never asked for
// two large files at once.
const std::size_t WholeFileLimit = PassOptions{}.blockSize;
constexpr std::uint64_t AlongsideLimit = std::uint64_t{1} << 20;
// Lines waiting for their verdict, and so files hashed ahead of the first of them.
constexpr std::size_t Window = 512;
// A helper looks for the next file for a few tens of microseconds before it sleeps: the main
// thread reads a line and queues its file in about a microsecond, so while it keeps up no
// helper sleeps and none needs waking.
constexpr int SpinsBeforeSleep = 1000;
// Files queued before sleeping helpers are woken: one wake-up for several files.
constexpr std::uint64_t WakeEvery = 32;

// A short wait in a spinning loop that leaves the core's other hardware thread its share.
void spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

enum JobState : int { Waiting, Done, OnItsOwn };

// One listed file and what hashing it came to.
struct Job {
    std::string name;
    HashSelection selection;
    // The other types of its lines' lengths: hashed at once when the file gives its bytes
    // only once, else only when the usual one does not match.
    HashSelection alternatives;
    std::atomic<int> state{Waiting};
    std::vector<SmallFileValue> values; // the types its runs gave, by kind
    std::optional<InputProblem> precheck; // why it could not be opened
    std::optional<std::string> failure; // why its run failed
    std::optional<std::string> againFailure; // why its read for the other types failed
    InputOpening opening; // a file to read on its own: as a helper opened it
};

struct PendingLine {
    std::shared_ptr<Job> job;
    HashKind kind{};
    std::string fileName;
    std::string value;
    std::vector<HashKind> alternatives; // ListLine::alternatives
};

// The types wanted of a file that several lines name.
struct RepeatedName {
    HashSelection selection;
    HashSelection alternatives;
    std::size_t linesLeft = 0;
};

// What the first reading keeps of a line to verify: enough to find the names that come back
// and to see that the second reading reads the same list.
struct ScannedLine {
    std::uint64_t nameHash = 0;
    HashKind kind{};
    HashSelection alternatives;
};

// Which value of the file a line's value is, when it is not the one its type first stands for:
// another type of its length, or the type's second form (ED2K with an empty last block).
struct Match {
    HashKind kind{};
    bool otherForm = false;
};

std::uint64_t nameHash(const std::string& name)
{
    return std::hash<std::string>{}(name);
}

void takeResult(Job& job, const HashSelection& selection, const HashResult& result,
    std::optional<std::string>& failure)
{
    if (result.status != HashResult::Status::Completed) {
        failure = result.message;
        return;
    }
    for (const HashInfo& row : HashCatalogue::all()) {
        const std::optional<SideValue>& input = result.of(row.kind).input;
        if (selection.has(row.kind) && input) {
            job.values.push_back(
                {row.kind, RowValue{input->text, input->computed, input->reason, input->otherForm}});
        }
    }
}

const RowValue* valueOf(const Job& job, HashKind kind)
{
    for (const SmallFileValue& value : job.values) {
        if (value.kind == kind) {
            return &value.value;
        }
    }
    return nullptr;
}

// The value of `kind` the runs gave agrees with the listed one, in either of its forms.
std::optional<Match> matchIn(const Job& job, HashKind kind, std::string_view listed)
{
    const RowValue* value = valueOf(job, kind);
    if (value == nullptr || !value->computed) {
        return std::nullopt;
    }
    if (valuesAgree(kind, value->text, listed)) {
        return Match{kind, false};
    }
    if (!value->otherForm.empty() && valuesAgree(kind, value->otherForm, listed)) {
        return Match{kind, true};
    }
    return std::nullopt;
}

// What a verdict says of the value that matched, when it is not the one the line's type first
// stands for: " (SHA3-512)", " (Ed2k Hash with an empty last block)".
std::string matchNote(HashKind listed, const Match& match)
{
    if (match.kind == listed && !match.otherForm) {
        return {};
    }
    std::string note = " (" + std::string(HashCatalogue::info(match.kind).displayName);
    if (match.otherForm) {
        note += " with an empty last block";
    }
    return note + ')';
}

std::string changedMessage(const std::string& name)
{
    return describeFailure(
        event::Failed{FileRole::Input, FailureKind::Changed, name, "changed while it was read"});
}

} // namespace

class ListChecker::Work {
public:
    Work(const Options& options, Console& console, ProgressLine& progress)
        : m_options(options)
        , m_console(console)
        , m_progress(progress)
        , m_helpersWanted(std::clamp(usableCores(), 1U, 8U) - 1)
        , m_hasher(WholeFileLimit, options.hmac(), options.hmacKey.value_or(std::string()))
        , m_ring(Window)
    {
        // A terminal shows each verdict as it comes; a file or a pipe takes them in writes of
        // many lines.
        m_console.gather(::isatty(STDOUT_FILENO) == 0);
    }

    ~Work()
    {
        m_console.gather(false);
        m_quit.store(true);
        m_published.fetch_add(1); // wakes every helper
        m_published.notify_all();
        // The threads are joined as the vector goes.
    }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

    ListVerdicts check(SumFileText& text, const ListTypes& types, const std::string& listName,
        const std::function<void(const ListLine&)>& seen)
    {
        ListVerdicts verdicts;
        std::vector<ScannedLine> scanned;
        {
            SumListReader reader(types, listName);
            while (const std::optional<SumFileText::Line> line = text.next()) {
                ListLine read = line->tooLong ? reader.skip() : reader.next(line->text);
                seen(read);
                if (read.kind == ListLine::Kind::NotUnderstood) {
                    ++verdicts.scan.malformed;
                } else if (read.kind == ListLine::Kind::Ambiguous) {
                    verdicts.scan.needsType = true;
                    return verdicts;
                } else if (read.kind == ListLine::Kind::Value) {
                    scanned.push_back({nameHash(read.fileName), read.type, selectionOf(read)});
                }
            }
        }
        verdicts.scan.values = scanned.size();
        if (!text.error().empty()) {
            verdicts.error = text.error();
            return verdicts;
        }
        if (scanned.empty()) {
            return verdicts;
        }
        m_repeated = repeatedNames(scanned);
        scanned.shrink_to_fit();
        m_tally = {};
        if (!text.rewind()) {
            verdicts.error = text.error();
            return verdicts;
        }
        verdicts.checked = true;
        std::size_t index = 0;
        bool changed = false;
        SumListReader reader(types, listName);
        while (const std::optional<SumFileText::Line> line = text.next()) {
            ListLine read = line->tooLong ? reader.skip() : reader.next(line->text);
            if (read.kind != ListLine::Kind::Value) {
                continue;
            }
            if (index >= scanned.size() || nameHash(read.fileName) != scanned[index].nameHash ||
                read.type != scanned[index].kind) {
                changed = true;
                break;
            }
            ++index;
            while (m_pending.size() >= Window) {
                printFront();
            }
            std::shared_ptr<Job> job = jobFor(read);
            m_pending.push_back({std::move(job), read.type, std::move(read.fileName),
                std::move(read.value), std::move(read.alternatives)});
            printReady();
        }
        while (!m_pending.empty()) {
            printFront();
        }
        m_open.clear();
        m_repeated.clear();
        verdicts.tally = m_tally;
        if (!text.error().empty()) {
            verdicts.error = text.error();
        } else if (changed || index != scanned.size()) {
            verdicts.error = "changed while it was read";
        }
        return verdicts;
    }

private:
    static HashSelection selectionOf(const ListLine& line)
    {
        HashSelection selection;
        for (const HashKind kind : line.alternatives) {
            selection.set(kind);
        }
        return selection;
    }

    // The names that more than one line gives, with every type their lines want.
    static std::unordered_map<std::uint64_t, RepeatedName> repeatedNames(
        const std::vector<ScannedLine>& lines)
    {
        std::vector<std::uint64_t> sorted;
        sorted.reserve(lines.size());
        for (const ScannedLine& line : lines) {
            sorted.push_back(line.nameHash);
        }
        std::sort(sorted.begin(), sorted.end());
        std::unordered_map<std::uint64_t, RepeatedName> repeated;
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            if (sorted[i] == sorted[i - 1]) {
                repeated.emplace(sorted[i], RepeatedName{});
            }
        }
        if (repeated.empty()) {
            return repeated;
        }
        for (const ScannedLine& line : lines) {
            if (const auto found = repeated.find(line.nameHash); found != repeated.end()) {
                found->second.selection.set(line.kind);
                for (const HashInfo& row : HashCatalogue::all()) {
                    if (line.alternatives.has(row.kind)) {
                        found->second.alternatives.set(row.kind);
                    }
                }
                ++found->second.linesLeft;
            }
        }
        return repeated;
    }

    // The file of a line: the one an earlier line named, or a new one, queued for hashing. Two
    // names with the same hash share its types, which costs only time; their files are apart.
    std::shared_ptr<Job> jobFor(const ListLine& line)
    {
        const auto repeated =
            m_repeated.empty() ? m_repeated.end() : m_repeated.find(nameHash(line.fileName));
        if (repeated == m_repeated.end()) {
            HashSelection selection;
            selection.set(line.type);
            return queue(line.fileName, selection, selectionOf(line));
        }
        std::shared_ptr<Job> job;
        if (const auto open = m_open.find(line.fileName); open != m_open.end()) {
            job = open->second;
        } else {
            job = queue(line.fileName, repeated->second.selection, repeated->second.alternatives);
            m_open.emplace(line.fileName, job);
        }
        if (--repeated->second.linesLeft == 0) {
            m_open.erase(line.fileName);
        }
        return job;
    }

    std::shared_ptr<Job> queue(
        const std::string& name, HashSelection selection, const HashSelection& alternatives)
    {
        auto job = std::make_shared<Job>();
        job->name = name;
        // The type that matched last in place of the usual one goes along at once: a list is
        // mostly of one type.
        for (const auto& [length, kind] : m_learned) {
            if (alternatives.has(kind)) {
                selection.set(kind);
            }
        }
        job->selection = selection;
        job->alternatives = alternatives;
        startHelpers();
        if (m_helpers.empty()) {
            hash(*job, m_hasher, m_progress, true);
            return job;
        }
        // The slot held the file `Window` files back, whose first line has had its verdict:
        // its helper has taken it long since.
        const std::uint64_t number = m_published.load(std::memory_order_relaxed);
        m_ring[number % Window] = job;
        m_published.store(number + 1);
        wakeHelpers(false);
        return job;
    }

    void startHelpers()
    {
        while (!m_refused && m_helpers.size() < m_helpersWanted) {
            try {
                m_helpers.emplace_back([this] { helperLoop(); });
            } catch (const std::system_error&) {
                m_refused = true; // fewer threads only take longer
            }
        }
    }

    void wakeHelpers(bool now)
    {
        const std::uint64_t published = m_published.load(std::memory_order_relaxed);
        if (m_sleeping.load() > 0 && (now || published - m_woken >= WakeEvery)) {
            m_woken = published;
            m_published.notify_all();
        }
    }

    // The file with ticket `ticket` once it is queued; null when the checker ends.
    std::shared_ptr<Job> awaitTicket(std::uint64_t ticket)
    {
        int spins = 0;
        for (;;) {
            const std::uint64_t published = m_published.load();
            if (m_quit.load()) {
                return nullptr;
            }
            if (ticket < published) {
                return m_ring[ticket % Window];
            }
            if (++spins < SpinsBeforeSleep) {
                spinPause();
                continue;
            }
            m_sleeping.fetch_add(1);
            if (m_published.load() == published && !m_quit.load()) {
                m_published.wait(published);
            }
            m_sleeping.fetch_sub(1);
            spins = 0;
        }
    }

    void helperLoop()
    {
        SmallFileHasher hasher(
            WholeFileLimit, m_options.hmac(), m_options.hmacKey.value_or(std::string()));
        // Small files share no progress line.
        NoInputProgress silent;
        for (;;) {
            const std::shared_ptr<Job> job = awaitTicket(m_next.fetch_add(1));
            if (!job) {
                return;
            }
            hash(*job, hasher, silent, false);
        }
    }

    // Hashes a file on the calling thread; on a helper (not `main`), a file that is to be read
    // on its own is left for the main thread.
    void hash(Job& job, SmallFileHasher& hasher, InputProgress& progress, bool main)
    {
        const bool standardInput = job.name == "-";
        if (!standardInput) {
            switch (hasher.hash(job.name, job.selection, job.values)) {
            case SmallFileOutcome::Hashed: finish(job, Done); return;
            case SmallFileOutcome::Changed:
                job.failure = changedMessage(job.name);
                finish(job, Done);
                return;
            case SmallFileOutcome::Ordinary: break;
            }
            job.opening = openInput(job.name);
            if (job.opening.problem) {
                job.precheck = std::move(job.opening.problem);
                finish(job, Done);
                return;
            }
            const std::optional<OpenedFile>& file = job.opening.file;
            const bool alongside = file && !file->isStream() && file->size() <= AlongsideLimit;
            if (!main && !alongside) {
                finish(job, OnItsOwn);
                return;
            }
        } else if (!main) {
            finish(job, OnItsOwn);
            return;
        }
        hashOnItsOwn(job, progress);
        finish(job, Done);
    }

    // An ordinary run, as a file named on the command line gets.
    void hashOnItsOwn(Job& job, InputProgress& progress)
    {
        if (job.name == "-") {
            job.opening = openInput(job.name);
            if (job.opening.problem) {
                job.precheck = std::move(job.opening.problem);
                return;
            }
        }
        std::optional<OpenedFile> file = std::move(job.opening.file);
        job.opening = {};
        // A stream is read once: it feeds the other types of its lines' lengths at once.
        HashSelection selection = job.selection;
        if (!file || file->isStream()) {
            for (const HashInfo& row : HashCatalogue::all()) {
                if (job.alternatives.has(row.kind)) {
                    selection.set(row.kind);
                }
            }
        }
        takeResult(job, selection,
            hashInput(InputRun{checkRequestFor(m_options, job.name, selection), std::move(file)},
                progress),
            job.failure);
    }

    static void finish(Job& job, JobState state)
    {
        job.state.store(state);
        job.state.notify_all();
    }

    // Waits for the first pending line's file (helping with the queue meanwhile, and reading
    // a file left for this thread) and prints its verdict.
    void printFront()
    {
        Job& job = *m_pending.front().job;
        for (int state = job.state.load(); state != Done; state = job.state.load()) {
            if (state == OnItsOwn) {
                hashOnItsOwn(job, m_progress);
                finish(job, Done);
                break;
            }
            wakeHelpers(true);
            if (!helpWithOne()) {
                job.state.wait(Waiting);
            }
        }
        printReady();
    }

    // Hashes the next queued file on this thread; false when none is waiting for a helper.
    bool helpWithOne()
    {
        std::uint64_t next = m_next.load();
        while (next < m_published.load()) {
            if (m_next.compare_exchange_weak(next, next + 1)) {
                const std::shared_ptr<Job> job = m_ring[next % Window];
                hash(*job, m_hasher, m_progress, true);
                return true;
            }
        }
        return false;
    }

    // The verdicts of the pending lines whose files are hashed, in line order.
    void printReady()
    {
        while (!m_pending.empty() && m_pending.front().job->state.load() == Done) {
            judge(m_pending.front());
            m_pending.pop_front();
        }
    }

    // Whether the line's value is that of another type of its length, of those the runs gave.
    std::optional<Match> otherTypeMatch(const PendingLine& line)
    {
        for (const HashKind other : line.alternatives) {
            if (std::optional<Match> match = matchIn(*line.job, other, line.value)) {
                m_learned[line.value.size()] = other;
                return match;
            }
        }
        return std::nullopt;
    }

    // The file read again, on this thread, for the types of the line's length it has not been
    // hashed for; false (and Job::againFailure) when that read fails.
    bool hashAgain(Job& job, const HashSelection& others)
    {
        std::vector<SmallFileValue> more;
        switch (m_hasher.hash(job.name, others, more)) {
        case SmallFileOutcome::Hashed:
            job.values.insert(job.values.end(), more.begin(), more.end());
            return true;
        case SmallFileOutcome::Changed: job.againFailure = changedMessage(job.name); return false;
        case SmallFileOutcome::Ordinary: break;
        }
        InputOpening opening = openInput(job.name);
        if (opening.problem) {
            job.againFailure = opening.problem->message;
            return false;
        }
        takeResult(job, others,
            hashInput(InputRun{checkRequestFor(m_options, job.name, others),
                          std::move(opening.file)},
                m_progress),
            job.againFailure);
        return !job.againFailure;
    }

    void judge(const PendingLine& line)
    {
        Job& job = *line.job;
        if (job.precheck && job.precheck->missing && m_options.ignoreMissing) {
            return;
        }
        // As sha256sum -c 9.1 shows names: as they are unless they could break the line.
        const std::string name = escapedTextField(line.fileName);
        if (job.precheck || job.failure) {
            unreadable(name, job.precheck ? job.precheck->message : *job.failure);
            return;
        }
        const RowValue* value = valueOf(job, line.kind);
        // No value is no mismatch: the file may well have the listed one.
        if (value == nullptr || !value->computed || value->text.empty()) {
            ++m_tally.notComputed;
            printVerdict(name + ": not computed");
            return;
        }
        std::optional<Match> match = matchIn(job, line.kind, line.value);
        // The type that matched last in place of the usual one is tried next: a list is mostly
        // of one type. A file hashed before it was learnt is read again for it.
        if (const auto learned = m_learned.find(line.value.size());
            !match && learned != m_learned.end() &&
            std::find(line.alternatives.begin(), line.alternatives.end(), learned->second) !=
                line.alternatives.end()) {
            if (valueOf(job, learned->second) == nullptr) {
                HashSelection again;
                again.set(learned->second);
                if (job.againFailure || !hashAgain(job, again)) {
                    unreadable(name, *job.againFailure);
                    return;
                }
            }
            match = matchIn(job, learned->second, line.value);
        }
        if (!match) {
            match = otherTypeMatch(line);
        }
        if (!match) {
            // A file that can be read again is read for the other types of the length only
            // where the usual one does not match; what that read gives is the last word.
            HashSelection untried;
            for (const HashKind other : line.alternatives) {
                if (valueOf(job, other) == nullptr) {
                    untried.set(other);
                }
            }
            if (!untried.empty()) {
                if (job.againFailure || !hashAgain(job, untried)) {
                    unreadable(name, *job.againFailure);
                    return;
                }
                match = otherTypeMatch(line);
            }
        }
        ++m_tally.verified;
        if (match) {
            if (!m_options.quiet) {
                printVerdict(name + ": OK" + matchNote(line.kind, *match));
            }
            return;
        }
        ++m_tally.mismatches;
        printVerdict(name + ": FAILED");
    }

    void unreadable(const std::string& name, const std::string& why)
    {
        ++m_tally.unreadable;
        m_console.error(why);
        printVerdict(name + ": FAILED open or read");
    }

    void printVerdict(const std::string& line)
    {
        if (!m_options.status) {
            m_console.out(line + '\n');
        }
    }

    const Options& m_options;
    Console& m_console;
    ProgressLine& m_progress;
    const unsigned m_helpersWanted;
    SmallFileHasher m_hasher; // the main thread's

    // The current list's lines waiting for their verdicts, the files several of its lines
    // name that are still to come, and their hashes.
    std::deque<PendingLine> m_pending;
    std::unordered_map<std::string, std::shared_ptr<Job>> m_open;
    std::unordered_map<std::uint64_t, RepeatedName> m_repeated;
    // By value length: the type that last matched where the conventional one did not.
    std::map<std::size_t, HashKind> m_learned;
    CheckTally m_tally;

    // The queue of files for the helpers: file n sits in slot n % Window once queued.
    std::vector<std::shared_ptr<Job>> m_ring;
    std::atomic<std::uint64_t> m_published{0}; // files queued so far
    std::atomic<std::uint64_t> m_next{0}; // the next ticket
    std::atomic<unsigned> m_sleeping{0}; // helpers waiting for a file
    std::uint64_t m_woken = 0; // m_published when sleeping helpers were last woken
    std::atomic<bool> m_quit{false};
    bool m_refused = false; // the system refused a thread
    std::vector<std::jthread> m_helpers; // last, so they are joined before the rest goes
};

ListChecker::ListChecker(const Options& options, Console& console, ProgressLine& progress)
    : m_work(std::make_unique<Work>(options, console, progress))
{
}

ListChecker::~ListChecker() = default;

ListVerdicts ListChecker::check(SumFileText& text, const ListTypes& types,
    const std::string& listName, const std::function<void(const ListLine&)>& seen)
{
    return m_work->check(text, types, listName, seen);
}

} // namespace talvex::cli
