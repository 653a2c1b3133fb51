/*
 * Turns the settings the windows hold as typed values into section and item text in an
 * IniFileReader store, and back again. Readers start from default values and replace only what the
 * stored text settles, so a file that is absent or unreadable yields the defaults. Writers open a
 * store, set values in its document and call Save once at the end, so a refused value stops them
 * before that Save. No state is kept between calls except the file itself, which is why
 * writeListSettings can call saveSettings first and then open the result.
 */
#include "settings/settings_schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace talvex {

namespace {

// The names handed to the store; it keeps them in lower case.
const QString CompareSection = QStringLiteral("Compare To");
const QString CompareKey = QStringLiteral("Type");
const QString PrioritySection = QStringLiteral("Priority");
const QString PriorityKey = QStringLiteral("Checked");
const QString CheckedKey = QStringLiteral("Checked");
const QString VisibleKey = QStringLiteral("Visible");
const QString TrueText = QStringLiteral("True");
const QString FalseText = QStringLiteral("False");
const QString ListTypesSection = QStringLiteral("List Types");
const QString ListSaveSection = QStringLiteral("List Save");
const QString FormatKey = QStringLiteral("Format");
// The first entry doubles as the fallback writeListSettings stores for an unknown format, so the
// order matters.
const QStringList ListFormats{
    QStringLiteral("GNU"), QStringLiteral("BSD"), QStringLiteral("SFV"), QStringLiteral("ED2K")};

// The catalogue's display name is the storage key: changing one there would leave the values
// already saved under the old name unread.
QString sectionOf(std::size_t index)
{
    const std::string_view name = HashCatalogue::info(HashCatalogue::kindAt(index)).displayName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Every test is of the whole text, case included; an absent value equals none of them.
bool is(const OptionalText& value, const QString& text)
{
    return value && *value == text;
}

// "2" needs no test of its own: it shares the fallback with an absent value and with text such as
// "7" or "03", and 2 is also the default of SettingsValues.
int priorityFrom(const OptionalText& value)
{
    if (is(value, QStringLiteral("4"))) {
        return 4;
    }
    if (is(value, QStringLiteral("3"))) {
        return 3;
    }
    if (is(value, QStringLiteral("1"))) {
        return 1;
    }
    if (is(value, QStringLiteral("0"))) {
        return 0;
    }
    return 2;
}

} // namespace

SettingsValues readSettings(
    const QString& configPath, const StoreMessage& message, SettingsFileState* state)
{
    SettingsValues values;
    if (state != nullptr) {
        *state = std::nullopt;
    }
    // Constructing a store can make a missing file, so a read has to turn back before that.
    if (!QFileInfo(configPath).isFile()) {
        return values;
    }
    const IniFileReader store(configPath, message);
    if (!store.Initialized()) {
        return values;
    }
    if (state != nullptr) {
        *state = store.FoundDigest();
    }
    // Absent text, "Hash" and "file" in lower case leave the default, HashValue.
    if (is(store.GetValue(CompareSection, CompareKey), QStringLiteral("File"))) {
        values.compareMode = CompareMode::File;
    }
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        const QString section = sectionOf(i);
        const OptionalText visible = store.GetValue(section, VisibleKey);
        // An absent item keeps the row's first state, and so does "false" for a row shown at first
        // or "true" for one hidden at first, since case counts.
        values.visible[i] = RowsShownAtFirst[i] ? !is(visible, FalseText) : is(visible, TrueText);
        if (values.visible[i] && is(store.GetValue(section, CheckedKey), TrueText)) {
            values.checked[i] = true;
        }
    }
    values.priorityIndex = priorityFrom(store.GetValue(PrioritySection, PriorityKey));
    return values;
}

