// The settings document as text: a deterministic XML writer (the same document gives the same
// bytes in every run) and the bytes of the file in the encoding its declaration names.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace talvex {

// `text` as the file will hold it: without the characters XML 1.0 cannot carry, each counted in
// `dropped` when given.
[[nodiscard]] QString xmlCarriedText(const QString& text, qsizetype* dropped = nullptr);

// The document as XML text, one element per line, indented by depth, attributes in name order.
// Characters XML 1.0 cannot carry at all (most control characters, U+FFFE, U+FFFF, a lone
// surrogate) are left out, and `dropped`, when given, counts them.
[[nodiscard]] QString documentText(const QDomDocument& document, qsizetype* dropped = nullptr);

// The bytes of the file for `document`, in the encoding its declaration names. A declared
// encoding that Qt cannot write, or that cannot hold every character of the document, is
// replaced by UTF-8 in the declaration itself, so the text says what the bytes are.
[[nodiscard]] QByteArray xmlFileBytes(QDomDocument& document, qsizetype* dropped = nullptr);

} // namespace talvex
