// An INI-style store of sections holding key/value items, kept in an XML file:
//
//   <sections>
//     <comment>text</comment>
//     <section name="md2"><item key="checked" value="True"/></section>
//   </sections>
//
// The whole file is read at construction; changes stay in memory until Save(). A file that is
// not XML is imported as classic INI text. Names and keys are lower-cased by the user's locale
// unless the store is case-sensitive; values are kept as they are.
#pragma once

#include "settings/ini_import.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>

namespace talvex {

struct ReplaceDetails;

// What a message of the store is: a failure, or a note on a save that went through, which may
// warn of something the user did not ask for.
enum class StoreMessageKind { Failure, Warning, Note };

// How the store's message boxes reach the user: the window shows a QMessageBox with the text,
// tests record it. Without a callback the text goes to standard error.
using StoreMessage = std::function<void(StoreMessageKind kind, const QString& text)>;

// "None" where the store tells it apart from the empty text.
using OptionalText = std::optional<QString>;

// Raised by every operation that needs a bound document when the store has none.
class IniFileReaderException final : public std::runtime_error {
public:
    IniFileReaderException();
};

enum class ItemListMode { Keys = 0, Values = 1, KeyValuePairs = 2 };

// What Save() did. Only WriteFailed leaves something for the caller to report.
enum class SaveOutcome {
    Written,
    InvalidPath, // the folder is gone; the store has shown "Invalid path."
    FileGone, // the file was deleted after construction: nothing written, nothing shown
    WriteFailed, // the old file is untouched; the reason is in Save()'s error text
    // The new file is in place, but its folder could not be flushed to the disk: a crash could
    // still bring the old file back. Save()'s error text says so.
    NotFlushed,
};

class IniFileReader final {
public:
    // Settings files are a few kilobytes; one far larger is refused rather than parsed, and a
    // document that would make one is not saved.
    static constexpr std::size_t FileLimit = std::size_t{16} * 1024 * 1024;

    // The text of the document a new or unreadable file starts from.
    static constexpr const char* EmptyDocument =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections></sections>";

    explicit IniFileReader(const OptionalText& fileName, StoreMessage message = {});
    IniFileReader(const OptionalText& fileName, bool caseSensitive, StoreMessage message = {});

    IniFileReader(const IniFileReader&) = delete;
    IniFileReader& operator=(const IniFileReader&) = delete;

    [[nodiscard]] QString FileName() const;
    [[nodiscard]] bool Initialized() const { return m_initialized; }
    [[nodiscard]] bool CaseSensitive() const { return m_caseSensitive; }
    // A handle on the store's own document: changes made through it are the store's changes.
    [[nodiscard]] QDomDocument Document() const;

    [[nodiscard]] OptionalText GetValue(const OptionalText& section, const OptionalText& key) const;
    // None as the key removes the section, none as the value removes the item; a missing
    // section is made first (see the .cpp for every branch).
    bool SetValue(const OptionalText& section, const OptionalText& key, const OptionalText& value);
    bool RenameSection(const OptionalText& oldName, const OptionalText& newName);
    bool RenameKey(const OptionalText& section, const OptionalText& oldKey, const QString& newKey);
    // Replaces the comments of the section (none: of the root) with `texts`, at its top.
    bool SetComments(const OptionalText& section, const QStringList& texts);
    // Writes the document over the file without ever leaving it half written.
    [[nodiscard]] SaveOutcome Save(QString* error = nullptr);

    // SHA-256 of the bytes the file held when the store was made; none when there was no
    // file (the store made it) or it could not be read.
    [[nodiscard]] const std::optional<QByteArray>& FoundDigest() const { return m_foundDigest; }
    // SHA-256 of the bytes the store last put in place: the empty document of a file it made,
    // or the text of the last Save(); none before either.
    [[nodiscard]] const std::optional<QByteArray>& SavedDigest() const { return m_savedDigest; }

    // The operations below work on whatever document the store holds and do not check that
    // it is initialised.
    bool AddSection(const OptionalText& name);
    bool RemoveSection(const OptionalText& name);
    bool RemoveItem(const OptionalText& section, const OptionalText& key);
    [[nodiscard]] std::optional<QStringList> ListItems(
        const OptionalText& section, ItemListMode mode) const;
    // One line of classic INI text into the document.
    void ImportIniLine(const QString& line);
    // The names of the root's sections in document order, as stored.
    [[nodiscard]] const QStringList& SectionNames() const { return m_sectionNames; }

private:
    void requireInitialized() const;
    [[nodiscard]] QString normalised(const QString& name) const;
    [[nodiscard]] QDomElement findSection(const OptionalText& name) const;
    [[nodiscard]] QDomElement findStoredSection(const QString& storedName) const;
    [[nodiscard]] QDomElement findItem(const QDomElement& section, const OptionalText& key) const;
    [[nodiscard]] QDomElement currentImportTarget() const;
    void rebuildSectionNames();
    bool load();
    bool createFile();
    void show(StoreMessageKind kind, const QString& text) const;
    // The file as the user knows it: the full path, also when it was given as a bare name.
    [[nodiscard]] QString shownName() const;
    // "Invalid path." with the file it is about.
    [[nodiscard]] QString invalidPathText() const;
    [[nodiscard]] static QByteArray digestOf(const QByteArray& bytes);
    // The notes of a save that went through, in one box.
    void showSaveNotes(qsizetype dropped, const ReplaceDetails& details);

    QString m_fileName;
    QDomDocument m_document;
    QStringList m_sectionNames;
    bool m_caseSensitive = false;
    bool m_initialized = false;
    StoreMessage m_message;
    std::optional<QByteArray> m_foundDigest;
    std::optional<QByteArray> m_savedDigest;
    // The INI text the document was imported from, kept as the backup by the first Save.
    bool m_imported = false;
    QByteArray m_importedBytes;
    IniNamesKeptApart m_importedNames;
    // Per stored section name (the empty name for items above the first header).
    QHash<QString, IniNamesKeptApart> m_importedKeys;
    // Every key numbered on import, "[section] key" as saved, in file order.
    QStringList m_importedKeysKeptApart;
};

} // namespace talvex
