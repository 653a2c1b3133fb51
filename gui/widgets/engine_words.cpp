/*
 * Translates the engine's English by recognising its wording. A table of known reasons serves both
 * as translation keys and, with placeholders opened into capture groups, as expressions that pull
 * the names out of a finished sentence, so that they can be put into the translated one. Box
 * messages are compared with fixed constants instead, and a failed run is worded from its kind,
 * with its reason sent through the same table.
 */
#include "gui/widgets/engine_words.h"

#include "engine/run/request.h"
#include "engine/run/run_events.h"
#include "gui/widgets/qt_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <vector>

namespace talvex {

namespace {

// The engine's fixed reasons, word for word; %1 and %2 stand for a name and the system's
// reason. A new reason in the engine shows in English until it is added here.
constexpr std::array EngineReasons = {
    QT_TRANSLATE_NOOP("EngineWords", "a folder"),
    QT_TRANSLATE_NOOP("EngineWords", "a FIFO"),
    QT_TRANSLATE_NOOP("EngineWords", "a character device"),
    QT_TRANSLATE_NOOP("EngineWords", "a block device"),
    QT_TRANSLATE_NOOP("EngineWords", "a socket"),
    QT_TRANSLATE_NOOP("EngineWords", "out of memory"),
    QT_TRANSLATE_NOOP("EngineWords", "no file name"),
    QT_TRANSLATE_NOOP("EngineWords", "cannot open %1: %2"),
    QT_TRANSLATE_NOOP("EngineWords", "cannot read %1: %2"),
    QT_TRANSLATE_NOOP("EngineWords", "it is empty, so it gives no HMAC key"),
    QT_TRANSLATE_NOOP("EngineWords", "it holds no hexadecimal digit, so it gives no HMAC key"),
    QT_TRANSLATE_NOOP(
        "EngineWords", "it holds a single hexadecimal digit, and a key byte takes two"),
    QT_TRANSLATE_NOOP("EngineWords", "a name holding a line end cannot be written in an SFV list"),
    QT_TRANSLATE_NOOP("EngineWords", "a name holding a line end cannot be written as an ed2k link"),
    QT_TRANSLATE_NOOP("EngineWords",
        "an ed2k link names the file alone, so a file in another folder than the list cannot be "
        "listed by one"),
    QT_TRANSLATE_NOOP("EngineWords", "it has no %1 value"),
    QT_TRANSLATE_NOOP("EngineWords", "it has no value"),
};

// The source is also the lookup key, so it must stay the very literal that was marked for
// translation.
struct Pattern {
    const char* source;
    QRegularExpression english;
};

// Each reason as a pattern that takes its names back out of the engine's text.
const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> made = [] {
        std::vector<Pattern> all;
        for (const char* source : EngineReasons) {
            static const QRegularExpression placeholder(QStringLiteral("%[12]"));
            // "cannot open %1: %2" splits into "cannot open ", ": " and an empty piece and,
            // escaping aside, joins as "cannot open (.*): (.*)". Groups count from the left, so an
            // entry must name %1 before %2.
            QStringList pieces = QString::fromUtf8(source).split(placeholder);
            for (QString& piece : pieces) {
                piece = QRegularExpression::escape(piece);
            }
            const QString pattern = pieces.join(QStringLiteral("(.*)"));
            // Anchored, so that a reason is replaced only when it matches as a whole. The dot
            // takes line ends too, since a file name may hold one.
            all.push_back({source,
                QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                    QRegularExpression::DotMatchesEverythingOption)});
        }
        return all;
    }();
    return made;
}

} // namespace

QString engineReason(const QString& text)
{
    // Most rows of a list have no reason at all: no pattern to try.
    if (text.isEmpty()) {
        return text;
    }
    for (const Pattern& pattern : patterns()) {
        // The first group is greedy: "cannot open a: b: No such file" gives "a: b" and "No such
        // file".
        const QRegularExpressionMatch match = pattern.english.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        QString translated = QCoreApplication::translate("EngineWords", pattern.source);
        // At once, so that a name holding "%2" stays the name.
        switch (match.lastCapturedIndex()) {
        // The last group's index is the entry's number of placeholders: 0 for "a socket", 1 for
        // "it has no %1 value", 2 for "cannot read %1: %2".
        case 0: return translated;
        case 1: return translated.arg(match.captured(1));
        default: return translated.arg(match.captured(1), match.captured(2));
        }
    }
    return text;
}

QString boxMessage(std::string_view message)
{
    if (message == EnterTextMessage) {
        return QCoreApplication::translate("EngineWords", "---> Enter Text To Hash <---");
    }
    if (message == InvalidFileNameMessage) {
        return QCoreApplication::translate("EngineWords", "Invalid File Name!");
    }
    if (message == SameFileMessage) {
        return QCoreApplication::translate("EngineWords", "Same file selected.");
    }
    if (message == InvalidHmacFileMessage) {
        return QCoreApplication::translate("EngineWords", "Invalid HMAC File!");
    }
    return fromNarrow(message);
}

QString failureText(const event::Failed& failure)
{
    const QString name = failure.path.empty()
        ? QCoreApplication::translate("RunFailure", "the text")
        : QString::fromStdString(failure.path);
    const QString reason = engineReason(QString::fromStdString(failure.reason));
    // Name and reason go in with one call, so a "%2" inside a file name is not taken for the
    // reason's place. The literals below are only marked there; their translation is looked up
    // here.
    const auto said = [&name, &reason](const char* text) {
        return QCoreApplication::translate("RunFailure", text).arg(name, reason);
    };
    switch (failure.failure) {
    case FailureKind::Open: return said(QT_TRANSLATE_NOOP("RunFailure", "Cannot open %1: %2"));
    case FailureKind::Read: return said(QT_TRANSLATE_NOOP("RunFailure", "Cannot read %1: %2"));
    case FailureKind::Changed:
        return QCoreApplication::translate("RunFailure", "%1 changed while it was read").arg(name);
    // Shares the general sentence after the switch, which also serves a kind that no case names.
    case FailureKind::Compute: break;
    case FailureKind::OutOfMemory:
        return QCoreApplication::translate("RunFailure", "Cannot hash %1: out of memory").arg(name);
    case FailureKind::Unusable: return said(QT_TRANSLATE_NOOP("RunFailure", "Cannot use %1: %2"));
    }
    return said(QT_TRANSLATE_NOOP("RunFailure", "Cannot hash %1: %2"));
}

} // namespace talvex
