#include "platform/desktop_handlers.h"

#include "platform/bounded_read.h"
#include "platform/xdg_dirs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <utility>
#include <vector>

namespace talvex {

namespace xdg {

namespace {

// One group of a key file ("[Desktop Entry]", "[Default Applications]"): key -> raw value.
using KeyGroup = QHash<QString, QString>;
using KeyFile = QHash<QString, KeyGroup>;

// Desktop entries and mimeapps.list hold a few kilobytes.
constexpr std::size_t KeyFileLimit = std::size_t{1024} * 1024;

// The shared syntax of desktop entries and mimeapps.list: "[Group]" headers, "Key=Value"
// lines, "#" comments. The first of duplicate keys wins. These files are looked up while the
// window waits for the answer: one that is a FIFO, a device or far too large reads as empty
// rather than stopping the window.
KeyFile readKeyFile(const QString& path)
{
    KeyFile groups;
    const BoundedRead file = readBoundedFile(QFile::encodeName(path).toStdString(), KeyFileLimit);
    if (!file.read()) {
        return groups;
    }
    const QByteArray bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    QTextStream in(bytes);
    in.setEncoding(QStringConverter::Utf8);
    KeyGroup* group = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = &groups[line.mid(1, line.size() - 2)];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (group == nullptr || equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        if (!group->contains(key)) {
            group->insert(key, line.mid(equals + 1).trimmed());
        }
    }
    return groups;
}

// A ";"-separated list value ("a.desktop;b.desktop;").
QStringList listValue(const QString& value)
{
    QStringList items;
    for (const QString& item : value.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty()) {
            items.append(trimmed);
        }
    }
    return items;
}

// The escapes of a desktop-entry string value: \s \n \t \r \\.
QString unescapeString(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default:
            out += c;
            out += next;
            break;
        }
    }
    return out;
}

QString folderText(const std::filesystem::path& folder)
{
    return QFile::decodeName(folder.native().c_str());
}

// Where associations are kept, most important first. Each place may hold a mimeapps.list and
// one per desktop named in XDG_CURRENT_DESKTOP (the latter read first).
struct AssociationPlace {
    QString dir;
    bool holdsEntries = false; // an applications folder: its desktop entries count as well
};

QList<AssociationPlace> associationPlaces()
{
    QList<AssociationPlace> places;
    places.append({folderText(configHome()), false});
    for (const std::filesystem::path& dir : configDirs()) {
        places.append({folderText(dir), false});
    }
    places.append({folderText(dataHome() / "applications"), true});
    for (const std::filesystem::path& dir : dataDirs()) {
        places.append({folderText(dir / "applications"), true});
    }
    return places;
}

QStringList associationFiles(const QString& dir)
{
    QStringList files;
    for (const QString& desktop :
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts)) {
        files.append(dir + u'/' + desktop.toLower() + QStringLiteral("-mimeapps.list"));
    }
    files.append(dir + QStringLiteral("/mimeapps.list"));
    return files;
}

// Installed desktop entries by their id ("kde-foo.desktop" for applications/kde/foo.desktop);
// an entry of a more important folder hides one of the same id further down.
struct EntryIndex {
    QHash<QString, QString> pathById;
    QList<std::pair<QString, QString>> inOrder; // (id, path), most important folder first
};

EntryIndex indexEntries(const QList<AssociationPlace>& places)
{
    EntryIndex index;
    for (const AssociationPlace& place : places) {
        if (!place.holdsEntries) {
            continue;
        }
        const QDir root(place.dir);
        QStringList found;
        QDirIterator it(place.dir, {QStringLiteral("*.desktop")}, QDir::Files,
            QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            found.append(it.next());
        }
        found.sort();
        for (const QString& path : found) {
            QString id = root.relativeFilePath(path);
            id.replace(u'/', u'-');
            if (!index.pathById.contains(id)) {
                index.pathById.insert(id, path);
                index.inOrder.append({id, path});
            }
        }
    }
    return index;
}

