// Reading the settings document from the bytes of its file, with the limits that keep a
// hostile file from stalling the window: Qt's parser takes time that grows with the square of
// the nesting depth, so a file nested deeper than the limit is refused before it is parsed.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace talvex {

// Elements nested deeper than this are not settings.
inline constexpr int SettingsDepthLimit = 256;

// The next element after `element` in document order, or a null element at the end. Walked
// without recursion, so that a deeply nested document cannot exhaust the stack.
[[nodiscard]] QDomElement nextInDocumentOrder(const QDomElement& element);

// True when the bytes are meant as XML: after a byte-order mark and white space, the first
// character is "<". Anything else is classic INI text.
[[nodiscard]] bool looksLikeXml(const QByteArray& bytes);

// Parses `bytes` into `document`. Beyond what QDomDocument keeps, the white-space-only text of
// an element that holds nothing else (a comment of blanks and line ends) is kept, so that what
// the writer saves reads back the same; in the store's structural elements (sections, section,
// item) such blanks are layout and are dropped. False with `problem` set to why the text is not a
// document this store reads.
[[nodiscard]] bool readXmlDocument(
    const QByteArray& bytes, QDomDocument& document, QString* problem);

} // namespace talvex
