// The classic INI import: one line gives what its first characters say (a comment after ";",
// a section in brackets, an item with the key before the first "=" unless the line starts with
// one), and a whole INI file imported by the store saves as XML that loads back to the same
// sections and items.
#include "fuzz_check.h"
#include "scratch_file.h"
#include "settings/ini_file_reader.h"
#include "settings/ini_import.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Every section with its items, as the store lists them.
QStringList contents(const talvex::IniFileReader& store)
{
    QStringList all;
    for (const QString& section : store.SectionNames()) {
        all << QStringLiteral("[") + section + QStringLiteral("]");
        const auto items = store.ListItems(section, talvex::ItemListMode::KeyValuePairs);
        if (items) {
            all << *items;
        }
    }
    return all;
}

// The texts without the characters XML 1.0 cannot hold (controls but tab, line feed and
// carriage return; U+FFFE, U+FFFF; halves of surrogate pairs standing alone).
QStringList carriable(const QStringList& texts)
{
    QStringList out;
    for (const QString& text : texts) {
        QString kept;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                QChar::isLowSurrogate(text[i + 1].unicode())) {
                kept += text[i];
                kept += text[++i];
                continue;
            }
            const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
            if (control || c == 0xFFFE || c == 0xFFFF || QChar::isSurrogate(c)) {
                continue;
            }
            kept += text[i];
        }
        out << kept;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(input);

    // Line by line.
    for (const QString& line : text.split(u'\n')) {
        const talvex::IniLine parsed = talvex::parseIniLine(line);
        const QString trimmed = line.trimmed();
        if (parsed.kind == talvex::IniLine::Kind::Comment) {
            FUZZ_CHECK(line.trimmed().startsWith(u';'));
        }
        if (parsed.kind == talvex::IniLine::Kind::Section) {
            FUZZ_CHECK(trimmed.startsWith(u'['));
            FUZZ_CHECK(!parsed.text.isEmpty());
        }
        if (parsed.kind == talvex::IniLine::Kind::Item) {
            // A line that starts with "=" has no key before it: the whole line is the key.
            if (trimmed.startsWith(u'=')) {
                FUZZ_CHECK(parsed.value.isEmpty());
                FUZZ_CHECK(parsed.text.trimmed() == trimmed);
            } else {
                FUZZ_CHECK(!parsed.text.contains(u'='));
            }
            FUZZ_CHECK(!parsed.value.contains(u'='));
        }
    }

    // The whole file through the store: imported, saved as XML, loaded again.
    const auto path = fuzz::writeScratch("config.xml", input);
    const QString name = QString::fromStdString(path.string());
    QStringList messages;
    const auto record = [&messages](talvex::StoreMessageKind, const QString& message) {
        messages << message;
    };
    talvex::IniFileReader imported(name, record);
    if (!imported.Initialized()) {
        return 0;
    }
    const QStringList first = contents(imported);
    const qsizetype before = messages.size();
    if (imported.Save() != talvex::SaveOutcome::Written) {
        return 0;
    }
    talvex::IniFileReader loaded(name, record);
    FUZZ_CHECK(loaded.Initialized());
    // A character XML cannot carry may be dropped, but not without a word to the user.
    const QStringList again = contents(loaded);
    FUZZ_CHECK(again == first || (again == carriable(first) && messages.size() > before));
    return 0;
}
