#include "settings/ini_file_reader.h"

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "settings/ini_import.h"
#include "settings/xml_reader.h"
#include "settings/xml_writer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cstdio>
#include <string>

namespace talvex {

namespace {

const QString SectionTag = QStringLiteral("section");
const QString ItemTag = QStringLiteral("item");
const QString CommentTag = QStringLiteral("comment");
const QString NameAttribute = QStringLiteral("name");
const QString KeyAttribute = QStringLiteral("key");
const QString ValueAttribute = QStringLiteral("value");
bool isBlank(const OptionalText& text)
{
    return !text || text->isEmpty();
}

// Whitespace-only text would be dropped as insignificant when the file is read again, so such
// a comment is kept in a CDATA section, which the reader preserves.
void appendCommentText(QDomDocument& document, QDomElement& comment, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    if (text.trimmed().isEmpty()) {
        comment.appendChild(document.createCDATASection(text));
    } else {
        comment.appendChild(document.createTextNode(text));
    }
}

} // namespace

IniFileReaderException::IniFileReaderException()
    : std::runtime_error("The IniFileReader instance has not been properly initialized.")
{
}

IniFileReader::IniFileReader(const OptionalText& fileName, StoreMessage message)
    : IniFileReader(fileName, false, std::move(message))
{
}

IniFileReader::IniFileReader(const OptionalText& fileName, bool caseSensitive, StoreMessage message)
    : m_caseSensitive(caseSensitive), m_message(std::move(message))
{
    if (!fileName || fileName->trimmed().isEmpty()) {
        return;
    }
    m_fileName = *fileName;
    m_document.setContent(QByteArray(EmptyDocument));
    if (load()) {
        rebuildSectionNames();
        m_initialized = true;
    } else {
        m_fileName.clear();
        m_document = QDomDocument();
        m_document.setContent(QByteArray(EmptyDocument));
        m_sectionNames.clear();
    }
}

bool IniFileReader::load()
{
    const BoundedRead file =
        readBoundedFile(QFile::encodeName(m_fileName).toStdString(), FileLimit);
    if (file.status == BoundedRead::Status::Missing) {
        // Only a name that matches nothing gets a new file.
        return createFile();
    }
    if (!file.read()) {
        // A read error, a folder, a FIFO, a device or a file too large: shown, and the file is
        // never rewritten from what could not be read.
        show(StoreMessageKind::Failure,
            QCoreApplication::translate("Settings", "Cannot read %1: %2")
                .arg(shownName(), QString::fromStdString(file.reason())));
        return false;
    }
    const QByteArray bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    m_foundDigest = digestOf(bytes);
    if (looksLikeXml(bytes)) {
        // XML that does not load is refused rather than imported as INI text: its next save
        // would otherwise turn every line of it into an item.
        QString problem;
        if (!readXmlDocument(bytes, m_document, &problem)) {
            show(StoreMessageKind::Failure,
                QCoreApplication::translate("Settings", "Cannot read %1: %2")
                    .arg(shownName(), problem));
            return false;
        }
        return true;
    }
    // Classic INI text. The file stays as it is until Save, which keeps it beside the XML.
    QTextStream stream(bytes);
    stream.setEncoding(QStringConverter::Utf8);
    QString line;
    while (stream.readLineInto(&line)) {
        ImportIniLine(line);
    }
    m_importedBytes = bytes;
    m_imported = true;
    return true;
}

bool IniFileReader::createFile()
{
    // A missing folder is the failure Save reports as "Invalid path."; the same words fit here.
    if (!QFileInfo(m_fileName).absoluteDir().exists()) {
        show(StoreMessageKind::Failure, invalidPathText());
        return false;
    }
    std::string reason;
    if (!replaceFileAtomically(
            QFile::encodeName(m_fileName).toStdString(), EmptyDocument, &reason)) {
        // A link is written at its target, so that is where the creation failed.
        const QFileInfo link(m_fileName);
        const QString name = link.isSymLink()
            ? QCoreApplication::translate("Settings", "%1 (a link to %2)")
                  .arg(shownName(), link.symLinkTarget())
            : shownName();
        show(StoreMessageKind::Failure,
            QCoreApplication::translate("Settings", "Cannot create %1: %2")
                .arg(name, QString::fromStdString(reason)));
        return false;
    }
    m_savedDigest = digestOf(QByteArray(EmptyDocument));
    return true;
}

void IniFileReader::show(StoreMessageKind kind, const QString& text) const
{
    if (m_message) {
        m_message(kind, text);
    } else {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
}

QString IniFileReader::shownName() const
{
    return QFileInfo(m_fileName).absoluteFilePath();
}

QString IniFileReader::invalidPathText() const
{
    // The fixed words, then the file they are about.
    return QCoreApplication::translate("Settings", "Invalid path.\n%1").arg(shownName());
}

QByteArray IniFileReader::digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void IniFileReader::requireInitialized() const
{
    if (!m_initialized) {
        throw IniFileReaderException();
    }
}

QString IniFileReader::FileName() const
{
    requireInitialized();
    return m_fileName;
}

QDomDocument IniFileReader::Document() const
{
    requireInitialized();
    return m_document;
}

QString IniFileReader::normalised(const QString& name) const
{
    return m_caseSensitive ? name : QLocale::system().toLower(name);
}

QDomElement IniFileReader::findStoredSection(const QString& storedName) const
{
    // Attribute text is compared as text: no query string is ever built from a name, so
    // quotes and apostrophes in it are ordinary characters.
    for (QDomElement element = m_document.documentElement(); !element.isNull();
         element = nextInDocumentOrder(element)) {
        if (element.tagName() == SectionTag && element.hasAttribute(NameAttribute) &&
            element.attribute(NameAttribute) == storedName) {
            return element;
        }
    }
    return {};
}

QDomElement IniFileReader::findSection(const OptionalText& name) const
{
    if (!name) {
        return {};
    }
    return findStoredSection(normalised(*name));
}

QDomElement IniFileReader::findItem(const QDomElement& section, const OptionalText& key) const
{
    if (section.isNull() || !key) {
        return {};
    }
    const QString storedKey = normalised(*key);
    for (QDomElement item = section.firstChildElement(ItemTag); !item.isNull();
         item = item.nextSiblingElement(ItemTag)) {
        if (item.hasAttribute(KeyAttribute) && item.attribute(KeyAttribute) == storedKey) {
            return item;
        }
    }
    return {};
}

void IniFileReader::rebuildSectionNames()
{
    m_sectionNames.clear();
    const QDomElement root = m_document.documentElement();
    for (QDomElement section = root.firstChildElement(SectionTag); !section.isNull();
         section = section.nextSiblingElement(SectionTag)) {
        m_sectionNames.append(section.attribute(NameAttribute));
    }
}

OptionalText IniFileReader::GetValue(const OptionalText& section, const OptionalText& key) const
{
    requireInitialized();
    if (isBlank(section) || isBlank(key)) {
        return std::nullopt;
    }
    const QDomElement item = findItem(findSection(section), key);
    if (item.isNull() || !item.hasAttribute(ValueAttribute)) {
        return std::nullopt;
    }
    return item.attribute(ValueAttribute);
}

bool IniFileReader::SetValue(
    const OptionalText& section, const OptionalText& key, const OptionalText& value)
{
    requireInitialized();
    QDomElement target = findSection(section);
    if (target.isNull()) {
        if (!AddSection(section)) {
            return false;
        }
        if (isBlank(key)) {
            return true; // only the section was asked for
        }
        target = findSection(section);
    } else if (!key) {
        return RemoveSection(section);
    }

    QDomElement item = findItem(target, key);
    if (!item.isNull()) {
        if (!value) {
            return RemoveItem(section, key);
        }
        item.setAttribute(ValueAttribute, *value);
        return true;
    }
    if (isBlank(key) || !value) {
        return false; // a section made above stays
    }
    QDomElement created = m_document.createElement(ItemTag);
    created.setAttribute(KeyAttribute, normalised(*key));
    created.setAttribute(ValueAttribute, *value);
    target.appendChild(created);
    return true;
}

bool IniFileReader::AddSection(const OptionalText& name)
{
    if (isBlank(name)) {
        return false;
    }
    QDomElement root = m_document.documentElement();
    if (root.isNull()) {
        show(StoreMessageKind::Failure,
            QCoreApplication::translate("Settings", "The settings document has no root element."));
        return false;
    }
    QDomElement section = m_document.createElement(SectionTag);
    const QString storedName = normalised(*name);
    section.setAttribute(NameAttribute, storedName);
    root.appendChild(section);
    m_sectionNames.append(storedName);
    return true;
}

bool IniFileReader::RemoveSection(const OptionalText& name)
{
    QDomElement section = findSection(name);
    if (section.isNull()) {
        return false;
    }
    section.parentNode().removeChild(section);
    rebuildSectionNames();
    return true;
}

bool IniFileReader::RemoveItem(const OptionalText& section, const OptionalText& key)
{
    QDomElement item = findItem(findSection(section), key);
    if (item.isNull()) {
        return false;
    }
    item.parentNode().removeChild(item);
    return true;
}

bool IniFileReader::RenameSection(const OptionalText& oldName, const OptionalText& newName)
{
    requireInitialized();
    if (isBlank(newName)) {
        return false;
    }
    QDomElement section = findSection(oldName);
    if (section.isNull()) {
        return false;
    }
    section.setAttribute(NameAttribute, normalised(*newName));
    rebuildSectionNames();
    return true;
}

bool IniFileReader::RenameKey(
    const OptionalText& section, const OptionalText& oldKey, const QString& newKey)
{
    requireInitialized();
    QDomElement item = findItem(findSection(section), oldKey);
    if (item.isNull()) {
        return false;
    }
    item.setAttribute(KeyAttribute, normalised(newKey));
    return true;
}

bool IniFileReader::SetComments(const OptionalText& section, const QStringList& texts)
{
    requireInitialized();
    QDomElement target = section ? findSection(section) : m_document.documentElement();
    if (target.isNull()) {
        return false;
    }
    for (QDomElement comment = target.firstChildElement(CommentTag); !comment.isNull();) {
        const QDomElement next = comment.nextSiblingElement(CommentTag);
        target.removeChild(comment);
        comment = next;
    }
    QDomElement last;
    for (const QString& text : texts) {
        QDomElement comment = m_document.createElement(CommentTag);
        appendCommentText(m_document, comment, text);
        if (last.isNull()) {
            target.insertBefore(comment, target.firstChild());
        } else {
            target.insertAfter(comment, last);
        }
        last = comment;
    }
    return true;
}

std::optional<QStringList> IniFileReader::ListItems(
    const OptionalText& section, ItemListMode mode) const
{
    const QDomElement target = findSection(section);
    if (target.isNull()) {
        return std::nullopt;
    }
    QStringList list;
    for (QDomElement item = target.firstChildElement(ItemTag); !item.isNull();
         item = item.nextSiblingElement(ItemTag)) {
        switch (mode) {
        case ItemListMode::Keys: list.append(item.attribute(KeyAttribute)); break;
        case ItemListMode::Values: list.append(item.attribute(ValueAttribute)); break;
        case ItemListMode::KeyValuePairs:
            list.append(
                item.attribute(KeyAttribute) + QLatin1Char('=') + item.attribute(ValueAttribute));
            break;
        }
    }
    return list;
}

QDomElement IniFileReader::currentImportTarget() const
{
    if (!m_sectionNames.isEmpty()) {
        QDomElement section = findStoredSection(m_sectionNames.last());
        if (!section.isNull()) {
            return section;
        }
    }
    return m_document.documentElement();
}

void IniFileReader::ImportIniLine(const QString& rawLine)
{
    const IniLine line = parseIniLine(rawLine);
    if (line.kind == IniLine::Kind::Nothing) {
        return;
    }
    if (line.kind == IniLine::Kind::Section) {
        AddSection(m_importedNames.assign(normalised(line.text)));
        return;
    }
    QDomElement target = currentImportTarget();
    if (target.isNull()) {
        return;
    }
    if (line.kind == IniLine::Kind::Comment) {
        QDomElement comment = m_document.createElement(CommentTag);
        appendCommentText(m_document, comment, line.text);
        target.appendChild(comment);
        return;
    }
    // Keys are kept apart within their section only: the same key in two sections is two items
    // already.
    const QString sectionName = target.attribute(NameAttribute);
    IniNamesKeptApart& keys = m_importedKeys[sectionName];
    const qsizetype numberedBefore = keys.keptApart().size();
    const QString key = keys.assign(normalised(line.text));
    if (keys.keptApart().size() > numberedBefore) {
        m_importedKeysKeptApart.append(sectionName.isEmpty()
                ? keys.keptApart().last()
                : QStringLiteral("[%1] %2").arg(
                      xmlCarriedText(sectionName), keys.keptApart().last()));
    }
    QDomElement item = m_document.createElement(ItemTag);
    item.setAttribute(KeyAttribute, key);
    item.setAttribute(ValueAttribute, line.value);
    target.appendChild(item);
}

} // namespace talvex
