/*
 * Turns argv into a ParseResult in one pass from left to right, then judges the options as a set.
 * Long options are found in tables that pair a name with the Options member it fills, short ones
 * in a switch; both advance the same argument index when an option takes the next argument as its
 * value. A refusal stores its message and returns false, which travels back up and ends the parse
 * at the first problem. Rules about combinations run after the pass, so they hold in whatever
 * order the options were given.
 */
#include "app/cli/options.h"

#include "app/cli/type_names.h"

#include <array>
#include <cctype>
#include <string_view>

namespace talvex::cli {

namespace {

// The member pointer lets one loop fill whichever Options field belongs to the matched name, so a
// new option with a value needs only a row in the table.
struct ValueOption {
    std::string_view name;
    std::optional<std::string> Options::*field;
};

constexpr std::array<ValueOption, 5> LongValueOptions{{
    {"--message", &Options::message},
    {"--hmac-key", &Options::hmacKey},
    {"--hmac-key-file", &Options::hmacKeyFile},
    {"--compare", &Options::compareFile},
    {"--expect", &Options::expectValue},
}};

struct FlagOption {
    std::string_view name;
    bool Options::*field;
};

// The array size has to match the rows: a surplus slot would hold an empty name and a null member
// pointer, and too small a size does not compile.
constexpr std::array<FlagOption, 12> LongFlags{{
    {"--tag", &Options::tag},
    {"--sum", &Options::sum},
    {"--sfv", &Options::sfv},
    {"--zero", &Options::zero},
    {"--recursive", &Options::recursive},
    {"--check", &Options::check},
    {"--quiet", &Options::quiet},
    {"--status", &Options::status},
    {"--strict", &Options::strict},
    {"--warn", &Options::warn},
    {"--ignore-missing", &Options::ignoreMissing},
    {"--all-of-length", &Options::allOfLength},
}};

// What talvexsum has for an option of rhash or coreutils that it lacks: their options that
// name a type (rhash's --md5, --sha3-256, --crc32c, its -M, -H, -C, -E) choose it with -a, and
// a few others have names of our own. Empty when there is nothing like it.
std::string equivalentOf(std::string_view option)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Named{{
        {"--bsd", "--tag"},
        {"--simple", "--sum"},
        {"--ed2k-link", "-a 'ed2k link' --sum"},
        {"-L", "-a 'ed2k link' --sum"},
        {"-M", "-a md5"},
        {"-H", "-a sha1"},
        {"-C", "-a crc32"},
        {"-E", "-a ed2k"},
        {"--all", "-a all"},
        {"--percents", "--progress"},
    }};
    // The fixed names are tried before the type names, so an entry here wins over a type that is
    // spelled the same.
    for (const auto& [name, ours] : Named) {
        if (option == name) {
            return std::string(ours);
        }
    }
    // Once the two dashes are off, whatever typeFromName recognizes becomes advice in lower case:
    // if it accepts "MD5", then "--MD5" yields "-a md5".
    if (option.starts_with("--") && typeFromName(option.substr(2))) {
        std::string type(option.substr(2));
        for (char& c : type) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return "-a " + type;
    }
    return {};
}

std::string unknownOption(std::string_view option)
{
    std::string problem = "unknown option '";
    problem += option;
    problem += '\'';
    if (const std::string ours = equivalentOf(option); !ours.empty()) {
        problem += "; use " + ours;
    }
    return problem;
}

// --quiet, --status and --warn say how much a check reports; as in coreutils, the last one
// given wins and clears the other two.
void setReporting(Options& options, bool Options::*field)
{
    options.quiet = false;
    options.status = false;
    options.warn = false;
    options.*field = true;
}

// Tells the three fields that clear one another from the independent flags; longOption asks this
// before setting a flag. A new reporting level has to be added here and in setReporting.
bool isReporting(bool Options::*field)
{
    return field == &Options::quiet || field == &Options::status || field == &Options::warn;
}

class Parser {
public:
    Parser(int argc, const char* const* argv) : m_argc(argc), m_argv(argv) { }

