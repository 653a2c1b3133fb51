// Classic INI text, the form a settings file may still have from before it was XML: what one
// line of it says. The store turns each line into its comments, sections and items.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace talvex {

struct IniLine {
    enum class Kind {
        Nothing, // an empty line, or a header whose name is empty
        Comment, // ";text": `text` is what follows the ";"
        Section, // "[name]": `text` is the name without its brackets
        Item, // "key = value": `text` is the key, `value` the value, both trimmed
    };
    Kind kind = Kind::Nothing;
    QString text;
    QString value;
};

// Leading white space is dropped first. A header loses all its leading "[" and trailing "]".
// An item's key is the text before the first "=" when that "=" is not the first character, and
// its value runs from there to the next "=" or the end; a line without such an "=" is a key
// with the empty value.
[[nodiscard]] IniLine parseIniLine(const QString& line);

// The names one imported INI file's sections, or one section's item keys, are stored under. A
// header or a key may hold a character an XML file cannot carry (a stray control byte, say),
// which the save leaves out; two that differ only there would then read back as one name, and
// the second section's items, or the second item, would be out of reach. Such a name keeps its
// text with a number added (" (2)", " (3)", ...) until its saved form is one no other name of
// the same set has, and is listed so the save can say so. The store keeps one set for the
// section names and one per section for its keys.
class IniNamesKeptApart final {
public:
    // The name to store `name` under, `name` already in the store's letter case. The same name
    // twice gets the same stored name, as any other repeated header or key does.
    [[nodiscard]] QString assign(const QString& name);
    // The names as they are saved of those that got a number, in file order.
    [[nodiscard]] const QStringList& keptApart() const { return m_keptApart; }

private:
    QHash<QString, QString> m_assigned; // name as read -> name stored
    QSet<QString> m_saved; // every stored name as the XML file holds it
    QStringList m_keptApart;
};

} // namespace talvex
