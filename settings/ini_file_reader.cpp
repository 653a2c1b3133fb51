#include "settings/ini_file_reader.h"

#include "settings/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace talvex {

namespace {

const QString SectionTag = QStringLiteral("section");
const QString ItemTag = QStringLiteral("item");
const QString CommentTag = QStringLiteral("comment");
const QString NameAttribute = QStringLiteral("name");
const QString KeyAttribute = QStringLiteral("key");
const QString ValueAttribute = QStringLiteral("value");
const QString InvalidPathText = QStringLiteral("Invalid path.");

bool isBlank(const OptionalText& text)
{
    return !text || text->isEmpty();
}

// The next element after `element` in document order, or a null element at the end. Walked
// without recursion so that a deeply nested hand-made file cannot exhaust the stack.
QDomElement nextInDocumentOrder(const QDomElement& element)
{
    const QDomElement child = element.firstChildElement();
    if (!child.isNull()) {
        return child;
    }
    QDomNode node = element;
    while (!node.isNull()) {
        const QDomElement sibling = node.nextSiblingElement();
        if (!sibling.isNull()) {
            return sibling;
        }
        node = node.parentNode();
        if (!node.isElement()) {
            break;
        }
    }
    return {};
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

// The document is written by the code below rather than by QDomDocument::save, which puts an
// element's attributes out in the order of a hash seeded anew in every process: the same
// settings saved in two runs would then give two different files (value="True" key="checked"
// one time, key="checked" value="True" the next). Here attributes come in name order, each
// element on a line of its own, indented by two blanks per level.
constexpr qsizetype IndentWidth = 2;

// Markup characters as entities. A carriage return is always a reference, since a reader turns
// a literal one into a line feed; in an attribute a line feed and a tab are references too,
// since a reader turns literal ones into blanks.
QString escapedText(const QString& text, bool inAttribute)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        case u'\r': out += QLatin1String("&#xd;"); break;
        case u'"': out += inAttribute ? QStringLiteral("&quot;") : QString(c); break;
        case u'\n': out += inAttribute ? QStringLiteral("&#xa;") : QString(c); break;
        case u'\t': out += inAttribute ? QStringLiteral("&#x9;") : QString(c); break;
        default: out += c; break;
        }
    }
    return out;
}

QString startTag(const QDomElement& element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QList<QDomAttr> sorted;
    sorted.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i) {
        sorted.append(attributes.item(i).toAttr());
    }
    std::sort(sorted.begin(), sorted.end(),
        [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
    QString tag = QLatin1Char('<') + element.tagName();
    for (const QDomAttr& attribute : sorted) {
        tag += QLatin1Char(' ') + attribute.name() + QLatin1String("=\"") +
            escapedText(attribute.value(), true) + QLatin1Char('"');
    }
    return tag;
}

// Text, CDATA and entity references are content whose blanks matter: an element holding any
// of them is written on one line, without indentation inside.
bool holdsText(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isCDATASection() || child.isEntityReference()) {
            return true;
        }
    }
    return false;
}

// A node that is not an element, as it stands in the text.
QString leafText(const QDomNode& node)
{
    if (node.isCDATASection()) {
        QString data = node.toCDATASection().data();
        data.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
        return QLatin1String("<![CDATA[") + data + QLatin1String("]]>");
    }
    if (node.isText()) {
        return escapedText(node.toText().data(), false);
    }
    if (node.isComment()) {
        return QLatin1String("<!--") + node.toComment().data() + QLatin1String("-->");
    }
    if (node.isProcessingInstruction()) {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        return QLatin1String("<?") + instruction.target() + QLatin1Char(' ') + instruction.data() +
            QLatin1String("?>");
    }
    if (node.isEntityReference()) {
        return QLatin1Char('&') + node.nodeName() + QLatin1Char(';');
    }
    // A document type, the one other kind a loaded file can hold: Qt writes it as it was read.
    QString text;
    QTextStream stream(&text);
    node.save(stream, 0);
    return text.trimmed();
}

void appendInline(QString& out, const QDomNode& node)
{
    if (!node.isElement()) {
        out += leafText(node);
        return;
    }
    const QDomElement element = node.toElement();
    out += startTag(element);
    if (!element.hasChildNodes()) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        appendInline(out, child);
    }
    out += QLatin1String("</") + element.tagName() + QLatin1Char('>');
}

void appendBlock(QString& out, const QDomNode& node, qsizetype depth)
{
    const QString indent(depth * IndentWidth, QLatin1Char(' '));
    if (!node.isElement() || !node.hasChildNodes() || holdsText(node)) {
        out += indent;
        appendInline(out, node);
        out += QLatin1Char('\n');
        return;
    }
    const QDomElement element = node.toElement();
    out += indent + startTag(element) + QLatin1String(">\n");
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        appendBlock(out, child, depth + 1);
    }
    out += indent + QLatin1String("</") + element.tagName() + QLatin1String(">\n");
}

QString documentText(const QDomDocument& document)
{
    QString out;
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        appendBlock(out, node, 0);
    }
    return out;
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
    if (loadXml()) {
        rebuildSectionNames();
        m_initialized = true;
        return;
    }
    m_document = QDomDocument();
    m_document.setContent(QByteArray(EmptyDocument));
    m_sectionNames.clear();
    // Something that exists under the name is imported (a folder fails there and is shown);
    // only a name that matches nothing gets a new file.
    const bool bound = QFileInfo::exists(m_fileName) ? importIniFile() : createFile();
    if (bound) {
        m_initialized = true;
    } else {
        m_fileName.clear();
    }
}

