// Keys of the one-line text boxes.
#pragma once

#include <functional>

class QAbstractButton;
class QLineEdit;

namespace talvex {

// Enter and Return in `box` are consumed and run `pressed`.
void onEnter(QLineEdit* box, std::function<void()> pressed);

// Enter and Return on the focused `button` click it, as Space does: outside a dialog Qt's
// buttons take Space only.
void clickOnEnter(QAbstractButton* button);

// Cut, copy, paste, select all, undo and redo stay the box's own while it has the focus, even
// where a menu item uses the same keys (Ctrl+X is "Exit", Ctrl+A "About").
void keepEditingKeys(QLineEdit* box);

} // namespace talvex
