#include "platform/desktop/exec_line.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace talvex::xdg {

namespace {

// One argument of an Exec line, its quotes removed.
struct ExecWord {
    QString text;
    bool quoted = false; // some of it stood in double quotes: "" is an empty argument
    bool codeInQuotes = false; // a field code stood inside the quotes
};

bool isFieldCode(QChar c)
{
    return QStringLiteral("uUfFdDnNickvm").contains(c);
}

// Splits an Exec line into arguments: blanks separate them, double quotes group them, and
// inside quotes a backslash takes the next of " ` $ \ literally. No value for an open quote.
std::optional<std::vector<ExecWord>> splitExec(const QString& exec)
{
    std::vector<ExecWord> words;
    ExecWord current;
    bool inQuotes = false;
    bool inArgument = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < exec.size() &&
                QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                current.text += exec[++i];
            } else if (c == u'%' && i + 1 < exec.size()) {
                current.codeInQuotes = current.codeInQuotes || isFieldCode(exec[i + 1]);
                current.text += c;
                current.text += exec[++i]; // "%%" is one literal "%", never the start of a code
            } else {
                current.text += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument) {
                words.push_back(std::move(current));
                current = ExecWord();
                inArgument = false;
            }
        } else if (c == u'"') {
            inQuotes = true;
            inArgument = true;
            current.quoted = true;
        } else {
            current.text += c;
            inArgument = true;
        }
    }
    if (inQuotes) {
        return std::nullopt;
    }
    if (inArgument) {
        words.push_back(std::move(current));
    }
    return words;
}

// True when `text` holds a field code (a "%" followed by anything but a second "%").
bool holdsFieldCode(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'%') {
            if (text[i + 1] != u'%') {
                return true;
            }
            ++i;
        }
    }
    return false; // a "%" at the end stands for itself
}

// True when `text` holds one of the codes the link goes in for (%u %U %f %F).
bool holdsLinkCode(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'%') {
            if (QStringLiteral("uUfF").contains(text[i + 1])) {
                return true;
            }
            ++i;
        }
    }
    return false;
}

// A program that runs an argument as code: the option letters that take a script (in a
// cluster of their own or with others, "-c", "-ec", "-lc") and its long options that do.
struct Interpreter {
    QString scriptLetters;
    QStringList scriptLongOptions;
};

// The interpreter a word names ("sh", "/bin/bash", "python3.12"), if any. busybox names its
// applet in the next word, and that word is looked at in its own turn.
std::optional<Interpreter> interpreterOf(const QString& word)
{
    static const QStringList Shells{QStringLiteral("sh"), QStringLiteral("bash"),
        QStringLiteral("dash"), QStringLiteral("zsh"), QStringLiteral("ksh"),
        QStringLiteral("mksh"), QStringLiteral("lksh"), QStringLiteral("oksh"),
        QStringLiteral("pdksh"), QStringLiteral("ash"), QStringLiteral("hush"),
        QStringLiteral("posh"), QStringLiteral("yash"), QStringLiteral("csh"),
        QStringLiteral("tcsh"), QStringLiteral("rc")};
    const QString name = word.section(u'/', -1);
    if (Shells.contains(name)) {
        return Interpreter{QStringLiteral("c"), {}};
    }
    if (name == QStringLiteral("fish")) {
        return Interpreter{
            QStringLiteral("cC"), {QStringLiteral("--command"), QStringLiteral("--init-command")}};
    }
    // python, python3, python3.12, pypy3
    static const QRegularExpression Python(QStringLiteral("^(python|pypy)[0-9.]*$"));
    if (Python.match(name).hasMatch()) {
        return Interpreter{QStringLiteral("c"), {}};
    }
    if (name == QStringLiteral("perl")) {
        return Interpreter{QStringLiteral("eE"), {}};
    }
    if (name == QStringLiteral("ruby")) {
        return Interpreter{QStringLiteral("e"), {}};
    }
    if (name == QStringLiteral("node") || name == QStringLiteral("nodejs")) {
        return Interpreter{
            QStringLiteral("ep"), {QStringLiteral("--eval"), QStringLiteral("--print")}};
    }
    return std::nullopt;
}