    ParseResult parse()
    {
        bool optionsEnded = false;
        for (m_index = 1; m_index < m_argc; ++m_index) {
            const std::string_view argument = m_argv[m_index];
            // A lone "-" and an empty argument are shorter than two characters, so they are
            // operands, as is everything after "--".
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                m_result.options.operands.emplace_back(argument);
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            const bool ok = argument[1] == '-' ? longOption(argument) : shortOptions(argument);
            // Help, version and list end the parse here as well: later arguments are not looked at
            // and the combination rules are skipped, so "--help --bogus" still asks for help.
            if (!ok || m_result.outcome != ParseOutcome::Run) {
                return m_result;
            }
        }
        if (!checkCombinations()) {
            m_result.outcome = ParseOutcome::UsageError;
        }
        return m_result;
    }

private:
    // Returns false in every case, so that a caller can record the problem and leave with a single
    // return statement.
    bool refuse(std::string problem)
    {
        m_result.outcome = ParseOutcome::UsageError;
        m_result.problem = std::move(problem);
        return false;
    }

    // Fills one value from the text attached to the option or, failing that, from the next
    // argument. A field already set is refused, and since -m and --message share a field, giving
    // both counts as twice.
    bool setValue(std::string_view name, std::optional<std::string>& field,
        std::optional<std::string> attached)
    {
        if (field) {
            return refuse("option '" + std::string(name) + "' given twice");
        }
        if (attached) {
            field = std::move(attached);
        } else if (m_index + 1 < m_argc) {
            // Moving m_index on keeps parse from reading the value again as an argument. The value
            // is taken even when it starts with a dash: "--message --tag" sets the message to
            // "--tag".
            field = std::string(m_argv[++m_index]);
        } else {
            return refuse("option '" + std::string(name) + "' needs an argument");
        }
        return true;
    }

    bool longOption(std::string_view argument)
    {
        Options& options = m_result.options;
        const std::size_t equals = argument.find('=');
        // Only the first '=' separates: "--expect=a=b" gives the name "--expect" and the value
        // "a=b". Without one, find returns npos and substr keeps the whole argument.
        const std::string_view name = argument.substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string_view::npos) {
            attached = std::string(argument.substr(equals + 1));
        }
        for (const ValueOption& option : LongValueOptions) {
            if (name == option.name) {
                return setValue(option.name, options.*(option.field), std::move(attached));
            }
        }
        // For options without a value: true when nothing was attached, otherwise the refusal. Even
        // an empty attachment, as in "--tag=", is refused, because attached is then set though
        // empty.
        const auto noValue = [&]() {
            return attached ? refuse("option '" + std::string(name) + "' takes no argument") : true;
        };
        for (const FlagOption& flag : LongFlags) {
            if (name == flag.name) {
                if (isReporting(flag.field)) {
                    setReporting(options, flag.field);
                } else {
                    options.*(flag.field) = true;
                }
                return noValue();
            }
        }
        // coreutils' mode options: GNU systems read text and binary files alike, so a
        // sha256sum command line keeps working with talvexsum in front of it.
        if (name == "--binary" || name == "--text") {
            return noValue();
        }
        if (name == "--progress" || name == "--no-progress") {
            options.progress = name == "--progress";
            return noValue();
        }
        if (name == "--help" || name == "--version" || name == "--list") {
            if (!noValue()) {
                return false;
            }
            m_result.outcome = name == "--help" ? ParseOutcome::Help
                : name == "--version"           ? ParseOutcome::Version
                                                : ParseOutcome::List;
            return true;
        }
        // The name is passed without its "=value", so the advice is looked up by name alone.
        return refuse(unknownOption(name));
    }

    // "-c", "-r", "-w", "-z", "-b", "-t", "-a LIST" (or "-aLIST") and "-m STRING", which may
    // be bundled: "-cw", "-ra md5".
    bool shortOptions(std::string_view argument)
    {
        Options& options = m_result.options;
        for (std::size_t i = 1; i < argument.size(); ++i) {
            switch (argument[i]) {
            case 'c': options.check = true; break;
            case 'r': options.recursive = true; break;
            case 'w': setReporting(options, &Options::warn); break;
            case 'z': options.zero = true; break;
            case 'b':
            case 't': break;
            case 'a':
            case 'm': {
                std::optional<std::string> attached;
                // The rest of the bundle is the value, so -a and -m end it: "-ra md5" sets
                // recursive and takes the next argument, "-ramd5" takes "md5", and "-mr" is the
                // message "r", not a recursive run.
                if (i + 1 < argument.size()) {
                    attached = std::string(argument.substr(i + 1));
                }
                return argument[i] == 'a' ? setValue("-a", options.typeList, std::move(attached))
                                          : setValue("-m", options.message, std::move(attached));
            }
            default: {
                // Rebuilt from the one letter that failed, so "-rM" is reported as '-M' and finds
                // the advice for "-M".
                const char option[] = {'-', argument[i], '\0'};
                return refuse(unknownOption(option));
            }
            }
        }
        return true;
    }