bool programExists(const QString& program)
{
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// An entry that can be started: an application, not deleted (Hidden), with an Exec line, and
// whose TryExec program, when named, is installed.
bool runnable(const KeyGroup& entry)
{
    if (entry.value(QStringLiteral("Type")) != QStringLiteral("Application") ||
        entry.value(QStringLiteral("Hidden")) == QStringLiteral("true") ||
        entry.value(QStringLiteral("Exec")).isEmpty()) {
        return false;
    }
    const QString tryExec = unescapeString(entry.value(QStringLiteral("TryExec")));
    return tryExec.isEmpty() || programExists(tryExec);
}

bool runnableEntry(const QString& path)
{
    return runnable(readKeyFile(path).value(QStringLiteral("Desktop Entry")));
}

// A runnable entry whose MimeType list names the type.
bool handlesType(const QString& path, const QString& mimeType)
{
    const KeyGroup entry = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
    const QStringList types = listValue(entry.value(QStringLiteral("MimeType")));
    const bool listed = std::any_of(types.cbegin(), types.cend(),
        [&](const QString& type) { return type.compare(mimeType, Qt::CaseInsensitive) == 0; });
    return listed && runnable(entry);
}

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

QString linkScheme(const QString& link)
{
    const qsizetype colon = link.indexOf(u':');
    if (colon <= 0 || !(link[0].isLetter() && link[0].unicode() < 128)) {
        return {};
    }
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = link[i];
        const bool allowed =
            (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'+' || c == u'-' || c == u'.';
        if (!allowed) {
            return {};
        }
    }
    return link.left(colon).toLower();
}

std::optional<QString> schemeHandlerEntry(const QString& scheme)
{
    if (scheme.isEmpty()) {
        return std::nullopt;
    }
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme.toLower();
    const QList<AssociationPlace> places = associationPlaces();
    const EntryIndex entries = indexEntries(places);
    const auto installed = [&](const QString& id) -> std::optional<QString> {
        const auto found = entries.pathById.constFind(id);
        if (found == entries.pathById.constEnd() || !runnableEntry(*found)) {
            return std::nullopt;
        }
        return *found;
    };

    // Each place's association lists, read once for both passes below.
    QList<QList<KeyFile>> listsByPlace;
    listsByPlace.reserve(places.size());
    for (const AssociationPlace& place : places) {
        QList<KeyFile> lists;
        for (const QString& file : associationFiles(place.dir)) {
            lists.append(readKeyFile(file));
        }
        listsByPlace.append(std::move(lists));
    }

    // A default application, in whichever list it is set, wins when it is installed.
    for (const QList<KeyFile>& placeLists : listsByPlace) {
        for (const KeyFile& lists : placeLists) {
            const QString ids = lists.value(QStringLiteral("Default Applications")).value(mimeType);
            for (const QString& id : listValue(ids)) {
                if (auto path = installed(id)) {
                    return path;
                }
            }
        }
    }

    // Otherwise the most preferred association: added ones of each place before the entries
    // of that place; removals of a place hold for it and every place below it.
    QSet<QString> removed;
    for (qsizetype p = 0; p < places.size(); ++p) {
        const AssociationPlace& place = places[p];
        QStringList added;
        for (const KeyFile& lists : listsByPlace[p]) {
            added += listValue(lists.value(QStringLiteral("Added Associations")).value(mimeType));
            for (const QString& id :
                listValue(lists.value(QStringLiteral("Removed Associations")).value(mimeType))) {
                removed.insert(id);
            }
        }
        for (const QString& id : added) {
            if (removed.contains(id)) {
                continue;
            }
            if (auto path = installed(id)) {
                return path;
            }
        }
        if (!place.holdsEntries) {
            continue;
        }
        for (const auto& [id, path] : entries.inOrder) {
            // Only entries that live in this place; one hidden by a more important folder
            // was never indexed.
            if (!path.startsWith(place.dir + u'/') || removed.contains(id)) {
                continue;
            }
            if (handlesType(path, mimeType)) {
                return path;
            }
        }
    }
    return std::nullopt;
}

std::optional<QStringList> handlerCommand(const QString& entryFile, const QString& link)
{
    const KeyGroup entry = readKeyFile(entryFile).value(QStringLiteral("Desktop Entry"));
    if (!runnable(entry)) {
        return std::nullopt;
    }
    const auto split = splitExec(unescapeString(entry.value(QStringLiteral("Exec"))));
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
    const QString icon = unescapeString(entry.value(QStringLiteral("Icon")));
    const QString name = unescapeString(entry.value(QStringLiteral("Name")));

    // Field codes are replaced after splitting, so nothing in the link is ever parsed.
    QStringList command;
    bool linkPlaced = false;
    for (const ExecWord& word : *split) {
        const QString& argument = word.text;
        if (argument == QStringLiteral("%i")) {
            if (!icon.isEmpty()) {
                command << QStringLiteral("--icon") << icon;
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
                expanded += name;
                onlyCodes = false;
                break;
            case 'k':
                expanded += entryFile;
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

} // namespace xdg

bool startLinkHandler(const QString& link)
{
    const auto entry = xdg::schemeHandlerEntry(xdg::linkScheme(link));
    if (!entry) {
        return false;
    }
    auto command = xdg::handlerCommand(*entry, link);
    if (!command) {
        return false;
    }
    const QString program = command->takeFirst();
    return QProcess::startDetached(program, *command);
}

} // namespace talvex