// Whether `word` is one of the interpreter's options that take a script.
bool isScriptOption(const Interpreter& interpreter, const QString& word)
{
    if (word.startsWith(QStringLiteral("--"))) {
        const QString option = word.section(u'=', 0, 0);
        return interpreter.scriptLongOptions.contains(option);
    }
    if (!word.startsWith(u'-')) {
        return false;
    }
    return std::any_of(word.cbegin() + 1, word.cend(),
        [&](QChar c) { return interpreter.scriptLetters.contains(c); });
}

// Whether the link would land in, or after, the script an interpreter runs: `sh -c %u`,
// `sh -o errexit -c -- %u`, `env -u HOME bash -lc %u`, `xterm -e sh -c x %u`, or a line with
// no field code (the link goes at the end) after `sh -c prog`. Such an entry hands a name from
// the link to the interpreter, which may run it as code: its words after the script
// (`sh -c '...' sh %u`) are the script's to use, and it may evaluate them as well as quote
// them.
//
// Any word of the line may be an interpreter (wrappers such as env, nohup, timeout or a
// terminal's -e start the rest of the line), and a script option anywhere after it counts:
// where an interpreter's options end is not known for each of them (an option may take a
// value, as `-o errexit` and `--rcfile x` do), and a handler that passes -c to its own
// script costs nothing to refuse.
bool putsLinkIntoAScript(const std::vector<ExecWord>& words)
{
    const bool linkAtEnd = std::none_of(words.cbegin(), words.cend(),
        [](const ExecWord& word) { return holdsLinkCode(word.text); });
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto interpreter = interpreterOf(words[i].text);
        if (!interpreter) {
            continue;
        }
        for (std::size_t option = i + 1; option < words.size(); ++option) {
            if (!isScriptOption(*interpreter, words[option].text)) {
                continue;
            }
            if (linkAtEnd ||
                std::any_of(words.cbegin() + static_cast<std::ptrdiff_t>(option), words.cend(),
                    [](const ExecWord& word) { return holdsFieldCode(word.text); })) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::optional<QStringList> execCommand(
    const QString& exec, const QString& link, const ExecEntry& entry)
{
    const auto split = splitExec(exec);
    if (!split || split->empty()) {
        return std::nullopt;
    }
    // The rules of desktop entries forbid field codes inside quotes; a handler that quotes one
    // (as `sh -c "prog %u"` does) means to pass the link through a shell, where a name from
    // the link would run as code. Such an entry is not used, nor one that gives the link to an
    // interpreter's script unquoted (`sh -o errexit -c %u`), nor one whose program word is
    // empty or made of field codes (`%u`, `"" %u`, `%d %u`), which would make the link the
    // program.
    const ExecWord& program = split->front();
    if (std::any_of(split->cbegin(), split->cend(),
            [](const ExecWord& word) { return word.codeInQuotes; }) ||
        putsLinkIntoAScript(*split) || program.text.isEmpty() || holdsFieldCode(program.text)) {
        return std::nullopt;
    }
    // Field codes are replaced after splitting, so nothing in the link is ever parsed.
    QStringList command;
    bool linkPlaced = false;
    for (const ExecWord& word : *split) {
        const QString& argument = word.text;
        if (argument == QStringLiteral("%i")) {
            if (!entry.icon.isEmpty()) {
                command << QStringLiteral("--icon") << entry.icon;
            }
            continue;
        }
        QString expanded;
        bool onlyCodes = true;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] != u'%' || i + 1 == argument.size()) {
                expanded += argument[i];
                onlyCodes = false;
                continue;
            }
            const QChar code = argument[++i];
            switch (code.unicode()) {
            case 'u':
            case 'U':
            case 'f':
            case 'F':
                // One link: it goes in at the first code only.
                if (!linkPlaced) {
                    expanded += link;
                    linkPlaced = true;
                    onlyCodes = false;
                }
                break;
            case '%':
                expanded += u'%';
                onlyCodes = false;
                break;
            case 'c':
                expanded += entry.name;
                onlyCodes = false;
                break;
            case 'k':
                expanded += entry.file;
                onlyCodes = false;
                break;
            default: break; // deprecated and unknown codes expand to nothing
            }
        }
        // An argument of deprecated codes alone goes; a quoted empty one ("") stays.
        if (word.quoted || !(onlyCodes && expanded.isEmpty())) {
            command.append(expanded);
        }
    }
    if (!linkPlaced) {
        command.append(link);
    }
    if (command.isEmpty() || command.front().isEmpty()) {
        return std::nullopt;
    }
    return command;
}

} // namespace talvex::xdg
