// talvexsum: the hashing run without the window. It takes the request the window would take
// (a file or a text, an expected value or a second file, an HMAC key), runs it in this thread
// and prints the text report the window would save, then one verdict line per compared type.

#include "engine/catalogue.h"
#include "engine/hash_run.h"
#include "engine/report.h"
#include "engine/request.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#ifndef TALVEX_VERSION
#define TALVEX_VERSION "unknown"
#endif

namespace talvex {
namespace {

constexpr std::string_view ProgramName = "talvexsum";

// 1 is kept for a comparison that found differences, so that scripts can tell it from a
// request that could not be carried out.
constexpr int ExitCompleted = 0;
constexpr int ExitComparisonFailed = 1;
constexpr int ExitBadInput = 2;

constexpr std::string_view UsageText =
    "usage: talvexsum [-a LIST] [--hmac-key TEXT | --hmac-key-file FILE]"
    " [--compare FILE2 | --expect VALUE] FILE\n"
    "       talvexsum [-a LIST] [--hmac-key TEXT | --hmac-key-file FILE] --text STRING\n";

constexpr std::string_view HelpText =
    "Computes message digests and checksums of one file or one text, optionally keyed (HMAC),\n"
    "and checks them against a second file or an expected value.\n"
    "\n"
    "Options:\n"
    "  -a LIST               types to compute: a comma-separated list of type names, matched\n"
    "                        without regard to case, or \"all\" (the default) for every type\n"
    "                        the run can compute: 28 for a file, 19 for a text, and the 14\n"
    "                        keyed types with an HMAC key\n"
    "  --text STRING         hash the bytes of STRING instead of a file\n"
    "  --hmac-key TEXT       compute keyed digests (HMAC) with the bytes of TEXT as the key\n"
    "  --hmac-key-file FILE  the same with the key read from FILE as hexadecimal digits, two\n"
    "                        per byte; blanks and line ends between them are skipped\n"
    "  --compare FILE2       compute the same types of FILE2 and compare them with FILE's\n"
    "  --expect VALUE        compare every computed type with VALUE, regardless of case\n"
    "  --help                show this help and exit\n"
    "  --version             show the version and exit\n"
    "  --                    end of options; the next argument is FILE\n"
    "\n"
    "Type names:\n"
    "{names}"
    "\n"
    "Output:\n"
    "  \"File Name/Text: \" and FILE or STRING, then one line per computed type, its label and\n"
    "  its value. After --compare or --expect: an empty line, \"File Name/Text: \" and FILE2 or\n"
    "  the lower-cased VALUE, the values of FILE2 (none for --expect), an empty line, and one\n"
    "  line per comparable type with its label and \"match\", \"MISMATCH\" or \"not compared\"\n"
    "  (a value that could not be computed, such as the ED2K hash of an empty file).\n"
    "\n"
    "Exit status:\n"
    "  0  the run completed; with --compare every compared type agrees, with --expect at\n"
    "     least one does\n"
    "  1  the comparison failed, or no selected type could be compared\n"
    "  2  bad input or a failed run; standard error names the problem\n";

void printError(std::string_view message)
{
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(ProgramName.size()), ProgramName.data(),
        static_cast<int>(message.size()), message.data());
}

int usageError(std::string_view problem)
{
    printError(problem);
    std::fwrite(UsageText.data(), 1, UsageText.size(), stderr);
    std::fprintf(stderr, "Try 'talvexsum --help' for more information.\n");
    return ExitBadInput;
}

std::string typeNameList()
{
    std::string names = "all";
    for (const HashInfo& row : HashCatalogue::all()) {
        names += ", ";
        names += row.displayName;
    }
    return names;
}

// The same list for the help text, broken into lines that fit a terminal.
std::string wrappedTypeNames()
{
    constexpr std::size_t width = 78;
    constexpr std::string_view indent = "  ";
    std::vector<std::string> items{"all"};
    for (const HashInfo& row : HashCatalogue::all()) {
        items.back() += ',';
        items.emplace_back(row.displayName);
    }
    std::string text;
    std::string line(indent);
    for (const std::string& item : items) {
        const bool lineEmpty = line.size() == indent.size();
        if (!lineEmpty && line.size() + 1 + item.size() > width) {
            text += line + '\n';
            line = indent;
        } else if (!lineEmpty) {
            line += ' ';
        }
        line += item;
    }
    return text + line + '\n';
}

void printHelp()
{
    std::string help(HelpText);
    const std::string_view placeholder = "{names}";
    help.replace(help.find(placeholder), placeholder.size(), wrappedTypeNames());
    std::fwrite(UsageText.data(), 1, UsageText.size(), stdout);
    std::fwrite("\n", 1, 1, stdout);
    std::fwrite(help.data(), 1, help.size(), stdout);
}

struct CommandLine {
    std::optional<std::string> typeList;
    std::optional<std::string> text;
    std::optional<std::string> hmacKey;
    std::optional<std::string> hmacKeyFile;
    std::optional<std::string> compareFile;
    std::optional<std::string> expectValue;
    std::vector<std::string> operands;
};

enum class ParseOutcome { Run, Help, Version, UsageError };

struct ParseResult {
    ParseOutcome outcome = ParseOutcome::Run;
    CommandLine line;
    std::string problem;
};

ParseResult parseArguments(int argc, char** argv)
{
    ParseResult result;
    CommandLine& line = result.line;
    const auto refuse = [&result](std::string problem) {
        result.outcome = ParseOutcome::UsageError;
        result.problem = std::move(problem);
        return result;
    };

    struct ValueOption {
        std::string_view name;
        std::optional<std::string> CommandLine::*field;
    };
    const std::array<ValueOption, 6> valueOptions{{
        {"-a", &CommandLine::typeList},
        {"--text", &CommandLine::text},
        {"--hmac-key", &CommandLine::hmacKey},
        {"--hmac-key-file", &CommandLine::hmacKeyFile},
        {"--compare", &CommandLine::compareFile},
        {"--expect", &CommandLine::expectValue},
    }};

    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            line.operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help") {
            result.outcome = ParseOutcome::Help;
            return result;
        }
        if (argument == "--version") {
            result.outcome = ParseOutcome::Version;
            return result;
        }