    // The first rule broken decides the message, and later rules lean on earlier ones: past the
    // --check block, for instance, a message or a comparison means that nothing is being checked.
    bool checkCombinations()
    {
        const Options& o = m_result.options;
        if (o.hmacKey && o.hmacKeyFile) {
            return refuse("--hmac-key and --hmac-key-file exclude each other");
        }
        if (o.compareFile && o.expectValue) {
            return refuse("--compare and --expect exclude each other");
        }
        // An empty comparison box means "no comparison" to the request; on the command line
        // the option was given on purpose, so an empty argument is a mistake, not a no-op.
        if (o.compareFile && o.compareFile->empty()) {
            return refuse("--compare needs a file name");
        }
        if (o.expectValue && o.expectValue->empty()) {
            return refuse("--expect needs a value");
        }
        // Each flag counts as 0 or 1, so a sum above 1 means at least two line forms, and 0 means
        // the plain report, which the later rules test for.
        const int lineForms =
            static_cast<int>(o.tag) + static_cast<int>(o.sum) + static_cast<int>(o.sfv);
        if (lineForms > 1) {
            return refuse("--tag, --sum and --sfv exclude each other");
        }
        const bool comparing = o.compareFile || o.expectValue;
        if (o.check) {
            if (o.message || comparing || lineForms > 0 || o.recursive) {
                return refuse(
                    "--check takes none of --message, --compare, --expect, --tag, --sum, --sfv, "
                    "-r");
            }
            // As in coreutils: the verdicts are for people and scripts reading lines.
            if (o.zero) {
                return refuse("--zero is not supported when checking sum files");
            }
        } else {
            // With several of these given, the one listed first here is named, whatever their
            // order on the command line.
            const std::pair<bool, std::string_view> checkOnly[] = {{o.quiet, "--quiet"},
                {o.status, "--status"}, {o.strict, "--strict"}, {o.warn, "--warn"},
                {o.ignoreMissing, "--ignore-missing"}};
            for (const auto& [given, name] : checkOnly) {
                if (given) {
                    return refuse(std::string(name) + " is meaningful only with --check");
                }
            }
            // The report is a block of labelled lines per file, no list of records.
            if (o.zero && lineForms == 0) {
                return refuse("--zero goes with --tag, --sum or --sfv");
            }
        }
        if (o.sfv && o.hmac()) {
            return refuse("--sfv lists CRC-32 values, which have no keyed form");
        }
        if (lineForms > 0 && comparing) {
            return refuse("--tag, --sum and --sfv print values only: --compare and --expect go "
                          "without them");
        }
        if (o.message) {
            if (comparing) {
                return refuse("a message is never compared: --compare and --expect need a FILE");
            }
            if (!o.operands.empty()) {
                return refuse("--message takes no FILE");
            }
            // --tag and --sum name a message "(message)", as rhash does.
            if (o.recursive || o.sfv) {
                return refuse("-r and --sfv need files, not --message");
            }
        }
        // It widens the types an expected value's length chooses; -a chooses them itself.
        if (o.allOfLength && (!o.expectValue || o.typeList)) {
            return refuse("--all-of-length goes with --expect and without -a");
        }
        if (comparing && (o.operands.size() > 1 || o.recursive)) {
            return refuse("--compare and --expect take exactly one FILE");
        }
        return true;
    }

    int m_argc;
    const char* const* m_argv;
    // Starts at 1 because argv[0] is the program's name.
    int m_index = 1;
    ParseResult m_result;
};

} // namespace

ParseResult parseArguments(int argc, const char* const* argv)
{
    return Parser(argc, argv).parse();
}

} // namespace talvex::cli
