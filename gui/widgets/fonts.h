// The faces the window's texts use: the desktop's sans-serif at fixed point sizes, so that the
// controls' fixed boxes hold their texts on every desktop.
#pragma once

#include <QFont>

namespace talvex {

[[nodiscard]] QFont sansSerif(qreal pointSize, bool bold = false);

// Caption labels ("Analyzing:", "Priority:", "HMAC:"): 8.25 pt bold.
[[nodiscard]] QFont captionFont();

// `font` condensed in steps of 5 until `text` fits in `room` pixels, down to 75 % at most; the
// same face and size, so a condensed caption still looks like its neighbours.
[[nodiscard]] QFont condensedToFit(QFont font, const QString& text, int room);

} // namespace talvex
