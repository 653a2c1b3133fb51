// Screen readers walk a widget's children in the order of its accessible interface, which Qt
// takes from the order the children were made or raised in. Where that order is not the order
// on screen (the row area stacks its rows with lower(), a row makes its copy button first),
// a widget can ask for its shown children in the order they stand on screen instead.
#pragma once

#include <cstdint>

class QWidget;

namespace talvex {

// A stack (the row area) reads top to bottom, a line (one row) left to right.
enum class ReadingOrder : std::uint8_t { TopToBottom, LeftToRight };

// `widget`'s accessible children are its shown child widgets in `order`.
void exposeChildrenInVisualOrder(QWidget* widget, ReadingOrder order);

} // namespace talvex
