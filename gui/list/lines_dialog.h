// "Lines Not Understood...": the lines of a checksum file that are no checksum line this
// program can verify, with their numbers, as they were kept while the file was read (the first
// ones; the rest are counted). They were never hashed.
#pragma once

#include "engine/lists/list_events.h"

#include <cstddef>
#include <vector>

class QWidget;

namespace talvex {

void showLinesNotUnderstood(QWidget* parent, std::size_t count, const std::vector<TextLine>& kept);

} // namespace talvex
