// Narrowing one scroll bar without restyling the rest of the window.
#pragma once

class QScrollBar;

namespace talvex {

// Gives `bar` the application's style with scroll bars at most `extent` pixels wide; a bar
// that is already narrow enough keeps its style.
void limitScrollBarExtent(QScrollBar* bar, int extent);

} // namespace talvex
