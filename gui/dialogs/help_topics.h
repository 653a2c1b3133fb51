// Help > Help Topics: the help file in the current folder when there is one, else the user
// guide installed with the program, else the box that says no help file was found.
#pragma once

#include <QString>

class QWidget;

namespace talvex {

// The installed user guide: beside the program (<prefix>/share/talvex/help, for any install
// prefix) or in the XDG data folders. Empty when there is none.
[[nodiscard]] QString installedUserGuide();

void showHelpTopics(QWidget* parent);

} // namespace talvex
