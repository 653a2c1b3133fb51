// The faces the window's texts use: the desktop's sans-serif at fixed point sizes, so that the
// controls' fixed boxes hold their texts on every desktop.
#pragma once

#include <QFont>

class QRadioButton;

namespace talvex {

[[nodiscard]] QFont sansSerif(qreal pointSize, bool bold = false);

// Caption labels ("Analyzing:", "Priority:", "HMAC:"): 8.25 pt bold.
[[nodiscard]] QFont captionFont();

// `font` condensed in steps of 5 until `text` fits in `room` pixels, down to 75 % at most; the
// same face and size, so a condensed caption still looks like its neighbours.
[[nodiscard]] QFont condensedToFit(QFont font, const QString& text, int room);

// Two radio buttons side by side, placed by the form in boxes their English words fit. A
// longer word of a translation widens its button leftwards, into the room left of the first
// (where the caption leaves it); buttons that fit keep their boxes.
void fitSideBySide(QRadioButton* first, QRadioButton* second);

} // namespace talvex