        // "-a LIST" and "-aLIST"; "--name VALUE" and "--name=VALUE".
        const ValueOption* option = nullptr;
        std::optional<std::string> attached;
        for (const ValueOption& candidate : valueOptions) {
            if (argument == candidate.name) {
                option = &candidate;
                break;
            }
            const bool shortOption = candidate.name.size() == 2;
            if (shortOption && argument.starts_with(candidate.name)) {
                option = &candidate;
                attached = std::string(argument.substr(2));
                break;
            }
            if (!shortOption && argument.starts_with(candidate.name) &&
                argument.size() > candidate.name.size() && argument[candidate.name.size()] == '=') {
                option = &candidate;
                attached = std::string(argument.substr(candidate.name.size() + 1));
                break;
            }
        }
        if (option == nullptr) {
            return refuse("unknown option '" + std::string(argument) + "'");
        }
        std::optional<std::string>& field = line.*(option->field);
        if (field) {
            return refuse("option '" + std::string(option->name) + "' given twice");
        }
        if (attached) {
            field = std::move(attached);
        } else if (i + 1 < argc) {
            field = std::string(argv[++i]);
        } else {
            return refuse("option '" + std::string(option->name) + "' needs an argument");
        }
    }

    if (line.hmacKey && line.hmacKeyFile) {
        return refuse("--hmac-key and --hmac-key-file exclude each other");
    }
    if (line.compareFile && line.expectValue) {
        return refuse("--compare and --expect exclude each other");
    }
    // An empty comparison box means "no comparison" to the request; on the command line the
    // option was given on purpose, so an empty argument is a mistake rather than a no-op.
    if (line.compareFile && line.compareFile->empty()) {
        return refuse("--compare needs a file name");
    }
    if (line.expectValue && line.expectValue->empty()) {
        return refuse("--expect needs a value");
    }
    if (line.text) {
        if (line.compareFile || line.expectValue) {
            return refuse("a text is never compared: --compare and --expect need a FILE");
        }
        if (!line.operands.empty()) {
            return refuse("--text takes no FILE");
        }
    } else if (line.operands.empty()) {
        return refuse("no FILE given");
    } else if (line.operands.size() > 1) {
        return refuse("more than one FILE given");
    }
    return result;
}

