#include "platform/desktop/desktop_handlers.h"

#include "platform/bounded_read.h"
#include "platform/desktop/exec_line.h"
#include "platform/key_value_file.h"
#include "platform/xdg_dirs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>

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

// Desktop entries and mimeapps.list share one syntax (the key-value reader's groups). These
// files are looked up while the window waits for the answer: one that is a FIFO, a device or
// far too large reads as empty rather than stopping the window.
KeyFile readKeyFile(const QString& path)
{
    KeyFile groups;
    const BoundedRead file = readBoundedFile(QFile::encodeName(path).toStdString(), KeyFileLimit);
    if (!file.read()) {
        return groups;
    }
    for (const auto& [name, items] : keyvalue::parseGroups(file.bytes)) {
        KeyGroup& group = groups[QString::fromStdString(name)];
        for (const auto& [key, value] : items) {
            group.insert(QString::fromStdString(key), QString::fromStdString(value));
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

bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool programExists(const QString& program)
{
    return programPath(program).has_value();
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

} // namespace

std::optional<QString> programPath(const QString& program)
{
    if (program.startsWith(u'/')) {
        return isExecutableFile(program) ? std::optional<QString>(program) : std::nullopt;
    }
    if (program.isEmpty() || program.contains(u'/')) {
        return std::nullopt;
    }
    // An empty or relative folder in PATH means the current folder as well.
    for (const QString& folder : qEnvironmentVariable("PATH").split(u':')) {
        if (!folder.startsWith(u'/')) {
            continue;
        }
        const QString candidate = folder + u'/' + program;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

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
    return execCommand(unescapeString(entry.value(QStringLiteral("Exec"))), link,
        ExecEntry{unescapeString(entry.value(QStringLiteral("Icon"))),
            unescapeString(entry.value(QStringLiteral("Name"))), entryFile});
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
    const auto program = xdg::programPath(command->takeFirst());
    if (!program) {
        return false;
    }
    return QProcess::startDetached(*program, *command);
}

} // namespace talvex
