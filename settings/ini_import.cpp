#include "settings/ini_import.h"

#include "settings/xml_writer.h"

namespace talvex {

IniLine parseIniLine(const QString& rawLine)
{
    qsizetype start = 0;
    while (start < rawLine.size() && rawLine.at(start).isSpace()) {
        ++start;
    }
    const QString line = rawLine.mid(start);
    if (line.isEmpty()) {
        return {};
    }
    if (line.startsWith(QLatin1Char(';'))) {
        return {IniLine::Kind::Comment, line.mid(1), {}};
    }
    if (line.startsWith(QLatin1Char('['))) {
        qsizetype first = 0;
        qsizetype end = line.size();
        while (first < end && line.at(first) == QLatin1Char('[')) {
            ++first;
        }
        while (end > first && line.at(end - 1) == QLatin1Char(']')) {
            --end;
        }
        const QString name = line.mid(first, end - first);
        if (name.isEmpty()) {
            return {};
        }
        return {IniLine::Kind::Section, name, {}};
    }

    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        return {IniLine::Kind::Item, line, {}};
    }
    const qsizetype next = line.indexOf(QLatin1Char('='), equals + 1);
    return {IniLine::Kind::Item, line.left(equals).trimmed(),
        (next < 0 ? line.mid(equals + 1) : line.mid(equals + 1, next - equals - 1)).trimmed()};
}

QString IniNamesKeptApart::assign(const QString& name)
{
    const auto known = m_assigned.constFind(name);
    if (known != m_assigned.constEnd()) {
        return *known;
    }
    QString stored = name;
    QString saved = xmlCarriedText(stored);
    // Names that are the same were one name in the INI text too and were met above; a name met
    // here differs from an earlier one only in what the save leaves out. The earlier one keeps
    // its name.
    for (int number = 2; m_saved.contains(saved); ++number) {
        stored = name + QStringLiteral(" (%1)").arg(number);
        saved = xmlCarriedText(stored);
    }
    if (stored != name) {
        m_keptApart.append(saved);
    }
    m_assigned.insert(name, stored);
    m_saved.insert(saved);
    return stored;
}

} // namespace talvex