bool computableIn(HashKind kind, InputMode mode, bool hmac)
{
    const HashInfo& info = HashCatalogue::info(kind);
    return hmac ? info.keyed : computedIn(info.inputModes, mode);
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && lowerCaseAscii(a) == lowerCaseAscii(b);
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The selection named by -a, or the reason it cannot be run (already printed).
std::optional<HashSelection> parseSelection(std::string_view list, InputMode mode, bool hmac)
{
    HashSelection selection;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string_view name =
            trimmed(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (equalIgnoringCase(name, "all")) {
            for (const HashInfo& row : HashCatalogue::all()) {
                if (computableIn(row.kind, mode, hmac)) {
                    selection.set(row.kind);
                }
            }
        } else {
            const HashInfo* found = nullptr;
            for (const HashInfo& row : HashCatalogue::all()) {
                if (equalIgnoringCase(name, row.displayName)) {
                    found = &row;
                    break;
                }
            }
            if (found == nullptr) {
                printError(
                    "unknown type '" + std::string(name) + "'; valid names are: " + typeNameList());
                return std::nullopt;
            }
            if (!computableIn(found->kind, mode, hmac)) {
                const std::string typeName(found->displayName);
                printError(hmac ? typeName +
                            " has no keyed form and cannot be computed with an "
                            "HMAC key"
                                : typeName + " is computed for files only, not for --text");
                return std::nullopt;
            }
            selection.set(found->kind);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return selection;
}

// Collects what the run would show in the rows: the entries and the colour of each type.
class ConsoleObserver final : public RunObserver {
public:
    // The run delivers its events one at a time, so no lock is needed here.
    void runEvent(RunEvent event) override
    {
        std::visit(
            [this](auto& body) {
                using Body = std::decay_t<decltype(body)>;
                if constexpr (std::is_same_v<Body, event::AppendValue>) {
                    m_entries[static_cast<std::size_t>(body.kind)].push_back(std::move(body.text));
                } else if constexpr (std::is_same_v<Body, event::SetColour>) {
                    m_colours[static_cast<std::size_t>(body.kind)] = body.colour;
                } else if constexpr (std::is_same_v<Body, event::Failed>) {
                    m_failure = describeFailure(body);
                }
            },
            event.body);
    }
    void workerEnded(std::uint64_t /*runId*/) override { }

    const std::vector<std::string>& entries(HashKind kind) const
    {
        return m_entries[static_cast<std::size_t>(kind)];
    }
    const std::optional<RowColour>& colour(HashKind kind) const
    {
        return m_colours[static_cast<std::size_t>(kind)];
    }
    const std::optional<std::string>& failure() const { return m_failure; }

private:
    std::array<std::vector<std::string>, HashKindCount> m_entries;
    std::array<std::optional<RowColour>, HashKindCount> m_colours;
    std::optional<std::string> m_failure;
};

// The message of a refused request, naming the file it is about.
std::string refusalText(const RequestDecision& decision, const RequestForm& form)
{
    const auto aboutPath = [](const std::string& path, const std::string& message) {
        return path.empty() ? message : path + ": " + message;
    };
    if (decision.textBox1Message) {
        if (form.inputMode == InputMode::Text) {
            return *decision.textBox1Message;
        }
        return aboutPath(form.inputText, *decision.textBox1Message);
    }
    if (decision.compareBoxMessage) {
        if (*decision.compareBoxMessage == SameFileMessage) {
            return *decision.compareBoxMessage;
        }
        return aboutPath(form.compareText, *decision.compareBoxMessage);
    }
    if (decision.hmacBoxMessage) {
        return aboutPath(form.hmacText, *decision.hmacBoxMessage);
    }
    if (decision.openFailure) {
        return *decision.openFailure;
    }
    return "the request was refused";
}

int run(int argc, char** argv)
{
    const ParseResult parsed = parseArguments(argc, argv);
    switch (parsed.outcome) {
    case ParseOutcome::UsageError: return usageError(parsed.problem);
    case ParseOutcome::Help: printHelp(); return ExitCompleted;
    case ParseOutcome::Version: std::printf("talvexsum %s\n", TALVEX_VERSION); return ExitCompleted;
    case ParseOutcome::Run: break;
    }
    const CommandLine& line = parsed.line;

    RequestForm form;
    form.inputMode = line.text ? InputMode::Text : InputMode::File;
    form.inputText = line.text ? *line.text : line.operands.front();
    if (line.compareFile) {
        form.compareMode = CompareMode::File;
        form.compareText = *line.compareFile;
    } else if (line.expectValue) {
        form.compareMode = CompareMode::HashValue;
        form.compareText = *line.expectValue;
    }
    form.hmac = line.hmacKey || line.hmacKeyFile;
    form.keySource = line.hmacKeyFile ? KeySource::File : KeySource::Text;
    form.hmacText = line.hmacKeyFile ? *line.hmacKeyFile : line.hmacKey.value_or(std::string());
    // A pipe or FIFO is hashed as it streams in, and "-" stands for standard input.
    form.allowStreams = true;

    const std::optional<HashSelection> selection =
        parseSelection(line.typeList.value_or("all"), form.inputMode, form.hmac);
    if (!selection) {
        return ExitBadInput;
    }

    RequestDecision decision = validateRequest(form);
    if (!decision.startRun) {
        printError(refusalText(decision, form));
        return ExitBadInput;
    }
    const bool compareRequested = decision.compareRequested;
    const std::string compareText = decision.compareText;

    ConsoleObserver observer;
    executeRun(makeRunParameters(form, std::move(decision), *selection, ThreadPriority::Normal),
        observer, std::stop_token{});
    if (observer.failure()) {
        printError(*observer.failure());
        return ExitBadInput;
    }

    ReportState state;
    state.inputText = form.inputText;
    state.compareText = compareText;
    state.inputMode = form.inputMode;
    state.compareRequested = compareRequested;
    for (const HashInfo& row : HashCatalogue::all()) {
        ReportRow& reportRow = state.rows[static_cast<std::size_t>(row.kind)];
        reportRow.checked = selection->has(row.kind);
        reportRow.entries = observer.entries(row.kind);
    }
    std::string out = buildReport(state, "\n");

    int status = ExitCompleted;
    if (compareRequested) {
        bool anyMatch = false;
        bool anyMismatch = false;
        out += '\n';
        for (HashKind kind : ReportOrder) {
            if (!selection->has(kind) || !HashCatalogue::isComparable(kind)) {
                continue;
            }
            out += HashCatalogue::info(kind).reportLabel;
            // A row the run left without a colour had a value that could not be computed:
            // two of those do not agree, they were not compared at all.
            const std::optional<RowColour>& colour = observer.colour(kind);
            if (!colour) {
                out += "not compared\n";
                continue;
            }
            const bool match = *colour == RowColour::Match;
            anyMatch = anyMatch || match;
            anyMismatch = anyMismatch || !match;
            out += match ? "match\n" : "MISMATCH\n";
        }
        // Against a second file every type must agree; an expected value is meant for one
        // type, so it is enough that some type has it. A check that compared nothing failed.
        const bool passed = form.compareMode == CompareMode::File ? !anyMismatch : anyMatch;
        status = passed && (anyMatch || anyMismatch) ? ExitCompleted : ExitComparisonFailed;
        if (!anyMatch && !anyMismatch) {
            printError("no selected type could be compared");
        }
    }

    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        printError("cannot write to standard output");
        return ExitBadInput;
    }
    return status;
}

} // namespace
} // namespace talvex

int main(int argc, char** argv)
{
    return talvex::run(argc, argv);
}
