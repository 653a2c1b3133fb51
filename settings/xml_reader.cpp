#include "settings/xml_reader.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace talvex {

namespace {

// The white-space-only content of one element, found by its index in document order; the
// name guards against counting the elements differently from QDomDocument.
struct BlankContent {
    QString tagName;
    QString text;
};

// QDomDocument drops a text node that trimming would leave empty, by QChar::isSpace (so a
// no-break space or a line separator given as a reference goes too), however it was written.
bool isBlankText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The store's own structure holds only elements and attributes: blanks inside an empty
// "sections", "section" or "item" are the layout of a file edited by hand, not content, and
// are dropped as QDomDocument drops them.
bool isLayoutElement(const QString& tagName)
{
    return tagName == QLatin1String("sections") || tagName == QLatin1String("section") ||
        tagName == QLatin1String("item");
}

// One pass of the stream reader over the text: checks the depth and finds the elements whose
// only content is white-space text, which QDomDocument drops. False with `problem` set when
// the text is nested too deeply.
bool scan(const QByteArray& bytes, QHash<qsizetype, BlankContent>& blankContent, QString* problem)
{
    struct Open {
        qsizetype index;
        QString tagName;
        bool holdsOther;
        QString blanks;
    };
    std::vector<Open> open;
    qsizetype elements = 0;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!open.empty()) {
                open.back().holdsOther = true;
            }
            if (open.size() >= static_cast<std::size_t>(SettingsDepthLimit)) {
                if (problem != nullptr) {
                    *problem = QCoreApplication::translate(
                        "Settings", "its elements are nested more than %1 levels deep")
                                   .arg(SettingsDepthLimit);
                }
                return false;
            }
            open.push_back({elements++, reader.qualifiedName().toString(), false, {}});
            break;
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                if (!open.back().holdsOther && !open.back().blanks.isEmpty() &&
                    !isLayoutElement(open.back().tagName)) {
                    blankContent.insert(
                        open.back().index, {open.back().tagName, open.back().blanks});
                }
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                // The reader's own isWhitespace() is false for blanks given as references
                // ("&#xd;"), which QDomDocument drops all the same.
                if (!reader.isCDATA() && isBlankText(reader.text())) {
                    open.back().blanks += reader.text();
                } else {
                    open.back().holdsOther = true;
                }
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (!open.empty()) {
                open.back().holdsOther = true;
            }
            break;
        default: break;
        }
    }
    // A text that is not well formed is left to QDomDocument, whose message names the place.
    return true;
}

bool isControl(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

QString codePoint(QChar c)
{
    return QStringLiteral("U+%1")
        .arg(static_cast<uint>(c.unicode()), 4, 16, QLatin1Char('0'))
        .toUpper();
}

// The parser's message quotes the character it stopped at, and quotes a control character as
// nothing at all ("Unexpected ''"): that character is named by its code point instead, taken
// from the text at the place the message names (lines and columns counted from 1).
QString withVisibleControls(const QString& message, const QByteArray& bytes, int line, int column)
{
    QString shown;
    shown.reserve(message.size());
    for (const QChar c : message) {
        shown += isControl(c) ? codePoint(c) : QString(c);
    }
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (line < 1 || line > lines.size() || column < 1 || column > lines.at(line - 1).size()) {
        return shown;
    }
    const QChar there = lines.at(line - 1).at(column - 1);
    if (!isControl(there)) {
        return shown;
    }
    const QString quoted = QLatin1Char('\'') + codePoint(there) + QLatin1Char('\'');
    if (shown.contains(QLatin1String("''"))) {
        return shown.replace(shown.indexOf(QLatin1String("''")), 2, quoted);
    }
    return shown + QStringLiteral(" at ") + quoted;
}

} // namespace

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

bool looksLikeXml(const QByteArray& bytes)
{
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        i = 3;
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        return true; // UTF-16 is read as XML only; the INI import reads UTF-8
    }
    while (i < bytes.size() &&
        (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) {
        ++i;
    }
    return i < bytes.size() && bytes[i] == '<';
}

bool readXmlDocument(const QByteArray& bytes, QDomDocument& document, QString* problem)
{
    QHash<qsizetype, BlankContent> blankContent;
    if (!scan(bytes, blankContent, problem)) {
        return false;
    }
    QDomDocument loaded;
    QString message;
    int line = 0;
    int column = 0;
    if (!loaded.setContent(bytes, &message, &line, &column)) {
        if (problem != nullptr) {
            *problem = QCoreApplication::translate(
                "Settings", "it is not well-formed XML (line %1, column %2: %3)")
                           .arg(line)
                           .arg(column)
                           .arg(withVisibleControls(message, bytes, line, column));
        }
        return false;
    }
    if (!blankContent.isEmpty()) {
        qsizetype index = 0;
        for (QDomElement element = loaded.documentElement(); !element.isNull();
             element = nextInDocumentOrder(element), ++index) {
            const auto found = blankContent.constFind(index);
            if (found != blankContent.constEnd() && !element.hasChildNodes() &&
                element.tagName() == found->tagName) {
                element.appendChild(loaded.createTextNode(found->text));
            }
        }
    }
    document = loaded;
    return true;
}

} // namespace talvex
