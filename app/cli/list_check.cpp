#include "app/cli/list_check.h"

#include "app/cli/console.h"
#include "app/cli/file_queue.h"
#include "app/cli/sum_file_text.h"
#include "engine/lists/sum_format.h"
#include "engine/text/name_escape.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace talvex::cli {

namespace {

// Lines waiting for their verdict, and so files hashed ahead of the first of them.
constexpr std::size_t Window = 512;

struct PendingLine {
    std::shared_ptr<FileJob> job;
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

// The value of `kind` the runs gave agrees with the listed one, in either of its forms.
std::optional<Match> matchIn(const FileJob& job, HashKind kind, std::string_view listed)
{
    const RowValue* value = job.valueOf(kind);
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

} // namespace

class ListChecker::Work {
public:
    Work(const Options& options, Console& console, ProgressLine& progress)
        : m_options(options), m_console(console), m_files(options, progress, Window)
    {
        // A terminal shows each verdict as it comes; a file or a pipe takes them in writes of
        // many lines.
        m_console.gather(::isatty(STDOUT_FILENO) == 0);
    }

    ~Work() { m_console.gather(false); }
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
            std::shared_ptr<FileJob> job = jobFor(read);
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
    std::shared_ptr<FileJob> jobFor(const ListLine& line)
    {
        const auto repeated =
            m_repeated.empty() ? m_repeated.end() : m_repeated.find(nameHash(line.fileName));
        if (repeated == m_repeated.end()) {
            HashSelection selection;
            selection.set(line.type);
            return queue(line.fileName, selection, selectionOf(line));
        }
        std::shared_ptr<FileJob> job;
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

    std::shared_ptr<FileJob> queue(
        const std::string& name, HashSelection selection, const HashSelection& alternatives)
    {
        // The type that matched last in place of the usual one goes along at once: a list is
        // mostly of one type.
        for (const auto& [length, kind] : m_learned) {
            if (alternatives.has(kind)) {
                selection.set(kind);
            }
        }
        return m_files.queue(name, selection, alternatives);
    }

    // Waits for the first pending line's file and prints its verdict.
    void printFront()
    {
        m_files.waitFor(*m_pending.front().job);
        printReady();
    }

    // The verdicts of the pending lines whose files are hashed, in line order.
    void printReady()
    {
        while (!m_pending.empty() && FileQueue::done(*m_pending.front().job)) {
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

    void judge(const PendingLine& line)
    {
        FileJob& job = *line.job;
        if (job.precheck && job.precheck->missing && m_options.ignoreMissing) {
            return;
        }
        if (job.precheck || job.failure) {
            unreadable(line, job.precheck ? job.precheck->message : *job.failure);
            return;
        }
        const RowValue* value = job.valueOf(line.kind);
        // No value is no mismatch: the file may well have the listed one.
        if (value == nullptr || !value->computed || value->text.empty()) {
            ++m_tally.notComputed;
            printVerdict(line, ": not computed");
            return;
        }
        std::optional<Match> match = matchIn(job, line.kind, line.value);
        // The type that matched last in place of the usual one is tried next: a list is mostly
        // of one type. A file hashed before it was learnt is read again for it.
        if (const auto learned = m_learned.find(line.value.size()); !match &&
            learned != m_learned.end() &&
            std::find(line.alternatives.begin(), line.alternatives.end(), learned->second) !=
                line.alternatives.end()) {
            if (job.valueOf(learned->second) == nullptr) {
                HashSelection again;
                again.set(learned->second);
                if (job.againFailure || !m_files.hashAgain(job, again)) {
                    unreadable(line, *job.againFailure);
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
                if (job.valueOf(other) == nullptr) {
                    untried.set(other);
                }
            }
            if (!untried.empty()) {
                if (job.againFailure || !m_files.hashAgain(job, untried)) {
                    unreadable(line, *job.againFailure);
                    return;
                }
                match = otherTypeMatch(line);
            }
        }
        ++m_tally.verified;
        if (match) {
            if (!m_options.quiet) {
                printVerdict(line, ": OK" + matchNote(line.kind, *match));
            }
            return;
        }
        ++m_tally.mismatches;
        printVerdict(line, ": FAILED");
    }

    void unreadable(const PendingLine& line, const std::string& why)
    {
        ++m_tally.unreadable;
        m_console.error(why);
        printVerdict(line, ": FAILED open or read");
    }

    void printVerdict(const PendingLine& line, const std::string& verdict)
    {
        if (!m_options.status) {
            // As sha256sum -c 9.1 shows names: as they are unless they could break the line.
            m_console.out(escapedTextField(line.fileName) + verdict + '\n');
        }
    }

    const Options& m_options;
    Console& m_console;
    FileQueue m_files;

    // The current list's lines waiting for their verdicts, the files several of its lines
    // name that are still to come, and their hashes.
    std::deque<PendingLine> m_pending;
    std::unordered_map<std::string, std::shared_ptr<FileJob>> m_open;
    std::unordered_map<std::uint64_t, RepeatedName> m_repeated;
    // By value length: the type that last matched where the conventional one did not.
    std::map<std::size_t, HashKind> m_learned;
    CheckTally m_tally;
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
