// Classic INI text, the form a settings file may still have from before it was XML: what one
// line of it says. The store turns each line into its comments, sections and items.
#pragma once

#include <QString>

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

} // namespace talvex
