#include "settings/xml_writer.h"

#include <QList>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringEncoder>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace talvex {

namespace {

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

} // namespace

QString documentText(const QDomDocument& document)
{
    QString out;
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        appendBlock(out, node, 0);
    }
    return out;
}

QByteArray xmlFileBytes(QDomDocument& document)
{
    // The declaration names the encoding of the file. One that Qt cannot write, or that
    // cannot hold every character now in the document, is replaced by UTF-8 rather than
    // writing bytes that would read back as other text.
    QDomProcessingInstruction declaration = document.firstChild().toProcessingInstruction();
    if (declaration.isNull() || declaration.target() != QLatin1String("xml")) {
        return documentText(document).toUtf8();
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
    const QString text = documentText(document);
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
    return documentText(document).toUtf8();
}

} // namespace talvex