SettingsWrite saveSettings(const QString& configPath, const SettingsValues& values,
    const StoreMessage& message, QString* error, const SettingsFileState* expected,
    SettingsFileState* written)
{
    IniFileReader store(configPath, message);
    if (!store.Initialized()) {
        // A blank name is the one reason the store does not show itself.
        if (error != nullptr && configPath.trimmed().isEmpty()) {
            *error = QCoreApplication::translate("Settings", "No settings file is named.");
        }
        return SettingsWrite::Failed;
    }
    // What the store has put in place (the file it made, the text it saved) is what the file
    // holds, however the save ends.
    const auto tellWritten = [&store, written] {
        if (written != nullptr && store.SavedDigest()) {
            *written = store.SavedDigest();
        }
    };
    // Told before the check and the SetValue calls, as the early returns below would otherwise
    // hide that the store had already made a file.
    tellWritten();
    // A file that was missing has lost nothing; one that holds other text than the caller
    // last knew of holds someone else's settings.
    if (expected != nullptr && store.FoundDigest() && store.FoundDigest() != *expected) {
        // If the caller last knew of no file (`*expected` is none) and one is found now, the two
        // differ and the save stops here.
        return SettingsWrite::ChangedElsewhere;
    }
    // With text for every name and value, SetValue fails only where the store has shown why.
    bool stored = store.SetValue(CompareSection, CompareKey,
        values.compareMode == CompareMode::HashValue ? QStringLiteral("Hash")
                                                     : QStringLiteral("File"));
    stored = stored &&
        store.SetValue(PrioritySection, PriorityKey, QString::number(values.priorityIndex));
    // The first refused value ends the loop. The order of the calls also gives a new file its
    // order of sections.
    for (std::size_t i = 0; stored && i < HashKindCount; ++i) {
        const QString section = sectionOf(i);
        stored = store.SetValue(section, CheckedKey, values.checked[i] ? TrueText : FalseText) &&
            store.SetValue(section, VisibleKey, values.visible[i] ? TrueText : FalseText);
    }
    if (!stored) {
        return SettingsWrite::Failed;
    }
    QString failure;
    const SaveOutcome outcome = store.Save(&failure);
    // Told again before the outcome is judged: on NotFlushed the new text is already in the file,
    // though the caller gets Failed.
    tellWritten();
    switch (outcome) {
    case SaveOutcome::Written: return SettingsWrite::Written;
    case SaveOutcome::InvalidPath:
    case SaveOutcome::FileGone: return SettingsWrite::Failed;
    case SaveOutcome::WriteFailed:
    case SaveOutcome::NotFlushed:
        if (error != nullptr) {
            *error = failure;
        }
        return SettingsWrite::Failed;
    }
    return SettingsWrite::Failed;
}

ListSettingsValues readListSettings(const QString& configPath, const StoreMessage& message)
{
    ListSettingsValues values;
    if (!QFileInfo(configPath).isFile()) {
        return values;
    }
    const IniFileReader store(configPath, message);
    if (!store.Initialized()) {
        return values;
    }
    std::array<bool, HashKindCount> types{};
    bool stored = false;
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        const OptionalText value = store.GetValue(ListTypesSection, sectionOf(i));
        // One stored item is enough to make the whole array count. If a single type is stored as
        // "True", the others come back false instead of following the main window's selection.
        stored = stored || value.has_value();
        types[i] = is(value, TrueText);
    }
    if (stored) {
        values.types = types;
    }
    const OptionalText format = store.GetValue(ListSaveSection, FormatKey);
    if (format && ListFormats.contains(*format)) {
        values.saveFormat = *format;
    }
    return values;
}

bool writeListSettings(const QString& configPath, const ListSettingsValues& values,
    const StoreMessage& message, QString* error)
{
    if (!QFileInfo(configPath).exists()) {
        SettingsValues first;
        first.checked = FirstRunSelection;
        if (saveSettings(configPath, first, message, error) != SettingsWrite::Written) {
            return false;
        }
    }
    // Opened only after the first save, so that its document includes the main window's sections
    // and its own Save writes them back.
    IniFileReader store(configPath, message);
    if (!store.Initialized()) {
        return false;
    }
    bool stored = true;
    // Without types, a "List Types" section already in the file stays as it is.
    if (values.types) {
        for (std::size_t i = 0; stored && i < HashKindCount; ++i) {
            stored = store.SetValue(
                ListTypesSection, sectionOf(i), (*values.types)[i] ? TrueText : FalseText);
        }
    }
    stored = stored &&
        store.SetValue(ListSaveSection, FormatKey,
            ListFormats.contains(values.saveFormat) ? values.saveFormat : ListFormats.first());
    if (!stored) {
        return false;
    }
    QString failure;
    const SaveOutcome outcome = store.Save(&failure);
    if (outcome == SaveOutcome::Written) {
        return true;
    }
    // After InvalidPath or FileGone, `failure` is empty, so the caller's text is left untouched.
    if (error != nullptr &&
        (outcome == SaveOutcome::WriteFailed || outcome == SaveOutcome::NotFlushed)) {
        *error = failure;
    }
    return false;
}

bool writeSettings(const QString& configPath, const SettingsValues& values,
    const StoreMessage& message, QString* error)
{
    return saveSettings(configPath, values, message, error) == SettingsWrite::Written;
}

} // namespace talvex
