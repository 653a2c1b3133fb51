// Save: the store's document written over its file, with the checks and notes around it.
#include "settings/ini_file_reader.h"

#include "platform/atomic_file.h"
#include "settings/xml_reader.h"
#include "settings/xml_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <string_view>
#include <system_error>

namespace talvex {

namespace {

const QString BackupSuffix = QStringLiteral(".bak");

} // namespace

SaveOutcome IniFileReader::Save(QString* error)
{
    requireInitialized();
    const auto failed = [error](const QString& text) {
        if (error != nullptr) {
            *error = text;
        }
        return SaveOutcome::WriteFailed;
    };
    const QFileInfo info(m_fileName);
    if (!info.absoluteDir().exists()) {
        show(StoreMessageKind::Failure, invalidPathText());
        return SaveOutcome::InvalidPath;
    }
    if (!info.exists()) {
        return SaveOutcome::FileGone;
    }
    const std::string target = QFile::encodeName(m_fileName).toStdString();
    // The file is replaced by renaming a finished copy over it, which would also get past a
    // file the user made read-only; it is refused as writing into it would be.
    if (const int refusal = writeRefusal(target)) {
        return failed(QCoreApplication::translate("Settings", "Cannot write %1: %2")
                          .arg(shownName(),
                              QString::fromStdString(std::generic_category().message(refusal))));
    }
    qsizetype dropped = 0;
    const QByteArray bytes = xmlFileBytes(m_document, &dropped);
    // Only a text this store reads back is written: a document grown past the limits through
    // the store's own calls (elements nested by hand through Document(), a comment of many
    // megabytes) would otherwise be refused at every later load, and no save could then
    // replace it.
    QString problem;
    QDomDocument reread;
    if (static_cast<std::size_t>(bytes.size()) > FileLimit) {
        problem = QCoreApplication::translate("Settings", "it is larger than 16 MiB");
    }
    if (!problem.isEmpty() || !readXmlDocument(bytes, reread, &problem)) {
        return failed(QCoreApplication::translate("Settings", "Cannot write %1: as saved, %2")
                          .arg(shownName(), problem));
    }
    std::string reason;
    // The INI text is not what is about to be written: it is kept beside the new file first.
    if (m_imported) {
        const QString backup = shownName() + BackupSuffix;
        if (!replaceFileAtomically(QFile::encodeName(m_fileName + BackupSuffix).toStdString(),
                std::string_view(
                    m_importedBytes.constData(), static_cast<std::size_t>(m_importedBytes.size())),
                &reason)) {
            return failed(QCoreApplication::translate(
                "Settings", "Cannot keep the previous settings as %1: %2")
                              .arg(backup, QString::fromStdString(reason)));
        }
    }
    // The new text goes to a file beside the old one, which is replaced only once the new one
    // is complete; a failed write leaves the previous settings in place.
    ReplaceDetails details;
    const bool replaced = replaceFileAtomically(target,
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &reason,
        &details);
    if (!replaced && !details.inPlace) {
        return failed(QCoreApplication::translate("Settings", "Cannot write %1: %2")
                          .arg(shownName(), QString::fromStdString(reason)));
    }
    m_savedDigest = digestOf(bytes);
    showSaveNotes(dropped, details);
    m_imported = false;
    m_importedBytes.clear();
    if (!replaced) {
        if (error != nullptr) {
            *error = QCoreApplication::translate("Settings",
                "The settings were written to %1, but its folder could not be "
                "flushed to the disk: %2. A crash now could still bring the "
                "previous settings back.")
                         .arg(shownName(), QString::fromStdString(reason));
        }
        return SaveOutcome::NotFlushed;
    }
    return SaveOutcome::Written;
}

void IniFileReader::showSaveNotes(qsizetype dropped, const ReplaceDetails& details)
{
    // What the file now holds differs from what was read in ways the user did not ask for:
    // that is said once, in one box.
    QStringList notes;
    bool warning = false;
    if (m_imported) {
        notes.append(QCoreApplication::translate("Settings",
            "%1 held classic INI text. It now holds the same settings "
            "as XML; the previous text was kept as %2.")
                         .arg(shownName(), shownName() + BackupSuffix));
        if (!m_importedNames.keptApart().isEmpty()) {
            notes.append(QCoreApplication::translate("Settings",
                "Some section names differed only in characters an XML "
                "file cannot hold; these were numbered to keep them "
                "apart: [%1].")
                             .arg(m_importedNames.keptApart().join(QStringLiteral("], ["))));
        }
        if (!m_importedKeysKeptApart.isEmpty()) {
            notes.append(QCoreApplication::translate("Settings",
                "Some item keys differed only in characters an XML "
                "file cannot hold; these were numbered to keep them "
                "apart within their section: %1.")
                             .arg(m_importedKeysKeptApart.join(QStringLiteral(", "))));
        }
    }
    if (dropped == 1) {
        notes.append(QCoreApplication::translate("Settings",
            "1 character that an XML file cannot hold was left out "
            "of %1.")
                         .arg(shownName()));
    } else if (dropped > 1) {
        notes.append(QCoreApplication::translate("Settings",
            "%1 characters that an XML file cannot hold were left "
            "out of %2.")
                         .arg(dropped)
                         .arg(shownName()));
    }
    if (details.ownerChanged) {
        warning = true;
        notes.append(QCoreApplication::translate("Settings",
            "%1 belonged to %2; the saved file belongs to %3, as the "
            "system did not let it keep the owner and group: %4.")
                         .arg(shownName(),
                             QString::fromStdString(ownerText(details.oldOwner, details.oldGroup)),
                             QString::fromStdString(ownerText(details.newOwner, details.newGroup)),
                             QString::fromStdString(details.ownerReason)));
    }
    if (!notes.isEmpty()) {
        show(warning ? StoreMessageKind::Warning : StoreMessageKind::Note,
            notes.join(QStringLiteral("\n\n")));
    }
}

} // namespace talvex
