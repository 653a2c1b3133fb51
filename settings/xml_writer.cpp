#include "settings/xml_writer.h"

#include <QList>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringEncoder>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <vector>

namespace talvex {

namespace {

// The document is written by the code below rather than by QDomDocument::save, which puts an
// element's attributes out in the order of a hash seeded anew in every process: the same
// settings saved in two runs would then give two different files (value="True" key="checked"
// one time, key="checked" value="True" the next). Here attributes come in name order, each
// element on a line of its own, indented by two blanks per level. The walk keeps its own stack
// rather than recursing, so a hand-made file nested thousands of levels deep cannot exhaust
// the call stack, and the indentation stops growing past MaxIndentDepth levels, so the text
// stays proportional to the document.
constexpr qsizetype IndentWidth = 2;
constexpr qsizetype MaxIndentDepth = 32;

// Characters XML 1.0 can carry (its Char production); no reference can stand for the others.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
        (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The writer's state for one document: the text so far and how many characters it had to
// leave out.
class Writer final {
public:
    explicit Writer(qsizetype* dropped) : m_dropped(dropped) { }

    void node(const QDomNode& top);
    [[nodiscard]] QString text() const { return m_out; }

private:
    // `text` without the characters XML cannot carry, each one counted.
    QString carried(const QString& text);
    // Markup characters as entities. A carriage return is always a reference, since a reader
    // turns a literal one into a line feed; in an attribute a line feed and a tab are
    // references too, since a reader turns literal ones into blanks.
    void escaped(const QString& text, bool inAttribute);
    void startTag(const QDomElement& element);
    void leaf(const QDomNode& node);
    void indent(qsizetype depth);

    QString m_out;
    qsizetype* m_dropped;
};

QString Writer::carried(const QString& text)
{
    return xmlCarriedText(text, m_dropped);
}

void Writer::escaped(const QString& text, bool inAttribute)
{
    for (const QChar c : carried(text)) {
        switch (c.unicode()) {
        case u'<': m_out += QLatin1String("&lt;"); break;
        case u'>': m_out += QLatin1String("&gt;"); break;
        case u'&': m_out += QLatin1String("&amp;"); break;
        case u'\r': m_out += QLatin1String("&#xd;"); break;
        case u'"': m_out += inAttribute ? QStringLiteral("&quot;") : QString(c); break;
        case u'\n': m_out += inAttribute ? QStringLiteral("&#xa;") : QString(c); break;
        case u'\t': m_out += inAttribute ? QStringLiteral("&#x9;") : QString(c); break;
        default: m_out += c; break;
        }
    }
}

void Writer::startTag(const QDomElement& element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QList<QDomAttr> sorted;
    sorted.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i) {
        sorted.append(attributes.item(i).toAttr());
    }
    std::sort(sorted.begin(), sorted.end(),
        [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
    m_out += QLatin1Char('<') + element.tagName();
    for (const QDomAttr& attribute : sorted) {
        m_out += QLatin1Char(' ') + attribute.name() + QLatin1String("=\"");
        escaped(attribute.value(), true);
        m_out += QLatin1Char('"');
    }
}

// A node that is not an element, as it stands in the text.
void Writer::leaf(const QDomNode& node)
{
    if (node.isCDATASection()) {
        QString data = carried(node.toCDATASection().data());
        // A reader turns a carriage return inside CDATA into a line feed, and nothing there
        // can stand for one: such a section is written as text, with the return as a
        // reference.
        if (data.contains(QLatin1Char('\r'))) {
            escaped(data, false);
            return;
        }
        data.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
        m_out += QLatin1String("<![CDATA[") + data + QLatin1String("]]>");
        return;
    }
    if (node.isText()) {
        escaped(node.toText().data(), false);
        return;
    }
    if (node.isComment()) {
        // "--" cannot stand inside a comment, nor "-" at its end.
        QString data = carried(node.toComment().data());
        while (data.contains(QLatin1String("--"))) {
            data.replace(QLatin1String("--"), QLatin1String("- -"));
        }
        if (data.endsWith(QLatin1Char('-'))) {
            data += QLatin1Char(' ');
        }
        m_out += QLatin1String("<!--") + data + QLatin1String("-->");
        return;
    }
    if (node.isProcessingInstruction()) {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        QString data = carried(instruction.data());
        data.replace(QLatin1String("?>"), QLatin1String("? >"));
        m_out += QLatin1String("<?") + instruction.target();
        if (!data.isEmpty()) {
            m_out += QLatin1Char(' ') + data;
        }
        m_out += QLatin1String("?>");
        return;
    }
    if (node.isEntityReference()) {
        m_out += QLatin1Char('&') + node.nodeName() + QLatin1Char(';');
        return;
    }
    // A document type, the one other kind a loaded file can hold: Qt writes it as it was read.
    QString text;
    QTextStream stream(&text);
    node.save(stream, 0);
    m_out += text.trimmed();
}

void Writer::indent(qsizetype depth)
{
    m_out += QString(std::min(depth, MaxIndentDepth) * IndentWidth, QLatin1Char(' '));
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

void Writer::node(const QDomNode& top)
{
    // One entry per open element: whether its children are written inline.
    std::vector<bool> open;
    QDomNode current = top;
    for (;;) {
        const bool inlined = !open.empty() && open.back();
        if (!inlined) {
            indent(static_cast<qsizetype>(open.size()));
        }
        if (current.isElement() && current.hasChildNodes()) {
            startTag(current.toElement());
            m_out += QLatin1Char('>');
            const bool childrenInline = inlined || holdsText(current);
            if (!childrenInline) {
                m_out += QLatin1Char('\n');
            }
            open.push_back(childrenInline);
            current = current.firstChild();
            continue;
        }
        if (current.isElement()) {
            startTag(current.toElement());
            m_out += QLatin1String("/>");
        } else {
            leaf(current);
        }
        if (!inlined) {
            m_out += QLatin1Char('\n');
        }
        // On to the next sibling, closing every element that has none left.
        for (;;) {
            if (open.empty()) {
                return; // back at the top node
            }
            const QDomNode sibling = current.nextSibling();
            if (!sibling.isNull()) {
                current = sibling;
                break;
            }
            current = current.parentNode();
            const bool childrenInline = open.back();
            open.pop_back();
            if (!childrenInline) {
                indent(static_cast<qsizetype>(open.size()));
            }
            m_out += QLatin1String("</") + current.toElement().tagName() + QLatin1Char('>');
            if (open.empty() || !open.back()) {
                m_out += QLatin1Char('\n');
            }
        }
    }
}

} // namespace

QString xmlCarriedText(const QString& text, qsizetype* dropped)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        if (c.isSurrogate() || !isXmlChar(c.unicode())) {
            if (dropped != nullptr) {
                ++*dropped;
            }
            continue;
        }
        out += c;
    }
    return out;
}

QString documentText(const QDomDocument& document, qsizetype* dropped)
{
    Writer writer(dropped);
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        writer.node(node);
    }
    return writer.text();
}

QByteArray xmlFileBytes(QDomDocument& document, qsizetype* dropped)
{
    // The declaration names the encoding of the file. One that Qt cannot write, or that
    // cannot hold every character now in the document, is replaced by UTF-8 rather than
    // writing bytes that would read back as other text.
    QDomProcessingInstruction declaration = document.firstChild().toProcessingInstruction();
    if (declaration.isNull() || declaration.target() != QLatin1String("xml")) {
        return documentText(document, dropped).toUtf8();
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
    const QString text = documentText(document, dropped);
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
    return documentText(document).toUtf8(); // the same characters were counted above
}

} // namespace talvex