bool IniFileReader::loadXml()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QDomDocument loaded;
    if (!loaded.setContent(&file)) {
        return false;
    }
    m_document = loaded;
    return true;
}

bool IniFileReader::importIniFile()
{
    if (QFileInfo(m_fileName).isDir()) {
        show(QStringLiteral("Cannot read %1: it is a folder").arg(m_fileName));
        return false;
    }
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        show(QStringLiteral("Cannot read %1: %2").arg(m_fileName, file.errorString()));
        return false;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QString line;
    while (stream.readLineInto(&line)) {
        ImportIniLine(line);
    }
    if (file.error() != QFileDevice::NoError || stream.status() != QTextStream::Ok) {
        show(QStringLiteral("Cannot read %1: %2").arg(m_fileName, file.errorString()));
        return false;
    }
    return true;
}

bool IniFileReader::createFile()
{
    // A missing folder is the failure Save reports as "Invalid path."; the same words fit here.
    if (!QFileInfo(m_fileName).absoluteDir().exists()) {
        show(InvalidPathText);
        return false;
    }
    QString reason;
    if (!writeWholeFile(m_fileName, QByteArray(EmptyDocument), &reason)) {
        show(QStringLiteral("Cannot create %1: %2").arg(m_fileName, reason));
        return false;
    }
    return true;
}

void IniFileReader::show(const QString& text) const
{
    if (m_message) {
        m_message(text);
    } else {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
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
        show(QStringLiteral("The settings document has no root element."));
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
    qsizetype start = 0;
    while (start < rawLine.size() && rawLine.at(start).isSpace()) {
        ++start;
    }
    const QString line = rawLine.mid(start);
    if (line.isEmpty()) {
        return;
    }
    if (line.startsWith(QLatin1Char(';'))) {
        QDomElement target = currentImportTarget();
        if (target.isNull()) {
            return;
        }
        QDomElement comment = m_document.createElement(CommentTag);
        appendCommentText(m_document, comment, line.mid(1));
        target.appendChild(comment);
        return;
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
        if (!name.isEmpty()) {
            AddSection(name);
        }
        return;
    }

    QString key = line;
    QString value;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals > 0) {
        key = line.left(equals).trimmed();
        const qsizetype next = line.indexOf(QLatin1Char('='), equals + 1);
        value =
            (next < 0 ? line.mid(equals + 1) : line.mid(equals + 1, next - equals - 1)).trimmed();
    }
    QDomElement target = currentImportTarget();
    if (target.isNull()) {
        return;
    }
    QDomElement item = m_document.createElement(ItemTag);
    item.setAttribute(KeyAttribute, normalised(key));
    item.setAttribute(ValueAttribute, value);
    target.appendChild(item);
}

QByteArray IniFileReader::serialised()
{
    // The declaration names the encoding of the file. One that Qt cannot write, or that
    // cannot hold every character now in the document, is replaced by UTF-8 rather than
    // writing bytes that would read back as other text.
    QDomProcessingInstruction declaration = m_document.firstChild().toProcessingInstruction();
    if (declaration.isNull() || declaration.target() != QLatin1String("xml")) {
        return documentText(m_document).toUtf8();
    }
    static const QRegularExpression encodingPattern(
        QStringLiteral("encoding\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    const QRegularExpressionMatch match = encodingPattern.match(declaration.data());
    const QString declared = match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
    const auto useUtf8 = [&] {
        QString data = declaration.data();
        data.replace(
            match.capturedStart(), match.capturedLength(), QStringLiteral("encoding='UTF-8'"));
        declaration.setData(data);
    };
    std::optional<QStringConverter::Encoding> encoding = QStringConverter::Utf8;
    if (!declared.isEmpty()) {
        encoding = QStringConverter::encodingForName(declared.toLatin1().constData());
        if (!encoding) {
            useUtf8();
            encoding = QStringConverter::Utf8;
        }
    }
    const QString text = documentText(m_document);
    if (*encoding == QStringConverter::Utf8) {
        return text.toUtf8();
    }
    const bool wide =
        *encoding != QStringConverter::Latin1 && *encoding != QStringConverter::System;
    QStringEncoder encoder(
        *encoding, wide ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) {
        return bytes;
    }
    useUtf8();
    return documentText(m_document).toUtf8();
}

SaveOutcome IniFileReader::Save(QString* error)
{
    requireInitialized();
    const QFileInfo info(m_fileName);
    if (!info.absoluteDir().exists()) {
        show(InvalidPathText);
        return SaveOutcome::InvalidPath;
    }
    if (!info.exists()) {
        return SaveOutcome::FileGone;
    }
    const QByteArray bytes = serialised();
    // The new text goes to a file beside the old one, which is replaced only once the new one
    // is complete; a failed write leaves the previous settings in place.
    QString reason;
    if (writeWholeFile(m_fileName, bytes, &reason)) {
        return SaveOutcome::Written;
    }
    if (error != nullptr) {
        *error = QStringLiteral("Cannot write %1: %2").arg(m_fileName, reason);
    }
    return SaveOutcome::WriteFailed;
}

} // namespace talvex
