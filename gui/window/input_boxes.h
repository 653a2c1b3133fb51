// The window's three input boxes: the input (textBox1), the comparison (CompareBox) and the
// HMAC key (HMACBox). Which box takes part in a request and what it gives, the program's
// messages written into them, the tidying of a typed comparison value, and the paths dropped on
// them. The boxes belong to the window; this only handles them.
#pragma once

#include "engine/run/request.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace talvex {

class InputBoxes {
public:
    InputBoxes(QLineEdit* input, QLineEdit* comparison, QLineEdit* key);

    // The editing keys stay the boxes' own, Enter in any of them runs `entered`, and once the
    // user edits a box what it holds is theirs, even text that reads like a program message.
    void wireKeys(const std::function<void()>& entered) const;
    // A path dropped on a box replaces its text; one dropped anywhere else on `window` is the
    // input, a second one the comparison. A read-only box (during a run) takes none. A drop that
    // `elsewhere` takes (true), on the window or the input or comparison box, goes there instead.
    void wireDrops(QWidget* window,
        const std::function<bool(const QList<QByteArray>& paths)>& elsewhere = {}) const;

    [[nodiscard]] QLineEdit* box(RequestInput which) const;
    // What the request takes from the box: nothing from a disabled one or from one that shows
    // a message of the program's.
    [[nodiscard]] QString requestText(RequestInput which) const;
    // The same as the engine's narrow text: for a path the box was given as bytes, those bytes
    // as long as the box still shows it.
    [[nodiscard]] std::string requestNarrow(RequestInput which) const;
    // A path given as the bytes that name the file (the command line, a drop): shown as the
    // window shows narrow text, with the bytes that are not UTF-8 escaped, and hashed by the
    // bytes themselves.
    void setPath(RequestInput which, const QByteArray& path) const;
    // Why the request refused what the box holds: said after the box's own tooltip and in its
    // accessible description until the next request or the user's next edit of the box.
    void showReason(RequestInput which, const QString& reason) const;
    void clearReasons() const;
    // The box's accessible description when no reason is shown.
    void setDescription(RequestInput which, const QString& description) const;
    // The comparison box's tooltip asks for a file whatever the mode; its description says what
    // it takes in `mode`.
    void describeComparison(CompareMode mode) const;
    // One of the request's messages in the box, as an edit that undo takes back; `reason`, when
    // given, is said as showReason says it until the box's text changes.
    void showMessage(
        RequestInput which, const QString& message, const QString& reason = QString()) const;
    // Blanks and line ends around a typed comparison value are dropped, in the box too; a
    // comparison file's name is kept as it is.
    void trimComparison(CompareMode mode) const;

private:
    static void givePath(QLineEdit* box, const QByteArray& path);

    QLineEdit* m_input;
    QLineEdit* m_comparison;
    QLineEdit* m_key;
};

} // namespace talvex
