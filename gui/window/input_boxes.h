// The window's three input boxes: the input (textBox1), the comparison (CompareBox) and the
// HMAC key (HMACBox). Which box takes part in a request and what it gives, the program's
// messages written into them, the tidying of a typed comparison value, and the paths dropped on
// them. The boxes belong to the window; this only handles them.
#pragma once

#include "engine/run/request.h"

#include <QString>

#include <functional>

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
    // input, a second one the comparison. A read-only box (during a run) takes none.
    void wireDrops(QWidget* window) const;

    [[nodiscard]] QLineEdit* box(RequestInput which) const;
    // What the request takes from the box: nothing from a disabled one or from one that shows
    // a message of the program's.
    [[nodiscard]] QString requestText(RequestInput which) const;
    // One of the request's messages in the box, as an edit that undo takes back; `reason`, when
    // given, is the box's tooltip until its text changes.
    void showMessage(
        RequestInput which, const QString& message, const QString& reason = QString()) const;
    // Blanks and line ends around a typed comparison value are dropped, in the box too; a
    // comparison file's name is kept as it is.
    void trimComparison(CompareMode mode) const;

private:
    QLineEdit* m_input;
    QLineEdit* m_comparison;
    QLineEdit* m_key;
};

} // namespace talvex
