// What a screen reader is told of three kinds of control whose interfaces Qt makes otherwise:
// a value box (a list of one or two entries, announced by Qt as "list, 1 item"), a label that
// shows a value (named by its value, "3 bytes", or unnamed while it is empty), and a drop-down
// list (named by its current item on Linux, "Normal", rather than by what it chooses).
#pragma once

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QString;

namespace talvex {

// The value box reads as a read-only text field: its name (accessibleName), its entries as
// its text and value (one per line), its accessibleDescription as its description.
void exposeAsReadOnlyField(QListWidget* box);

// The label reads as a static text named `name` whose text and value are what it shows.
void exposeAsNamedValue(QLabel* label, const QString& name);

// The list is named by its accessibleName, its current item is its value.
void exposeNamedByCaption(QComboBox* list);

} // namespace talvex
